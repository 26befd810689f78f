#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "foundation/ui/MessageBox.h"
#include "tests/common/ProgramFolderFixture.h"

// A program folder whose message boxes are never shown: each is recorded and
// answered with `answer`, so a test can work a window that asks or warns and
// then check what it said. Every box goes through message_box::show, so this
// one responder sees them all.
class MessageBoxFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        message_box::setResponder([this](const message_box::Shown& shown) {
            shownBoxes.append(shown);
            if (whileShown)
                whileShown(shown);
            return answer;
        });
    }

    void TearDown() override
    {
        message_box::setResponder({});
        ProgramFolderFixture::TearDown();
    }

    // The texts of the boxes shown so far, in order.
    QStringList messages() const
    {
        QStringList texts;
        for (const message_box::Shown& shown : shownBoxes)
            texts << shown.text;
        return texts;
    }

    QList<message_box::Shown> shownBoxes;  // every box shown so far
    int answer = message_box::Ok;          // what the next boxes are answered with
    // Runs inside a box before it is answered (the box "is up").
    std::function<void(const message_box::Shown&)> whileShown;
};
