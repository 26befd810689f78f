#include "definitions/firms/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "definitions/ui/WindowParts.h"
#include "foundation/textbox/Text.h"
#include "foundation/ui/ComboBox.h"
#include "foundation/ui/WindowButton.h"

namespace firm_controls {

QFrame* panel(const QString& name, QWidget* parent)
{
    auto* made = new QFrame(parent);
    made->setObjectName(name);
    made->setFrameShape(QFrame::StyledPanel);
    return made;
}

QFrame* saveAndClosePanel(QWidget* parent, QPushButton*& Button2, QPushButton*& Button4)
{
    QFrame* Picture2 = panel(QStringLiteral("Picture2"), parent);
    Picture2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button2 = window_button::make(QStringLiteral("Button2"), QStringLiteral("KAYDET"), Picture2);
    Button4 = window_button::make(QStringLiteral("Button4"), QStringLiteral("KAPAT"), Picture2);
    auto* buttons = new QHBoxLayout(Picture2);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button4);
    return Picture2;
}

QLabel* label(const QString& name, const QString& caption, QWidget* parent)
{
    auto* made = new QLabel(caption, parent);
    made->setObjectName(name);
    made->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return made;
}

Text* textBox(const QString& name, double size, bool multiLine, QWidget* parent)
{
    auto* made = new Text({{QStringLiteral("MetinGirisTuru"), Text::Metin},
                           {QStringLiteral("KutuTuru"), multiLine ? Text::CokSatir : Text::TekSatir},
                           {QStringLiteral("FontName"), QStringLiteral("Tahoma")},
                           {QStringLiteral("FontSize"), size},
                           {QStringLiteral("FontBold"), true},
                           {QStringLiteral("CerceveRengi"), 0xFFC0C0},
                           {QStringLiteral("AktifArkaPlan"), 0xFFC0FF}},
                          parent);
    made->setObjectName(name);
    made->setFixedHeight(multiLine ? 90 : 26);
    return made;
}

QComboBox* comboBox(const QString& name, QWidget* parent)
{
    QComboBox* made = combo_box::make(name, parent);
    made->setMinimumHeight(26);
    made->setMaxVisibleItems(16);
    return made;
}

}  // namespace firm_controls
