// SQLite's defences on every connection. The files live in a folder several
// people share and a report names the file it reads, so what a file holds and
// what a statement asks may come from someone else.
#include <QDir>
#include <functional>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/ProgramFolder.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"

namespace {

using DefencesTest = ProgramFolderFixture;

QString firstValue(Connection& connection, const QString& query)
{
    Recordset rows;
    rows.Open(query, connection);
    return rows.Eof() ? QStringLiteral("no row") : rows.Text(QStringLiteral("deger"));
}

// Every way the program opens a file: the connection string of each role, and
// the report runner's, which only reads.
struct Opening {
    const char* label;
    std::function<QString()> connectionString;
    Connection::Mode mode = Connection::Mode::ReadWrite;
};

const Opening kOpenings[] = {
    {"reader", [] { return connection_strings::reader(QStringLiteral("\\tanimlar.mdb")); }},
    {"data layer", [] { return connection_strings::dataLayer(program_folder::path() + QStringLiteral("\\cekler.mdb")); }},
    {"administrator", [] { return connection_strings::administrator(); }},
    {"statement", [] { return connection_strings::statement(); }},
    {"report runner",
     [] {
         return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + program_folder::path() +
                QStringLiteral("\\FRData.mdb;Persist Security Info=False");
     },
     Connection::Mode::ReadOnly},
};

}  // namespace

// SQL cannot hand SQLite a pointer to call (the two-argument fts3_tokenizer),
// learn where SQLite's code lies (its one-argument form), trust a file's schema
// to call functions it should not, or write the schema table itself.
TEST_F(DefencesTest, EveryConnectionRefusesWhatSqlCouldUseToCorruptMemoryOrTheFile)
{
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.label);
        Connection connection;
        connection.Open(opening.connectionString(), opening.mode);
        // A tokenizer of a name of its own: where the call is let through, nothing the connection uses changes.
        EXPECT_NE(failureOf([&] { connection.Execute("select fts3_tokenizer('deneme', x'0100000000000000')"); }),
                  "no error");
        EXPECT_EQ(firstValue(connection, "select hex(fts3_tokenizer('simple')) as deger"), "");
        EXPECT_EQ(firstValue(connection, "select trusted_schema as deger from pragma_trusted_schema"), "0");
        connection.Execute("pragma writable_schema = on");
        EXPECT_NE(failureOf([&] { connection.Execute("update sqlite_master set sql = sql where 0"); }), "no error");
    }
}

// A view someone else put into a file cannot make the program run its own
// functions for it; SQLite's own functions serve the files' schema, the due-date
// key, and what an administrator adds with the standard tool.
TEST_F(DefencesTest, AFileFromElsewhereCannotCallTheProgramsFunctionsWhileSqlitesOwnServe)
{
    sql("CEKLER.mdb", "create view gelen as select cdate(cek_vade) as gun from CEKLERIM");
    sql("CEKLER.mdb", "create view yillar as select cek_id, substr(cek_vade_sira, 1, 4) as yil from CEKLERIM");
    sql("CEKLER.mdb", "create table GUNLUK (cek_id text, cek_no text)");
    sql("CEKLER.mdb",
        "create trigger cek_gunluk after insert on CEKLERIM begin "
        "insert into GUNLUK values (new.cek_id, upper(trim(new.cek_no))); end");

    database::ALAN_ADLARI[0] = "cek_vade";
    database::ALAN_DEGERLERI[0] = "05.03.2024";
    database::ALAN_ADLARI[1] = "cek_no";
    database::ALAN_DEGERLERI[1] = " ab-1 ";
    database::ALAN_SAYISI = 2;
    ASSERT_EQ(failureOf([] {
                  database::VT_KAYIT_EKLE(program_folder::path() + "\\cekler.mdb", "CEKLERIM", "", "", "");
              }),
              "no error");

    Connection reader;
    reader.Open(readerOf("CEKLER.mdb"));
    EXPECT_EQ(firstValue(reader, "select cdate(cek_vade) as deger from CEKLERIM"), "20240305");
    EXPECT_NE(failureOf([&] { firstValue(reader, "select gun as deger from gelen"); }), "no error");
    EXPECT_EQ(firstValue(reader, "select cek_vade_sira as deger from CEKLERIM"), "20240305");
    EXPECT_EQ(firstValue(reader, "select yil as deger from yillar"), "2024");
    EXPECT_EQ(firstValue(reader, "select cek_no as deger from GUNLUK"), "AB-1");
}
