#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Text;

// The pieces the user, confirmation and status windows are built from, each
// with its name.
namespace window_parts {

// A button that Enter never presses: in these windows Enter must not edit,
// delete or close anything by surprise.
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
