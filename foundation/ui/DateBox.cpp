#include "foundation/ui/DateBox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "foundation/core/formats/Conversions.h"

DateBox::DateBox(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1753, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    // The text takes the clicks; the box decides what a click selects.
    lineEdit()->installEventFilter(this);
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
    // Shift+Tab leave at once, wherever the caret stands.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    // Entered by Tab the date edit selects the first (Shift+Tab: the last) part
    // itself; entered by a click it leaves the caret where the click landed,
    // which is dealt with once the click is over. Focus that a window gives (on
    // opening) is no work of the person's; coming back from another window or
    // from the calendar, the person is where they were.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::PopupFocusReason:
        worked_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
        break;
    default:
        worked_ = false;
        break;
    }
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        worked_ = false;
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    // A press beside the text opens the calendar: the person works the box.
    worked_ = true;
    QDateEdit::mousePressEvent(event);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched != lineEdit() || !(press || release) || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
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
    worked_ = true;
    // The arrows move between the parts, not the caret between the characters:
    // each reaches a whole part, and the next digit typed begins it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) {
        if (const int part = partReachedBy(event->key()); part >= 0) {
            selectPart(part);
            typedText_.clear();
            typedCaret_ = -1;
            event->accept();
            return;
        }
    }

    // A date edit takes digits only into a selected part. After a caret move of
    // its own (Backspace, a drag) only the caret stands there, and a digit typed
    // then makes no date and is refused without a word. So a digit typed anywhere
    // but right after the last one selects the caret's part.
    const bool digit = !event->text().isEmpty() && event->text().front().isDigit();
    QLineEdit* edit = lineEdit();
    const bool goesOn = edit->text() == typedText_ && edit->cursorPosition() == typedCaret_;
    if (digit && !edit->hasSelectedText() && !goesOn)
        setSelectedSection(currentSection());
    QDateEdit::keyPressEvent(event);
    typedText_ = digit ? edit->text() : QString();
    typedCaret_ = digit ? edit->cursorPosition() : -1;
}
