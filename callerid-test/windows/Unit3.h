#pragma once

#include "callerid-test/windows/GuideWindow.h"

// How a four-line device is connected. Only a click on the picture closes it.
class TForm3 : public GuideWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void Image3Click();
};
