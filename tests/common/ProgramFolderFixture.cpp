#include "ProgramFolderFixture.h"

#include <QDir>

#include "access/Connection.h"
#include "access/Rows.h"
#include "files/ConnectionStrings.h"
#include "files/DeliveredDatabases.h"
#include "files/ProgramFolder.h"

void ProgramFolderFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    delivered_databases::install(QStringLiteral(DELIVERED_DIR), dir_.path());
    program_folder::setPath(dir_.path());
}

void ProgramFolderFixture::TearDown()
{
    program_folder::setPath({});
}

QString ProgramFolderFixture::file(const QString& name) const
{
    return QDir(dir_.path()).filePath(name);
}

void ProgramFolderFixture::sql(const QString& fileName, const QString& statement, const QVariantList& values) const
{
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + file(fileName));
    connection.Execute(statement, values);
}

QStringList ProgramFolderFixture::column(const QString& connectionString, const QString& statement,
                                         const QString& field, const QVariantList& values)
{
    QStringList texts;
    forEachRow(connectionString, statement, values, [&](const Recordset& row) { texts << row.Text(field); });
    return texts;
}

QString ProgramFolderFixture::readerOf(const QString& file)
{
    return connection_strings::reader(u'\\' + file);
}
