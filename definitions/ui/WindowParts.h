#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Text;

// The pieces the definition windows are built from, each with its name, and
// the one button of every window of the program.
namespace window_parts {

// A button that Enter never presses: Enter must not save, edit, delete, open or
// close anything by surprise, wherever the focus is. Space and a click press it.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent);
// A panel heading, white on the windows' blue.
QLabel* heading(const QString& name, const QString& text, QWidget* parent);
// A picture that only decorates, at the pixmap's size.
QLabel* picture(const QString& name, const QPixmap& pixmap, QWidget* parent);
// The thin band in the heading colour across the top of a window.
QLabel* band(const QString& name, QWidget* parent);
// A free-text box, pale yellow while it has the focus, framed in the heading's blue.
Text* nameBox(const QString& name, QWidget* parent);
// A password box that shows an asterisk for each character.
QLineEdit* passwordBox(const QString& name, QWidget* parent);

}  // namespace window_parts
