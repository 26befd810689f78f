#pragma once

#include "callerid-test/windows/GuideWindow.h"

// How a single-line device is connected. A click anywhere in it closes it.
class TForm6 : public GuideWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void Image3Click();
    void Label2Click();
    void FormClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
