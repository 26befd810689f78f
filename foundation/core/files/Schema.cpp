#include "foundation/core/files/Schema.h"

#include "foundation/core/access/SqliteError.h"

namespace schema {

namespace {

// The due date as yyyyMMdd, read as conversions::dateFromText reads it: within
// the first ten characters, after blanks, a day and a month of one or two digits
// and a four-digit year, separated by "." or "/"; null when the text states no
// date that exists. Built from SQLite's own functions so that the standard tool
// can compute it too.
QString dueDateKey()
{
    const QString text = QStringLiteral("ltrim(substr(cek_vade, 1, 10), char(9, 10, 11, 12, 13, 32))");
    const auto digits = [](int count) { return QStringLiteral("[0-9]").repeated(count); };
    const auto twoDigits = [&](int from, int length) {
        return QStringLiteral("substr('0' || substr(%1, %2, %3), -2)").arg(text).arg(from).arg(length);
    };
    // One branch per length of the day and of the month: at most one pattern fits a text.
    QString isoDate = QStringLiteral("case");
    for (int day : {1, 2}) {
        for (int month : {1, 2}) {
            isoDate +=
                QStringLiteral(" when %1 glob '%2[./]%3[./]%4*' then substr(%1, %5, 4) || '-' || %6 || '-' || %7")
                    .arg(text, digits(day), digits(month), digits(4))
                    .arg(day + month + 3)
                    .arg(twoDigits(day + 2, month), twoDigits(1, day));
        }
    }
    isoDate += QStringLiteral(" end");
    // A day the month lacks comes back from date() as another date, so only a
    // date that comes back unchanged exists; there is no year 0.
    return QStringLiteral("case when date(%1, '+0 days') = %1 and %1 >= '0001' then replace(%1, '-', '') end")
        .arg(isoDate);
}

std::vector<Table> declare()
{
    return {
        {"tanimlar.mdb", "BANKALAR", "banka_id", "banka_ad text, banka_durum text, tarih_saat text, banka_logo blob",
         {"bankalar_ad(banka_ad)", "bankalar_damga(tarih_saat)"}},
        {"tanimlar.mdb", "SUBELER", {}, "sube_ad text", {"subeler_ad(sube_ad)"}},
        {"tanimlar.mdb", "CEK_DURUM", "durum_id", "durum_ad text, durum_renk text, durum_hatirlatilsin text",
         {"cek_durum_ad(durum_ad)"}},
        // A cheque keeps the id of the user who recorded it.
        {"tanimlar.mdb", "USERS", "user_id", "user_ad text, user_pass text", {"users_ad(user_ad)"},
         {{"CEKLER.mdb", "CEKLERIM", "cek_user_id"}}},
        // cek_vade_sira is the due date as yyyyMMdd, kept by the database itself
        // whoever writes the row, so that a date range is an index look-up.
        {"CEKLER.mdb", "CEKLERIM", "cek_id",
         "cek_yon text, cek_vade text, cek_tutar text, cek_no text, cek_durum text, cek_sahibi text, cek_banka text, "
         "cek_sube text, cek_hesapno text, cek_aciklama text, cek_user_ad text, cek_user_id text, "
         "cek_vade_sira text generated always as (" + dueDateKey() + ") virtual",
         {"cekler_yon_vade(cek_yon, cek_vade_sira)", "cekler_vade(cek_vade_sira)", "cekler_user(cek_user_id)"}},
        {"firmalar.mdb", "FIRMALAR", "firma_id", "firma_ad text, firma_tel text, firma_fax text, firma_adres text",
         {"firmalar_ad(firma_ad)"},
         {{"firmalar.mdb", "HESAPLAR", "firma_id"}}},
        {"firmalar.mdb", "HESAPLAR", "hesap_id",
         "firma_id text, hesap_sahibi text, hesap_banka text, hesap_sube text, hesap_no text",
         {"hesaplar_firma(firma_id)"}},
        {"user.mdb", "ADMIN", {}, "admin_kod text, admin_pass text", {}},
        {"parola.mdb", "FIRMA_ADI", {}, "firma text", {}},
        {"FRData.mdb", "TABLO_GLR", {},
         "S1 text, S2 text, S3 text, S4 text, S5 text, S6 text, S7 text, S8 text, S9 text, S10 text, S11 text, "
         "S12 text",
         {}},
    };
}
}  // namespace

const std::vector<Table>& tables()
{
    static const std::vector<Table> all = declare();
    return all;
}

std::vector<Table> tablesOf(const QString& file)
{
    std::vector<Table> found;
    for (const Table& table : tables()) {
        if (table.file.compare(file, Qt::CaseInsensitive) == 0)
            found.push_back(table);
    }
    return found;
}

const QStringList& files()
{
    static const QStringList all{"tanimlar.mdb", "CEKLER.mdb", "firmalar.mdb", "user.mdb", "parola.mdb", "FRData.mdb"};
    return all;
}

const QStringList& restorableFiles()
{
    static const QStringList restorable{"tanimlar.mdb", "CEKLER.mdb", "firmalar.mdb"};
    return restorable;
}

QStringList indexStatements(const Table& table)
{
    QStringList statements;
    for (const QString& index : table.indexes)
        statements << QStringLiteral("create index %1 on %2(%3")
                          .arg(index.section(u'(', 0, 0), table.name, index.section(u'(', 1));
    return statements;
}

void explainMissingTables()
{
    sqlite_error::setMissingTableWording([](const QString&, const QString& table) {
        for (const Table& declared : tables()) {
            if (declared.name.compare(table, Qt::CaseInsensitive) == 0)
                return QStringLiteral("VERİTABANI DOSYASI BOZUK YA DA ESKİ: İÇİNDE %1 TABLOSU YOK.").arg(table);
        }
        return QString();
    });
}

// An id is an alias of the rowid that SQLite numbers past every number it has
// given in the table (kept in sqlite_sequence), so that a window left open on a
// deleted record can never write over a new one.
QString createTableStatement(const Table& table, const QString& as)
{
    if (table.id.isEmpty())
        return QStringLiteral("create table %1 (%2)").arg(as, table.columns);
    return QStringLiteral("create table %1 (%2 integer primary key autoincrement, %3)").arg(as, table.id, table.columns);
}

QStringList createStatements(const QString& file)
{
    QStringList statements;
    for (const Table& table : tablesOf(file)) {
        statements << createTableStatement(table, table.name);
        statements << indexStatements(table);
    }
    return statements;
}

}  // namespace schema
