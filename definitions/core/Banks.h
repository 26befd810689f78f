#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The banks of tanimlar.mdb as the bank window keeps them, and the bank and
// branch names other windows pick from. No widget here.
namespace banks {

struct Bank {
    QString id;     // banka_id
    QString durum;  // banka_durum: "1" delivered, "0" added by the user
    QString ad;     // banka_ad as stored
};

// Every bank, in name order.
QList<Bank> load();
// The names offered in bank and branch boxes, in name order.
QStringList bankNames();
QStringList branchNames();

// A list row's tag: id, "/##/", durum, "/##/".
QString rowTag(const Bank& bank);
// The tag's id and durum pieces; empty pieces for a tag without them.
struct TagPieces {
    QString id;
    QString durum;
};
TagPieces splitTag(const QString& tag);
// Banks delivered with the database stay; only user-added ones may go.
bool isDeletable(const TagPieces& pieces);
QString deleteQuestion(const QString& bankName);

// A typed name is usable when something other than blanks is left once the
// characters the data layer never stores (quotes, line breaks) are gone.
bool isValidName(const QString& typed);
// The name as stored: leading blanks dropped (trailing ones kept), Turkish upper case.
QString storedName(const QString& typed);

// Adds a user bank under the typed name with `logo`; returns the new banka_id.
// The row and its logo go in together: when the logo cannot be stored, the row
// is taken out again and the failure passed on. Should the row be gone or
// changed before its logo is stored (another copy of the program deleted it or
// put its own bank under that number), the failure is a StaleRecord and that
// copy's row is left alone.
QString add(const QString& typed, const QImage& logo);
void remove(const QString& id);
// The stored logo; a null image when the bank has none or is gone.
QImage logo(const QString& id);

}  // namespace banks
