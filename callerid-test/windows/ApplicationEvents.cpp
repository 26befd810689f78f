#include "callerid-test/windows/ApplicationEvents.h"

namespace {
ApplicationEvents* currentHook = nullptr;
}

ApplicationEvents::ApplicationEvents(QObject* parent) : QObject(parent)
{
    currentHook = this;
}

ApplicationEvents::~ApplicationEvents()
{
    if (currentHook == this)
        currentHook = nullptr;
}

ApplicationEvents* ApplicationEvents::current()
{
    return currentHook;
}
