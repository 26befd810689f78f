#include "textbox/InnerBoxes.h"

#include "textbox/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <algorithm>
#include <array>
#include <climits>

namespace inner_boxes {

namespace {

struct KeyNumber {
    int qtKey;
    int code;
};

constexpr std::array<KeyNumber, 26> kKeyCodes{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},     {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46}, {Qt::Key_Comma, 188},   {Qt::Key_Period, 190},
    {Qt::Key_Minus, 189},   {Qt::Key_Plus, 187},
}};

}  // namespace

int keyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // the same numbers as the characters
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (const KeyNumber& known : kKeyCodes) {
        if (known.qtKey == key)
            return known.code;
    }
    return 0;
}

int shiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

int keyAscii(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Escape)
        return 27;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 0;  // moves the focus; no box sees it as a character
    const bool control = event.modifiers() & Qt::ControlModifier;
    if (control && !(event.modifiers() & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;  // Ctrl+A is 1, Ctrl+V 22
        return 0;
    }
    const QString text = event.text();
    if (text.isEmpty() || text[0].unicode() < 32 || text[0].unicode() == 127)
        return 0;
    return text[0].unicode();
}

}  // namespace inner_boxes

namespace {

QString firstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

}  // namespace

// ---- single-line box ----

TextLine::TextLine(Text* owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
{
    setFrame(false);
    setAcceptDrops(false);
    setDragEnabled(false);
}

bool TextLine::full() const
{
    return limit_ > 0 && text().size() - selectedText().size() >= limit_;
}

void TextLine::typeCharacter(int code)
{
    if (code == 8)
        backspace();
    else if (code >= 32 && !full())
        insert(QString(QChar(code)));
}

void TextLine::pasteWithinLimit()
{
    if (isReadOnly())
        return;
    QString pasted = firstLine(QApplication::clipboard()->text());
    if (limit_ > 0)
        pasted.truncate(std::max<qsizetype>(0, limit_ - (text().size() - selectedText().size())));
    insert(pasted);
}

void TextLine::keyPressEvent(QKeyEvent* event)
{
    owner_->raiseKeyDown(*event);
    const int typed = inner_boxes::keyAscii(*event);
    if (typed != 0) {
        const int received = owner_->lineKeyPress(typed);
        // A single-line box takes no Enter, and it must not reach a dialog's
        // default button either.
        if (received == 0 || received == 13) {
            event->accept();
            return;
        }
        if (received != typed) {
            typeCharacter(received);
            event->accept();
            return;
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteWithinLimit();
        event->accept();
        return;
    }
    if (typed >= 32 && full()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextLine::focusInEvent(QFocusEvent* event)
{
    // A disabled box that is handed the focus (the control itself was focused)
    // passes it on, so a disabled box is skipped.
    if (!isEnabled()) {
        moveFocusOn();
        return;
    }
    QLineEdit::focusInEvent(event);
    owner_->lineFocusIn();
}

void TextLine::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    owner_->lineFocusOut();
}

void TextLine::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TextLine::pasteWithinLimit);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- multi-line box ----

TextMemo::TextMemo(Text* owner, QWidget* parent) : QPlainTextEdit(parent), owner_(owner)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TextMemo::setTextIfDifferent(const QString& text)
{
    if (toPlainText() != text)
        setPlainText(text);
}

int TextMemo::room() const
{
    if (limit_ <= 0)
        return INT_MAX;
    const qsizetype used = toPlainText().size() - textCursor().selectedText().size();
    return int(std::max<qsizetype>(0, limit_ - used));
}

void TextMemo::keyPressEvent(QKeyEvent* event)
{
    owner_->raiseKeyDown(*event);
    int typed = inner_boxes::keyAscii(*event);
    if (typed != 0) {
        const int received = owner_->memoKeyPress(typed);
        if (received == 0) {
            event->accept();
            return;
        }
        if (received != typed) {
            if (received == 8)
                textCursor().deletePreviousChar();
            else if ((received >= 32 || received == 13) && room() > 0)
                insertPlainText(received == 13 ? QStringLiteral("\n") : QString(QChar(received)));
            event->accept();
            return;
        }
    }
    if ((typed >= 32 || typed == 13) && room() == 0) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextMemo::focusInEvent(QFocusEvent* event)
{
    if (!isEnabled()) {
        moveFocusOn();
        return;
    }
    QPlainTextEdit::focusInEvent(event);
    owner_->memoFocusIn();
}

void TextMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    owner_->memoFocusOut();
}

bool TextMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void TextMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QString pasted = source->text();
    pasted.truncate(std::min<qsizetype>(pasted.size(), room()));
    insertPlainText(pasted);
}
