#include "foundation/textbox/InnerBoxes.h"

#include "foundation/textbox/Text.h"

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
#include <utility>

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

// ---- focus and mouse, shared by both boxes ----

namespace inner_boxes {

template <class Box>
bool FocusedBox<Box>::focusStaysWithBox(const QFocusEvent& event) const
{
    // The box's own menu takes the keyboard only while it is open.
    if (event.reason() == Qt::PopupFocusReason)
        return true;
    // The window lost the keyboard to another program: no control of this
    // program has the focus now, and the box gets it back with the window.
    const QWidget* now = QApplication::focusWidget();
    return event.reason() == Qt::ActiveWindowFocusReason && (now == nullptr || now == this);
}

template <class Box>
void FocusedBox<Box>::leave()
{
    enteringClick_ = false;
    heldPress_.reset();
    if (!inside_)
        return;
    inside_ = false;
    left();
}

template <class Box>
void FocusedBox<Box>::focusInEvent(QFocusEvent* event)
{
    // A disabled box that is handed the focus (the control itself was focused)
    // passes it on, so a disabled box is skipped.
    if (!this->isEnabled()) {
        moveFocusOn();
        return;
    }
    Box::focusInEvent(event);
    if (inside_)
        return;  // back from another program or from the box's menu
    inside_ = true;
    enteringClick_ = event->reason() == Qt::MouseFocusReason;
    entered();
}

template <class Box>
void FocusedBox<Box>::focusOutEvent(QFocusEvent* event)
{
    Box::focusOutEvent(event);
    if (!focusStaysWithBox(*event))
        leave();
}

template <class Box>
void FocusedBox<Box>::hideEvent(QHideEvent* event)
{
    Box::hideEvent(event);
    // The window closing (or the box hidden) is leaving, whether or not the
    // window still had the keyboard; a minimized window is only out of sight.
    if (!event->spontaneous())
        leave();
}

template <class Box>
void FocusedBox<Box>::mousePressEvent(QMouseEvent* event)
{
    const bool entering = std::exchange(enteringClick_, false);
    if (entering && event->button() == Qt::LeftButton) {
        heldPress_.reset(event->clone());
        event->accept();
        return;
    }
    Box::mousePressEvent(event);
}

template <class Box>
void FocusedBox<Box>::mouseMoveEvent(QMouseEvent* event)
{
    if (heldPress_) {
        const QPointF moved = event->position() - heldPress_->position();
        if (moved.manhattanLength() < QApplication::startDragDistance()) {
            event->accept();
            return;
        }
        // A drag: the box gets the press after all and selects from there.
        const std::unique_ptr<QMouseEvent> press = std::move(heldPress_);
        Box::mousePressEvent(press.get());
    }
    Box::mouseMoveEvent(event);
}

template <class Box>
void FocusedBox<Box>::mouseReleaseEvent(QMouseEvent* event)
{
    if (heldPress_) {
        heldPress_.reset();
        event->accept();
        return;
    }
    Box::mouseReleaseEvent(event);
}

template class FocusedBox<QLineEdit>;
template class FocusedBox<QPlainTextEdit>;

}  // namespace inner_boxes

// ---- single-line box ----

TextLine::TextLine(Text* owner, QWidget* parent) : FocusedBox(parent), owner_(owner)
{
    setFrame(false);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TextLine::entered()
{
    owner_->lineFocusIn();
}

void TextLine::left()
{
    owner_->lineFocusOut();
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

// Every paste, by key, by the menu or by the middle button, comes here: the
// first line of the clipboard, cut to the room the limit leaves.
void TextLine::pasteWithinLimit(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString pasted = firstLine(QApplication::clipboard()->text(mode));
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
        pasteWithinLimit(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (typed >= 32 && full()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextLine::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    FocusedBox::mouseReleaseEvent(event);
}

void TextLine::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The paste entry is known by the slot it calls, not by its caption or name,
    // which differ between platforms, languages and Qt versions.
    for (QAction* action : menu->actions()) {
        const bool pastes = disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
                            || disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (pastes)
            connect(action, &QAction::triggered, this, [this] { pasteWithinLimit(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- multi-line box ----

TextMemo::TextMemo(Text* owner, QWidget* parent) : FocusedBox(parent), owner_(owner)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TextMemo::entered()
{
    owner_->memoFocusIn();
}

void TextMemo::left()
{
    owner_->memoFocusOut();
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

bool TextMemo::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

// Every paste into the multi-line box (keys, menu, middle button) comes here.
void TextMemo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QString pasted = source->text();
    pasted.truncate(std::min<qsizetype>(pasted.size(), room()));
    insertPlainText(pasted);
}
