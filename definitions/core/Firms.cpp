/*
 * Reads and writes firms and their bank accounts in firmalar.mdb. Reads go through
 * definition_rows, each with its own connection: load and accountsOf list rows in name or holder
 * order, and open and openAccount return a record together with a snapshot of the fields an editor
 * may change. Writes first put the fields into the data layer's parameter block, then insert or
 * update; an update passes the snapshot so the row is checked against what was read. Deleting a
 * firm removes its accounts in the same transaction.
 */
#include "definitions/core/Firms.h"

#include "definitions/core/Banks.h"
#include "definitions/core/Rows.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/ProgramFolder.h"

namespace firms {

namespace {

const QString kDatabase = QStringLiteral("\\firmalar.mdb");
const QString kFirms = QStringLiteral("FIRMALAR");
const QString kAccounts = QStringLiteral("HESAPLAR");
const QString kFirmId = QStringLiteral("firma_id");
const QString kAccountId = QStringLiteral("hesap_id");

QString databasePath()
{
    return program_folder::file(kDatabase);
}

// Runs a query of firmalar.mdb through its own connection, one call per record.
template <class Visit>
void forEachRow(const QString& query, const QVariantList& values, Visit visit)
{
    definition_rows::forEach(kDatabase, query, values, visit);
}

// Single-key queries that open and openAccount run with the id as their only value.
const QString kFirmQuery = QStringLiteral("select * from FIRMALAR where firma_id=?");
const QString kAccountQuery = QStringLiteral("select * from HESAPLAR where hesap_id=?");
// The stored fields an editor reads and writes.
const QStringList kFirmFields{QStringLiteral("firma_ad"), QStringLiteral("firma_tel"), QStringLiteral("firma_fax"),
                              QStringLiteral("firma_adres")};
// firma_id is noted as well, so an account edit is checked against the firm it was read under.
const QStringList kAccountFields{kFirmId, QStringLiteral("hesap_sahibi"), QStringLiteral("hesap_banka"),
                                 QStringLiteral("hesap_sube"), QStringLiteral("hesap_no")};

Firm firmOf(const Recordset& row)
{
    // The values follow the order of Firm's members: id, ad, tel, fax, adres.
    return {row.Text(kFirmId), row.Text(QStringLiteral("firma_ad")), row.Text(QStringLiteral("firma_tel")),
            row.Text(QStringLiteral("firma_fax")), row.Text(QStringLiteral("firma_adres"))};
}

Account accountOf(const Recordset& row)
{
    return {row.Text(kAccountId),
            row.Text(kFirmId),
            row.Text(QStringLiteral("hesap_sahibi")),
            row.Text(QStringLiteral("hesap_banka")),
            row.Text(QStringLiteral("hesap_sube")),
            row.Text(QStringLiteral("hesap_no"))};
}

// New rows need no id back; an edit rewrites the row with the kept id, as its editor read it.
void write(const QString& table, const QString& keyField, bool edit, const QString& id, database::Snapshot& asRead)
{
    // Both branches write the fields putFields left in the parameter block, so the caller must put
    // them first.
    if (edit)
        database::VT_KAYIT_GUNCELLE(databasePath(), table, keyField, id, asRead);
    else
        database::VT_KAYIT_EKLE(databasePath(), table, QString(), QString(), QString());
}

}  // namespace

QList<Firm> load()
{
    QList<Firm> result;
    forEachRow(QStringLiteral("select * from FIRMALAR  order by firma_ad collate TURKCE ASC"), {},
               [&](const Recordset& row) { result.append(firmOf(row)); });
    return result;
}

database::Opened<Firm> open(const QString& id)
{
    return definition_rows::open(kDatabase, kFirmQuery, id, kFirmFields, firmOf);
}

void save(const Firm& typed, bool edit, const QString& id, database::Snapshot& asRead)
{
    // Only the name is upper-cased; telephone, fax and address are written as typed.
    definition_rows::putFields({{QStringLiteral("firma_ad"), database::TURKCE_BUYUK_HARF(typed.ad)},
               {QStringLiteral("firma_tel"), typed.tel},
               {QStringLiteral("firma_fax"), typed.fax},
               {QStringLiteral("firma_adres"), typed.adres}});
    write(kFirms, kFirmId, edit, id, asRead);
}

void removeWithAccounts(const QString& id)
{
    // One transaction: a failure half-way must not leave accounts whose firm is gone.
    Connection connection;
    connection.Open(connection_strings::dataLayer(databasePath(), database::VT_SIFRESI));
    database::inOneTransaction(connection, [&] {
        // The firm row goes first, then every account whose firma_id matches; inside the
        // transaction neither is removed without the other.
        connection.Execute(QStringLiteral("delete from FIRMALAR  where firma_id=?"), {id});
        connection.Execute(QStringLiteral("delete from HESAPLAR  where firma_id=?"), {id});
    });
    connection.Close();
}

QString deleteQuestion(const QString& firmName)
{
    return firmName + QStringLiteral(" FİRMASI ve HESAPLARI SİLİNSİN Mİ?");
}

QList<Account> accountsOf(const QString& firmId)
{
    QList<Account> result;
    forEachRow(QStringLiteral("select * from HESAPLAR where firma_id=? order by hesap_sahibi collate TURKCE ASC"),
               {firmId}, [&](const Recordset& row) { result.append(accountOf(row)); });
    return result;
}

database::Opened<Account> openAccount(const QString& id)
{
    return definition_rows::open(kDatabase, kAccountQuery, id, kAccountFields, accountOf);
}

void saveAccount(const Account& typed, bool edit, const QString& id, database::Snapshot& asRead)
{
    // firma_id comes from the typed account, so a new account is stored under the firm the editor
    // was opened for.
    definition_rows::putFields({{kFirmId, typed.firmId},
               {QStringLiteral("hesap_sahibi"), database::TURKCE_BUYUK_HARF(typed.sahibi)},
               {QStringLiteral("hesap_banka"), typed.banka},
               {QStringLiteral("hesap_sube"), typed.sube},
               {QStringLiteral("hesap_no"), typed.no}});
    // An edit goes straight to the update; only a new account is checked against the firms table.
    if (edit) {
        database::VT_KAYIT_GUNCELLE(databasePath(), kAccounts, kAccountId, id, asRead);
        return;
    }
    // Another copy of the program may have deleted the firm while its account
    // list was open here: an account under it would belong to no firm.
    database::insertUnder(databasePath(), kAccounts, {kFirms, kFirmId, typed.firmId},
                          QStringLiteral("BU FİRMA ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. "
                                         "HESAP KAYDEDİLMEDİ."));
}

void removeAccount(const QString& id)
{
    database::VT_KAYIT_SIL(databasePath(), kAccounts, kAccountId, id);
}

QString deleteAccountQuestion(const QString& holder)
{
    return holder + QStringLiteral(" 'e AİT  HESAP SİLİNSİN Mİ?");
}

bool isValidName(const QString& typed)
{
    // Firm names and account holders follow the same rule as bank names.
    return banks::isValidName(typed);
}

}  // namespace firms
