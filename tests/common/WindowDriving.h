#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "tests/common/Waiting.h"

// Windows are worked in tests as a user works them: through the controls their
// object names point to, with keys typed one by one.

// The control of `window` with this object name; a missing one fails the test
// and names the window and the control.
template <class Control = QWidget>
Control* child(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << window.objectName().toStdString() << "." << name;
    return found;
}

// Types each letter as a key press carrying it (Turkish letters included).
inline void typeInto(QWidget* box, const QString& typed)
{
    for (const QChar letter : typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(box, &press);
    }
}

// Works the focused control as a person at the keyboard does: plain characters
// are typed one by one, a key or chord in braces is pressed by the name
// QKeySequence gives it ("{Home}", "{Shift+Right}", "{Backspace}", "{Shift+Ins}").
// A name in braces that `actions` holds runs that action instead ("{click}",
// "{menu paste}"), so mouse and window steps mix with the keys in one script.
inline void work(const QString& script, const std::map<QString, std::function<void()>>& actions = {})
{
    for (qsizetype at = 0; at < script.size(); ++at) {
        const bool named = script[at] == u'{';
        const qsizetype end = named ? script.indexOf(u'}', at) : at + 1;
        const QString name = named ? script.mid(at + 1, end - at - 1) : script.mid(at, 1);
        at = named ? end : at;
        if (const auto action = actions.find(name); named && action != actions.end()) {
            action->second();
            continue;
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus for " << name.toStdString();
        if (!named) {
            const int key = name[0].unicode() < 128 ? name[0].toUpper().unicode() : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), name, Qt::NoModifier);
            continue;
        }
        const QKeyCombination chord = QKeySequence(name)[0];
        ASSERT_NE(chord.key(), Qt::Key(0)) << "no such key: " << name.toStdString();
        QTest::keyClick(focused, chord.key(), chord.keyboardModifiers());
    }
}

// Where the mouse meets a control: a scrolled box takes clicks in its viewport.
inline QWidget* mouseTarget(QWidget* control)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    return area ? area->viewport() : control;
}

// A left click into the middle of a control, as the mouse gives it.
inline void clickInto(QWidget* control)
{
    QWidget* target = mouseTarget(control);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// Another program takes the keyboard for a while, then the user comes back: a
// window with no control of this program is activated, then `window` again.
inline void awayAndBack(QWidget* window)
{
    QWindow otherProgram;
    otherProgram.show();
    otherProgram.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram, kGenerousWaitMs));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kGenerousWaitMs));
}

// Right-clicks into a control and returns the menu that opens, once it is up.
inline QMenu* openContextMenu(QWidget* control)
{
    QWidget* target = mouseTarget(control);
    const QPoint at = target->rect().center();
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The paste entry of the menu a text box opened itself, found by the caption
// this Qt gives it in whatever language; nullptr when it has none.
inline QAction* pasteEntry(QMenu* menu, QWidget* box)
{
    const QString caption = qobject_cast<QLineEdit*>(box) ? QCoreApplication::translate("QLineEdit", "&Paste")
                                                          : QCoreApplication::translate("QWidgetTextControl", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(caption))
            return action;
    }
    return nullptr;
}

// Right-clicks into a text box and clicks the paste entry of its menu.
inline void pasteThroughMenu(QWidget* box)
{
    QMenu* menu = openContextMenu(box);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    QAction* paste = pasteEntry(menu, box);
    if (!paste)
        menu->close();
    ASSERT_NE(paste, nullptr) << "the menu has no paste entry";
    ASSERT_TRUE(paste->isEnabled()) << "paste is disabled";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    QApplication::processEvents();
}

// Opens a control's right-click menu and closes it again with Escape.
inline void openAndCloseContextMenu(QWidget* control)
{
    QMenu* menu = openContextMenu(control);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
}

// Lets the layouts of `window` settle: a changed text or size asks for a new
// layout in a posted event, and a layout that resizes may ask for another. The
// wait ends once the window's layout has nothing left to lay out.
inline void letLayoutsSettle(QWidget& window)
{
    const bool settled = waitUntil([&window] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QLayout* layout = window.layout();
        return !layout || !layout->activate();  // activate() says whether it had to lay out
    });
    ASSERT_TRUE(settled) << window.objectName().toStdString() << " never stopped laying itself out";
}

// Runs `open`, which shows a window modally the way the program does, and lets
// `step` work that window once it is up and active. A window the step leaves
// open is closed as if by its title bar, so `open` returns.
inline void whileModalIsUp(const std::function<void()>& open, const std::function<void(QDialog&)>& step)
{
    QObject whileOpen;  // a window that never came up leaves no step behind
    QTimer::singleShot(0, &whileOpen, [&step] {
        QPointer<QDialog> up = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(up, nullptr) << "no modal window came up";
        if (QTest::qWaitForWindowActive(up, kGenerousWaitMs))
            step(*up);
        else
            ADD_FAILURE() << up->objectName().toStdString() << " never became active";
        if (up && up->isVisible())
            up->reject();
    });
    open();
}

// While it lives, the desktop's pause that ends a typed search in a list
// (QApplication::keyboardInputInterval) is longer than any test: the keys of one
// word stay one search, however slow the machine. A list typed into again
// meanwhile goes on with the same search, so each word needs a list of its own.
class OneSearchPerWord {
public:
    OneSearchPerWord() : usual_(QApplication::keyboardInputInterval())
    {
        QApplication::setKeyboardInputInterval(kGenerousWaitMs);
    }
    ~OneSearchPerWord() { QApplication::setKeyboardInputInterval(usual_); }
    OneSearchPerWord(const OneSearchPerWord&) = delete;
    OneSearchPerWord& operator=(const OneSearchPerWord&) = delete;

private:
    int usual_;
};
