#include "cache/module_ana.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "access/ConnectionString.h"
#include "access/DataError.h"
#include "access/Recordset.h"
#include "access/Rows.h"
#include "datalayer/database.h"
#include "files/ConnectionStrings.h"
#include "files/ProgramFolder.h"
#include "files/Schema.h"
#include "files/Settings.h"
#include "security/ProcessIsle.h"

namespace module_ana {

namespace {

// Branch names in Turkish upper case, beside the cache, so that a keystroke
// compares without converting 50 000 names each time.
struct UpperBranch {
    QString name;   // the cached name this entry was made from
    QString upper;  // its Turkish upper case
};
QList<UpperBranch> upperBranches;

void put(QStringList& list, int index, const QString& value)
{
    if (index < list.size())
        list[index] = value;
    else
        list.append(value);
}

void load(const QString& statement, int& count, const std::function<void(const Recordset&)>& store)
{
    count = 0;
    forEachRow(connection_strings::reader(QStringLiteral("\\tanimlar.mdb")), statement, {}, [&](const Recordset& row) {
        store(row);
        ++count;
    });
}

// Whether the kept upper case still belongs to the cached name and can stand for
// it. Letters whose upper case is not one letter (ß → SS) shift the prefix; such
// names are compared the long way.
bool isUpperOf(const UpperBranch& entry, const QString& name)
{
    const bool sameName = entry.name.constData() == name.constData() || entry.name == name;
    return sameName && entry.upper.size() == name.size();
}

}  // namespace

void SUBELERI_YUKLE()
{
    load(QStringLiteral("select * from SUBELER order by (sube_ad) ASC"), SUBE_SAYISI,
         [](const Recordset& row) { put(SUBE_ADLARI, SUBE_SAYISI, row.Text(QStringLiteral("sube_ad"))); });
    upperBranches.clear();
    upperBranches.reserve(SUBE_SAYISI);
    for (int i = 0; i < SUBE_SAYISI; ++i)
        upperBranches.append({SUBE_ADLARI.at(i), database::TURKCE_BUYUK_HARF(SUBE_ADLARI.at(i))});
}

void KULLANICILARI_YUKLE()
{
    load(QStringLiteral("select * from USERS order by (user_ad) ASC"), KULLANICI_SAYISI, [](const Recordset& row) {
        put(KULLANICI_IDLERI, KULLANICI_SAYISI, row.Text(QStringLiteral("user_id")));
        put(KULLANICI_ADLARI, KULLANICI_SAYISI, row.Text(QStringLiteral("user_ad")));
        put(KULLANICI_SIFRELERI, KULLANICI_SAYISI,
            ProcessIsle::SIFREYI_COZ(row.Text(QStringLiteral("user_pass")), settings::kPasswordKeyWord, 1));
    });
}

void DURUMLARI_YUKLE()
{
    load(QStringLiteral("select * from CEK_DURUM order by (durum_ad) ASC"), DURUM_SAYISI, [](const Recordset& row) {
        put(DURUM_IDLERI, DURUM_SAYISI, row.Text(QStringLiteral("durum_id")));
        put(DURUM_ADLARI, DURUM_SAYISI, row.Text(QStringLiteral("durum_ad")));
        put(DURUM_RENKLERI, DURUM_SAYISI, row.Text(QStringLiteral("durum_renk")));
        put(DURUM_HATIRLATMALARI, DURUM_SAYISI, row.Text(QStringLiteral("durum_hatirlatilsin")));
    });
}

QString SUBE_TAMAMLA(QString& yazilan)
{
    if (yazilan.isEmpty())
        return {};
    const QString typedUpper = database::TURKCE_BUYUK_HARF(yazilan);
    const int typedLength = int(yazilan.size());
    const bool fresh = upperBranches.size() == SUBE_SAYISI;
    // The last match in cache order wins, so look from the end.
    for (int i = SUBE_SAYISI - 1; i >= 0; --i) {
        const QString& name = SUBE_ADLARI.at(i);
        const QStringView prefix = QStringView(name).left(typedLength);
        bool equal;
        if (fresh && isUpperOf(upperBranches.at(i), name))
            equal = QStringView(upperBranches.at(i).upper).left(typedLength) == typedUpper;
        else
            equal = database::TURKCE_BUYUK_HARF(prefix.toString()) == typedUpper;
        if (equal)
            return name.mid(prefix.size());
    }
    return {};
}

void VERITABANLARINI_KONTROL_ET()
{
    for (const QString& name : schema::restorableFiles()) {
        const QString wanted = program_folder::file(u'\\' + name);
        const QFileInfo present(connection_string::findIgnoringCase(wanted));
        if (present.isFile() && !present.isHidden())
            continue;
        const QString copy = connection_string::findIgnoringCase(program_folder::file(QStringLiteral("\\tmp\\") + name));
        if (!QFileInfo(copy).isFile())
            throw DataError(QStringLiteral("EKSİK VERİTABANI DOSYASI YERİNE KONACAK BOŞ KOPYA BULUNAMADI: tmp/") + name);
        if (!QFile::copy(copy, wanted))
            throw DataError(QStringLiteral("BOŞ VERİTABANI KOPYASI PROGRAM KLASÖRÜNE YAZILAMADI: ") + name);
        QFile::setPermissions(wanted, QFile::permissions(wanted) | QFile::WriteOwner);
    }
}

}  // namespace module_ana
