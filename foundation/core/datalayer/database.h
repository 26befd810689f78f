#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>

#include "foundation/core/datalayer/Snapshot.h"

class Connection;

// The one way windows insert, update and delete rows and store pictures:
// fill the parameter block, then call an operation at once.
namespace database {

constexpr int kBlockSize = 501;

inline std::array<QString, kBlockSize> ALAN_ADLARI;
inline std::array<QString, kBlockSize> ALAN_DEGERLERI;
inline double ALAN_SAYISI = 0;
// A flagged value is stored as a number instead of a text.
inline std::array<bool, kBlockSize> SAYISAL_ALANLAR{};
// Password part of the data layer's connection string.
inline QString VT_SIFRESI;

// A statement with its values, as the operations below run it.
struct Statement {
    QString text;
    QVariantList values;
};

QString VT_KAYIT_EKLE(const QString& vt_yolu, const QString& tablo, const QString& id_alani,
                      const QString& damga_alani, const QString& damga_onek);
// The record a new row belongs to: the row of `table` whose `keyField` holds `key`.
struct Owner {
    QString table;
    QString keyField;
    QString key;
};
// Inserts one row from the parameter block, as VT_KAYIT_EKLE does without a
// stamp, only while its owner is there: one statement looks and inserts, so
// another copy of the program deleting the owner cannot come in between.
// Raises RecordGone with `goneText` when the owner is gone: nothing was inserted.
void insertUnder(const QString& vt_yolu, const QString& tablo, const Owner& owner, const QString& goneText);
// The same on a connection the caller holds, where the owner may live in another
// file attached to it, inside the caller's transaction.
void insertUnder(Connection& connection, const QString& tablo, const Owner& owner, const QString& goneText);
// Where the rows of other records name a record: the table and its field that
// holds the record's key.
struct NamedIn {
    QString table;
    QString field;
};
// Deletes the rows of `tablo` whose key field holds the key value only while no
// row of `namedIn` names that value: one statement looks and deletes. Raises
// StaleRecord with `namedText` when a row names it: nothing was deleted. A
// record gone already is no fault (another copy deleted it).
void deleteUnlessNamed(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri, const NamedIn& namedIn, const QString& namedText);
// Runs `step` in one transaction on `connection`: committed when it returns,
// rolled back when it throws (and the error passed on).
void inOneTransaction(Connection& connection, const std::function<void()>& step);
// VT_KAYIT_EKLE with a stamp field, telling the stamp written as well as the new id.
struct Inserted {
    QString id;
    QString stamp;
};
Inserted insertStamped(const QString& vt_yolu, const QString& tablo, const QString& id_alani,
                       const QString& damga_alani, const QString& damga_onek);
// Sets the block's fields in the record whose key field holds the key value.
// Raises DataError when no row has it (the record was deleted meanwhile):
// nothing was saved.
void VT_KAYIT_GUNCELLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri);
// The same for a record a window read: the row changes only while it still
// holds every value of `asRead`, checked and written in one statement. Raises
// RecordGone when no row has the key value and RecordChanged when the row
// holds other values (another copy of the program changed it meanwhile);
// nothing was saved then. Once saved, `asRead` holds what was written, so the
// window's next save finds the record as its own save left it.
void VT_KAYIT_GUNCELLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri, Snapshot& asRead);
// That update on a connection the caller holds, inside the caller's transaction.
void updateAsRead(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                  const QString& anahtar_degeri, Snapshot& asRead);
// Sets the block's fields in every row whose key field holds the key value,
// none at all being no fault; returns how many rows it changed.
qint64 updateEveryMatch(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                        const QString& anahtar_degeri);
qint64 updateEveryMatch(Connection& connection, const QString& tablo, const QString& anahtar_alani,
                        const QString& anahtar_degeri);
void VT_KAYIT_SIL(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                  const QString& anahtar_degeri);
// Raises DataError, as the update does, when no row has the key value.
void VT_RESIM_KAYDET(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                     const QString& anahtar_degeri, const QString& resim_alani, const QImage& resim);
// The picture stored only while the record still holds every value of
// `asRead`, as the update with a snapshot does; `asRead` then holds the picture.
void VT_RESIM_KAYDET(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                     const QString& anahtar_degeri, const QString& resim_alani, const QImage& resim,
                     Snapshot& asRead);
// A null image when no row matches.
QImage VT_RESIM_YUKLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                      const QString& anahtar_degeri, const QString& resim_alani);
void JPEG_KAYDET(const QImage& resim, const QString& dosya_yolu, int kalite);
// The picture as JPEG bytes of quality `kalite`; fails as JPEG_KAYDET does.
QByteArray jpegBytes(const QImage& resim, int kalite);
// The text in Turkish upper case; `yazi` keeps the text after the letter replacements.
QString TURKCE_BUYUK_HARF(QString& yazi);
QString TURKCE_BUYUK_HARF(const QString& yazi);

// The statements the operations run, built from the parameter block (values
// already filtered); open for tests and for callers that batch them.
Statement insertStatement(const QString& tablo, const QString& damga_alani, const QString& damga);
Statement insertUnderStatement(const QString& tablo, const Owner& owner);
Statement updateStatement(const QString& tablo, const QString& anahtar_alani, const QString& anahtar_degeri);
// The update that changes the row only while it holds every value of `asRead`
// ("is" compares, so that a null read is a null still stored).
Statement updateStatement(const QString& tablo, const QString& anahtar_alani, const QString& anahtar_degeri,
                          const Snapshot& asRead);
// A new insert stamp: prefix, blank, time, "/##/", random number, "/##/".
QString insertStamp(const QString& damga_onek);
// The id of the row carrying `stamp`; with several, the last one read; "0" with none.
QString idOfStampedRow(Connection& connection, const QString& tablo, const QString& id_alani,
                       const QString& damga_alani, const QString& stamp);

}  // namespace database
