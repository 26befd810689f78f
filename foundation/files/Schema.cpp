#include "files/Schema.h"

namespace schema {

namespace {
const QString kName = QStringLiteral(" text collate TURKCE");

std::vector<Table> declare()
{
    return {
        {"tanimlar.mdb", "BANKALAR",
         "banka_id integer primary key, banka_ad" + kName + ", banka_durum text, tarih_saat text, banka_logo blob",
         {"bankalar_ad(banka_ad)", "bankalar_damga(tarih_saat)"}},
        {"tanimlar.mdb", "SUBELER", "sube_ad" + kName, {"subeler_ad(sube_ad)"}},
        {"tanimlar.mdb", "CEK_DURUM",
         "durum_id integer primary key, durum_ad" + kName + ", durum_renk text, durum_hatirlatilsin text",
         {"cek_durum_ad(durum_ad)"}},
        {"tanimlar.mdb", "USERS", "user_id integer primary key, user_ad" + kName + ", user_pass text",
         {"users_ad(user_ad)"}},
        // cek_vade_sira is the due date as yyyyMMdd, kept by the database itself so
        // that a date range is an index look-up, not a conversion of every row.
        {"CEKLER.mdb", "CEKLERIM",
         "cek_id integer primary key, cek_yon text, cek_vade text, cek_tutar text, cek_no text, cek_durum text, "
         "cek_sahibi text, cek_banka text, cek_sube text, cek_hesapno text, cek_aciklama text, cek_user_ad text, "
         "cek_user_id text, cek_vade_sira text generated always as "
         "(substr(cek_vade,7,4) || substr(cek_vade,4,2) || substr(cek_vade,1,2)) virtual",
         {"cekler_yon_vade(cek_yon, cek_vade_sira)", "cekler_vade(cek_vade_sira)", "cekler_user(cek_user_id)"}},
        {"firmalar.mdb", "FIRMALAR",
         "firma_id integer primary key, firma_ad" + kName + ", firma_tel text, firma_fax text, firma_adres text",
         {"firmalar_ad(firma_ad)"}},
        {"firmalar.mdb", "HESAPLAR",
         "hesap_id integer primary key, firma_id text, hesap_sahibi" + kName +
             ", hesap_banka text, hesap_sube text, hesap_no text",
         {"hesaplar_firma(firma_id)"}},
        {"user.mdb", "ADMIN", "admin_kod text, admin_pass text", {}},
        {"parola.mdb", "FIRMA_ADI", "firma text", {}},
        {"FRData.mdb", "TABLO_GLR",
         "S1 memo, S2 memo, S3 memo, S4 memo, S5 memo, S6 memo, S7 memo, S8 memo, S9 memo, S10 memo, S11 memo, "
         "S12 memo",
         {}},
    };
}
}  // namespace

const std::vector<Table>& tables()
{
    static const std::vector<Table> all = declare();
    return all;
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

QStringList createStatements(const QString& file)
{
    QStringList statements;
    for (const Table& table : tables()) {
        if (table.file.compare(file, Qt::CaseInsensitive) != 0)
            continue;
        statements << QStringLiteral("create table %1 (%2)").arg(table.name, table.columns);
        for (const QString& index : table.indexes)
            statements << QStringLiteral("create index %1 on %2%3")
                              .arg(index.section(u'(', 0, 0), table.name, u'(' + index.section(u'(', 1));
    }
    return statements;
}

}  // namespace schema
