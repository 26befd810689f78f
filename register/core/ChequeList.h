#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>

#include "foundation/core/rows/RowTable.h"

// The cheques as the main list and the due-cheque list show them: which rows a
// set of filters selects, their cells in column order, their status colour and
// their total. No widget here; the windows render what this returns.
namespace cheque_list {

// The ten columns of both cheque lists, in order.
enum Column { Vade, Tutar, Banka, Sube, HesapNo, CekNo, Durum, Sahibi, IslemiYapan, Aciklama, ColumnCount };
const std::array<QString, ColumnCount>& headers();

struct Listing {
    // A row per cheque: its cells in column order, cek_id as the tag, every cell
    // in the status colour (0x00BBGGRR or a system colour).
    RowTable rows;
    int count = 0;  // the rows listed, still known when a list has taken them over
    qint64 totalCents = 0;

    QString countText() const;
    // "4.567,89 TL"
    QString totalText() const;
};

struct Filter {
    int direction = 0;  // 0 received, 1 issued
    QDate from;         // both ends inclusive
    QDate to;
    bool allBanks = true;
    QString bank;       // compared in Turkish upper case when allBanks is false
    // Looked for, in Turkish upper case, in the description and in the holder.
    // A cheque whose description and holder are both empty never matches.
    QString search;
};

// The cheques of the main list, latest due date first. The rows go into
// `storage` (emptied), so that a list reloaded takes them into the memory its
// last rows took.
Listing load(const Filter& filter, RowTable storage = {});

// The cheques of one direction due from `today` to three days later whose status
// is flagged for reminding, latest due date first.
Listing dueWithinThreeDays(int direction, const QDate& today);

// The status cache look-ups: colour and reminder flag of a status name
// (exact comparison, first equal entry); 0 for a name the cache lacks.
double statusColour(const QString& statusName);
double statusReminder(const QString& statusName);

struct TickedTotal {
    int count = 0;
    qint64 cents = 0;
};
// Count and total of ticked amount texts; a text that is no amount is counted
// and adds nothing.
TickedTotal tickedTotal(const QList<QString>& tickedAmounts);

// How many times the cheque file was queried (the windows reload only when allowed).
int queriesRun();

}  // namespace cheque_list
