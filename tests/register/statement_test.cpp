// The printed statement: the table it fills, the report it saves, the runner it
// starts, and the warning when nothing is ticked.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <csignal>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/listview/ListModel.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/DateBox.h"
#include "foundation/ui/MessageBox.h"
#include "register/cek_ana.h"
#include "register/statement/Fr_raport_module.h"
#include "register/statement/Statement.h"
#include "report/Report.h"
#include "report/Runner.h"
#include "tests/common/MessageBoxFixture.h"
#include "tests/common/Waiting.h"
#include "tests/register/RegisterFixture.h"

namespace {

QStringList chequeRow(int i, const QString& description = {})
{
    return {QString("%1.05.2025").arg(i, 2, 10, QChar('0')),
            QString("%1.250,75").arg(i),
            "GARANTİ",
            "KADIKÖY",
            QString("HSP-%1").arg(i),
            QString("ÇEK-%1").arg(i),
            "PORTFÖYDE",
            QString("FİRMA %1").arg(i),
            "ALİ",
            description.isEmpty() ? QString("AÇIKLAMA %1").arg(i) : description};
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                          : QByteArray();
}

}  // namespace

class Statement : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        useTemplateAndUserFolder();
        Fr_raport_module::setLauncher([this](const QString& program, const QStringList& arguments) {
            launches_.append(program + " " + arguments.join(' '));
            return true;
        });
    }
    void TearDown() override
    {
        Fr_raport_module::setLauncher({});
        Fr_raport_module::setSavedReportPath({});
        MessageBoxFixture::TearDown();
    }

    void useTemplateAndUserFolder()
    {
        QFile::copy(SOURCE_DIR "/data/report/cekdokum.fr3", file("cekdokum.fr3"));
        savedReport_ = file("kullanici/temp_report.fr3");
        Fr_raport_module::setSavedReportPath(savedReport_);
    }

    statement::MainWindowState state(int ticked) const
    {
        statement::MainWindowState s;
        s.direction = "ALDIĞIMIZ ÇEKLER";
        s.bank = "TÜMÜNÜ GÖSTER";
        s.firstDate = QDate(2000, 1, 1);
        s.lastDate = QDate(2025, 6, 30);
        s.listedCount = "10";
        s.listedTotal = "12.507,50 TL";
        s.tickedCount = QString::number(ticked);
        s.tickedTotal = "3.752,25";
        return s;
    }

    // Ticks the rows for the statement, kept as a list keeps its rows.
    void tick(statement::MainWindowState& s, const QList<QStringList>& rows)
    {
        std::vector<int> places;
        for (const QStringList& row : rows)
            places.push_back(listed_.append(row, {}));
        s.tickedRows = listed_.snapshot(places);
    }

    QList<QStringList> statementRows() const
    {
        Connection connection;
        connection.Open("DBQ=" + file("FRData.mdb"));
        Recordset rows;
        rows.Open("select * from TABLO_GLR order by rowid", connection);
        QList<QStringList> all;
        for (; !rows.Eof(); rows.MoveNext()) {
            QStringList row;
            for (int i = 1; i <= 12; ++i)
                row.append(rows.Text(QString("S%1").arg(i)));
            all.append(row);
        }
        return all;
    }

    // One field of every row a query on the statement file gives.
    QStringList fieldOfRows(const QString& select, const QString& field) const
    {
        Connection connection;
        connection.Open("DBQ=" + file("FRData.mdb"));
        Recordset rows;
        rows.Open(select, connection);
        QStringList texts;
        for (; !rows.Eof(); rows.MoveNext())
            texts.append(rows.Text(field));
        return texts;
    }

    Report savedReport() const
    {
        Report report;
        report.loadFromFile(savedReport_);
        return report;
    }

    void changeTemplate(const std::function<void(Report&)>& change)
    {
        Report report;
        report.loadFromFile(file("cekdokum.fr3"));
        change(report);
        report.saveToFile(file("cekdokum.fr3"));
    }

    QString savedReport_;
    QStringList launches_;
    RowTable listed_;
};

TEST_F(Statement, ThreeTickedRowsOfTenFillTheTableSaveTheReportAndStartTheRunner)
{
    const QString twoCommas = "İKİ VİRGÜL,, YAN YANA";
    ListView list;
    list.setCheckboxes(true);
    for (int i = 1; i <= 10; ++i)
        list.addRow(chequeRow(i, i == 7 ? twoCommas : QString()), QString::number(i));
    for (int row : {2, 7, 9})
        list.setChecked(row, true);
    statement::MainWindowState s = state(3);
    statement::addTickedRows(s, list);

    ASSERT_TRUE(statement::printStatement(s));
    EXPECT_TRUE(shownBoxes.isEmpty());

    const QList<QStringList> rows = statementRows();
    ASSERT_EQ(rows.size(), 3);
    const int expected[] = {2, 7, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].mid(0, 10), chequeRow(expected[i], expected[i] == 7 ? twoCommas : QString())) << i;
        EXPECT_EQ(rows[i][10], "");
        EXPECT_EQ(rows[i][11], "");
    }

    ASSERT_EQ(launches_.size(), 1);
    EXPECT_EQ(launches_[0], QDir(folder()).filePath("raporla") + " " + savedReport_);

    const Report report = savedReport();
    EXPECT_EQ(report.findObject("MasterData1")->property("DataSet"), "tablo_glr");
    EXPECT_EQ(report.findObject("Memo1")->property("Text"), "[TABLO_GLR.\"S1\"]");
    EXPECT_EQ(report.findObject("Memo34")->property("Text"), "[TABLO_GLR.\"S10\"]");
    const std::pair<const char*, const char*> texts[] = {
        {"Memo7", "ALDIĞIMIZ ÇEKLER"}, {"Memo38", "TÜMÜNÜ GÖSTER"}, {"Memo39", "12.507,50 TL"}, {"Memo40", "10"},
        {"Memo8", "3.752,25"},         {"Memo18", "3"},             {"Memo20", "01.01.2000"},   {"Memo58", "30.06.2025"}};
    for (const auto& [memo, text] : texts)
        EXPECT_EQ(report.findObject(memo)->property("Text"), QString::fromUtf8(text)) << memo;
    const ReportObject* database = report.findObject("Baglanti");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->parent()->name(), "Data");
    EXPECT_EQ(database->property("LoginPrompt"), "False");
    EXPECT_EQ(database->property("Connected"), "True");
    EXPECT_EQ(database->property("ConnectionString"),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file("FRData.mdb") + ";Persist Security Info=False");
    EXPECT_EQ(report.findObject("TABLO_GLR")->property("SQL"), "Select * from TABLO_GLR");
    EXPECT_EQ(report.dataSetsUsed(), QStringList{"tablo_glr"});

    // What the runner lays out from the saved report: the three rows in order.
    const report_layout::Document document = report_runner::prepare(savedReport_);
    EXPECT_EQ(document.textsOf("Memo1"), (QStringList{"02.05.2025", "07.05.2025", "09.05.2025"}));
    EXPECT_EQ(document.textsOf("Memo34").value(1), twoCommas);
    EXPECT_EQ(document.textsOf("Memo18"), QStringList{"3"});
}

TEST_F(Statement, ValuesThatLookLikeNumbersArePrintedAsTheyAre)
{
    // Account and cheque numbers with leading zeros, and texts a database
    // would read as numbers, reach the paper unchanged.
    QStringList row = chequeRow(1);
    row[4] = "0012345";
    row[5] = "000123";
    row[6] = "1e5";
    row[9] = " 42";
    statement::MainWindowState s = state(1);
    tick(s, {row});
    ASSERT_TRUE(statement::printStatement(s));
    ASSERT_EQ(statementRows().size(), 1);
    EXPECT_EQ(statementRows()[0].mid(0, 10), row);
    const report_layout::Document document = report_runner::prepare(savedReport_);
    EXPECT_EQ(document.textsOf("Memo23"), QStringList{"0012345"});
    EXPECT_EQ(document.textsOf("Memo24"), QStringList{"000123"});
    EXPECT_EQ(document.textsOf("Memo26"), QStringList{"1e5"});
    EXPECT_EQ(document.textsOf("Memo34"), QStringList{" 42"});
}

TEST_F(Statement, ASecondStatementReplacesTheFirstAndItsReportFile)
{
    statement::MainWindowState first = state(5);
    tick(first, {chequeRow(1), chequeRow(2), chequeRow(3), chequeRow(4), chequeRow(5)});
    statement::printStatement(first);
    ASSERT_EQ(statementRows().size(), 5);

    // Something of the user's own in the file that names the table.
    sql("FRData.mdb", "create view CEK_NUMARALARI as select S6 from TABLO_GLR");

    statement::MainWindowState second = state(2);
    second.bank = "AKBANK";
    tick(second, {chequeRow(8), chequeRow(9)});
    statement::printStatement(second);
    const QList<QStringList> rows = statementRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][5], "ÇEK-8");
    EXPECT_EQ(rows[1][5], "ÇEK-9");
    EXPECT_EQ(savedReport().findObject("Memo38")->property("Text"), "AKBANK");
    EXPECT_EQ(launches_.size(), 2);

    // The replaced table leaves nothing behind, and the view reads the new rows.
    EXPECT_EQ(fieldOfRows("select name from sqlite_master order by name", "name"),
              (QStringList{"CEK_NUMARALARI", "TABLO_GLR"}));
    EXPECT_EQ(fieldOfRows("select S6 from CEK_NUMARALARI order by S6", "S6"), (QStringList{"ÇEK-8", "ÇEK-9"}));
}

TEST_F(Statement, EveryTickedRowOfALongListGoesInInItsOrder)
{
    // Enough rows that they are written in several goes, and a remainder.
    ListView list;
    list.setCheckboxes(true);
    QList<QStringList> expected;
    for (int i = 1; i <= 263; ++i) {
        list.addRow(chequeRow(i), QString::number(i));
        if (i % 7 != 0) {
            list.setChecked(i, true);
            expected.append(chequeRow(i));
        }
    }
    statement::MainWindowState s = state(int(expected.size()));
    statement::addTickedRows(s, list);
    ASSERT_TRUE(statement::printStatement(s));

    const QList<QStringList> rows = statementRows();
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].mid(0, 10), expected[i]) << i;
    EXPECT_EQ(launches_.size(), 1);
}

TEST_F(Statement, NothingTickedWarnsAndTouchesNoFile)
{
    const QByteArray before = fileHash(file("FRData.mdb"));
    for (const char* count : {"0", "", "abc", " 0 ", "0.0"}) {
        shownBoxes.clear();
        statement::MainWindowState s = state(0);
        s.tickedCount = count;
        tick(s, {chequeRow(1)});
        EXPECT_FALSE(statement::printStatement(s)) << count;
        ASSERT_EQ(shownBoxes.size(), 1) << count;
        EXPECT_EQ(shownBoxes[0].title, "UYARI");
        EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
        EXPECT_EQ(shownBoxes[0].buttons, message_box::Buttons::Ok);
        EXPECT_EQ(shownBoxes[0].text, statement::kNothingTicked);
    }
    EXPECT_EQ(fileHash(file("FRData.mdb")), before);
    EXPECT_FALSE(QFile::exists(savedReport_));
    EXPECT_TRUE(launches_.isEmpty());
}

TEST_F(Statement, ACountWithoutTickedRowsGivesAnEmptyStatement)
{
    statement::MainWindowState s = state(4);
    ASSERT_TRUE(statement::printStatement(s));
    EXPECT_TRUE(statementRows().isEmpty());
    EXPECT_EQ(launches_.size(), 1);
    EXPECT_EQ(report_runner::prepare(savedReport_).textsOf("Memo1"), QStringList{});
}

TEST_F(Statement, ATemplateConnectionIsRepointedAndATemplateQueryKept)
{
    changeTemplate([](Report& report) {
        ReportObject& data = *report.findObject("Data");
        ReportObject* database = report.createObject("TfrxADODatabase", "BAGLANTI", data);
        database->setProperty("ConnectionString", "Data Source=/baska/yer.mdb");
        database->setProperty("Connected", "False");
        ReportObject* query = report.createObject("TfrxADOQuery", "tablo_glr", data);
        query->setProperty("SQL", "Select * from TABLO_GLR where S7 = 'PORTFÖYDE'");
        query->setProperty("Database", "BAGLANTI");
    });
    statement::MainWindowState s = state(1);
    tick(s, {chequeRow(3)});
    statement::printStatement(s);

    const Report report = savedReport();
    const ReportObject* database = report.findObject("Baglanti");
    EXPECT_EQ(database->name(), "BAGLANTI");
    EXPECT_TRUE(database->property("ConnectionString").contains(file("FRData.mdb")));
    EXPECT_EQ(database->property("Connected"), "True");
    EXPECT_EQ(report.findObject("tablo_glr")->property("SQL"), "Select * from TABLO_GLR where S7 = 'PORTFÖYDE'");
    EXPECT_TRUE(report.dataSetsUsed().isEmpty());
    EXPECT_EQ(report.findObject("MasterData1")->property("DataSet"), "tablo_glr");
    EXPECT_EQ(report_runner::prepare(savedReport_).textsOf("Memo24"), QStringList{"ÇEK-3"});
}

TEST_F(Statement, RowsThatCannotBeWrittenAreReportedAndStartNoRunner)
{
    // A statement whose rows are not in its table would print totals over an
    // empty or an older table: it is refused with the reason instead.
    const struct {
        const char* label;
        std::function<void()> damage;
        const char* reason;
    } cases[] = {
        {"missing file", [this] { QFile::remove(file("FRData.mdb")); }, "FRData.mdb"},
        {"damaged file",
         [this] {
             QFile damaged(file("FRData.mdb"));
             ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
             damaged.write(QByteArray(4096, 'x'));
         },
         "FRData.mdb"},
        // A view of the same name can be neither dropped as a table nor created over.
        {"table that cannot be replaced",
         [this] {
             sql("FRData.mdb", "drop table if exists TABLO_GLR");
             sql("FRData.mdb", "create table ESKI (S1 memo, S2 memo, S3 memo, S4 memo, S5 memo, S6 memo, S7 memo, "
                                 "S8 memo, S9 memo, S10 memo, S11 memo, S12 memo)");
             sql("FRData.mdb", "insert into ESKI (S6) values ('ESKİ ÇEK')");
             sql("FRData.mdb", "create view TABLO_GLR as select * from ESKI");
         },
         "TABLO_GLR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        statement::MainWindowState first = state(2);
        tick(first, {chequeRow(1), chequeRow(2)});
        ASSERT_TRUE(statement::printStatement(first));
        launches_.clear();
        QFile::remove(savedReport_);
        c.damage();
        const QByteArray before = fileHash(file("FRData.mdb"));

        statement::MainWindowState second = state(1);
        tick(second, {chequeRow(9)});
        try {
            statement::printStatement(second);
            ADD_FAILURE() << "printed without its rows";
        } catch (const DataError& error) {
            EXPECT_TRUE(error.text().startsWith(statement::kRowsNotWritten)) << error.text().toStdString();
            EXPECT_TRUE(error.text().contains(QString::fromUtf8(c.reason))) << error.text().toStdString();
        }
        EXPECT_TRUE(launches_.isEmpty());
        EXPECT_FALSE(QFile::exists(savedReport_));
        EXPECT_EQ(fileHash(file("FRData.mdb")), before);
        EXPECT_TRUE(shownBoxes.isEmpty());
        QFile::remove(file("FRData.mdb"));
        delivered_databases::install(DELIVERED_DIR, folder());
    }
}

TEST_F(Statement, ATemplateLackingABandOrMemoStillGetsTheRest)
{
    // Renamed, the band and one memo are missing from the template.
    QFile templateFile(file("cekdokum.fr3"));
    ASSERT_TRUE(templateFile.open(QIODevice::ReadOnly));
    QByteArray text = templateFile.readAll();
    templateFile.close();
    text.replace("Name=\"MasterData1\"", "Name=\"Bant\"").replace("Name=\"Memo38\"", "Name=\"Banka\"");
    ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    templateFile.write(text);
    templateFile.close();

    statement::MainWindowState s = state(1);
    tick(s, {chequeRow(1)});
    statement::printStatement(s);
    EXPECT_EQ(statementRows().size(), 1);
    const Report report = savedReport();
    EXPECT_EQ(report.findObject("Memo40")->property("Text"), "10");
    EXPECT_EQ(report.findObject("Memo1")->property("Text"), "[TABLO_GLR.\"S1\"]");
    EXPECT_EQ(launches_.size(), 1);
}

TEST_F(Statement, AMissingTemplateReachesTheRunnerAsItsMessage)
{
    QFile::remove(file("cekdokum.fr3"));
    statement::MainWindowState s = state(1);
    tick(s, {chequeRow(1)});
    statement::printStatement(s);
    EXPECT_EQ(statementRows().size(), 1);
    EXPECT_EQ(launches_.size(), 1);
    try {
        report_runner::prepare(savedReport_);
        ADD_FAILURE() << "laid out without a template";
    } catch (const ReportError& error) {
        EXPECT_TRUE(error.text().startsWith("RAPOR ŞABLONU BULUNAMADI")) << error.text().toStdString();
    }
}

TEST_F(Statement, AReportThatCannotBeWrittenStartsNoRunner)
{
    Fr_raport_module::setSavedReportPath(file("FRData.mdb") + "/icinde/temp_report.fr3");
    statement::MainWindowState s = state(1);
    tick(s, {chequeRow(1)});
    statement::printStatement(s);
    EXPECT_EQ(statementRows().size(), 1);
    EXPECT_TRUE(launches_.isEmpty());
    EXPECT_TRUE(shownBoxes.isEmpty());
}

// The statement as a person prints it from the main window.
class StatementFromTheMainWindow : public RegisterFixture {
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        Fr_raport_module::setSavedReportPath(file("kullanici/temp_report.fr3"));
        Fr_raport_module::setLauncher([this](const QString&, const QStringList&) { return ++launches > 0; });
    }
    void TearDown() override
    {
        Fr_raport_module::setLauncher({});
        Fr_raport_module::setSavedReportPath({});
        RegisterFixture::TearDown();
    }
    int launches = 0;
};

TEST_F(StatementFromTheMainWindow, AfterARebuildNothingIsTickedAndPrintingWarns)
{
    for (const char* amount : {"1.000.000,00", "1.250,50"})
        addCheque({.due = "01.02.2022", .amount = amount});
    cek_ana& window = activeMainWindow();
    ListModel& rows = window.ListView1->rows();
    rows.flush();
    for (int row : {0, 1})
        rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(window.Label10->text(), "2");
    ASSERT_EQ(window.Label21->text(), "1.001.250,50");

    // A narrower date range rebuilds the list: no row is ticked any more.
    window.tarihboX1->setDate(QDate(2022, 2, 2));
    letReloadRun(window);
    EXPECT_EQ(window.ListView1->rowCount(), 0);
    EXPECT_EQ(window.Label10->text(), "0");
    EXPECT_EQ(window.Label21->text(), "0,00");

    const QByteArray before = fileHash(file("FRData.mdb"));
    window.Button7->click();
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_EQ(shownBoxes[0].title, "UYARI");
    EXPECT_EQ(shownBoxes[0].text, statement::kNothingTicked);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(fileHash(file("FRData.mdb")), before);
}

TEST_F(StatementFromTheMainWindow, RowsThatCannotBeWrittenAreSaidInOneMessage)
{
    addCheque({.due = "01.02.2022", .amount = "1.250,50"});
    cek_ana& window = activeMainWindow();
    window.Button39->click();
    ASSERT_EQ(window.Label10->text(), "1");
    QFile::remove(file("FRData.mdb"));

    window.Button7->click();
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_TRUE(shownBoxes[0].text.startsWith(statement::kRowsNotWritten)) << shownBoxes[0].text.toStdString();
    EXPECT_EQ(shownBoxes[0].icon, message_box::Icon::Critical);
    EXPECT_EQ(launches, 0);
}

namespace {

QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// YAZICI ÇIKTISI starts the runner as it always does: a process of its own, not
// waited for. The runner in the program folder is the probe built from the
// runner's own main, which writes how its preview came up. That preview is what
// the person waits for: shown at its normal size, in front, with the focus.
TEST_F(StatementFromTheMainWindow, TheRunnersPreviewComesUpInFrontAtItsNormalSizeWithTheFocus)
{
    addCheque({.due = "01.02.2022", .amount = "1.250,50"});
    ASSERT_TRUE(QFile::copy(SOURCE_DIR "/data/report/cekdokum.fr3", file("cekdokum.fr3")));
    ASSERT_TRUE(QFile::copy(PREVIEW_PROBE, file("raporla")));
    Fr_raport_module::setLauncher({});
    cek_ana& window = activeMainWindow();
    QTest::mouseClick(window.Button39, Qt::LeftButton);
    ASSERT_EQ(window.Label10->text(), "1");

    const QString probeReport = file("raporla.txt");
    qputenv("PREVIEW_PROBE_REPORT", QFile::encodeName(probeReport));
    QTest::mouseClick(window.Button7, Qt::LeftButton);
    const bool cameUp = waitUntil([&] { return textOf(probeReport).contains(QStringLiteral("\npreview ")); });
    qunsetenv("PREVIEW_PROBE_REPORT");

    const QStringList lines = textOf(probeReport).split(u'\n', Qt::SkipEmptyParts);
    if (!cameUp && !lines.isEmpty() && lines.first().startsWith(QStringLiteral("pid ")))
        ::kill(pid_t(lines.first().mid(4).toLongLong()), SIGKILL);  // the runner whose preview never came up
    EXPECT_TRUE(shownBoxes.isEmpty());
    ASSERT_TRUE(cameUp) << "no preview became the active window: " << lines.join(" / ").toStdString();
    EXPECT_EQ(lines.value(1), "preview shown 1 minimized 0 active 1");
}
