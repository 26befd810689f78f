#include "definitions/core/Users.h"

#include "definitions/core/Rows.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/cache/module_ana.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/files/Settings.h"
#include "foundation/core/security/ProcessIsle.h"

namespace users {

namespace {

const QString kDefinitions = QStringLiteral("\\tanimlar.mdb");
const QString kCheques = QStringLiteral("\\cekler.mdb");
const QString kTable = QStringLiteral("USERS");
const QString kIdField = QStringLiteral("user_id");
const QString kNameField = QStringLiteral("user_ad");
const QString kPasswordField = QStringLiteral("user_pass");
const QString kUserQuery = QStringLiteral("select * from USERS order by (user_ad) collate TURKCE ASC");
constexpr int kShortestPassword = 4;

// What the data layer keeps of a typed value: it drops quotes and line breaks.
QString asStored(QString text)
{
    return text.remove(u'\'').remove(u'\r').remove(u'\n');
}

QString comparable(const QString& name)
{
    return database::TURKCE_BUYUK_HARF(asStored(name).trimmed());
}

// Every user row in name order, one call per record.
template <class Visit>
void forEachUser(Visit visit)
{
    definition_rows::forEach(kDefinitions, kUserQuery, {}, visit);
}

void putUserRow(const QString& ad, const QString& passwordHash)
{
    definition_rows::putFields({{kNameField, ad}, {kPasswordField, passwordHash}});
}

}  // namespace

QList<User> load()
{
    QList<User> result;
    forEachUser([&](const Recordset& rows) {
        result.append({rows.Text(kIdField), rows.Text(QStringLiteral("user_ad"))});
    });
    return result;
}

QStringList names()
{
    QStringList result;
    forEachUser([&](const Recordset& rows) { result << rows.Text(QStringLiteral("user_ad")); });
    return result;
}

bool hasCheques(const QString& id)
{
    int count = 0;
    definition_rows::forEach(QStringLiteral("\\CEKLER.mdb"),
                             QStringLiteral("select count(*)as CEK_SAYISI from CEKLERIM where cek_user_id=?"), {id},
                             [&](const Recordset& rows) { count = rows.Text(QStringLiteral("CEK_SAYISI")).toInt(); });
    return count > 0;
}

QString hasChequesMessage()
{
    return QStringLiteral("BU YETKILIYE AİT ÇEKLERİNİZ MEVCUT.ÖNCELİKLE ONLARI SİLMENİZ GEREKLİ.");
}

InputProblem checkInput(const QString& typedName, const QString& password, const QString& repeat)
{
    // A name made only of what the data layer drops would store an empty name.
    if (asStored(typedName).trimmed().isEmpty())
        return InputProblem::NoName;
    if (password.trimmed().size() < kShortestPassword || repeat.trimmed().size() < kShortestPassword)
        return InputProblem::ShortPassword;
    if (password != repeat)
        return InputProblem::PasswordsDiffer;
    return InputProblem::None;
}

QString storedName(const QString& typed)
{
    return database::TURKCE_BUYUK_HARF(typed);
}

bool nameTaken(const QString& typedName, const QString& exceptId)
{
    const QString wanted = comparable(typedName);
    bool taken = false;
    forEachUser([&](const Recordset& rows) {
        if (!taken && rows.Text(kIdField) != exceptId)
            taken = comparable(rows.Text(QStringLiteral("user_ad"))) == wanted;
    });
    return taken;
}

void add(const QString& typedName, const QString& password)
{
    putUserRow(storedName(typedName), ProcessIsle::SIFREYI_KODLA(password, settings::kPasswordKeyWord, 1));
    database::VT_KAYIT_EKLE(program_folder::file(kDefinitions), kTable, QString(), QString(), QString());
}

void requireStored(const QString& id)
{
    definition_rows::open(kDefinitions, QStringLiteral("select user_id from USERS where user_id=?"), id, {},
                          [](const Recordset&) { return true; });
}

database::Snapshot confirmedAsRead(const QString& id, const QString& listedName)
{
    const std::optional<CachedUser> cached = findCached(id);
    if (!cached)
        throw RecordGone::whenOpening(QStringLiteral("select * from USERS where user_id=?"));
    database::Snapshot asRead;
    asRead.set(kNameField, listedName);
    asRead.set(kPasswordField, cached->passwordHash);
    return asRead;
}

void withTheirCheques(const std::function<void(Connection&)>& step)
{
    Connection connection;
    connection.Open(connection_strings::dataLayer(program_folder::file(kDefinitions), database::VT_SIFRESI));
    connection.Attach(program_folder::file(kCheques), QStringLiteral("cekler"));
    // "begin immediate" takes every file of the connection for writing before
    // the step reads anything, the user file first. Whatever journal each file
    // keeps, another copy's step over the two then waits for this one to end
    // (in WAL, a step that took only the file it writes would read the other
    // as it was when it began, and miss what a second copy committed there
    // meanwhile), and since every copy takes the two in the same order, no two
    // wait for each other.
    database::inOneTransaction(connection, [&] { step(connection); });
    connection.Close();
}

void update(const QString& id, const QString& typedName, const QString& password, database::Snapshot& asRead)
{
    const QString name = storedName(typedName);
    // Hashing takes its time on purpose: not while the files are held.
    const QString passwordHash = ProcessIsle::SIFREYI_KODLA(password, settings::kPasswordKeyWord, 1);
    database::Snapshot written = asRead;
    // A user renamed while the cheques keep the old name would part them from
    // their user in the list: both files in one step.
    withTheirCheques([&](Connection& connection) {
        putUserRow(name, passwordHash);
        database::updateAsRead(connection, kTable, kIdField, id, written);
        // A user who has recorded no cheque yet has none to rename.
        definition_rows::putFields({{QStringLiteral("cek_user_ad"), name}});
        database::updateEveryMatch(connection, QStringLiteral("cekler.CEKLERIM"), QStringLiteral("cek_user_id"), id);
    });
    asRead = written;
}

void remove(const QString& id)
{
    withTheirCheques([&](Connection& connection) {
        database::deleteUnlessNamed(connection, kTable, kIdField, id,
                                    {QStringLiteral("cekler.CEKLERIM"), QStringLiteral("cek_user_id")},
                                    hasChequesMessage());
    });
}

QString deleteQuestion(const QString& userName)
{
    return userName + QStringLiteral(" YETKİLİSİ SİLİNSİN Mİ?'");
}

std::optional<CachedUser> findCached(const QString& id)
{
    using namespace module_ana;
    for (int i = 0; i < KULLANICI_SAYISI; ++i) {
        if (KULLANICI_IDLERI.value(i) == id)
            return CachedUser{KULLANICI_ADLARI.value(i), KULLANICI_SIFRELERI.value(i)};
    }
    return std::nullopt;
}

}  // namespace users
