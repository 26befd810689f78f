#include "definitions/core/Statuses.h"

#include "definitions/core/Banks.h"
#include "definitions/core/Rows.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/ColorValue.h"

namespace statuses {

namespace {

const QString kDatabase = QStringLiteral("\\tanimlar.mdb");
const QString kTable = QStringLiteral("CEK_DURUM");
const QString kIdField = QStringLiteral("durum_id");
const QString kQuery = QStringLiteral("select * from CEK_DURUM order by (durum_ad) collate TURKCE ASC");
const QString kRemind = QStringLiteral("1");
const QString kDoNotRemind = QStringLiteral("0");
const QString kYes = QStringLiteral("EVET");
const QString kNo = QStringLiteral("HAYIR");

QString databasePath()
{
    return program_folder::file(kDatabase);
}

template <class Visit>
void read(Visit visit)
{
    definition_rows::forEach(kDatabase, kQuery, {}, visit);
}

const QStringList kStoredFields{QStringLiteral("durum_ad"), QStringLiteral("durum_renk"),
                                QStringLiteral("durum_hatirlatilsin")};

// One field of one status, through the data layer's update.
void updateField(Status& status, const QString& field, const QString& value)
{
    definition_rows::putFields({{field, value}});
    database::VT_KAYIT_GUNCELLE(databasePath(), kTable, kIdField, status.id, status.asRead);
}

}  // namespace

QList<Status> load()
{
    QList<Status> result;
    read([&](const Recordset& rows) {
        result.append({rows.Text(kIdField), rows.Text(QStringLiteral("durum_ad")),
                       windows_color::fromText(rows.Text(QStringLiteral("durum_renk")), 0),
                       rows.Text(QStringLiteral("durum_hatirlatilsin")), database::Snapshot::of(rows, kStoredFields)});
    });
    return result;
}

QStringList names()
{
    QStringList result;
    read([&](const Recordset& rows) { result << rows.Text(QStringLiteral("durum_ad")); });
    return result;
}

QString reminderText(const QString& hatirlatilsin)
{
    // Only "1" takes part in the reminder, so anything else reads as "HAYIR".
    return hatirlatilsin == kRemind ? kYes : kNo;
}

QString switchedFlag(const QString& shownReminderText)
{
    return shownReminderText == kYes ? kDoNotRemind : kRemind;
}

// Status names are typed and stored in the same form as bank names.
bool isValidName(const QString& typed)
{
    return banks::isValidName(typed);
}

QString storedName(const QString& typed)
{
    return banks::storedName(typed);
}

void add(const QString& typedName, quint32 colour, bool remind)
{
    definition_rows::putFields({{QStringLiteral("durum_ad"), storedName(typedName)},
                                {QStringLiteral("durum_renk"), QString::number(colour)},
                                {QStringLiteral("durum_hatirlatilsin"), remind ? kRemind : kDoNotRemind}});
    database::VT_KAYIT_EKLE(databasePath(), kTable, QString(), QString(), QString());
}

void setColour(Status& status, quint32 colour)
{
    updateField(status, QStringLiteral("durum_renk"), QString::number(colour));
}

void setReminder(Status& status, const QString& flag)
{
    updateField(status, QStringLiteral("durum_hatirlatilsin"), flag);
}

void remove(const QString& id)
{
    database::VT_KAYIT_SIL(databasePath(), kTable, kIdField, id);
}

QString deleteQuestion(const QString& statusName)
{
    return statusName + QStringLiteral(" ÇEK DURUMU SİLİNSİN Mİ?");
}

}  // namespace statuses
