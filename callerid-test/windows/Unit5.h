#pragma once

#include "callerid-test/windows/GuideWindow.h"

// What an ADSL splitter is. A click on the picture closes it.
class Tsplnedir : public GuideWindow {
    Q_OBJECT
public:
    explicit Tsplnedir(QWidget* parent = nullptr);

    void Image1Click();
};
