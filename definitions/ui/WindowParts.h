#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class Text;

// The pieces the definition windows are built from, each with its name. Their
// buttons are the program's one button (foundation/ui/WindowButton.h).
namespace window_parts {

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
