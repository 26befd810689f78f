#include "register/core/ProgramEnd.h"

#include <QCoreApplication>

namespace program_end {

namespace {
std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}
}  // namespace

void endProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // exit, not quit: quit would first ask every window to close, and closing
    // the main window is itself a way of ending the program.
    QCoreApplication::exit(0);
}

void setHandler(std::function<void()> newHandler)
{
    handler() = std::move(newHandler);
}

}  // namespace program_end
