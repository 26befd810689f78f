#pragma once

#include "callerid-test/control/SimulatedMirvo.h"
#include "callerid-test/windows/Unit1.h"
#include "tests/common/Waiting.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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
    // Each line's level as the window shows it: its number, "/" and its bar's
    // value; "-/0" where it shows none.
    QStringList levelsShown() const;
    // Plugs the device in and waits for the poll to see it.
    void plugIn();
    // Waits for the poll to show that text in Label9.
    bool pollShows(const QString& connectionText) const;

    std::unique_ptr<TForm1> form;
    SimulatedMirvo* device = nullptr;

private:
    QTemporaryDir socketDir_;
};
