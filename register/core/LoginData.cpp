#include "register/core/LoginData.h"

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"

namespace login_data {

namespace {

const QString kLoginKey = QStringLiteral("999");

// `field` of the last row the statement reads; empty when it reads none.
QString lastRowValue(const QString& connectionString, const QString& statement, const QVariantList& values,
                     const QString& field)
{
    QString value;
    forEachRow(connectionString, statement, values, [&](const Recordset& row) { value = row.Text(field); });
    return value;
}

QString storedPassword()
{
    return lastRowValue(connection_strings::administrator(), QStringLiteral("select * from ADMIN where admin_kod=?"),
                        {kLoginKey}, QStringLiteral("admin_pass"));
}

}  // namespace

QString firmName()
{
    return lastRowValue(connection_strings::reader(QStringLiteral("\\parola.mdb")),
                        QStringLiteral("select * from FIRMA_ADI"), {}, QStringLiteral("firma"));
}

void checkPasswordFile()
{
    storedPassword();
}

bool passwordMatches(const QString& typed)
{
    return ProcessIsle::SIFRE_DOGRULA(typed, storedPassword());
}

void storePassword(const QString& newPassword)
{
    const QString hash = ProcessIsle::SIFREYI_KODLA(newPassword, settings::kPasswordKeyWord, 1);
    Connection connection;
    connection.Open(connection_strings::administrator());
    connection.Execute(QStringLiteral("update ADMIN set admin_pass=? where admin_kod=?"), {hash, kLoginKey});
    connection.Close();
}

}  // namespace login_data
