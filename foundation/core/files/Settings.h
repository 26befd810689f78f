#pragma once

#include <QString>

// Fixed values the program has always used, kept in this one place.
namespace settings {

// Password part the readers send with their connection string.
inline const QString kReaderPassword = QStringLiteral("5172046913");
// Password part of the connection to user.mdb.
inline const QString kAdminPassword = QStringLiteral("qa27150963041427");
// The login password a new installation starts with (the login window's hint shows it).
inline const QString kInitialLoginPassword = QStringLiteral("947");
// Key word every caller hands to the password pair.
inline const QString kPasswordKeyWord = QStringLiteral("KOVANLI");

}  // namespace settings
