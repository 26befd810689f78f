#pragma once

#include <QString>
#include <QStringList>

#include "foundation/core/datalayer/Snapshot.h"

// One cheque of CEKLERIM as the cheque window reads, checks, writes and the main
// window deletes it. No widget here: the windows hand in what their boxes hold.
namespace cheque_record {

// The twelve stored fields; bank, status and user by name, the user also by id.
struct Cheque {
    QString yon;       // "0" received, "1" issued
    QString vade;      // "dd.MM.yyyy"
    QString tutar;     // "#,##0.00", as the amount box shows it
    QString no;
    QString durum;
    QString sahibi;
    QString banka;
    QString sube;
    QString hesapno;
    QString aciklama;
    QString userAd;
    QString userId;
};

// The cheque with this cek_id as a window opens it for a change, with the row as
// read. Raises RecordGone when no row has the id (another copy deleted it).
using Opened = database::Opened<Cheque>;
Opened open(const QString& id);
// The recording user of the cheque: its cek_user_id when `wantId`, otherwise its
// cek_user_ad; empty when no row has this id.
QString owner(const QString& id, bool wantId);

// What is wrong with the cheque window's input. The checks run in this order and
// the first one that fails is the one reported.
enum class Problem { None, Amount, Status, Holder, AccountNumber, Bank, User };
struct Input {
    QString amount;  // the amount box's text
    bool statusChosen = false;
    QString holder;
    QString accountNumber;
    bool bankChosen = false;
    bool userChosen = false;
};
Problem check(const Input& input);
QString message(Problem problem);

// The amount as the amount box shows it once it is complete ("1234,5" → "1.234,50");
// a text that is no number comes back as it is.
QString shownAmount(const QString& boxText);

// The cheque as it is stored: the amount in its complete form, holder and branch in
// Turkish upper case (blanks kept), everything else as given.
Cheque stored(const Cheque& typed);
// Writes the twelve fields through the data layer: a new row, stored only while
// its person (userId) is stored (RecordGone, and nothing written, otherwise),
// or the row with `id` rewritten while it still holds what `asRead` noted when
// its window opened (RecordChanged, or RecordGone, and nothing written
// otherwise). `asRead` then holds what was written.
void insert(const Cheque& typed);
void update(const QString& id, const Cheque& typed, database::Snapshot& asRead);
// Removes every row with this cek_id.
void remove(const QString& id);
QString deleteQuestion(const QString& dueDate, const QString& amount);

// The user id for the user box's entry at `position`, which names `name`. The box
// and the user cache list the users in the same order, so the position finds the
// id; should the cache have changed meanwhile, the name decides. Empty when the
// cache does not hold the user.
QString userIdAt(int position, const QString& name);

// The cached name of the user with this id; empty when the cache lacks the id.
QString userNameOf(const QString& id);

// Forgets a branch name: every SUBELER row of the box's text in Turkish upper case
// goes, and the branch cache is reloaded. Cheques and accounts keep the name.
void removeBranch(const QString& boxText);

}  // namespace cheque_record
