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
