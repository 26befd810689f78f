#include "register/ui/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "definitions/ui/WindowParts.h"
#include "foundation/ui/ComboBox.h"
#include "foundation/ui/ImageButton.h"
#include "foundation/ui/WindowButton.h"

namespace controls {

QLabel* label(const QString& name, const QString& caption, QWidget* parent, const QRect& place, bool bold)
{
    auto* created = new QLabel(caption, parent);
    created->setObjectName(name);
    created->setGeometry(place);
    if (bold) {
        QFont font = created->font();
        font.setBold(true);
        created->setFont(font);
    }
    return created;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent, const QRect& place)
{
    QPushButton* created = window_button::make(name, caption, parent);
    created->setGeometry(place);
    return created;
}

QComboBox* comboBox(const QString& name, QWidget* parent, const QRect& place)
{
    QComboBox* created = combo_box::make(name, parent);
    created->setGeometry(place);
    return created;
}

QFrame* panel(const QString& name, QWidget* parent)
{
    auto* created = new QFrame(parent);
    created->setObjectName(name);
    created->setFrameShape(QFrame::StyledPanel);
    return created;
}

ImageButton* picture(const QString& name, QWidget* parent, const QRect& place)
{
    auto* created = new ImageButton(parent);
    created->setObjectName(name);
    created->setGeometry(place);
    created->setFocusPolicy(Qt::NoFocus);
    return created;
}

QLineEdit* passwordBox(const QString& name, QWidget* parent, const QRect& place)
{
    auto* created = new QLineEdit(parent);
    created->setObjectName(name);
    created->setEchoMode(QLineEdit::Password);
    created->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    created->setGeometry(place);
    return created;
}

}  // namespace controls
