#include "register/core/ChequeRecord.h"

#include "definitions/core/Rows.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/formats/NumberText.h"
#include "register/core/ChequeList.h"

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

template <class Visit>
void forEachRowWithId(const QString& id, Visit visit)
{
    definition_rows::forEach(kChequeFile, QStringLiteral("select * from CEKLERIM  where cek_id=?"), {id}, visit);
}

Cheque chequeOf(const Recordset& row)
{
    const auto field = [&row](const char* name) { return row.Text(QString::fromLatin1(name)); };
    return {field("cek_yon"),    field("cek_vade"),    field("cek_tutar"),    field("cek_no"),
            field("cek_durum"),  field("cek_sahibi"),  field("cek_banka"),    field("cek_sube"),
            field("cek_hesapno"), field("cek_aciklama"), field("cek_user_ad"), field("cek_user_id")};
}

void putIntoBlock(const Cheque& cheque)
{
    definition_rows::putFields({{QStringLiteral("cek_yon"), cheque.yon},
                                {QStringLiteral("cek_vade"), cheque.vade},
                                {QStringLiteral("cek_tutar"), cheque.tutar},
                                {QStringLiteral("cek_no"), cheque.no},
                                {QStringLiteral("cek_durum"), cheque.durum},
                                {QStringLiteral("cek_sahibi"), cheque.sahibi},
                                {QStringLiteral("cek_banka"), cheque.banka},
                                {QStringLiteral("cek_sube"), cheque.sube},
                                {QStringLiteral("cek_hesapno"), cheque.hesapno},
                                {QStringLiteral("cek_aciklama"), cheque.aciklama},
                                {QStringLiteral("cek_user_ad"), cheque.userAd},
                                {QStringLiteral("cek_user_id"), cheque.userId}});
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

std::optional<Cheque> find(const QString& id)
{
    std::optional<Cheque> found;
    forEachRowWithId(id, [&](const Recordset& row) { found = chequeOf(row); });
    return found;
}

QStringList listedCells(const Cheque& cheque)
{
    using namespace cheque_list;
    QStringList cells(ColumnCount);
    const QByteArray stored = cheque.tutar.toUtf8();
    QByteArray spare;
    cells[Vade] = cheque.vade;
    cells[Tutar] = QString::fromUtf8(conversions::listedAmount(stored, spare).cell);
    cells[Banka] = cheque.banka;
    cells[Sube] = cheque.sube;
    cells[HesapNo] = cheque.hesapno;
    cells[CekNo] = cheque.no;
    cells[Durum] = cheque.durum;
    cells[Sahibi] = cheque.sahibi;
    cells[IslemiYapan] = cheque.userAd;
    cells[Aciklama] = cheque.aciklama;
    return cells;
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
    database::VT_KAYIT_EKLE(chequeFilePath(), kChequeTable, QString(), QString(), QString());
}

void update(const QString& id, const Cheque& typed)
{
    putIntoBlock(stored(typed));
    database::VT_KAYIT_GUNCELLE(chequeFilePath(), kChequeTable, kChequeKey, id);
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
