// The report object and its file format, the layout of a saved report over its
// data, and the runner program itself.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>
#include <sqlite3.h>

#include "foundation/core/access/Connection.h"
#include "report/Layout.h"
#include "report/PageRenderer.h"
#include "report/Report.h"
#include "report/ReportData.h"
#include "report/Runner.h"
#include "report/runner/PreviewWindow.h"
#include "tests/common/DataErrorText.h"
#include "tests/common/ProgramFolderFixture.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/Waiting.h"
#include "tests/common/WindowDriving.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <functional>
#include <map>

#include "foundation/ui/MessageBox.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kTemplate = QStringLiteral(SOURCE_DIR "/data/report/cekdokum.fr3");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The delivered template bound to the statement table the way the program binds it.
Report boundTemplate(const QString& programFolder)
{
    Report report;
    report.loadFromFile(kTemplate);
    ReportObject& data = *report.findObject("Data");
    ReportObject* database = report.createObject("TfrxADODatabase", "Baglanti", data);
    database->setProperty("ConnectionString", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + programFolder +
                                                  "\\FRData.mdb;Persist Security Info=False");
    ReportObject* query = report.createObject("TfrxADOQuery", "tablo_glr", data);
    query->setProperty("SQL", "Select * from TABLO_GLR");
    query->setProperty("Database", "Baglanti");
    report.findObject("MASTERDATA1")->setProperty("DataSet", "tablo_glr");
    const QStringList memos{"Memo1", "Memo2", "Memo3", "Memo22", "Memo23", "Memo24", "Memo26", "Memo32", "Memo33", "Memo34"};
    for (int i = 0; i < memos.size(); ++i)
        report.findObject(memos[i])->setProperty("Text", QString("[TABLO_GLR.\"S%1\"]").arg(i + 1));
    report.findObject("memo7")->setProperty("Text", "ALDIĞIMIZ ÇEKLER");
    return report;
}

}  // namespace

TEST(ReportFormat, FindsCreatesAndRoundTripsObjects)
{
    Report report;
    report.loadFromFile(kTemplate);
    ASSERT_TRUE(report.loadError().isEmpty());
    for (const char* name : {"Data", "MasterData1", "Memo1", "Memo34", "Memo7", "Memo58"})
        ASSERT_NE(report.findObject(QString(name).toLower()), nullptr) << name;
    EXPECT_TRUE(report.findObject("DATA")->is("TfrxDataPage"));
    EXPECT_TRUE(report.findObject("masterdata1")->is("TfrxMasterData"));
    EXPECT_EQ(report.findObject("Baglanti"), nullptr);

    ReportObject* query = report.createObject("TfrxADOQuery", "tablo_glr", *report.findObject("Data"));
    query->setProperty("SQL", "Select * from TABLO_GLR");
    report.markDataSetUsed(true, *query);
    EXPECT_THROW(report.createObject("TfrxADOQuery", "TABLO_GLR", *report.findObject("Data")), ReportError);
    const QString awkward = "ÇEK \"<&>\" İŞ\nİKİNCİ SATIR";
    report.findObject("Memo7")->setProperty("Text", awkward);

    QTemporaryDir dir;
    const QString path = dir.filePath("kayit.fr3");
    report.saveToFile(path);
    Report again;
    again.loadFromFile(path);
    EXPECT_EQ(again.findObject("TABLO_GLR")->property("sql"), "Select * from TABLO_GLR");
    EXPECT_EQ(again.findObject("TABLO_GLR")->parent()->name(), "Data");
    EXPECT_EQ(again.findObject("memo7")->property("Text"), awkward);
    EXPECT_EQ(again.dataSetsUsed(), QStringList{"tablo_glr"});
    EXPECT_EQ(again.findObject("Memo2")->property("HAlign"), "Right");
}

TEST(ReportFormat, BadTemplatesRaiseATurkishErrorAndLeaveAnEmptyReport)
{
    QTemporaryDir dir;
    const struct {
        const char* label;
        QByteArray content;  // empty label "missing": no file at all
        const char* expected;
    } cases[] = {
        {"missing", {}, "RAPOR ŞABLONU BULUNAMADI"},
        {"empty", "", "RAPOR ŞABLONU BOZUK"},
        {"not xml", "bu bir rapor değil", "RAPOR ŞABLONU BOZUK"},
        {"truncated", fileBytes(kTemplate).left(900), "RAPOR ŞABLONU BOZUK"},
        {"other root", "<Rapor Name=\"x\"/>", "RAPOR ŞABLONU DEĞİL"},
        {"nameless", "<TfrxReport Name=\"r\"><TfrxDataPage/></TfrxReport>", "ADI OLMAYAN NESNE"},
        {"twice", "<TfrxReport Name=\"r\"><TfrxDataPage Name=\"Data\"/><TfrxMemoView Name=\"DATA\"/></TfrxReport>",
         "AYNI ADLI İKİ NESNE VAR: DATA"},
        {"two roots", "<TfrxReport Name=\"r\"/><TfrxReport Name=\"s\"/>", "RAPOR ŞABLONU BOZUK"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString(c.label) + ".fr3");
        if (QString(c.label) != "missing") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        Report report;
        try {
            report.loadFromFile(path);
            ADD_FAILURE() << c.label << " loaded";
        } catch (const ReportError& error) {
            EXPECT_TRUE(error.text().contains(QString::fromUtf8(c.expected))) << c.label << ": " << error.text().toStdString();
        }
        EXPECT_EQ(report.findObject("Data"), nullptr) << c.label;
        EXPECT_FALSE(report.loadError().isEmpty()) << c.label;
        // Saved as it stands, the report carries the reason to the runner.
        const QString saved = dir.filePath(QString(c.label) + ".saved.fr3");
        report.saveToFile(saved);
        try {
            report_runner::prepare(saved);
            ADD_FAILURE() << c.label << " prepared";
        } catch (const ReportError& error) {
            EXPECT_EQ(error.text(), report.loadError()) << c.label;
        }
    }
}

class RunnerLayout : public ProgramFolderFixture {
protected:
    // Rows 1 to `count`, written in one statement: thousands take no longer than one.
    void addRows(int count)
    {
        sql("FRData.mdb",
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
            "insert into TABLO_GLR (S1,S2,S3,S4,S5,S6,S7,S8,S9,S10) "
            "select printf('%02d.03.2025', i % 28 + 1), (i * 100) || ',00', 'ZİRAAT', 'MERKEZ', '123', 'ÇEK-' || i, "
            "'PORTFÖYDE', 'AHMET YILMAZ', 'ALİ', 'açıklama' from n",
            {count});
    }
    void addRow(const QVariantList& values)
    {
        sql("FRData.mdb", "insert into TABLO_GLR (S1,S2,S3,S4,S5,S6,S7,S8,S9,S10) values (?,?,?,?,?,?,?,?,?,?)",
            values);
    }
    QString save(const Report& report)
    {
        const QString path = file("temp_report.fr3");
        report.saveToFile(path);
        return path;
    }
};

TEST_F(RunnerLayout, PrintsOneLinePerRowWithHeadersFootersAndTotals)
{
    addRows(3);
    const report_layout::Document document = report_runner::prepare(save(boundTemplate(folder())));
    ASSERT_EQ(document.pages.size(), 1);
    EXPECT_EQ(document.textsOf("Memo1"), (QStringList{"02.03.2025", "03.03.2025", "04.03.2025"}));
    EXPECT_EQ(document.textsOf("Memo24"), (QStringList{"ÇEK-1", "ÇEK-2", "ÇEK-3"}));
    EXPECT_EQ(document.textsOf("SiraNo"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(document.textsOf("Memo7"), QStringList{"ALDIĞIMIZ ÇEKLER"});
    EXPECT_EQ(document.textsOf("SayfaNo"), QStringList{"Sayfa 1 / 1"});
    // Rows run down the page under the column headers, one band height apart.
    QList<double> tops;
    for (const report_layout::PlacedText& text : document.pages[0].texts)
        if (text.source == "Memo1")
            tops.append(text.box.top());
    ASSERT_EQ(tops.size(), 3);
    EXPECT_NEAR(tops[1] - tops[0], 5.5, 1e-9);
    EXPECT_GT(tops[0], 10 + 31 + 7 - 1e-9);
}

TEST_F(RunnerLayout, LongStatementsRunOverPagesWithHeadersOnEachAndTotalsOnceAtTheEnd)
{
    addRows(120);
    const Report report = boundTemplate(folder());
    const report_layout::Document document = report_runner::prepare(save(report));
    ASSERT_GE(document.pages.size(), 4);
    EXPECT_EQ(document.textsOf("Memo1").size(), 120);
    EXPECT_EQ(document.textsOf("VadeBaslik").size(), document.pages.size());
    EXPECT_EQ(document.textsOf("Baslik").size(), 1);
    EXPECT_EQ(document.textsOf("Memo18").size(), 1);
    const QString total = QString::number(document.pages.size());
    EXPECT_EQ(document.textsOf("SayfaNo").last(), "Sayfa " + total + " / " + total);
    for (const report_layout::Page& page : document.pages) {
        for (const report_layout::PlacedText& text : page.texts) {
            ASSERT_LE(text.box.bottom(), 210 - 10 + 1e-6) << text.source.toStdString();
            // Ordinary values print in their memo's own font.
            ASSERT_EQ(text.fontSize, report.findObject(text.source)->number("Font.Size")) << text.source.toStdString();
        }
    }
}

TEST_F(RunnerLayout, DataThatCannotBeReadGivesATurkishMessage)
{
    const struct {
        const char* label;
        std::function<void(Report&)> damage;
        const char* expected;
    } cases[] = {
        {"no such data set", [](Report& r) { r.findObject("MasterData1")->setProperty("DataSet", "yok"); },
         "VERİ KÜMESİ BULUNAMADI: yok"},
        {"no database object", [](Report& r) { r.findObject("tablo_glr")->setProperty("Database", "Yok"); },
         "VERİTABANI NESNESİ BULUNAMADI"},
        {"no such table", [](Report& r) { r.findObject("tablo_glr")->setProperty("SQL", "Select * from YOK"); },
         "RAPOR VERİSİ OKUNAMADI"},
        {"no such field", [](Report& r) { r.findObject("Memo1")->setProperty("Text", "[TABLO_GLR.\"S99\"]"); },
         "RAPOR VERİSİ OKUNAMADI"},
        {"not a select", [](Report& r) { r.findObject("tablo_glr")->setProperty("SQL", "drop table TABLO_GLR"); },
         "RAPOR SORGUSU GEÇERSİZ"},
        {"missing file",
         [](Report& r) { r.findObject("Baglanti")->setProperty("ConnectionString", "Data Source=/yok/FRData.mdb"); },
         "RAPOR VERİSİ OKUNAMADI"},
    };
    addRows(1);
    for (const auto& c : cases) {
        Report report = boundTemplate(folder());
        c.damage(report);
        try {
            report_runner::prepare(save(report));
            ADD_FAILURE() << c.label;
        } catch (const ReportError& error) {
            EXPECT_TRUE(error.text().contains(QString::fromUtf8(c.expected))) << c.label << ": " << error.text().toStdString();
        }
    }
}

namespace {

// What a report saved by someone else may ask for: its query and the file its
// connection string names.
Report crafted(const QString& programFolder, const QString& databaseFile, const QString& query)
{
    Report report = boundTemplate(programFolder);
    report.findObject("Baglanti")->setProperty("ConnectionString", "Data Source=" + databaseFile);
    report.findObject("tablo_glr")->setProperty("SQL", query);
    return report;
}

// A query giving the ten columns the statement's memos show, "S3" to "S10" empty.
QString tenColumns(const QString& first, const QString& second, const QString& from)
{
    QString query = "select " + first + " as S1, " + second + " as S2";
    for (int column = 3; column <= 10; ++column)
        query += QString(", '' as S%1").arg(column);
    return query + " from " + from;
}

}  // namespace

// A report may name any file its user can read; the runner reads it and changes
// nothing in it, not even a change another program left in its write-ahead log,
// and SQL in the report learns nothing of the runner's memory.
TEST_F(RunnerLayout, AReportNamingAnotherDatabaseOnlyReadsIt)
{
    {
        Connection other;
        other.Open("DBQ=" + file("user.mdb"));
        other.Execute("pragma journal_mode = wal");
        sqlite3_db_config(other.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        other.Execute("update ADMIN set admin_kod = '998'");
    }
    const QByteArray before = fileBytes(file("user.mdb"));
    ASSERT_TRUE(QFile::exists(file("user.mdb-wal")));

    const Report report =
        crafted(folder(), file("user.mdb"), tenColumns("admin_kod", "hex(fts3_tokenizer('simple'))", "ADMIN"));
    const report_layout::Document document = report_runner::prepare(save(report));
    EXPECT_EQ(document.textsOf("Memo1"), QStringList{"998"});
    EXPECT_EQ(document.textsOf("Memo2"), QStringList{""});  // no address of SQLite's code
    EXPECT_EQ(fileBytes(file("user.mdb")), before);
    EXPECT_TRUE(QFile::exists(file("user.mdb-wal")));
}

// SQLite itself says whether a query only reads: one that reads runs in any
// form, one that would change the file is refused before it runs, whatever it
// begins with, and so is a second statement after the first.
TEST_F(RunnerLayout, AReportQueryRunsOnlyWhenSqliteSaysItOnlyReads)
{
    // More rows than the runner reads at first, so that it counts them by a statement of its own.
    constexpr int kRows = 2500;
    addRows(kRows);
    const QByteArray before = fileBytes(file("FRData.mdb"));
    const struct {
        const char* query;
        bool runs;
    } cases[] = {
        {"Select * from TABLO_GLR", true},
        {"select\n*\nfrom TABLO_GLR order by S6 desc -- newest first", true},
        {"with satirlar as (select * from TABLO_GLR) select * from satirlar", true},
        {"select * from TABLO_GLR;", true},
        {"delete from TABLO_GLR returning *", false},
        {"update TABLO_GLR set S1 = 'x' returning *", false},
        {"insert into TABLO_GLR select * from TABLO_GLR returning *", false},
        {"with satirlar as (select 1) delete from TABLO_GLR returning *", false},
        {"drop table TABLO_GLR", false},
        {"select * from TABLO_GLR; delete from TABLO_GLR", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const QString saved = save(crafted(folder(), file("FRData.mdb"), QString::fromUtf8(c.query)));
        try {
            const auto pages = report_runner::open(saved);
            EXPECT_TRUE(c.runs) << "ran";
            EXPECT_EQ(pages->rowsTotal(), kRows);
        } catch (const ReportError& error) {
            EXPECT_FALSE(c.runs) << error.text().toStdString();
            EXPECT_EQ(error.text(), "RAPOR SORGUSU GEÇERSİZ: tablo_glr\n"
                                    "RAPOR YALNIZCA VERİ OKUYAN TEK BİR SORGU ÇALIŞTIRIR; BU SORGU ÇALIŞTIRILMADI.");
        }
        EXPECT_EQ(fileBytes(file("FRData.mdb")), before);
    }
}

TEST_F(RunnerLayout, TheRunnerWritesAPdfOrExplainsWhyNot)
{
    const QString runner = QStringLiteral(DELIVERED_DIR "/../program/raporla");
    ASSERT_TRUE(QFile::exists(runner));
    addRows(40);
    const QString report = save(boundTemplate(folder()));
    QProcess process;
    process.setProcessEnvironment([] {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }());
    const QString pdf = file("dokum.pdf");
    process.start(runner, {"--pdf", pdf, report});
    ASSERT_TRUE(process.waitForFinished(kGenerousWaitMs));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));

    QFile::remove(report);
    process.start(runner, {"--pdf", pdf, report});
    ASSERT_TRUE(process.waitForFinished(kGenerousWaitMs));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains("RAPOR ŞABLONU BULUNAMADI"));
}

namespace {

// A placed text's lines as the renderers lay them out, in reference pixels:
// the widest, their height together, and the room inside the box's padding.
struct Extent {
    double widest = 0;
    double height = 0;
    double width = 0;
    double room = 0;
    int lines = 0;
};

Extent extentOf(const report_layout::PlacedText& text)
{
    using namespace report_layout;
    Extent extent;
    extent.width = (text.box.width() - 2 * kPaddingX) * kReferencePixelsPerMm;
    extent.room = (text.box.height() - 2 * kPaddingY) * kReferencePixelsPerMm;
    QTextLayout layout(text.text, fontOf(text));
    layout.setTextOption(textOptionOf(text));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(extent.width);
        extent.widest = qMax(extent.widest, line.naturalTextWidth());
        extent.height += line.height();
        ++extent.lines;
    }
    layout.endLayout();
    return extent;
}

// Every placed text that the renderers would not show whole: a line wider
// than its box, lines taller than their box, or a box past the page's margin.
QStringList cutTexts(const report_layout::Document& document, double bottomMargin)
{
    using namespace report_layout;
    QStringList cut;
    for (int p = 0; p < document.pages.size(); ++p) {
        const Page& page = document.pages[p];
        for (const PlacedText& text : page.texts) {
            const QString where = QString("page %1 %2 \"%3\"").arg(p + 1).arg(text.source, text.text.left(40));
            if (text.box.bottom() > page.paperSize.height() - bottomMargin + 1e-6)
                cut << where + " below the margin";
            if (text.text.isEmpty())
                continue;
            const Extent extent = extentOf(text);
            // Drawing is clipped at the frame: a line may run into the padding on the side it grows to.
            const double padding = kPaddingX * kReferencePixelsPerMm;
            const double visible = extent.width + ((text.alignment & Qt::AlignHCenter) ? 2 * padding : padding);
            if (extent.widest > visible + 0.5)
                cut << where + " cut at the side";
            if (extent.height > extent.room + 0.5)
                cut << where + " cut at the bottom";
        }
    }
    return cut;
}

// The text a memo printed on the first page that has it.
report_layout::PlacedText placedText(const report_layout::Document& document, const QString& memo)
{
    for (const report_layout::Page& page : document.pages)
        for (const report_layout::PlacedText& text : page.texts)
            if (text.source == memo)
                return text;
    return {};
}

}  // namespace

TEST_F(RunnerLayout, NothingIsCutLongTextsWrapAndRunOverPages)
{
    // A description of some five hundred words: taller than a whole page.
    QStringList words;
    for (int i = 1; i <= 480; ++i)
        words << QString("KELİME%1").arg(i);
    const QString longDescription = words.join(' ');
    addRows(10);
    addRow({"05.03.2025 (ERTELENDİ)", "1.000.000.000,00", "ZİRAAT", "MERKEZEFENDİMERKEZEFENDİ", "123", "ÇEK-11",
            "PORTFÖYDE", "AHMET YILMAZ", "ALİ", longDescription});
    addRows(3);
    const report_layout::Document document = report_runner::prepare(save(boundTemplate(folder())));

    EXPECT_EQ(cutTexts(document, 10), QStringList{});
    // The long row starts after the rows before it and goes on over the next pages.
    ASSERT_GE(document.pages.size(), 3);
    const QStringList descriptions = document.textsOf("Memo34");
    QString printed;
    for (int i = 10; i < descriptions.size() - 3; ++i)
        printed += descriptions[i] + ' ';
    EXPECT_EQ(printed.simplified(), longDescription);
    EXPECT_EQ(descriptions.mid(descriptions.size() - 3), QStringList(3, "açıklama"));
    EXPECT_EQ(document.textsOf("SiraNo").first(11).last(), "11");
    // Every page keeps its column headers and its footer.
    EXPECT_EQ(document.textsOf("VadeBaslik").size(), document.pages.size());
    EXPECT_EQ(document.textsOf("SayfaNo").size(), document.pages.size());
    // The word wider than its column is broken, and all of it is printed.
    const QString branch = document.textsOf("Memo22").at(10);
    EXPECT_EQ(branch, "MERKEZEFENDİMERKEZEFENDİ");
}

TEST_F(RunnerLayout, TextsTooLongForBandsThatKeepTheirHeightShowWholeInTheirBoxes)
{
    // Bank names have no length limit, and totals grow with the register.
    const QString longBank = QString("TÜRKİYE KALKINMA VE YATIRIM BANKASI ANONİM ŞİRKETİ ").repeated(4).left(200);
    const QString hugeTotal = "99.999.999.999.999.999.999,99";
    enum Size { AsDesigned, Smaller };
    const struct {
        const char* label;
        const char* memo;
        QString text;
        Size size;
        bool wordWrap = false;
        double height = 0;  // 0: as designed
    } cases[] = {
        {"an ordinary bank", "Memo38", "TÜMÜNÜ GÖSTER", AsDesigned},
        {"an ordinary listed total", "Memo39", "12.507,50 TL", AsDesigned},
        {"a bank name of 200 letters", "Memo38", longBank, Smaller},
        {"a listed total of 22 digits", "Memo39", hugeTotal + " TL", Smaller},
        {"a ticked total of 22 digits", "Memo8", hugeTotal, Smaller},
        {"a page footer", "AltBilgi", QString("DORAVIST ÇEK TAKİP ").repeated(10), Smaller},
        {"a long name in a wrapping memo with room for its lines", "Memo38", longBank.left(100), AsDesigned, true, 11},
        {"a long name in a wrapping memo without room", "Memo38", longBank, Smaller, true},
    };
    addRows(3);
    for (const auto& c : cases) {
        Report report = boundTemplate(folder());
        ReportObject& memo = *report.findObject(c.memo);
        memo.setProperty("Text", c.text);
        if (c.wordWrap)
            memo.setProperty("WordWrap", "True");
        if (c.height > 0)
            memo.setProperty("Height", QString::number(c.height));
        const report_layout::Document document = report_runner::prepare(save(report));

        EXPECT_EQ(cutTexts(document, 10), QStringList{}) << c.label;
        EXPECT_EQ(document.textsOf(c.memo), QStringList{c.text}) << c.label;
        const report_layout::PlacedText placed = placedText(document, c.memo);
        // The box stays where it was designed: neighbours are not run into.
        EXPECT_EQ(placed.box.size(), QSizeF(memo.number("Width"), memo.number("Height"))) << c.label;
        const Extent extent = extentOf(placed);
        EXPECT_LE(extent.widest, extent.width + 0.5) << c.label;
        if (c.size == AsDesigned) {
            EXPECT_EQ(placed.fontSize, memo.number("Font.Size")) << c.label;
            EXPECT_EQ(extent.lines > 1, c.wordWrap) << c.label;
        } else {
            EXPECT_LT(placed.fontSize, memo.number("Font.Size")) << c.label;
            // Wrapped where the memo wraps; else made no smaller than it must
            // be: its one line nearly fills the box.
            if (c.wordWrap)
                EXPECT_GT(extent.lines, 1) << c.label;
            else
                EXPECT_GT(extent.widest, 0.9 * extent.width) << c.label;
        }
    }
}

TEST_F(RunnerLayout, ThePreviewShowsTheFirstPageAtOnceAndLaysOutTheRestWithProgress)
{
    addRows(2000);
    const QString path = save(boundTemplate(folder()));
    const report_layout::Document whole = report_runner::prepare(path);

    PreviewWindow window(report_runner::open(path), "temp_report");
    window.show();
    QAction* print = child<QAction>(window, "printButton");
    QAction* pdf = child<QAction>(window, "pdfButton");
    QPushButton* stop = child<QPushButton>(window, "cancelButton");
    QLabel* progress = child<QLabel>(window, "progressLabel");
    // Stopped before the first step: the first page is there, the rest is not,
    // and nothing can be printed yet.
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kGenerousWaitMs));
    EXPECT_FALSE(window.complete());
    EXPECT_LT(window.pageCount(), int(whole.pages.size()));
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(pdf->isEnabled());
    EXPECT_EQ(progress->text(), "SAYFA HAZIRLAMA DURDURULDU.");
    EXPECT_EQ(stop->text(), "DEVAM ET");
    EXPECT_TRUE(child<QLabel>(window, "pageLabel")->text().endsWith(report_layout::kPageCountPending));
    // The rows are counted for the bar once laying out goes on, not before the first page.
    QProgressBar* bar = child<QProgressBar>(window, "progress");
    EXPECT_EQ(bar->maximum(), 0);

    QSignalSpy finished(&window, &PreviewWindow::layoutFinished);
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(kGenerousWaitMs));
    EXPECT_TRUE(window.complete());
    EXPECT_EQ(window.pageCount(), whole.pages.size());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(pdf->isEnabled());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(bar->maximum(), 2000);
    EXPECT_EQ(child<QLabel>(window, "pageLabel")->text(), QString("Sayfa 1 / %1").arg(whole.pages.size()));
    window.showPage(window.pageCount());
    EXPECT_EQ(window.currentPage(), window.pageCount());
}

// The runner's window over a statement of some rows, shown, active and laid
// out to its last page, worked through its toolbar and its pages.
class PreviewPages : public RunnerLayout {
protected:
    void showLaidOut(int rows)
    {
        addRows(rows);
        window = std::make_unique<PreviewWindow>(report_runner::open(save(boundTemplate(folder()))), "temp_report");
        QSignalSpy finished(window.get(), &PreviewWindow::layoutFinished);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kGenerousWaitMs));
        ASSERT_TRUE(window->complete() || finished.wait(kGenerousWaitMs));
        letLayoutsSettle(*window);  // the progress bar gone
    }
    void press(const char* button)
    {
        QToolBar* bar = child<QToolBar>(*window, "toolbar");
        QTest::mouseClick(bar->widgetForAction(child<QAction>(*window, button)), Qt::LeftButton);
    }
    QString pageLabel() { return child<QLabel>(*window, "pageLabel")->text(); }
    QAbstractScrollArea* pages() { return child<QAbstractScrollArea>(*window, "scroll"); }
    QScrollBar* scroll() { return pages()->verticalScrollBar(); }
    // Notches of the wheel turned over the pages: down when negative.
    void turnWheel(int notches)
    {
        QWidget* viewport = pages()->viewport();
        const QPointF at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }

    std::unique_ptr<PreviewWindow> window;
};

// Zoomed out, the view holds more than one page and the last cannot come to its
// top. The page buttons still count the page they move to, and the page before
// the last is the one the previous-page button brings back.
TEST_F(PreviewPages, ThePageButtonsCountThePageTheyShowUpToTheLast)
{
    showLaidOut(110);
    ASSERT_EQ(window->pageCount(), 4);
    for (int out = 0; out < 3; ++out)
        press("zoomOutButton");
    ASSERT_EQ(pageLabel(), "Sayfa 1 / 4");

    struct Step {
        const char* button;
        int page;
    };
    const Step steps[] = {{"nextButton", 2},     {"nextButton", 3},     {"nextButton", 4},
                          {"nextButton", 4},     {"previousButton", 3}, {"previousButton", 2},
                          {"previousButton", 1}, {"previousButton", 1}};
    // Where the view stood when each page was first moved to: coming back shows it the same way.
    std::map<int, int> shownAt{{1, scroll()->value()}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to page " + std::to_string(step.page));
        press(step.button);
        EXPECT_EQ(pageLabel(), QString("Sayfa %1 / 4").arg(step.page));
        EXPECT_EQ(window->currentPage(), step.page);
        shownAt.try_emplace(step.page, scroll()->value());
        EXPECT_EQ(scroll()->value(), shownAt[step.page]);
    }
    EXPECT_EQ(shownAt[4], scroll()->maximum());
}

// An eight-page statement, zoomed out once so that the view holds more than a
// page, scrolled with the wheel and its window made lower and higher: the page
// counted is the page that fills most of the view (the last one at the end),
// and the page buttons and their keys move on from the page counted.
TEST_F(PreviewPages, ThePageCountedIsThePageThatFillsMostOfTheView)
{
    showLaidOut(230);
    ASSERT_EQ(window->pageCount(), 8);
    press("zoomOutButton");
    ASSERT_EQ(pageLabel(), "Sayfa 1 / 8");
    // Where each page lies: eight pages one under another fill the scrolled height.
    const int view = pages()->viewport()->height();
    const double pageStep = (scroll()->maximum() + view) / 8.0;
    ASSERT_GT(view, pageStep) << "the view holds no more than a page";

    // Down past the middle of page 1: page 2 fills most of the view, though its
    // top still lies below the view's.
    while (scroll()->value() < pageStep / 2)
        turnWheel(-1);
    ASSERT_LT(scroll()->value(), pageStep - 16) << "the view's top went past page 1";
    EXPECT_EQ(pageLabel(), "Sayfa 2 / 8");
    // The window made so low that its view holds less than what is left of
    // page 1: page 1 fills it; made high again, page 2 fills most of it again.
    const int leftOfPage1 = int(pageStep) - scroll()->value();
    const int fullHeight = window->height();
    window->resize(window->width(), fullHeight - view + leftOfPage1 / 2);
    ASSERT_TRUE(waitUntil([&] { return pages()->viewport()->height() < leftOfPage1; }));
    EXPECT_EQ(pageLabel(), "Sayfa 1 / 8");
    window->resize(window->width(), fullHeight);
    ASSERT_TRUE(waitUntil([&] { return pages()->viewport()->height() == view; }));
    EXPECT_EQ(pageLabel(), "Sayfa 2 / 8");
    press("nextButton");
    EXPECT_EQ(pageLabel(), "Sayfa 3 / 8");
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pageLabel(), "Sayfa 2 / 8");

    // Down to the end: page 8 fills the view; the page before it is 7.
    while (scroll()->value() < scroll()->maximum())
        turnWheel(-1);
    EXPECT_EQ(pageLabel(), "Sayfa 8 / 8");
    press("previousButton");
    EXPECT_EQ(pageLabel(), "Sayfa 7 / 8");
    EXPECT_EQ(window->currentPage(), 7);

    // Back to the end and one notch up: page 8 still fills most of the view.
    while (scroll()->value() < scroll()->maximum())
        turnWheel(-1);
    turnWheel(+1);
    EXPECT_EQ(pageLabel(), "Sayfa 8 / 8");
    press("nextButton");
    EXPECT_EQ(pageLabel(), "Sayfa 8 / 8");
    EXPECT_EQ(scroll()->value(), scroll()->maximum());
}

TEST_F(RunnerLayout, PagesLaidOutBitByBitAreThePagesLaidOutAtOnce)
{
    addRows(700);
    const QString path = save(boundTemplate(folder()));
    const report_layout::Document whole = report_runner::prepare(path);
    auto pages = report_runner::open(path);
    // The first page before the rest is known: its rows, and a page count still to come.
    const report_layout::Page first = [&] {
        while (pages->pageCount() < 2)
            pages->layOutMore(1);
        return pages->page(0);
    }();
    QStringList firstTexts;
    for (const report_layout::PlacedText& text : first.texts)
        firstTexts << text.text;
    EXPECT_TRUE(firstTexts.contains("Sayfa 1 / " + report_layout::kPageCountPending));
    while (!pages->layOutMore(37)) {
    }
    ASSERT_EQ(pages->pageCount(), whole.pages.size());
    EXPECT_EQ(pages->rowsDone(), 700);
    EXPECT_EQ(pages->rowsTotal(), 700);
    for (int i = 0; i < pages->pageCount(); ++i) {
        const report_layout::Page page = pages->page(i);
        ASSERT_EQ(page.texts.size(), whole.pages[i].texts.size()) << i;
        for (int t = 0; t < page.texts.size(); ++t) {
            EXPECT_EQ(page.texts[t].text, whole.pages[i].texts[t].text);
            EXPECT_EQ(page.texts[t].box, whole.pages[i].texts[t].box);
        }
    }
}

TEST_F(RunnerLayout, APdfReportsItsProgressAndCanBeStopped)
{
    addRows(150);
    const QString path = save(boundTemplate(folder()));
    const QString pdf = file("dokum.pdf");
    auto pages = report_runner::open(path);
    QList<std::pair<int, int>> seen;
    ASSERT_TRUE(page_renderer::writePdf(*pages, pdf, [&](int done, int total) {
        seen.append({done, total});
        return true;
    }));
    ASSERT_GE(pages->pageCount(), 4);
    ASSERT_EQ(seen.size(), pages->pageCount());
    EXPECT_EQ(seen.first(), std::make_pair(1, pages->pageCount()));
    EXPECT_EQ(seen.last(), std::make_pair(pages->pageCount(), pages->pageCount()));
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));

    // Stopped half-way, it leaves no file behind: a cut statement is never given out.
    QFile::remove(pdf);
    EXPECT_FALSE(page_renderer::writePdf(*report_runner::open(path), pdf, [](int done, int) { return done < 2; }));
    EXPECT_FALSE(QFile::exists(pdf));
}

// A PDF written onto an earlier one replaces it only once it is whole: stopped
// half-way, the earlier file is left byte for byte and nothing is left beside it.
TEST_F(RunnerLayout, AStoppedPdfLeavesTheFileItWasToReplace)
{
    addRows(150);
    const QString path = save(boundTemplate(folder()));
    const QString pdf = file("dokum.pdf");
    ASSERT_TRUE(page_renderer::writePdf(*report_runner::open(path), pdf));
    const QByteArray earlier = fileBytes(pdf);
    ASSERT_TRUE(earlier.startsWith("%PDF"));
    const QStringList folderBefore = QDir(folder()).entryList(QDir::Files | QDir::Hidden);

    sql("FRData.mdb", "delete from TABLO_GLR");
    addRows(160);
    EXPECT_FALSE(page_renderer::writePdf(*report_runner::open(path), pdf, [](int done, int) { return done < 2; }));
    EXPECT_EQ(fileBytes(pdf), earlier);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), folderBefore);

    // Written to its end, the new statement takes the earlier one's place.
    ASSERT_TRUE(page_renderer::writePdf(*report_runner::open(path), pdf));
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
    EXPECT_NE(fileBytes(pdf), earlier);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), folderBefore);
}

namespace {

// Once a window of kind `Window` shows, `act` runs on it from the event loop,
// as a person acts on what has come up; the wait ends with the test.
template <class Window>
void whenShown(std::function<void(Window*)> act)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<Window*>(window);
            if (!shown || !shown->isVisible())
                continue;
            poll->deleteLater();
            poll->stop();
            // Queued, so that a window it opens in turn does not hold up this poll.
            QMetaObject::invokeMethod(shown, [shown, act] { act(shown); }, Qt::QueuedConnection);
            return;
        }
    });
    poll->start();
}

}  // namespace

// In the runner's window: PDF onto an earlier statement's file, the overwrite
// confirmed, then the progress window's İPTAL: the earlier file is still there.
TEST_F(RunnerLayout, CancellingThePdfInThePreviewKeepsTheFileItWasToReplace)
{
    addRows(40000);
    const QString path = save(boundTemplate(folder()));
    const QString pdf = file("cek_dokumu.pdf");
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 an earlier statement");
    }
    QStringList shownMessages;
    message_box::setResponder([&](const message_box::Shown& shown) {
        shownMessages << shown.text;
        return int(message_box::Ok);
    });

    PreviewWindow window(report_runner::open(path), "temp_report");
    QSignalSpy finished(&window, &PreviewWindow::layoutFinished);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kGenerousWaitMs));
    ASSERT_TRUE(finished.wait(kGenerousWaitMs));

    bool confirmed = false;
    bool cancelled = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, pdf);
        QTest::keyClick(name, Qt::Key_Return);
    });
    whenShown<QMessageBox>([&](QMessageBox* question) {
        confirmed = true;
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
    });
    whenShown<QProgressDialog>([&](QProgressDialog* progress) {
        cancelled = true;
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QToolBar* bar = child<QToolBar>(window, "toolbar");
    QTest::mouseClick(bar->widgetForAction(child<QAction>(window, "pdfButton")), Qt::LeftButton);
    message_box::setResponder({});

    EXPECT_TRUE(confirmed);
    ASSERT_TRUE(cancelled) << "the PDF was written before its progress window showed";
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('\n').toStdString();
    EXPECT_EQ(fileBytes(pdf), "%PDF-1.4 an earlier statement");
    EXPECT_EQ(QDir(folder()).entryList({"*.pdf*", ".*pdf*"}, QDir::Files | QDir::Hidden), QStringList{"cek_dokumu.pdf"});
}

TEST_F(RunnerLayout, PausedPagesLetGoOfTheStatementFile)
{
    addRows(2500);
    auto pages = report_runner::open(save(boundTemplate(folder())));
    pages->layOutMore(10);  // the rows are being read
    pages->readAllRows();
    // The program's next statement is written at once, not after a wait for the
    // reader: a writer that may not wait at all finds the file free.
    Connection writer;
    writer.Open("DBQ=" + file("FRData.mdb"));
    writer.Execute("pragma busy_timeout = 0");
    EXPECT_EQ(failureOf([&writer] { writer.Execute("delete from TABLO_GLR"); }), "no error");
    pages->layOutAll();
    EXPECT_EQ(pages->rowsDone(), 2500);
}
