#pragma once

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>

// A test waits for what it needs, never for a time: the event loop turns
// (timers, sockets, posted events) until the condition holds. The cap only
// ends a wait that would never end; it lies far beyond what the slowest run
// takes (a sanitizer build held to one busy core), and a passing wait never
// comes near it.
inline constexpr int kGenerousWaitMs = 60000;

// Turns the event loop until `condition` holds; false if it still does not
// once the cap is reached.
template <class Condition>
bool waitUntil(Condition condition, int capMs = kGenerousWaitMs)
{
    return QTest::qWaitFor(condition, capMs);
}
