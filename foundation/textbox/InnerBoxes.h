#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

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

}  // namespace inner_boxes

// The single-line inner box of a Text. Keys, focus and changes go to the Text
// first; the length limit bounds what the user types or pastes, never what the
// program puts in.
class TextLine : public QLineEdit {
    Q_OBJECT
public:
    explicit TextLine(Text* owner, QWidget* parent);

    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    // Moves the focus to the next control in the window's tab order, as a Tab would.
    void moveFocusOn() { focusNextPrevChild(true); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteWithinLimit();
    void typeCharacter(int code);
    bool full() const;

    Text* owner_;
    int limit_ = 0;
};

// The multi-line inner box of a Text, with a vertical scroll bar.
class TextMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextMemo(Text* owner, QWidget* parent);

    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    void moveFocusOn() { focusNextPrevChild(true); }
    // Puts a text in only when it differs, so that the same text starts no change.
    void setTextIfDifferent(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;

    Text* owner_;
    int limit_ = 0;
};
