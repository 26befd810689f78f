#include "callerid-test/windows/TestApplication.h"

#include "callerid-test/windows/ApplicationEvents.h"

bool TestApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    ApplicationEvents* hook = ApplicationEvents::current();
    if (!hook)
        return QApplication::notify(receiver, event);
    hook->guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
