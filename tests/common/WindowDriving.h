#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>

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
