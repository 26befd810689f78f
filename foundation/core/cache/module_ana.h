#pragma once

#include <QString>
#include <QStringList>

#include "foundation/core/files/SchemaUpgrade.h"

// What the whole program keeps in memory: branch names, users and cheque
// statuses, each in its table's name order, plus the last confirmation result.
// Only entries 0 to count-1 are valid; a reload may leave older rows beyond it.
namespace module_ana {

inline QStringList SUBE_ADLARI;
inline int SUBE_SAYISI = 0;

inline QStringList KULLANICI_IDLERI;
inline QStringList KULLANICI_ADLARI;
inline QStringList KULLANICI_SIFRELERI;  // the stored hashes
inline int KULLANICI_SAYISI = 0;

inline QStringList DURUM_IDLERI;
inline QStringList DURUM_ADLARI;
inline QStringList DURUM_RENKLERI;
inline QStringList DURUM_HATIRLATMALARI;
inline int DURUM_SAYISI = 0;

// 1 right password, 2 wrong, 3 cancelled or unknown user.
inline int GECIT_SONUCU = 3;

void SUBELERI_YUKLE();
void KULLANICILARI_YUKLE();
void DURUMLARI_YUKLE();

// The rest of the last cached branch name (in cache order) that starts with the
// typed text, compared in Turkish upper case; empty when none does.
// `yazilan` keeps the typed text after the Turkish letter replacements.
QString SUBE_TAMAMLA(QString& yazilan);

// Copies each missing main database file back from its blank copy in tmp/, then
// upgrades a main file written by an earlier version (foundation/core/files/SchemaUpgrade.h),
// telling `report` how far that has come.
void VERITABANLARINI_KONTROL_ET(const schema_upgrade::ProgressReport& report = {});

}  // namespace module_ana
