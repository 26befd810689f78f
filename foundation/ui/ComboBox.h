#pragma once

#include <QString>

class QComboBox;
class QWidget;

// The one combo box of every window of the program.
namespace combo_box {

// A drop-down list whose typed search finds its entries the way the program
// compares Turkish names (name_order::beginsWith): "tahsile" finds TAHSİLE
// VERİLDİ, "vakıfb" VAKIFBANK. Keys typed on the closed box and in its open
// list search alike, and keys typed within the desktop's usual pause
// (QApplication::keyboardInputInterval) are one search. A box made editable
// afterwards (a branch box) keeps this search in its open list.
QComboBox* make(const QString& name, QWidget* parent);

}  // namespace combo_box
