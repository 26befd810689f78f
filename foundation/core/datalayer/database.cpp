#include "foundation/core/datalayer/database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTime>
#include <sqlite3.h>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/Rows.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/pictures/Jpeg.h"

namespace database {

namespace {

constexpr int kFilteredEntries = 50;

int fieldCount()
{
    const int count = int(ALAN_SAYISI);
    if (count < 1 || count > kBlockSize)
        throw DataError(QStringLiteral("KAYIT İÇİN ALAN SAYISI GEÇERSİZ: ") + QString::number(ALAN_SAYISI));
    return count;
}

// Quotes and line breaks never reach a stored value: a multi-line text is kept on one line.
void filterValues()
{
    for (int i = 0; i < kFilteredEntries; ++i) {
        QString& value = ALAN_DEGERLERI[i];
        value.remove(u'\'');
        value.remove(u'\r');
        value.remove(u'\n');
    }
}

QVariant boundValue(int k)
{
    if (!SAYISAL_ALANLAR[k])
        return ALAN_DEGERLERI[k];
    const auto number = conversions::amountFromText(ALAN_DEGERLERI[k]);
    return number ? QVariant(*number) : QVariant(ALAN_DEGERLERI[k].toDouble());
}

// The block's field names, a mark for each, and their values bound to the marks.
void addBlockFields(QStringList& fields, QStringList& marks, QVariantList& values)
{
    for (int k = 0, n = fieldCount(); k < n; ++k) {
        fields << ALAN_ADLARI[k].trimmed();
        marks << QStringLiteral("?");
        values << boundValue(k);
    }
}

Connection& openDataLayer(Connection& connection, const QString& vt_yolu)
{
    connection.Open(connection_strings::dataLayer(vt_yolu, VT_SIFRESI));
    return connection;
}

// Runs the statement on `connection`; returns the rows it changed.
qint64 execute(Connection& connection, const Statement& statement)
{
    connection.Execute(statement.text, statement.values);
    return sqlite3_changes64(connection.handle());
}

// Runs the statement on a connection of its own; returns the rows it changed.
qint64 run(const QString& vt_yolu, const Statement& statement)
{
    Connection connection;
    const qint64 changed = execute(openDataLayer(connection, vt_yolu), statement);
    connection.Close();
    return changed;
}

// A record edited in a window may have been deleted meanwhile by another copy
// of the program: a change that reached no row must not pass for saved.
[[noreturn]] void recordGone(const QString& statement)
{
    throw RecordGone::whenSaving(statement);
}

// Why a change through a snapshot reached no row: the record is gone, or it
// holds what another copy of the program stored since its window read it.
// Whether a row of `tablo` holds the key value, as `connection` sees the file.
bool isStored(Connection& connection, const QString& tablo, const QString& anahtar_alani,
              const QString& anahtar_degeri)
{
    Recordset rows;
    rows.Open(QStringLiteral("select ") + anahtar_alani + QStringLiteral(" from ") + tablo + QStringLiteral(" where ") +
                  anahtar_alani + QStringLiteral("=?"),
              connection, {anahtar_degeri});
    return !rows.Eof();
}

[[noreturn]] void staleRecord(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                              const QString& anahtar_degeri, const QString& statement)
{
    if (isStored(connection, tablo, anahtar_alani, anahtar_degeri))
        throw RecordChanged(statement);
    recordGone(statement);
}

// The statement made to change the row only while it holds every value read.
Statement guardedBy(Statement statement, const Snapshot& asRead)
{
    for (const auto& [column, stored] : asRead.columns()) {
        statement.text += QStringLiteral(" and ") + column + QStringLiteral(" is ?");
        statement.values << stored;
    }
    return statement;
}

// Runs a change guarded by `asRead` on `connection`; a change that reached no row is a stale record.
void runAsRead(Connection& connection, const Statement& statement, const QString& tablo,
               const QString& anahtar_alani, const QString& anahtar_degeri)
{
    if (execute(connection, statement) == 0)
        staleRecord(connection, tablo, anahtar_alani, anahtar_degeri, statement.text);
}

QString pictureSelect(const QString& tablo, const QString& anahtar_alani, const QString& resim_alani)
{
    return QStringLiteral("select ") + resim_alani + QStringLiteral(" from ") + tablo + QStringLiteral("  where ") +
           anahtar_alani + QStringLiteral("=?");
}

constexpr int kPictureQuality = 80;

// The status numbers are those the original encoder reported for the same faults.
constexpr int kGenericError = 1;
constexpr int kInvalidParameter = 2;
constexpr int kWin32Error = 7;

[[noreturn]] void encoderFailure(int status)
{
    throw DataError(QStringLiteral("Cannot save the image. GDI+ Error:") + QString::number(status));
}

}  // namespace

QString insertStamp(const QString& damga_onek)
{
    return damga_onek + u' ' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("/##/") +
           QString::number(QRandomGenerator::global()->bounded(100000)) + QStringLiteral("/##/");
}

QString idOfStampedRow(Connection& connection, const QString& tablo, const QString& id_alani,
                       const QString& damga_alani, const QString& stamp)
{
    QString id = QStringLiteral("0");
    Recordset rows;
    rows.Open(QStringLiteral("select ") + id_alani + QStringLiteral(" from ") + tablo + QStringLiteral(" where ") +
                  damga_alani + QStringLiteral("=?"),
              connection, {stamp});
    for (; !rows.Eof(); rows.MoveNext())
        id = rows.Text(id_alani);
    return id;
}

Statement insertStatement(const QString& tablo, const QString& damga_alani, const QString& damga)
{
    QStringList fields;
    QStringList marks;
    Statement statement;
    addBlockFields(fields, marks, statement.values);
    if (!damga_alani.isEmpty()) {
        fields << damga_alani;
        marks << QStringLiteral("?");
        statement.values << damga;
    }
    statement.text = QStringLiteral("insert into ") + tablo + u'(' + fields.join(u',') + QStringLiteral(") values (") +
                     marks.join(u',') + u')';
    return statement;
}

Statement insertUnderStatement(const QString& tablo, const Owner& owner)
{
    QStringList fields;
    QStringList marks;
    Statement statement;
    addBlockFields(fields, marks, statement.values);
    statement.text = QStringLiteral("insert into ") + tablo + u'(' + fields.join(u',') + QStringLiteral(") select ") +
                     marks.join(u',') + QStringLiteral(" where exists (select 1 from ") + owner.table +
                     QStringLiteral(" where ") + owner.keyField + QStringLiteral("=?)");
    statement.values << owner.key;
    return statement;
}

Statement updateStatement(const QString& tablo, const QString& anahtar_alani, const QString& anahtar_degeri)
{
    QStringList assignments;
    Statement statement;
    for (int k = 0, n = fieldCount(); k < n; ++k) {
        assignments << ALAN_ADLARI[k].trimmed() + QStringLiteral("=?");
        statement.values << boundValue(k);
    }
    statement.text = QStringLiteral("update ") + tablo + QStringLiteral(" Set ") + assignments.join(u',') +
                     QStringLiteral("  where ") + anahtar_alani + QStringLiteral("=?");
    statement.values << anahtar_degeri;
    return statement;
}

Statement updateStatement(const QString& tablo, const QString& anahtar_alani, const QString& anahtar_degeri,
                          const Snapshot& asRead)
{
    return guardedBy(updateStatement(tablo, anahtar_alani, anahtar_degeri), asRead);
}

QString VT_KAYIT_EKLE(const QString& vt_yolu, const QString& tablo, const QString& id_alani,
                      const QString& damga_alani, const QString& damga_onek)
{
    return insertStamped(vt_yolu, tablo, id_alani, damga_alani, damga_onek).id;
}

Inserted insertStamped(const QString& vt_yolu, const QString& tablo, const QString& id_alani,
                       const QString& damga_alani, const QString& damga_onek)
{
    filterValues();
    const QString stamp = damga_alani.isEmpty() ? QString() : insertStamp(damga_onek);
    const Statement statement = insertStatement(tablo, damga_alani, stamp);

    Connection connection;
    openDataLayer(connection, vt_yolu).Execute(statement.text, statement.values);
    const QString id = damga_alani.isEmpty() ? QStringLiteral("0")
                                             : idOfStampedRow(connection, tablo, id_alani, damga_alani, stamp);
    connection.Close();
    return {id, stamp};
}

void insertUnder(const QString& vt_yolu, const QString& tablo, const Owner& owner, const QString& goneText)
{
    Connection connection;
    insertUnder(openDataLayer(connection, vt_yolu), tablo, owner, goneText);
    connection.Close();
}

void insertUnder(Connection& connection, const QString& tablo, const Owner& owner, const QString& goneText)
{
    filterValues();
    const Statement statement = insertUnderStatement(tablo, owner);
    if (execute(connection, statement) == 0)
        throw RecordGone(goneText, statement.text);
}

void deleteUnlessNamed(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri, const NamedIn& namedIn, const QString& namedText)
{
    const Statement statement{QStringLiteral("delete from ") + tablo + QStringLiteral("  where ") + anahtar_alani +
                                  QStringLiteral("=? and not exists (select 1 from ") + namedIn.table +
                                  QStringLiteral(" where ") + namedIn.field + QStringLiteral("=?)"),
                              {anahtar_degeri, anahtar_degeri}};
    // Nothing deleted and the record still there: a row names it now.
    if (execute(connection, statement) == 0 && isStored(connection, tablo, anahtar_alani, anahtar_degeri))
        throw StaleRecord(namedText, statement.text);
}

void inOneTransaction(Connection& connection, const std::function<void()>& step)
{
    connection.BeginTrans();
    try {
        step();
        connection.CommitTrans();
    } catch (...) {
        connection.RollbackTrans();
        throw;
    }
}

void VT_KAYIT_GUNCELLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri)
{
    if (updateEveryMatch(vt_yolu, tablo, anahtar_alani, anahtar_degeri) == 0)
        recordGone(updateStatement(tablo, anahtar_alani, anahtar_degeri).text);
}

void VT_KAYIT_GUNCELLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri, Snapshot& asRead)
{
    Connection connection;
    updateAsRead(openDataLayer(connection, vt_yolu), tablo, anahtar_alani, anahtar_degeri, asRead);
    connection.Close();
}

void updateAsRead(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                  const QString& anahtar_degeri, Snapshot& asRead)
{
    filterValues();
    runAsRead(connection, updateStatement(tablo, anahtar_alani, anahtar_degeri, asRead), tablo, anahtar_alani,
              anahtar_degeri);
    for (int k = 0, n = fieldCount(); k < n; ++k)
        asRead.set(ALAN_ADLARI[k].trimmed(), boundValue(k));
}

qint64 updateEveryMatch(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                        const QString& anahtar_degeri)
{
    filterValues();
    return run(vt_yolu, updateStatement(tablo, anahtar_alani, anahtar_degeri));
}

qint64 updateEveryMatch(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                        const QString& anahtar_degeri)
{
    filterValues();
    return execute(connection, updateStatement(tablo, anahtar_alani, anahtar_degeri));
}

void VT_KAYIT_SIL(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                  const QString& anahtar_degeri)
{
    run(vt_yolu, {QStringLiteral("delete from ") + tablo + QStringLiteral("  where ") + anahtar_alani +
                      QStringLiteral("=?"),
                  {anahtar_degeri}});
}

// The picture goes from memory into the rows and back: a file in the program
// folder would be shared by every copy of the program running there.
void VT_RESIM_KAYDET(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                     const QString& anahtar_degeri, const QString& resim_alani, const QImage& resim)
{
    const QByteArray bytes = jpegBytes(resim, kPictureQuality);
    Connection connection;
    openDataLayer(connection, vt_yolu);
    Recordset rows;
    rows.Open(pictureSelect(tablo, anahtar_alani, resim_alani), connection, {anahtar_degeri},
              Recordset::adOpenKeyset, Recordset::adLockOptimistic);
    int stored = 0;
    for (; !rows.Eof(); rows.MoveNext(), ++stored) {
        rows.SetField(resim_alani, bytes);
        rows.Update();
    }
    rows.Close();
    connection.Close();
    if (stored == 0)
        recordGone(pictureSelect(tablo, anahtar_alani, resim_alani));
}

void VT_RESIM_KAYDET(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                     const QString& anahtar_degeri, const QString& resim_alani, const QImage& resim,
                     Snapshot& asRead)
{
    const QByteArray bytes = jpegBytes(resim, kPictureQuality);
    const Statement statement = guardedBy({QStringLiteral("update ") + tablo + QStringLiteral(" Set ") + resim_alani +
                                               QStringLiteral("=?  where ") + anahtar_alani + QStringLiteral("=?"),
                                           {bytes, anahtar_degeri}},
                                          asRead);
    Connection connection;
    runAsRead(openDataLayer(connection, vt_yolu), statement, tablo, anahtar_alani, anahtar_degeri);
    connection.Close();
    asRead.set(resim_alani, bytes);
}

QImage VT_RESIM_YUKLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                      const QString& anahtar_degeri, const QString& resim_alani)
{
    QByteArray bytes;
    forEachRow(connection_strings::dataLayer(vt_yolu, VT_SIFRESI), pictureSelect(tablo, anahtar_alani, resim_alani),
               {anahtar_degeri}, [&](const Recordset& row) { bytes = row.Bytes(resim_alani); });
    return jpeg::decode(bytes);
}

QByteArray jpegBytes(const QImage& resim, int kalite)
{
    if (resim.isNull())
        encoderFailure(kInvalidParameter);
    const auto bytes = jpeg::encode(resim, kalite);
    if (!bytes)
        encoderFailure(kGenericError);
    return *bytes;
}

void JPEG_KAYDET(const QImage& resim, const QString& dosya_yolu, int kalite)
{
    const QByteArray bytes = jpegBytes(resim, kalite);
    QFile file(dosya_yolu);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        encoderFailure(kWin32Error);
}

QString TURKCE_BUYUK_HARF(QString& yazi)
{
    static constexpr std::pair<char16_t, char16_t> kLetters[] = {
        {u'i', u'İ'}, {u'ı', u'I'}, {u'ş', u'Ş'}, {u'ö', u'Ö'}, {u'ğ', u'Ğ'}, {u'ç', u'Ç'}, {u'ü', u'Ü'}};
    for (const auto& [lower, upper] : kLetters)
        yazi.replace(QChar(lower), QChar(upper));
    return yazi.toUpper();
}

QString TURKCE_BUYUK_HARF(const QString& yazi)
{
    QString copy = yazi;
    return TURKCE_BUYUK_HARF(copy);
}

}  // namespace database
