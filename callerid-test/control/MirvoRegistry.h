#pragma once

#include "callerid-test/control/Mirvo.h"

#include <QString>
#include <functional>

// Caller-ID controls by class id, the way the program asks for "the control"
// without knowing which driver serves it. The simulated device is always there.
namespace mirvo_registry {

using Factory = std::function<Mirvo*(QObject* parent)>;

// Adds (or replaces) the control behind a class id.
void registerClass(const QString& classId, Factory factory);

// A new control of that class, owned by parent. Throws MirvoError when no
// control is registered under the class id.
Mirvo* create(const QString& classId, QObject* parent);

}  // namespace mirvo_registry
