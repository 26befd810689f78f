#include "register/core/ChequeRecord.h"

#include <array>
#include <optional>

#include "definitions/core/Rows.h"
#include "definitions/core/Users.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/formats/NumberText.h"

namespace cheque_record {

namespace {

const QString kChequeFile = QStringLiteral("\\CEKLER.mdb");
const QString kChequeTable = QStringLiteral("CEKLERIM");
const QString kChequeKey = QStringLiteral("cek_id");
constexpr int kAmountDecimals = 2;

// Writes go to the cheque file under the name the program has always used for them.
QString chequeFilePath()
{
    return program_folder::file(QStringLiteral("\\cekler.mdb"));
}

const QString kChequeQuery = QStringLiteral("select * from CEKLERIM  where cek_id=?");

// The twelve stored fields and where a cheque keeps each, in the order of the parameter block.
struct StoredField {
    QString name;
    QString Cheque::*member;
};
const std::array<StoredField, 12> kStoredFields{{{QStringLiteral("cek_yon"), &Cheque::yon},
                                                 {QStringLiteral("cek_vade"), &Cheque::vade},
                                                 {QStringLiteral("cek_tutar"), &Cheque::tutar},
                                                 {QStringLiteral("cek_no"), &Cheque::no},
                                                 {QStringLiteral("cek_durum"), &Cheque::durum},
                                                 {QStringLiteral("cek_sahibi"), &Cheque::sahibi},
                                                 {QStringLiteral("cek_banka"), &Cheque::banka},
                                                 {QStringLiteral("cek_sube"), &Cheque::sube},
                                                 {QStringLiteral("cek_hesapno"), &Cheque::hesapno},
                                                 {QStringLiteral("cek_aciklama"), &Cheque::aciklama},
                                                 {QStringLiteral("cek_user_ad"), &Cheque::userAd},
                                                 {QStringLiteral("cek_user_id"), &Cheque::userId}}};

QStringList storedFieldNames()
{
    QStringList names;
    for (const StoredField& field : kStoredFields)
        names << field.name;
    return names;
}

template <class Visit>
void forEachRowWithId(const QString& id, Visit visit)
{
    definition_rows::forEach(kChequeFile, kChequeQuery, {id}, visit);
}

Cheque chequeOf(const Recordset& row)
{
    Cheque cheque;
    for (const StoredField& field : kStoredFields)
        cheque.*field.member = row.Text(field.name);
    return cheque;
}

void putIntoBlock(const Cheque& cheque)
{
    QList<std::pair<QString, QString>> fields;
    for (const StoredField& field : kStoredFields)
        fields.append({field.name, cheque.*field.member});
    definition_rows::putFields(fields);
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

Opened open(const QString& id)
{
    return definition_rows::open(kChequeFile, kChequeQuery, id, storedFieldNames(), chequeOf);
}

QString owner(const QString& id, bool wantId)
{
    QString result;
    forEachRowWithId(id, [&](const Recordset& row) {
        result = row.Text(wantId ? QStringLiteral("cek_user_id") : QStringLiteral("cek_user_ad"));
    });
    return result;
}

QString shownAmount(const QString& boxText)
{
    return number_text::formatted(boxText, kAmountDecimals).value_or(boxText);
}

Problem check(const Input& input)
{
    const std::optional<qint64> cents = conversions::centsFromText(shownAmount(input.amount));
    // Each check with the problem it reports, in the order the user is told of them.
    const std::pair<bool, Problem> checks[] = {
        {!cents || *cents == 0, Problem::Amount},
        {!input.statusChosen, Problem::Status},
        {isBlank(input.holder), Problem::Holder},
        {isBlank(input.accountNumber), Problem::AccountNumber},
        {!input.bankChosen, Problem::Bank},
        {!input.userChosen, Problem::User},
    };
    for (const auto& [fails, problem] : checks) {
        if (fails)
            return problem;
    }
    return Problem::None;
}

QString message(Problem problem)
{
    switch (problem) {
    case Problem::Amount:
        return QStringLiteral("GEÇERLİ BİR TUTAR GİRİN");
    case Problem::Status:
        return QStringLiteral("ÇEK DURUMUNU SEÇMEDİNİZ");
    case Problem::Holder:
        return QStringLiteral("HESAP SAHİBİNİ GİRMEDİNİZ.");
    case Problem::AccountNumber:
        return QStringLiteral("HESAP NUMARASINI GİRMEDİNİZ.");
    case Problem::Bank:
        return QStringLiteral("BANKAYI SEÇMEDİNİZ");
    case Problem::User:
        return QStringLiteral("YETKİLİ SEÇMEDİNİZ");
    case Problem::None:
        break;
    }
    return {};
}

Cheque stored(const Cheque& typed)
{
    Cheque cheque = typed;
    cheque.tutar = shownAmount(typed.tutar);
    cheque.sahibi = database::TURKCE_BUYUK_HARF(typed.sahibi);
    cheque.sube = database::TURKCE_BUYUK_HARF(typed.sube);
    return cheque;
}

void insert(const Cheque& typed)
{
    putIntoBlock(stored(typed));
    // Another copy may delete the person between their password and this save: a
    // cheque under nobody could never be changed or deleted again.
    users::withTheirCheques([&](Connection& connection) {
        database::insertUnder(connection, QStringLiteral("cekler.") + kChequeTable,
                              {QStringLiteral("main.USERS"), QStringLiteral("user_id"), typed.userId},
                              QStringLiteral("BU YETKİLİ ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. "
                                             "ÇEK KAYDEDİLMEDİ."));
    });
}

void update(const QString& id, const Cheque& typed, database::Snapshot& asRead)
{
    putIntoBlock(stored(typed));
    database::VT_KAYIT_GUNCELLE(chequeFilePath(), kChequeTable, kChequeKey, id, asRead);
}

void remove(const QString& id)
{
    database::VT_KAYIT_SIL(chequeFilePath(), kChequeTable, kChequeKey, id);
}

QString deleteQuestion(const QString& dueDate, const QString& amount)
{
    return dueDate + QStringLiteral(" VADELİ ve ") + amount + QStringLiteral(" TUTARLI ÇEK SİLİN SİN Mİ?");
}

QString userIdAt(int position, const QString& name)
{
    using namespace module_ana;
    const int count = qMin(KULLANICI_SAYISI, int(KULLANICI_ADLARI.size()));
    if (position >= 0 && position < count && KULLANICI_ADLARI.at(position) == name)
        return KULLANICI_IDLERI.value(position);
    for (int i = 0; i < count; ++i) {
        if (KULLANICI_ADLARI.at(i) == name)
            return KULLANICI_IDLERI.value(i);
    }
    return {};
}

QString userNameOf(const QString& id)
{
    using namespace module_ana;
    const int count = qMin(KULLANICI_SAYISI, int(KULLANICI_IDLERI.size()));
    for (int i = 0; i < count; ++i) {
        if (KULLANICI_IDLERI.at(i) == id)
            return KULLANICI_ADLARI.value(i);
    }
    return {};
}

void removeBranch(const QString& boxText)
{
    database::VT_KAYIT_SIL(program_folder::file(QStringLiteral("\\tanimlar.mdb")), QStringLiteral("SUBELER"),
                           QStringLiteral("sube_ad"), database::TURKCE_BUYUK_HARF(boxText));
    module_ana::SUBELERI_YUKLE();
}

}  // namespace cheque_record
