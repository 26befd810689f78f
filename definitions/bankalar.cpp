#include "bankalar.h"

#include <QComboBox>

bankalar::bankalar(QWidget* parent) : QDialog(parent) {}

void bankalar::BANKALARI_YUKLE(bool FormuGoster)
{
    if (FormuGoster)
        exec();
}

void bankalar::BANKAYI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    Combosu->clear();
    if (Tumu)
        Combosu->addItem(QStringLiteral("TÜMÜNÜ GÖSTER"));
}

void bankalar::SUBELERI_COMBOYA_YUKLE(QComboBox* Combosu, bool Tumu)
{
    Combosu->clear();
    if (Tumu)
        Combosu->addItem(QStringLiteral("TÜMÜNÜ GÖSTER"));
}
