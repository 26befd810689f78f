#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The one button of every window of the program.
namespace window_button {

// A button that Enter never presses: Enter must not save, edit, delete, open or
// close anything by surprise, wherever the focus is. Space and a click press it.
QPushButton* make(const QString& name, const QString& caption, QWidget* parent);

}  // namespace window_button
