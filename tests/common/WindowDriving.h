#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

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
