#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

private:
    QTemporaryDir dir_;
};
