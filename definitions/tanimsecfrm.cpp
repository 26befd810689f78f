#include "tanimsecfrm.h"

tanimsecfrm::tanimsecfrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("TANIMLAMALAR"));
}
