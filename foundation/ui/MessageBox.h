#pragma once

#include <QString>
#include <functional>

class DataError;
class QWidget;

// Every message box of Doravist goes through here: a text, an icon, the buttons,
// and the title "DORAVIST" unless one is given. Tests answer it through a responder.
namespace message_box {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The answers carry the numbers the program has always compared against.
enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

inline const QString kProgramTitle = QStringLiteral("DORAVIST");

struct Shown {
    QString text;
    Icon icon;
    Buttons buttons;
    QString title;
};

int show(const QString& text, Icon icon, Buttons buttons = Buttons::Ok, const QString& title = kProgramTitle);

// The one place a data error reaches the user: its text, with the critical icon.
void showError(const DataError& error);

// With a responder set, no box is shown: the responder gets what would have been
// shown and returns the answer. An empty function shows real boxes again.
using Responder = std::function<int(const Shown&)>;
void setResponder(Responder responder);

}  // namespace message_box
