#pragma once

#include <QLabel>

// A one-line label for texts that come from outside (a device's model or
// serial number): however long the text, the label asks for no more width
// than its window gives it. A text that does not fit is drawn cut, ending in
// "…", and shows whole as the label's tip. text() keeps it whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is drawn in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
