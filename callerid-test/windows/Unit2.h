#pragma once

#include "callerid-test/windows/GuideWindow.h"

// How a two-line device is connected. Only a click on the picture closes it.
class TForm2 : public GuideWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void Image1Click();
};
