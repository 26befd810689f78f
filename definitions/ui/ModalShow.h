#pragma once

#include <QDialog>
#include <functional>

// The one way the definitions windows show themselves modally. Tests hand in a
// driver that works the window's named controls instead of a person: the window
// is then not shown, the driver runs, and a window the driver left open is
// closed as if by its title bar's close button.
namespace modal_show {

// Shows `window` modally and returns when it has closed; its result.
int exec(QDialog& window);

using Driver = std::function<void(QDialog& window)>;
// With a driver set, exec hands every window to it; an empty function shows real windows again.
void setDriver(Driver driver);

}  // namespace modal_show
