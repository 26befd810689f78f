#pragma once

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "ProgramFolderFixture.h"
#include "ui/MessageBox.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A program folder of its own for each test, every message box answered and
// recorded, the program's end recorded instead of done, and every window of
// the register discarded afterwards (windows are process-wide singletons).
class RegisterFixture : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Cheque {
        int direction = 0;
        QString due;
        QString amount = QStringLiteral("100,00");
        QString status = QStringLiteral("PORTFÖYDE");
        QString bank = QStringLiteral("AKBANK");
        QString holder = QStringLiteral("ALİ VELİ");
        QString description;
        QString number = QStringLiteral("1001");
    };
    // Inserts the cheque into CEKLER.mdb and returns its cek_id.
    QString addCheque(const Cheque& cheque);
    static QString dayText(int daysFromToday);

    // Every message box shown so far, and the answer the next ones get.
    std::vector<message_box::Shown> shown;
    int answer = message_box::Ok;
    // Runs inside a message box before it is answered (the box "is up").
    std::function<void(const message_box::Shown&)> whileShown;
    int endsAsked = 0;

    QStringList shownTexts() const;
    static void unloadAll();
};
