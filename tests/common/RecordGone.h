#pragma once

#include <QString>

// What a person reads when a change reaches a record another copy of the
// program deleted while the window had it open.
inline const QString kRecordGone =
    QStringLiteral("BU KAYIT ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. DEĞİŞİKLİK KAYDEDİLMEDİ.");

// What a person reads when an account is added under a firm another copy of
// the program deleted while its account list was open.
inline const QString kFirmGone =
    QStringLiteral("BU FİRMA ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. HESAP KAYDEDİLMEDİ.");
// What a person reads when a window is about to open on a record another copy deleted.
inline const QString kRecordGoneOnOpening =
    QStringLiteral("BU KAYIT ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR.");
// What a person reads when a save finds the record changed by another copy
// since the window read it.
inline const QString kRecordChanged =
    QStringLiteral("BU KAYIT SİZ DÜZENLERKEN BAŞKA BİR KULLANICI TARAFINDAN DEĞİŞTİRİLDİ. DEĞİŞİKLİK KAYDEDİLMEDİ. "
                   "KAYDI YENİDEN AÇIP BAKINIZ.");
// What a person reads when a new cheque's save finds its person deleted by
// another copy of the program after the window listed them.
inline const QString kPersonGone =
    QStringLiteral("BU YETKİLİ ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. ÇEK KAYDEDİLMEDİ.");
