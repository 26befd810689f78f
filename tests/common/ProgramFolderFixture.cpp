#include "tests/common/ProgramFolderFixture.h"

#include <QDir>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Schema.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"

void ProgramFolderFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    delivered_databases::install(QStringLiteral(DELIVERED_DIR), dir_.path());
    program_folder::setPath(dir_.path());
    // As the program's start does.
    schema::explainMissingTables();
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

QString ProgramFolderFixture::addUser(const QString& name, const QString& password) const
{
    sql(QStringLiteral("tanimlar.mdb"), QStringLiteral("insert into USERS (user_ad, user_pass) values (?, ?)"),
        {name, ProcessIsle::SIFREYI_KODLA(password, settings::kPasswordKeyWord, 1)});
    return column(readerOf(QStringLiteral("tanimlar.mdb")), QStringLiteral("select max(user_id) as id from USERS"),
                  QStringLiteral("id"))
        .value(0);
}

void ProgramFolderFixture::setBranches(const QStringList& names) const
{
    sql(QStringLiteral("tanimlar.mdb"), QStringLiteral("delete from SUBELER"));
    for (const QString& name : names)
        sql(QStringLiteral("tanimlar.mdb"), QStringLiteral("insert into SUBELER (sube_ad) values (?)"), {name});
    module_ana::SUBELERI_YUKLE();
}

int ProgramFolderFixture::branchRows(const QString& name)
{
    return int(column(readerOf(QStringLiteral("tanimlar.mdb")), QStringLiteral("select * from SUBELER where sube_ad=?"),
                      QStringLiteral("sube_ad"), {name})
                   .size());
}
