#pragma once

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class Text;

// The pieces the firm and account windows are built from, each with its name.
// Their buttons are window_button::make, as in every window.
namespace firm_controls {

// A framed panel (the windows' picture boxes that only hold other controls).
QFrame* panel(const QString& name, QWidget* parent);
// The editors' bottom panel "Picture2" with "KAYDET" (Button2) and "KAPAT" (Button4).
QFrame* saveAndClosePanel(QWidget* parent, QPushButton*& Button2, QPushButton*& Button4);
QLabel* label(const QString& name, const QString& caption, QWidget* parent);
// A free-text box in bold Tahoma of `size` points, framed in pale blue and pink
// while it has the focus; multiLine for an address.
Text* textBox(const QString& name, double size, bool multiLine, QWidget* parent);
// A combo box (combo_box::make) as tall as the text boxes, its list showing 16 entries.
QComboBox* comboBox(const QString& name, QWidget* parent);

}  // namespace firm_controls
