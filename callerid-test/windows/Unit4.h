#pragma once

#include "callerid-test/windows/GuideWindow.h"

// How the internet (ADSL) line is connected. Always opens at the same place
// on the screen; a click on the picture closes it.
class TADSlbag : public GuideWindow {
    Q_OBJECT
public:
    explicit TADSlbag(QWidget* parent = nullptr);

    void Image1Click();
};
