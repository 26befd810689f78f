#include "foundation/ui/DateBox.h"

#include <QAction>
#include <QChildEvent>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <utility>

#include "foundation/core/formats/Conversions.h"
#include "foundation/ui/MessageBox.h"

namespace {

bool isDigit(QChar typed)
{
    return typed >= u'0' && typed <= u'9';
}

// The focus going to another window or to the box's own calendar: the person
// comes back to the box as they left it.
bool isAway(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1753, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    // The wheel turning over the window must not take the box and change it.
    setFocusPolicy(Qt::StrongFocus);
    // The text takes the clicks; the box decides what a click selects.
    lineEdit()->installEventFilter(this);
    // A date the window puts in ends what was typed over the old one.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!applying_)
            forgetTyping();
    });
}

QString DateBox::value() const
{
    return conversions::dateText(date());
}

bool DateBox::setValue(const QString& text)
{
    const QDate parsed = conversions::dateFromText(text);
    if (!parsed.isValid())
        return false;
    setDate(parsed);
    return true;
}

bool DateBox::confirmDate()
{
    settle();
    if (unsaid_.isEmpty())
        return true;
    sayRefusal();
    return false;
}

bool DateBox::event(QEvent* event)
{
    // A date edit takes Tab to its next part and leaves only from the last one:
    // Tab then "750" for the amount typed the 7 into the month. Here Tab and
    // Shift+Tab leave at once, wherever the caret stands, once what was typed
    // makes a date.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (settle())
                QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    // Arriving in the box, the date edit selects the part where digits go: the
    // day after Tab or from the window, the year after Shift+Tab; a click picks
    // its part as it ends. Coming back from another window or from the
    // calendar, the person is where they were, a typing included.
    if (!isAway(event->reason())) {
        worked_ = false;
        pickedHere_ = false;
    }
    QDateEdit::focusInEvent(event);
    if (typing_)
        showTyping();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (!isAway(event->reason())) {
        settle();
        worked_ = false;
    }
    QDateEdit::focusOutEvent(event);
    if (typing_)
        showTyping();
}

void DateBox::hideEvent(QHideEvent* event)
{
    // The window is closed: nothing typed in it is kept. (A minimized window
    // hides its boxes too, and comes back to the typing.)
    if (!event->spontaneous())
        dropTyping();
    QDateEdit::hideEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    // A press beside the text opens the calendar: the person works the box, and
    // what they typed is settled first.
    worked_ = true;
    if (!settle()) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DateBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    if (!settle()) {
        event->accept();
        return;
    }
    pickedHere_ = true;
    QDateEdit::wheelEvent(event);
}

void DateBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!settle()) {
        event->accept();
        return;
    }
    QDateEdit::contextMenuEvent(event);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::ChildPolished) {
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
            pasteFromMenuHere(menu);
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched != lineEdit() || !(press || release))
        return QDateEdit::eventFilter(watched, event);
    if (press)
        settle();
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QDateEdit::eventFilter(watched, event);
    if (press) {
        pickedHere_ = worked_;
        worked_ = true;
    } else if (!deliveringRelease_) {
        // The text ends the click first (it may move the caret or drop a
        // selection on the release); what the click selects comes after.
        deliveringRelease_ = true;
        QCoreApplication::sendEvent(watched, event);
        deliveringRelease_ = false;
        clickReleased();
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DateBox::clickReleased()
{
    // A click picks the part under the pointer, whether it brought the focus or
    // not, unless the pointer was dragged over a text of the person's own.
    if (!lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
}

int DateBox::partReachedBy(int key) const
{
    switch (key) {
    case Qt::Key_Left: return qMax(0, currentSectionIndex() - 1);
    case Qt::Key_Right: return qMin(sectionCount() - 1, currentSectionIndex() + 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return sectionCount() - 1;
    default: return -1;
    }
}

void DateBox::selectPart(int index)
{
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

DateTyping::Part DateBox::partShownSelected() const
{
    // The parts of "dd.MM.yyyy" are told apart by the dots before them.
    const QLineEdit* edit = lineEdit();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return DateTyping::Part(qBound(0, int(edit->text().left(at).count(u'.')), int(DateTyping::Year)));
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (isModifierKey(event->key())) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    worked_ = true;
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (typeKey(event)) {
        event->accept();
        return;
    }
    // Any other key ends the typing first; one that made no date stops there.
    if (!settle()) {
        event->accept();
        return;
    }

    // The arrows move between the parts, not the caret between the characters:
    // each reaches a whole part, and the next digit typed begins it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) {
        if (const int part = partReachedBy(event->key()); part >= 0) {
            selectPart(part);
            pickedHere_ = true;
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
        event->key() == Qt::Key_PageDown)
        pickedHere_ = true;
    QDateEdit::keyPressEvent(event);
}

bool DateBox::typeKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = event->text();
    const bool character = modifiers == Qt::NoModifier && text.size() == 1 && text.front().isPrint();
    if (!typing_) {
        if (!character || !isDigit(text.front()) || isReadOnly())
            return false;
        beginTyping(partShownSelected());
    }
    if (character) {
        typeCharacter(text.front());
        return true;
    }
    if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        typing_->takeBack();
        if (typing_->isEmpty())
            dropTyping();
        else
            showTyping();
        return true;
    }
    // Escape closes the calendar only: what is typed stays, as it does in every
    // box of an editing window. Delete has nothing to delete after the caret.
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete;
}

void DateBox::beginTyping(DateTyping::Part first)
{
    typing_.emplace(first);
    dateBefore_ = date();
    // While it shows a typing the text is no date the edit would accept: its
    // check is set aside, and it is told nothing until the typing ends.
    validator_ = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
}

namespace {

// The part a typing began at is full, and the typing is still read from there.
bool firstPartFull(const DateTyping& typing)
{
    return typing.readFrom() == typing.first() && (typing.current() != typing.first() || typing.isWhole());
}

}  // namespace

void DateBox::typeCharacter(QChar typed)
{
    const bool fullBefore = firstPartFull(*typing_);
    if (!typing_->type(typed))
        return;
    if (typing_->readFrom() == DateTyping::Day && typing_->isWhole()) {
        settle();
        return;
    }
    // A part picked in the box the person works in changes alone once it is
    // full, when that makes a date.
    if (pickedHere_ && !fullBefore && firstPartFull(*typing_)) {
        if (const QDate made = typing_->date(dateBefore_); holds(made))
            apply(made);
    }
    showTyping();
}

void DateBox::showTyping()
{
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    edit->setText(typing_->text(dateBefore_));
    // Where the next digit goes is what shows selected; once nothing more goes
    // in, the year typed stays marked.
    const auto [start, length] =
        typing_->isWhole() ? typing_->range(DateTyping::Year, dateBefore_) : typing_->spot(dateBefore_);
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
}

void DateBox::forgetTyping()
{
    if (!typing_)
        return;
    typing_.reset();
    lineEdit()->setValidator(validator_);
}

void DateBox::dropTyping()
{
    if (!typing_)
        return;
    forgetTyping();
    // The edit shows its own date again.
    apply(date());
}

void DateBox::apply(const QDate& made)
{
    applying_ = true;
    setDate(made);
    applying_ = false;
}

bool DateBox::settle()
{
    if (!typing_)
        return true;
    const DateTyping typing = *typing_;
    const QDate before = dateBefore_;
    dropTyping();
    const DateTyping::Part from = typing.readFrom();
    const QDate made = typing.date(before);
    if (holds(made)) {
        apply(made);
        // A whole date leaves the box ready for the next one; a part picked
        // stays picked.
        if (from == DateTyping::Day && typing.isWhole())
            pickedHere_ = false;
        selectPart(from);
        return true;
    }
    // The date the typing began over stays (a part picked and filled may have
    // changed it already); what follows is judged once it ends.
    apply(before);
    refuse(typing.text(before), from);
    pickedHere_ = false;
    selectPart(from);
    return false;
}

bool DateBox::holds(const QDate& made) const
{
    return made.isValid() && made >= minimumDate() && made <= maximumDate();
}

void DateBox::refuse(const QString& asTyped, int part)
{
    unsaid_ = QStringLiteral("%1 GEÇERLİ BİR TARİH DEĞİL.\nTARİH %2 OLARAK KALDI.").arg(asTyped.left(40), value());
    refusedPart_ = part;
    // Said once the event at hand is over: a message box opened inside a focus
    // change or a click would take their place. A save said it already.
    QTimer::singleShot(0, this, &DateBox::sayRefusal);
}

void DateBox::sayRefusal()
{
    if (unsaid_.isEmpty())
        return;
    message_box::show(std::exchange(unsaid_, QString()), message_box::Icon::Information);
    // The date is typed again where it was refused, whichever way the person
    // left the box (unless they began typing it again already).
    if (isVisible() && isEnabled() && !typing_) {
        setFocus(Qt::OtherFocusReason);
        selectPart(refusedPart_);
    }
}

void DateBox::pasteFromMenuHere(QMenu* menu)
{
    // The text's own menu would paste into the text as it stands, where a
    // whole date never fits: its paste is judged here, as Ctrl+V is.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(caption))
            continue;
        disconnect(action, &QAction::triggered, lineEdit(), nullptr);
        connect(action, &QAction::triggered, this, &DateBox::paste);
    }
}

void DateBox::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    if (pasted.isEmpty() || isReadOnly())
        return;
    dropTyping();
    const QDate made = DateTyping::wholeDate(pasted);
    if (holds(made))
        apply(made);
    else
        refuse(pasted, DateTyping::Day);
    pickedHere_ = false;
    selectPart(DateTyping::Day);
}
