#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace branch_completion {

// What a branch box shows once its text has changed: the text in Turkish upper
// case followed by the rest of the last cached branch name that begins with it,
// and the length of the text before the change (where that rest begins).
struct Shown {
    QString text;
    int typedLength = 0;
};
Shown complete(const QString& boxText);

}  // namespace branch_completion

// Keeps an editable branch box completing from the branch cache. On every change
// of its text that leaves the caret at the end, typed or set by a window, the
// typed part is shown in Turkish upper case with the rest of a cached name after
// it, selected and with the caret after the typed part, so the next letter typed
// replaces it. A change before the end only keeps the text in upper case, with
// the caret where it was. Choosing an entry from the
// box's list shows that entry as it is. The selected rest stays while the box
// waits unfocused, also when its window is shown or activated. Escape takes the
// rest back while it is still offered, as a completion pop-up is dismissed, and
// leaves the typed part; otherwise Escape passes on. Lives as long as the box.
class BranchCompletion : public QObject {
public:
    explicit BranchCompletion(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(const QString& text);
    bool isChoiceFromList(const QString& text) const;
    void showChosen(int index);
    bool restStillOffered() const;
    void takeRestBack();

    QComboBox* box_;
    int lastIndex_ = -1;
    bool completing_ = false;
    branch_completion::Shown offered_;  // the last completion shown with its rest selected
};
