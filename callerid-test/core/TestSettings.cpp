#include "callerid-test/core/TestSettings.h"

#include "callerid-test/control/SimulatedMirvo.h"

namespace test_settings {

QString applicationTitle()
{
    return QStringLiteral("Caller ID Test");
}

QString controlClassId()
{
    const QString fromEnvironment = qEnvironmentVariable("MIRVO_CLSID");
    return fromEnvironment.isEmpty() ? SimulatedMirvo::classId() : fromEnvironment;
}

ServiceQuestion serviceQuestion()
{
    return {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8")};
}

}  // namespace test_settings
