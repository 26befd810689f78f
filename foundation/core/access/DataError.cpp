#include "foundation/core/access/DataError.h"

namespace {
const QString kGone = QStringLiteral("BU KAYIT ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR.");
const QString kNotSaved = QStringLiteral("DEĞİŞİKLİK KAYDEDİLMEDİ.");
}  // namespace

DataError::DataError(const QString& text, const QString& statement)
    : std::runtime_error(text.toStdString()), text_(text), statement_(statement)
{
}

RecordGone RecordGone::whenSaving(const QString& statement)
{
    return RecordGone(kGone + u' ' + kNotSaved, statement);
}

RecordGone RecordGone::whenOpening(const QString& statement)
{
    return RecordGone(kGone, statement);
}

RecordChanged::RecordChanged(const QString& statement)
    : StaleRecord(QStringLiteral("BU KAYIT SİZ DÜZENLERKEN BAŞKA BİR KULLANICI TARAFINDAN DEĞİŞTİRİLDİ. ") + kNotSaved +
                      QStringLiteral(" KAYDI YENİDEN AÇIP BAKINIZ."),
                  statement)
{
}
