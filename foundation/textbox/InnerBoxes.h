#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <memory>

class Text;
class QKeyEvent;

namespace inner_boxes {

// The key code a key-down reports (the desktop's virtual-key numbers: Enter 13,
// letters 65 to 90, digits 48 to 57, arrows 37 to 40 ...); 0 for a key with none.
int keyCode(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(const QKeyEvent& event);
// The character code a key press types (Enter 13, Backspace 8, Ctrl+V 22 ...);
// 0 for a key that types nothing (arrows, Delete, a lone Shift).
int keyAscii(const QKeyEvent& event);

// What both inner boxes of a Text do with the focus and the mouse.
//
// The box's own entry and leave handling (focus colours, the number shown for
// editing or formatted, the whole text selected) runs only when the focus really
// comes from another control and really goes to one, or the window closes. A
// trip to another program, or to the box's own right-click menu, and back leaves
// the caret, the selection and the text as they were.
//
// The mouse press that brings the focus in is held back, so that it does not put
// the caret in place of the whole-text selection made on entry; a drag from it
// still selects as usual.
template <class Box>
class FocusedBox : public Box {
public:
    explicit FocusedBox(QWidget* parent) : Box(parent) {}

    // Moves the focus to the next control in the window's tab order, as a Tab would.
    void moveFocusOn() { this->focusNextPrevChild(true); }

protected:
    virtual void entered() = 0;
    virtual void left() = 0;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool focusStaysWithBox(const QFocusEvent& event) const;
    void leave();

    bool inside_ = false;        // entered and not left since
    bool enteringClick_ = false;  // the focus came with a mouse press still to arrive
    std::unique_ptr<QMouseEvent> heldPress_;
};

}  // namespace inner_boxes

// The single-line inner box of a Text. Keys, focus and changes go to the Text
// first; the length limit bounds what the user types or pastes, by any route,
// never what the program puts in.
class TextLine : public inner_boxes::FocusedBox<QLineEdit> {
    Q_OBJECT
public:
    explicit TextLine(Text* owner, QWidget* parent);

    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }

protected:
    void entered() override;
    void left() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteWithinLimit(QClipboard::Mode mode);
    void typeCharacter(int code);
    bool full() const;

    Text* owner_;
    int limit_ = 0;
};

// The multi-line inner box of a Text, with a vertical scroll bar.
class TextMemo : public inner_boxes::FocusedBox<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TextMemo(Text* owner, QWidget* parent);

    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    // Puts a text in only when it differs, so that the same text starts no change.
    void setTextIfDifferent(const QString& text);

protected:
    void entered() override;
    void left() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;

    Text* owner_;
    int limit_ = 0;
};
