#include "definitions/core/Banks.h"

#include <QDate>

#include "definitions/core/Rows.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/sort/NameOrder.h"

namespace banks {

namespace {

const QString kDatabase = QStringLiteral("\\tanimlar.mdb");
const QString kTable = QStringLiteral("BANKALAR");
const QString kIdField = QStringLiteral("banka_id");
const QString kLogoField = QStringLiteral("banka_logo");
const QString kStampField = QStringLiteral("tarih_saat");
const QString kTagSeparator = QStringLiteral("/##/");
const QString kBankQuery = QStringLiteral("select * from BANKALAR order by (banka_ad) collate TURKCE ASC");
const QString kBranchQuery = QStringLiteral("select * from SUBELER order by (sube_ad) ASC");
const QString kDelivered = QStringLiteral("1");

QString databasePath()
{
    return program_folder::file(kDatabase);
}

QStringList names(const QString& query, const QString& field)
{
    QStringList result;
    definition_rows::forEach(kDatabase, query, {}, [&](const Recordset& rows) { result << rows.Text(field); });
    return result;
}

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    return text.mid(first);
}

}  // namespace

QList<Bank> load()
{
    QList<Bank> result;
    definition_rows::forEach(kDatabase, kBankQuery, {}, [&](const Recordset& rows) {
        result.append({rows.Text(QStringLiteral("banka_id")), rows.Text(QStringLiteral("banka_durum")),
                       rows.Text(QStringLiteral("banka_ad"))});
    });
    return result;
}

QStringList bankNames()
{
    return names(kBankQuery, QStringLiteral("banka_ad"));
}

// Sorted after reading: there may be tens of thousands, and comparing them in
// the program is much quicker than through the query's collation.
QStringList branchNames()
{
    QStringList result = names(kBranchQuery, QStringLiteral("sube_ad"));
    name_order::sort(result);
    return result;
}

QString rowTag(const Bank& bank)
{
    return bank.id + kTagSeparator + bank.durum + kTagSeparator;
}

TagPieces splitTag(const QString& tag)
{
    const QStringList pieces = tag.split(kTagSeparator);
    return {pieces.value(0), pieces.value(1)};
}

bool isDeletable(const TagPieces& pieces)
{
    return pieces.durum != kDelivered;
}

QString deleteQuestion(const QString& bankName)
{
    return bankName + QStringLiteral(" BANKASI SİLİNSİN Mİ?");
}

bool isValidName(const QString& typed)
{
    // Judged on what would be stored: the data layer drops quotes and line
    // breaks, so a name made only of those would leave an empty row.
    QString kept = typed;
    kept.remove(u'\'').remove(u'\r').remove(u'\n');
    return !kept.trimmed().isEmpty();
}

QString storedName(const QString& typed)
{
    return database::TURKCE_BUYUK_HARF(withoutLeadingBlanks(typed));
}

QString add(const QString& typed, const QImage& logo)
{
    definition_rows::putFields(
        {{QStringLiteral("banka_ad"), storedName(typed)}, {QStringLiteral("banka_durum"), QStringLiteral("0")}});
    const QString stampPrefix = conversions::dateText(QDate::currentDate());
    const database::Inserted inserted =
        database::insertStamped(databasePath(), kTable, kIdField, kStampField, stampPrefix);
    // The row as this add made it, found by its stamp and still without a logo:
    // the logo goes into that row only, never into a bank another copy of the
    // program put under the same number meanwhile.
    database::Snapshot asInserted;
    asInserted.set(kStampField, inserted.stamp);
    asInserted.set(kLogoField, QVariant());
    try {
        database::VT_RESIM_KAYDET(databasePath(), kTable, kIdField, inserted.id, kLogoField, logo, asInserted);
    } catch (const StaleRecord&) {
        throw;  // the row is no longer this add's own: nothing of it to take out
    } catch (...) {
        // A bank without its logo is a half-made record: take it out again.
        database::VT_KAYIT_SIL(databasePath(), kTable, kStampField, inserted.stamp);
        throw;
    }
    return inserted.id;
}

void remove(const QString& id)
{
    database::VT_KAYIT_SIL(databasePath(), kTable, kIdField, id);
}

QImage logo(const QString& id)
{
    return database::VT_RESIM_YUKLE(databasePath(), kTable, kIdField, id, kLogoField);
}

}  // namespace banks
