#pragma once

#include "callerid-test/control/SimulatedMirvo.h"
#include "callerid-test/windows/Unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Lets the event loop run (timers, sockets) until done() holds or the time is up.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The main window shown offscreen, its simulated device on a socket of its own
// (tests run side by side), and quick access to its named controls.
class TestWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("MIRVO_SOCKET", QFile::encodeName(socketDir_.filePath(QStringLiteral("device"))));
        openWindow(SimulatedMirvo::classId());
        ASSERT_NE(device, nullptr);
    }

    void TearDown() override
    {
        form.reset();
        qunsetenv("MIRVO_SOCKET");
    }

    void openWindow(const QString& classId)
    {
        form = std::make_unique<TForm1>(classId);
        form->show();
        device = form->findChild<SimulatedMirvo*>(QStringLiteral("Mirvo1"));
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            ADD_FAILURE() << "no control named " << name;
        return widget;
    }

    QString labelText(const char* name) const;
    QStringList memo() const;
    QString cell(int row, int column) const;
    int rowCount() const;
    // Plugs the device in and waits for the poll to see it.
    void plugIn();
    // Waits for the 500 ms poll to show that text in Label9.
    bool pollShows(const QString& connectionText, int milliseconds = 1500) const;

    std::unique_ptr<TForm1> form;
    SimulatedMirvo* device = nullptr;

private:
    QTemporaryDir socketDir_;
};
