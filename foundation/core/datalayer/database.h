#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>
#include <array>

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
// Sets the block's fields in the record whose key field holds the key value.
// Raises DataError when no row has it (the record was deleted meanwhile):
// nothing was saved.
void VT_KAYIT_GUNCELLE(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                       const QString& anahtar_degeri);
// Sets the block's fields in every row whose key field holds the key value,
// none at all being no fault; returns how many rows it changed.
qint64 updateEveryMatch(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                        const QString& anahtar_degeri);
void VT_KAYIT_SIL(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                  const QString& anahtar_degeri);
// Raises DataError, as the update does, when no row has the key value.
void VT_RESIM_KAYDET(const QString& vt_yolu, const QString& tablo, const QString& anahtar_alani,
                     const QString& anahtar_degeri, const QString& resim_alani, const QImage& resim);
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
// A new insert stamp: prefix, blank, time, "/##/", random number, "/##/".
QString insertStamp(const QString& damga_onek);
// The id of the row carrying `stamp`; with several, the last one read; "0" with none.
QString idOfStampedRow(Connection& connection, const QString& tablo, const QString& id_alani,
                       const QString& damga_alani, const QString& stamp);

}  // namespace database
