#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "foundation/core/datalayer/Snapshot.h"

class Connection;

// The users of tanimlar.mdb (the persons who record cheques) and what ties
// them to their cheques in CEKLER.mdb. No widget here.
namespace users {

struct User {
    QString id;  // user_id
    QString ad;  // user_ad as stored
};

// Every user, in name order.
QList<User> load();
QStringList names();

// True when at least one cheque carries `id` as its recording user.
bool hasCheques(const QString& id);
// Why a user with cheques is not deleted.
QString hasChequesMessage();

// Runs `step` on one connection to the user file with the cheque file attached
// as "cekler", in one transaction that holds both files for writing from its
// start, so that another copy's step over a user and their cheques runs wholly
// before or wholly after it.
void withTheirCheques(const std::function<void(Connection&)>& step);

// What is wrong with an editor's input, checked in this order.
enum class InputProblem { None, NoName, ShortPassword, PasswordsDiffer };
InputProblem checkInput(const QString& typedName, const QString& password, const QString& repeat);

// The name as stored: Turkish upper case, blanks kept.
QString storedName(const QString& typed);
// Whether another user already has this name (trimmed, in Turkish upper case).
// `exceptId` leaves the user being edited out of the comparison.
bool nameTaken(const QString& typedName, const QString& exceptId = {});

// Raises RecordGone, as an opening says it, when no user has this id (another
// copy of the program deleted the user).
void requireStored(const QString& id);
// The user as the editor opens it after the user's confirmation: the name the
// list showed (the name the editor shows) and the password the confirmation
// checked, from the user cache it has just reloaded. A rename or a new
// password another copy stores after that is what a save must not undo.
// Raises RecordGone when the cache no longer holds the user.
database::Snapshot confirmedAsRead(const QString& id, const QString& listedName);

// A new user; the password is stored as its hash.
void add(const QString& typedName, const QString& password);
// New name and password for user `id`, written only while the user's row still
// holds what `asRead` noted (RecordChanged, or RecordGone, otherwise), and the
// new name on every cheque the user recorded: both in one transaction, so the
// user and their cheques change together or not at all. `asRead` then holds
// what was written.
void update(const QString& id, const QString& typedName, const QString& password, database::Snapshot& asRead);
// Deletes the user only while no cheque names them, looked at and deleted in
// one step: a cheque another copy records under the user meanwhile keeps them
// (StaleRecord with hasChequesMessage(), nothing deleted).
void remove(const QString& id);

QString deleteQuestion(const QString& userName);

// A user as the user cache holds it (the cache is not reloaded here).
struct CachedUser {
    QString name;
    QString passwordHash;
};
std::optional<CachedUser> findCached(const QString& id);

}  // namespace users
