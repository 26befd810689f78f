#include "foundation/core/cache/module_ana.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <numeric>

#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/PathProblem.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Schema.h"
#include "foundation/core/files/SchemaUpgrade.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"
#include "foundation/core/sort/NameOrder.h"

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

// The given fields of every row a statement reads from tanimlar.mdb, as text,
// one row after another, in the Turkish order of the first field. The statements
// order by that field already, so the sort has little to move, and names that
// compare equal keep the database's order.
QStringList readInNameOrder(const QString& statement, const QStringList& fields)
{
    QStringList read;
    forEachRow(connection_strings::reader(QStringLiteral("\\tanimlar.mdb")), statement, {}, [&](const Recordset& row) {
        for (const QString& field : fields)
            read << row.Text(field);
    });
    const qsizetype width = fields.size();
    QList<qsizetype> rows(read.size() / width);
    std::iota(rows.begin(), rows.end(), 0);
    name_order::sort(rows, [&](qsizetype row) -> const QString& { return read.at(row * width); });
    QStringList ordered;
    ordered.reserve(read.size());
    for (qsizetype row : rows)
        ordered << read.mid(row * width, width);
    return ordered;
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
    const QStringList names = readInNameOrder(QStringLiteral("select * from SUBELER order by (sube_ad) ASC"), {"sube_ad"});
    SUBE_SAYISI = 0;
    for (const QString& name : names)
        put(SUBE_ADLARI, SUBE_SAYISI++, name);
    upperBranches.clear();
    upperBranches.reserve(SUBE_SAYISI);
    for (int i = 0; i < SUBE_SAYISI; ++i)
        upperBranches.append({SUBE_ADLARI.at(i), database::TURKCE_BUYUK_HARF(SUBE_ADLARI.at(i))});
}

void KULLANICILARI_YUKLE()
{
    const QStringList fields{"user_ad", "user_id", "user_pass"};
    const QStringList rows = readInNameOrder(QStringLiteral("select * from USERS order by (user_ad) ASC"), fields);
    KULLANICI_SAYISI = 0;
    for (qsizetype at = 0; at < rows.size(); at += fields.size()) {
        put(KULLANICI_IDLERI, KULLANICI_SAYISI, rows.at(at + 1));
        put(KULLANICI_ADLARI, KULLANICI_SAYISI, rows.at(at));
        put(KULLANICI_SIFRELERI, KULLANICI_SAYISI,
            ProcessIsle::SIFREYI_COZ(rows.at(at + 2), settings::kPasswordKeyWord, 1));
        ++KULLANICI_SAYISI;
    }
}

void DURUMLARI_YUKLE()
{
    const QStringList fields{"durum_ad", "durum_id", "durum_renk", "durum_hatirlatilsin"};
    const QStringList rows = readInNameOrder(QStringLiteral("select * from CEK_DURUM order by (durum_ad) ASC"), fields);
    DURUM_SAYISI = 0;
    for (qsizetype at = 0; at < rows.size(); at += fields.size()) {
        put(DURUM_IDLERI, DURUM_SAYISI, rows.at(at + 1));
        put(DURUM_ADLARI, DURUM_SAYISI, rows.at(at));
        put(DURUM_RENKLERI, DURUM_SAYISI, rows.at(at + 2));
        put(DURUM_HATIRLATMALARI, DURUM_SAYISI, rows.at(at + 3));
        ++DURUM_SAYISI;
    }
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
        bool equal;
        if (fresh && isUpperOf(upperBranches.at(i), name))
            equal = QStringView(upperBranches.at(i).upper).left(typedLength) == typedUpper;
        else
            equal = name_order::beginsWith(name, typedUpper);
        if (equal)
            return name.mid(typedLength);
    }
    return {};
}

void VERITABANLARINI_KONTROL_ET(const schema_upgrade::ProgressReport& report)
{
    for (const QString& name : schema::restorableFiles()) {
        const QString wanted = program_folder::file(u'\\' + name);
        const QString present = connection_string::findIgnoringCase(wanted);
        const path_problem::State state = path_problem::stateOf(present);
        if (state == path_problem::State::File && !QFileInfo(present).isHidden())
            continue;
        // A folder or a link in the file's place was put there by someone: a
        // blank copy must not take the place of what it stands for.
        if (state != path_problem::State::Missing && state != path_problem::State::File)
            throw DataError(path_problem::describe(present));
        const QString copy = connection_string::findIgnoringCase(program_folder::file(QStringLiteral("\\tmp\\") + name));
        if (!QFileInfo(copy).isFile())
            throw DataError(QStringLiteral("EKSİK VERİTABANI DOSYASI YERİNE KONACAK BOŞ KOPYA BULUNAMADI: tmp/") + name);
        if (!QFile::copy(copy, wanted))
            throw DataError(QStringLiteral("BOŞ VERİTABANI KOPYASI PROGRAM KLASÖRÜNE YAZILAMADI: ") + name);
        QFile::setPermissions(wanted, QFile::permissions(wanted) | QFile::WriteOwner);
    }
    schema_upgrade::upgradeProgramFolder(report);
}

}  // namespace module_ana
