// The exchange rates: cutting the central bank's document, and the window that
// fetches it (from a small HTTP server of the test's own) and draws it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QDir>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include "tests/common/QStringPrinter.h"
#include "tests/common/Waiting.h"

#include "foundation/ui/Forms.h"
#include "foundation/ui/ImageButton.h"
#include "register/core/RatesDocument.h"
#include "register/rates/DrawingArea.h"
#include "register/rates/Kurbigileri.h"

namespace {

QString record(const QString& unit, const QString& isim, const QString& buying, const QString& selling,
               const QString& banknoteBuying = "1,1", const QString& banknoteSelling = "2,2")
{
    return QString("\n\t<Currency CrossOrder=\"0\" Kod=\"X\" CurrencyCode=\"X\">\n"
                   "\t\t<Unit>%1</Unit>\n\t\t<Isim>%2</Isim>\n\t\t<CurrencyName>NAME</CurrencyName>\n"
                   "\t\t<ForexBuying>%3</ForexBuying>\n\t\t<ForexSelling>%4</ForexSelling>\n"
                   "\t\t<BanknoteBuying>%5</BanknoteBuying>\n\t\t<BanknoteSelling>%6</BanknoteSelling>\n"
                   "\t\t<CrossRateUSD/>\n\t\t<CrossRateOther/>\n\t</Currency>")
        .arg(unit, isim, buying, selling, banknoteBuying, banknoteSelling);
}

QString document(const QString& records)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"isokur.xsl\"?>\n"
           "<Tarih_Date Tarih=\"14.03.2025\" Date=\"03/14/2025\" Bulten_No=\"2025/52\" >" +
           records + "\n</Tarih_Date>\n";
}

const QString kSample = document(record("1", "ABD DOLARI", "36.5432", "36.6090", "36.5176", "36.6639") +
                                 record("1", "EURO", "39.7580", "39.8296", "39.7302", "39.8893") +
                                 record("100", "JAPON YENİ", "24.5838", "24.7465", "24.4319", "24.8928"));

QStringList names(const rates::Cut& cut)
{
    QStringList list;
    for (const rates::Rate& rate : cut.rates)
        list.append(rate.isim);
    return list;
}

// Answers every request with one document, or never answers; or sends every
// request elsewhere (a redirect to `location`).
class TinyHttpServer {
public:
    explicit TinyHttpServer(QByteArray body, bool answers = true) : body_(std::move(body)), answers_(answers)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    QByteArray requestLine() const { return request_.left(request_.indexOf("\r\n")); }
    void redirectTo(const QByteArray& location) { location_ = location; }

private:
    void serve(QTcpSocket* socket)
    {
        request_ += socket->readAll();
        if (!answers_ || !request_.contains("\r\n\r\n"))
            return;
        if (!location_.isEmpty()) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + location_ +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\nConnection: close\r\n"
                      "Content-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n");
        socket->write(body_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray body_;
    bool answers_;
    QByteArray request_;
    QByteArray location_;
};

// The user's settings kept in a folder of the test's own, so that the rates
// server setting can be written without touching the real one.
class RatesSetting : public ::testing::Test {
protected:
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    static void setServerSetting(const QString& address)
    {
        QSettings(QStringLiteral("Doravist"), QStringLiteral("Doravist")).setValue("kurlar/sunucu", address);
    }

private:
    QTemporaryDir folder_;
};

class RatesWindow : public RatesSetting {
protected:
    void TearDown() override
    {
        unloadForm<Kurbigileri>();
        rates::setServer({});
        RatesSetting::TearDown();
    }
    const QList<DrawingArea::Printed>& printed() { return form<Kurbigileri>().Picture1().printed(); }
};

}  // namespace

TEST(RatesCutting, ASampleDocumentGivesItsRowsAsWritten)
{
    const rates::Cut cut = rates::cutDocument(kSample);
    EXPECT_TRUE(cut.complete);
    ASSERT_EQ(cut.rates.size(), 3);
    const rates::Rate& yen = cut.rates[2];
    EXPECT_EQ(yen.unit, "100");
    EXPECT_EQ(yen.isim, "JAPON YENİ");
    EXPECT_EQ(yen.currencyName, "NAME");
    EXPECT_EQ(yen.forexBuying, "24.5838");
    EXPECT_EQ(yen.forexSelling, "24.7465");
    EXPECT_EQ(yen.banknoteBuying, "24.4319");
    EXPECT_EQ(yen.banknoteSelling, "24.8928");
}

TEST(RatesCutting, EdgeCases)
{
    const QString usd = record("1", "ABD DOLARI", "36.5432", "36.6090");
    const struct {
        const char* label;
        QString text;
        QStringList rows;
        bool complete;
    } cases[] = {
        {"empty", "", {}, true},
        {"no record end", document("<Currency><Unit>1</Unit></Currency yok>"), {}, true},
        {"first lacks both forex rates", document(record("1", "SDR", "", "") + usd), {"ABD DOLARI"}, true},
        {"a blank forex selling rate", document(record("1", "SDR", "1.5", "   ") + usd), {"ABD DOLARI"}, true},
        {"no unit", document(QString(usd).replace("<Unit>1</Unit>", "") + usd), {"ABD DOLARI"}, true},
        {"tags in other letter case", document(QString(usd).replace("Unit>", "unit>") + usd), {"ABD DOLARI"}, true},
        {"a missing tag ends the listing",
         document(usd + QString(usd).replace("<BanknoteSelling>2,2</BanknoteSelling>", "") + usd), {"ABD DOLARI"},
         false},
        {"closing before opening ends the listing",
         document(usd + QString(usd).replace("<Isim>ABD DOLARI</Isim>", "</Isim>ABD DOLARI<Isim>") + usd),
         {"ABD DOLARI"}, false},
        {"what follows the last record", document(usd) + record("1", "SONRAKİ", "1", "2").chopped(11), {"ABD DOLARI"},
         true},
        {"truncated inside a record", document(usd + usd).left(document(usd + usd).lastIndexOf("</Currency>") - 30),
         {"ABD DOLARI"}, true},
        {"names keep their blanks", document(record("1", "  ABD DOLARI ", "1", "2")), {"  ABD DOLARI "}, true},
    };
    for (const auto& c : cases) {
        const rates::Cut cut = rates::cutDocument(c.text);
        EXPECT_EQ(names(cut), c.rows) << c.label;
        EXPECT_EQ(cut.complete, c.complete) << c.label;
    }

    const rates::Cut blanks = rates::cutDocument(document(record(" 1 ", "EURO", " 1.2345", "1.2346 ")));
    ASSERT_EQ(blanks.rates.size(), 1);
    EXPECT_EQ(blanks.rates[0].unit, "1");
    EXPECT_EQ(blanks.rates[0].forexBuying, " 1.2345");
    EXPECT_EQ(blanks.rates[0].forexSelling, "1.2346 ");
}

TEST(RatesCutting, AHugeDocumentIsCutOnlyAsFarAsCanBeShown)
{
    const QString filler(25 * 1024 * 1024, u' ');  // 50 MB as text
    QElapsedTimer clock;
    clock.start();
    QString records;
    for (int i = 0; i < 40; ++i)
        records += record("1", QString("DÖVİZ %1").arg(i), "1", "2");
    const rates::Cut cut = rates::cutDocument(document(records + filler + records), 24);
    EXPECT_EQ(cut.rates.size(), 24);
    EXPECT_TRUE(rates::cutDocument(filler).rates.isEmpty());
    // Only a cut that went over the filler again and again comes near this; how
    // fast a cut is, is measured in the benchmarks.
    EXPECT_LT(clock.elapsed(), kGenerousWaitMs);
}

TEST(RatesDownload, AServerThatNeverAnswersEndsAtTheTimeOut)
{
    TinyHttpServer silent({}, false);
    QNetworkAccessManager network;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(rates::download(network, QUrl(silent.address() + "/kurlar/today.xml"), std::chrono::milliseconds(300)));
    // At the time-out asked for, far sooner than at the window's own.
    EXPECT_LT(clock.elapsed(), std::chrono::milliseconds(rates::kTimeout).count() / 2);
}

TEST_F(RatesWindow, DrawsTheHeadersAndOneLinePerCurrency)
{
    TinyHttpServer server(kSample.toUtf8());
    rates::setServer(server.address());
    const QList<DrawingArea::Printed> all = printed();
    EXPECT_EQ(server.requestLine(), "GET /kurlar/today.xml HTTP/1.1");
    ASSERT_EQ(all.size(), 6 + 3 * 6);
    const struct {
        const char* header;
        int headerX;
        int valueX;
    } columns[] = {{"DÖVİZ ADI", 500, 100},     {"BİRİM", 2500, 2500},        {"DÖVİZ ALIŞ", 3500, 3500},
                   {"DÖVİZ SATIŞ", 5000, 5000}, {"EFEKTİF ALIŞ", 7000, 7000}, {"EFEKTİF SATIŞ", 8700, 8700}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i].text, QString::fromUtf8(columns[i].header));
        EXPECT_EQ(all[i].x, columns[i].headerX);
        EXPECT_EQ(all[i].y, 100);
        EXPECT_EQ(all[i].colour, QColor(255, 255, 255));
        EXPECT_TRUE(all[i].bold);
    }
    const QStringList usd{"ABD DOLARI", "1", "36.5432", "36.6090", "36.5176", "36.6639"};
    for (int row = 1; row <= 3; ++row) {
        for (int i = 0; i < 6; ++i) {
            const DrawingArea::Printed& value = all[6 * row + i];
            EXPECT_EQ(value.x, columns[i].valueX);
            EXPECT_EQ(value.y, 100 + 250 * row);
            EXPECT_EQ(value.colour, QColor(255, 192, 255));
            EXPECT_TRUE(value.bold);
            if (row == 1)
                EXPECT_EQ(value.text, usd[i]);
        }
    }
}

TEST_F(RatesSetting, OnlyHttpAndHttpsAddressesAreFetchedAndNoSchemeMeansHttps)
{
    const struct {
        const char* setting;
        const char* address;  // empty: nothing is fetched
    } cases[] = {
        {"", "https://www.tcmb.gov.tr/kurlar/today.xml"},
        {"https://www.tcmb.gov.tr", "https://www.tcmb.gov.tr/kurlar/today.xml"},
        {" http://127.0.0.1:8080/ ", "http://127.0.0.1:8080/kurlar/today.xml"},
        {"HTTPS://Kur.Example.com", "https://kur.example.com/kurlar/today.xml"},
        {"www.tcmb.gov.tr", "https://www.tcmb.gov.tr/kurlar/today.xml"},
        {"kur.example.com:8443", "https://kur.example.com:8443/kurlar/today.xml"},
        {"127.0.0.1:8080/ayna", "https://127.0.0.1:8080/ayna/kurlar/today.xml"},
        {"file:///etc", ""},
        {"file:/etc", ""},
        {"FILE:/etc", ""},
        {"ftp://kur.example.com", ""},
        {"data:text/xml,<Currency>", ""},
        {"qrc:/kurlar", ""},
        {"https://", ""},
        {"http:kur.example.com", ""},
    };
    for (const auto& c : cases) {
        setServerSetting(QString::fromUtf8(c.setting));
        EXPECT_EQ(rates::documentAddress().toString(), QString::fromUtf8(c.address)) << c.setting;
    }
}

TEST_F(RatesWindow, NoLocalFileIsReadWhateverTheSettingSays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("kurlar"));
    QFile file(folder.filePath("kurlar/today.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSample.toUtf8());
    file.close();

    TinyHttpServer redirecting(kSample.toUtf8());
    redirecting.redirectTo(QUrl::fromLocalFile(file.fileName()).toEncoded());
    for (const QString& setting :
         {QUrl::fromLocalFile(folder.path()).toString(), "file:" + folder.path(), redirecting.address()}) {
        setServerSetting(setting);
        EXPECT_EQ(printed().size(), 6) << setting.toStdString();  // the headers only, as when a download fails
        unloadForm<Kurbigileri>();
    }
}

TEST_F(RatesWindow, AnUnreachableServerLeavesTheHeadersAlone)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    rates::setServer(QString("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_EQ(printed().size(), 6);
}

TEST_F(RatesWindow, AHugeDocumentFillsTheAreaAndNoMore)
{
    QString records;
    for (int i = 0; i < 60; ++i)
        records += record("1", QString("DÖVİZ %1").arg(i), "1", "2");
    TinyHttpServer server((document(records) + QString(50 * 1024 * 1024, u' ')).toUtf8());
    rates::setServer(server.address());
    const QList<DrawingArea::Printed> all = printed();
    ASSERT_GT(all.size(), 6 + 6 * 15);
    const int lastY = all.last().y;
    EXPECT_LT(lastY, form<Kurbigileri>().Picture1().height() * 15);
}

TEST_F(RatesWindow, EscapeOrTheCloseImageClosesIt)
{
    rates::setServer("http://127.0.0.1:1");
    for (const bool byEscape : {true, false}) {
        form<Kurbigileri>();  // loaded (and its fetch over) before the timer may run
        bool closed = false;
        QTimer::singleShot(0, [&] {
            Kurbigileri& window = form<Kurbigileri>();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.windowTitle(), "MERKEZ BANKASI GÜNLÜK KUR DEĞERLERİ");
            if (byEscape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(window.findChild<QWidget*>("Picture1"), &escape);
            } else {
                window.findChild<ImageButton*>("aicAlphaImage2")->click();
            }
            closed = true;
        });
        Kurbigileri::showRates();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(formLoaded<Kurbigileri>());
    }
}
