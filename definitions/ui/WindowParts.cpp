#include "definitions/ui/WindowParts.h"

#include <QLabel>
#include <QLineEdit>

#include "definitions/ui/Decorations.h"
#include "foundation/textbox/Text.h"

namespace window_parts {

QLabel* heading(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: white; background: #1f5fa8; padding: 4px;"));
    return label;
}

QLabel* picture(const QString& name, const QPixmap& pixmap, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    return label;
}

QLabel* band(const QString& name, QWidget* parent)
{
    constexpr int kHeight = 6;
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(decorations::band(QSize(420, kHeight)));
    label->setScaledContents(true);
    label->setFixedHeight(kHeight);
    return label;
}

Text* nameBox(const QString& name, QWidget* parent)
{
    auto* box = new Text({{QStringLiteral("MetinGirisTuru"), Text::Metin},
                          {QStringLiteral("FontSize"), 10},
                          {QStringLiteral("AktifArkaPlan"), 0xC0FFFF},
                          {QStringLiteral("CerceveRengi"), 0xA85F1F}},
                         parent);
    box->setObjectName(name);
    box->setFixedHeight(26);
    return box;
}

QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return box;
}

}  // namespace window_parts
