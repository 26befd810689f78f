#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/core/datalayer/Snapshot.h"

// The cheque statuses of tanimlar.mdb: name, colour in the cheque lists and
// the three-day reminder flag. No widget here.
namespace statuses {

struct Status {
    QString id;             // durum_id
    QString ad;             // durum_ad as stored
    quint32 colour;         // durum_renk as a 0x00BBGGRR value; 0 (black) when it is no whole number
    QString hatirlatilsin;  // durum_hatirlatilsin as stored
    database::Snapshot asRead;  // the row as the list read it
};

// Every status, in name order.
QList<Status> load();
QStringList names();

// The reminder column's text: "EVET" for a reminded status, "HAYIR" otherwise.
QString reminderText(const QString& hatirlatilsin);
// The flag a switch stores, judged by what the row shows: "HAYIR" turns it on.
QString switchedFlag(const QString& shownReminderText);

// A typed name is usable when something other than blanks is left once the
// characters the data layer never stores (quotes, line breaks) are gone.
bool isValidName(const QString& typed);
// Leading blanks dropped (trailing ones kept), Turkish upper case.
QString storedName(const QString& typed);

void add(const QString& typedName, quint32 colour, bool remind);
// A change to a status as the list read it: written only while the row still
// holds what `status.asRead` noted (RecordChanged, or RecordGone, otherwise),
// which then holds what was written.
void setColour(Status& status, quint32 colour);
void setReminder(Status& status, const QString& flag);
void remove(const QString& id);

QString deleteQuestion(const QString& statusName);

}  // namespace statuses
