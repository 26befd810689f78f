#pragma once

#include <QString>

// What the login needs of its two files: the firm's name from parola.mdb and the
// one administrator password (row "999" of ADMIN) in user.mdb, kept as a hash.
namespace login_data {

// `firma` of the last row of FIRMA_ADI; empty when there is none.
QString firmName();

// Reads ADMIN once, so that a missing or damaged user.mdb shows before anything
// else happens. Throws DataError.
void checkPasswordFile();

// True when `typed`, exactly as typed, is the password of the last "999" row read.
bool passwordMatches(const QString& typed);

// Stores the hash of `newPassword` in every "999" row.
void storePassword(const QString& newPassword);

}  // namespace login_data
