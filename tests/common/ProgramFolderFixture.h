#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A folder name holding what a connection string uses for its own ends, quotes,
// a backslash, blanks at its end and Turkish letters: a program folder may be
// called anything.
inline const QString kOddFolderName =
    QStringLiteral("Çek;Defteri=1 'tek' \"çift\" {küme} }ters{ eğik\\çizgi ğüşıöç İŞ ");

// A fresh program folder for one test: the delivered database files and their
// blank copies in tmp/, pointed to by program_folder::path() while the test runs.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const;  // "tanimlar.mdb" → its full path
    // Runs one statement on a database file of the folder (for test data).
    void sql(const QString& file, const QString& statement, const QVariantList& values = {}) const;

    // One field of every row a statement gives, as text.
    static QStringList column(const QString& connectionString, const QString& statement, const QString& field,
                              const QVariantList& values = {});
    // The connection string the windows read a database file of the folder with ("tanimlar.mdb").
    static QString readerOf(const QString& file);

    // Test data in tanimlar.mdb, stored as the program stores it.
    // A user with its password hashed as the user editor hashes it; returns its user_id.
    QString addUser(const QString& name, const QString& password) const;
    // Replaces every branch with these and reloads the branch cache.
    void setBranches(const QStringList& names) const;
    // How many stored branches carry this name.
    static int branchRows(const QString& name);

private:
    QTemporaryDir dir_;
};
