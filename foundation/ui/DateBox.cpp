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

#include "foundation/core/formats/Conversions.h"
#include "foundation/ui/MessageBox.h"

namespace {

bool isDigit(QChar typed)
{
    return typed >= u'0' && typed <= u'9';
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
    // Arriving in the box (Tab, a click, a window putting the focus there), a
    // date typed begins at the day. Coming back from another window or from the
    // calendar, the person is where they were, a typing included.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        worked_ = false;
        wholeNext_ = true;
        break;
    }
    QDateEdit::focusInEvent(event);
    if (typing_)
        showTyping();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    const bool away = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!away) {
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
    wholeNext_ = false;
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
        pressEntered_ = !worked_;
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
    // A person who clicks into the box and types a whole date means that date,
    // wherever the click landed: the entry starts at the first part. A click into
    // the box the person already works in picks the part under the pointer, to
    // change it alone, unless the pointer was dragged over a text of their own.
    if (pressEntered_) {
        pressEntered_ = false;
        selectPart(0);
        return;
    }
    wholeNext_ = false;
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
            wholeNext_ = false;
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
        event->key() == Qt::Key_PageDown)
        wholeNext_ = false;
    QDateEdit::keyPressEvent(event);
}

bool DateBox::typeKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = event->text();
    const bool character = modifiers == Qt::NoModifier && text.size() == 1 && text.front().isPrint();
    if (!typing_) {
        if (!character || !isDigit(text.front()))
            return false;
        beginTyping(wholeNext_ ? DateTyping::Day : DateTyping::Part(qBound(0, currentSectionIndex(), 2)));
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
    wholeTyping_ = wholeNext_;
    dateBefore_ = date();
    // While it shows a typing the text is no date the edit would accept: its
    // check is set aside, and it is told nothing until the typing ends.
    validator_ = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
}

bool DateBox::pickedPartFilled() const
{
    return !wholeTyping_ && (typing_->current() != typing_->first() || typing_->isWhole());
}

void DateBox::typeCharacter(QChar typed)
{
    if (pickedPartFilled() && isDigit(typed)) {
        // Digits typed on past the part picked are a whole date, from the day:
        // the click only put the caret somewhere in the box.
        DateTyping whole(DateTyping::Day);
        for (const QChar earlier : typing_->typed())
            whole.type(earlier);
        *typing_ = whole;
        wholeTyping_ = true;
    }
    const bool filledBefore = pickedPartFilled();
    if (!typing_->type(typed))
        return;
    if (wholeTyping_ && typing_->isWhole()) {
        settle();
        return;
    }
    // The part picked changes alone once it is filled, when that makes a date.
    if (!filledBefore && pickedPartFilled()) {
        if (const QDate made = typing_->date(date()); holds(made))
            apply(made);
    }
    showTyping();
}

void DateBox::showTyping()
{
    QLineEdit* edit = lineEdit();
    const QSignalBlocker quiet(edit);
    edit->setText(typing_->text(date()));
    // The part picked stays marked once it is filled: that is what changed.
    const auto [start, length] =
        pickedPartFilled() ? typing_->range(typing_->first(), date()) : typing_->spot(date());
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
    const bool wholeDate = wholeTyping_;
    dropTyping();
    const QDate made = typing.date(date());
    if (holds(made)) {
        apply(made);
        // A whole date leaves the box ready for the next one; a part picked
        // stays picked.
        wholeNext_ = wholeDate;
        selectPart(wholeDate ? 0 : typing.first());
        return true;
    }
    // The date the typing began over stays (a part picked and filled may
    // have changed it already), and the next digits begin a whole date.
    apply(dateBefore_);
    refuse(typing.text(dateBefore_));
    wholeNext_ = true;
    selectPart(0);
    return false;
}

bool DateBox::holds(const QDate& made) const
{
    return made.isValid() && made >= minimumDate() && made <= maximumDate();
}

void DateBox::refuse(const QString& asTyped)
{
    const QString message =
        QStringLiteral("%1 GEÇERLİ BİR TARİH DEĞİL.\nTARİH %2 OLARAK KALDI.").arg(asTyped.left(40), value());
    // Said once the event at hand is over: a message box opened inside a focus
    // change or a click would take their place.
    QTimer::singleShot(0, this, [message] { message_box::show(message, message_box::Icon::Information); });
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
    if (pasted.isEmpty())
        return;
    dropTyping();
    const QDate made = DateTyping::wholeDate(pasted);
    if (holds(made))
        apply(made);
    else
        refuse(pasted);
    wholeNext_ = true;
    selectPart(0);
}
