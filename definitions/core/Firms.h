#pragma once

#include <QList>
#include <QString>

#include "foundation/core/datalayer/Snapshot.h"

// The firms of firmalar.mdb and the bank accounts hanging on each of them through
// firma_id, as the firm and account windows keep them. No widget here.
namespace firms {

struct Firm {
    QString id;  // firma_id
    QString ad;
    QString tel;
    QString fax;
    QString adres;
};

struct Account {
    QString id;      // hesap_id
    QString firmId;  // firma_id of the owning firm
    QString sahibi;
    QString banka;
    QString sube;
    QString no;
};

// Every firm, in name order.
QList<Firm> load();
// The firm as its editor opens it, with the row as read. Raises RecordGone when
// it is gone (another copy of the program deleted it).
database::Opened<Firm> open(const QString& id);
// Inserts the firm as typed (id empty) or updates the firm with `id` while its
// row still holds what `asRead` noted (RecordChanged, or RecordGone, and nothing
// written otherwise; `asRead` then holds what was written). The name is stored
// in Turkish upper case, blanks around it kept, the other texts as typed.
void save(const Firm& typed, bool edit, const QString& id, database::Snapshot& asRead);
// Removes the firm and every account of it together: either both go or nothing does.
void removeWithAccounts(const QString& id);
QString deleteQuestion(const QString& firmName);

// The accounts of one firm, by holder.
QList<Account> accountsOf(const QString& firmId);
// The account as its editor opens it, with the row as read. Raises RecordGone
// when it is gone.
database::Opened<Account> openAccount(const QString& id);
// Inserts the account (edit false) or updates the account with `id`, as save does
// a firm. The holder is stored in Turkish upper case, the branch as the branch
// box holds it. Raises RecordGone when the firm of a new account, or the account
// to update, is gone.
void saveAccount(const Account& typed, bool edit, const QString& id, database::Snapshot& asRead);
void removeAccount(const QString& id);
QString deleteAccountQuestion(const QString& holder);

// A typed name or holder is usable when something other than blanks is left once
// the characters the data layer never stores (quotes, line breaks) are gone.
bool isValidName(const QString& typed);

}  // namespace firms
