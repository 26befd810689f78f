#pragma once

#include <QString>

// What a person reads when a change reaches a record another copy of the
// program deleted while the window had it open.
inline const QString kRecordGone =
    QStringLiteral("BU KAYIT ARTIK YOK: BAŞKA BİR KULLANICI TARAFINDAN SİLİNMİŞ OLABİLİR. DEĞİŞİKLİK KAYDEDİLMEDİ.");
