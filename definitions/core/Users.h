#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// What is wrong with an editor's input, checked in this order.
enum class InputProblem { None, NoName, ShortPassword, PasswordsDiffer };
InputProblem checkInput(const QString& typedName, const QString& password, const QString& repeat);

// The name as stored: Turkish upper case, blanks kept.
QString storedName(const QString& typed);
// Whether another user already has this name (trimmed, in Turkish upper case).
// `exceptId` leaves the user being edited out of the comparison.
bool nameTaken(const QString& typedName, const QString& exceptId = {});

// A new user; the password is stored as its hash.
void add(const QString& typedName, const QString& password);
// New name and password for user `id`, and the new name on every cheque the
// user recorded. When the cheques cannot be renamed, the user's row is put
// back as it was and the failure passed on.
void update(const QString& id, const QString& typedName, const QString& password);
void remove(const QString& id);

QString deleteQuestion(const QString& userName);

// A user as the user cache holds it (the cache is not reloaded here).
struct CachedUser {
    QString name;
    QString passwordHash;
};
std::optional<CachedUser> findCached(const QString& id);

}  // namespace users
