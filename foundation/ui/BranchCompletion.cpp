#include "foundation/ui/BranchCompletion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"

namespace branch_completion {

Shown complete(const QString& boxText)
{
    QString typed = boxText;
    const QString rest = module_ana::SUBE_TAMAMLA(typed);
    return {database::TURKCE_BUYUK_HARF(boxText) + rest, int(boxText.size())};
}

}  // namespace branch_completion

BranchCompletion::BranchCompletion(QComboBox* box) : QObject(box), box_(box)
{
    box->setEditable(true);
    // The box's own completion and item insertion would fight this one.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    lastIndex_ = box->currentIndex();
    connect(box, &QComboBox::editTextChanged, this, &BranchCompletion::textChanged);
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) { lastIndex_ = index; });
    connect(box, &QComboBox::activated, this, &BranchCompletion::showChosen);
    box->lineEdit()->installEventFilter(this);
    // The box has the focus and hands its keys to its line edit directly, so
    // Escape is seen on the box.
    box->installEventFilter(this);
}

bool BranchCompletion::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit drops its selection when its window is activated while it has
    // no focus. Here the selection is the completion the next letter replaces, and
    // it is set while the window is still hidden (a cheque opened for change), so
    // it must outlive the window's showing.
    // Only these two kinds of event touch the box: the box also passes its last
    // events here while it is being destroyed, when it is a combo box no more.
    switch (event->type()) {
    case QEvent::WindowActivate: {
        QLineEdit* edit = box_->lineEdit();
        if (watched == edit && !edit->hasFocus() && edit->hasSelectedText()) {
            edit->update();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) && restStillOffered()) {
            takeRestBack();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool BranchCompletion::restStillOffered() const
{
    // Offered until the person takes it (moves the caret, types, deletes it):
    // the box still shows that completion with exactly its rest selected.
    const QLineEdit* edit = box_->lineEdit();
    const qsizetype restLength = offered_.text.size() - offered_.typedLength;
    return restLength > 0 && edit->text() == offered_.text && edit->selectionStart() == offered_.typedLength &&
           edit->selectedText().size() == restLength;
}

void BranchCompletion::takeRestBack()
{
    QLineEdit* edit = box_->lineEdit();
    completing_ = true;
    edit->setText(offered_.text.left(offered_.typedLength));
    completing_ = false;
    edit->setCursorPosition(offered_.typedLength);
    offered_ = {};
}

bool BranchCompletion::isChoiceFromList(const QString& text) const
{
    // Choosing another entry (from the list, with the keys or the wheel, or by the
    // window) puts that entry's text into the box while the current entry changes.
    const int index = box_->currentIndex();
    return index >= 0 && index != lastIndex_ && text == box_->itemText(index);
}

void BranchCompletion::showChosen(int index)
{
    // Choosing the entry that is already current puts its text back without a
    // change of entry; the user's choice is reported only afterwards, so the
    // completion that ran meanwhile is undone here.
    lastIndex_ = index;
    const QString chosen = box_->itemText(index);
    if (box_->currentText() == chosen)
        return;
    completing_ = true;
    box_->lineEdit()->setText(chosen);
    completing_ = false;
}

void BranchCompletion::textChanged(const QString& text)
{
    if (completing_)
        return;
    if (isChoiceFromList(text)) {
        lastIndex_ = box_->currentIndex();
        return;
    }
    lastIndex_ = box_->currentIndex();
    QLineEdit* edit = box_->lineEdit();
    // The completion follows the typed text, so it is offered only to typing at
    // the end. A letter typed or removed before the end stays where the caret
    // is, as in any other box; the text only keeps to Turkish upper case.
    if (const int caret = edit->cursorPosition(); caret < text.size()) {
        const QString upper = database::TURKCE_BUYUK_HARF(text);
        if (upper != text) {
            completing_ = true;
            edit->setText(upper);
            completing_ = false;
            edit->setCursorPosition(caret);
        }
        return;
    }
    const branch_completion::Shown shown = branch_completion::complete(text);
    completing_ = true;
    edit->setText(shown.text);
    completing_ = false;
    edit->setCursorPosition(shown.typedLength);
    const int end = int(shown.text.size());
    // Selected backwards, so the caret stays just after the typed part.
    if (end > shown.typedLength)
        edit->setSelection(end, shown.typedLength - end);
    offered_ = shown;
}
