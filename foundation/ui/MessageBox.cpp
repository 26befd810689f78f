#include "foundation/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "foundation/core/access/DataError.h"

namespace message_box {

namespace {
Responder& responder()
{
    static Responder current;
    return current;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    const char* caption;
    Answer answer;
};

QList<ButtonChoice> buttonsOf(Buttons buttons)
{
    const ButtonChoice ok{QMessageBox::Ok, "Tamam", Ok};
    const ButtonChoice cancel{QMessageBox::Cancel, "İptal", Cancel};
    const ButtonChoice yes{QMessageBox::Yes, "Evet", Yes};
    const ButtonChoice no{QMessageBox::No, "Hayır", No};
    switch (buttons) {
    case Buttons::OkCancel:
        return {ok, cancel};
    case Buttons::YesNo:
        return {yes, no};
    case Buttons::YesNoCancel:
        return {yes, no, cancel};
    case Buttons::Ok:
        break;
    }
    return {ok};
}
}  // namespace

int show(const QString& text, Icon icon, Buttons buttons, const QString& title)
{
    if (responder())
        return responder()({text, icon, buttons, title});

    QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button)->setText(QString::fromUtf8(choice.caption));
    box.setDefaultButton(choices.first().button);
    if (choices.size() > 1)
        box.setEscapeButton(choices.last().button);
    const int pressed = box.exec();
    for (const ButtonChoice& choice : choices) {
        if (choice.button == pressed)
            return choice.answer;
    }
    return choices.last().answer;
}

void showError(const DataError& error)
{
    show(error.text(), Icon::Critical);
}

void setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

}  // namespace message_box
