#include "foundation/ui/GuardedApplication.h"
#include "register/Startup.h"

int main(int argc, char** argv)
{
    GuardedApplication application(argc, argv);
    // The program ends by its own rules (the main window's close, "KAPAT", the
    // login window's "&Kapat -ESC-"), not when a dialog happens to be the last window.
    application.setQuitOnLastWindowClosed(false);
    if (!startup::start())
        return 1;
    return application.exec();
}
