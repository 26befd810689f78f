#pragma once

#include <QDate>
#include <QString>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/formats/Conversions.h"

// Cheques written straight into a cheque file as stored rows, for the tests of
// the data core and of the windows alike.
namespace cheque_rows {

struct Cheque {
    int direction = 0;
    QString due;
    QString amount = QStringLiteral("100,00");
    QString status = QStringLiteral("PORTFÖYDE");
    QString bank = QStringLiteral("AKBANK");
    QString holder = QStringLiteral("ALİ VELİ");
    QString description;
    QString number = QStringLiteral("1001");
};

// Inserts the cheque into the cheque file at `path` and returns its cek_id.
inline QString add(const QString& path, const Cheque& cheque)
{
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + path);
    connection.Execute(QStringLiteral("insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, "
                                      "cek_banka, cek_sube, cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) "
                                      "values (?, ?, ?, ?, ?, ?, ?, 'MERKEZ', '12345', ?, 'AHMET', '1')"),
                       {QString::number(cheque.direction), cheque.due, cheque.amount, cheque.number, cheque.status,
                        cheque.holder, cheque.bank, cheque.description});
    Recordset last;
    last.Open(QStringLiteral("select max(cek_id) as son from CEKLERIM"), connection);
    return last.Text(QStringLiteral("son"));
}

inline QString dayText(int daysFromToday)
{
    return conversions::dateText(QDate::currentDate().addDays(daysFromToday));
}

}  // namespace cheque_rows
