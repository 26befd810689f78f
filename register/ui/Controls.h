#pragma once

#include <QRect>
#include <QString>

class ImageButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the register's windows are built from, each under its own name
// (the name tests and tools find it by) and at its place.
namespace controls {

QLabel* label(const QString& name, const QString& caption, QWidget* parent, const QRect& place, bool bold = false);
// The windows' one button (window_button::make), at its place.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent, const QRect& place);
// The windows' one combo box (combo_box::make), at its place.
QComboBox* comboBox(const QString& name, QWidget* parent, const QRect& place);
// A framed panel that holds other controls.
QFrame* panel(const QString& name, QWidget* parent);
// A picture that is pointed at and clicked, never tabbed to.
ImageButton* picture(const QString& name, QWidget* parent, const QRect& place);
// A password box that shows every character as "*".
QLineEdit* passwordBox(const QString& name, QWidget* parent, const QRect& place);

}  // namespace controls
