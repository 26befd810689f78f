#pragma once

#include "callerid-test/windows/GuidePictures.h"

#include <QDialog>
#include <optional>

class ClickableLabel;

// One window of the connection guide: a picture at the top left corner at its
// own size, maybe a label under it, shown modally and hidden (not destroyed)
// when the user clicks what closes it.
class GuideWindow : public QDialog {
    Q_OBJECT
protected:
    GuideWindow(QWidget* parent, const QString& name, const QString& caption);

    // Where the window opens: centred on the screen unless given a position.
    void setFixedPlacement(const QPoint& topLeft);

    ClickableLabel* addPicture(const QString& name, GuidePicture picture);
    ClickableLabel* addLabelUnderPicture(const QString& name, const QString& text);
    // The window's size: given, or (without a call) the picture's own.
    void setWindowSize(const QSize& size);

    void showEvent(QShowEvent* event) override;

private:
    ClickableLabel* picture_ = nullptr;
    std::optional<QPoint> fixedPlacement_;
};
