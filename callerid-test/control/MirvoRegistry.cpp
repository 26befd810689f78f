#include "callerid-test/control/MirvoRegistry.h"

#include "callerid-test/control/SimulatedMirvo.h"
#include "callerid-test/control/SimulatorProtocol.h"

#include <QHash>

namespace mirvo_registry {
namespace {

QHash<QString, Factory>& classes()
{
    static QHash<QString, Factory> table{
        {SimulatedMirvo::classId(),
         [](QObject* parent) { return new SimulatedMirvo(simulator_protocol::socketPath(), parent); }},
    };
    return table;
}

}  // namespace

void registerClass(const QString& classId, Factory factory)
{
    classes().insert(classId.toUpper(), std::move(factory));
}

Mirvo* create(const QString& classId, QObject* parent)
{
    const auto found = classes().constFind(classId.toUpper());
    if (found == classes().constEnd())
        throw MirvoError(QStringLiteral("Caller ID denetimi oluşturulamadı: %1 sınıfı kayıtlı değil")
                             .arg(classId));
    return (*found)(parent);
}

}  // namespace mirvo_registry
