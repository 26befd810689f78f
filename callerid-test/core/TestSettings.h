#pragma once

#include <QString>

// The fixed settings of the test program, kept in one place.
namespace test_settings {

QString applicationTitle();

// Which caller-ID control the main window creates: $MIRVO_CLSID when set,
// otherwise the simulated device that ships with the program.
QString controlClassId();

// The question on the "?" tab, base to the power of exponent, and the one
// character that answers it and opens the device's service operation.
struct ServiceQuestion {
    QString base;
    QString exponent;
    QString accessCode;
};
ServiceQuestion serviceQuestion();

}  // namespace test_settings
