// Cutting the central bank's rates document, where it is fetched from, and a
// fetch that gets no answer.
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QUrl>
#include <gtest/gtest.h>

#include "register/core/RatesDocument.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/Waiting.h"
#include "tests/register/core/RatesSamples.h"

namespace {

// Lists the isim of every row in the order the cut kept them, so a case can be checked against its
// expected rows at once; a cut with no rows gives an empty list.
QStringList names(const rates::Cut& cut)
{
    QStringList list;
    for (const rates::Rate& rate : cut.rates)
        list.append(rate.isim);
    return list;
}

}  // namespace

TEST(RatesCutting, ASampleDocumentGivesItsRowsAsWritten)
{
    // The sample holds three rows; the third, read below, shows every field copied as written,
    // including the unit of 100.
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
    // A whole record that every case expects to keep, so each case only needs to spoil its
    // neighbours.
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
    // The label on each expectation names the failing case, because the cases share one test.
    for (const auto& c : cases) {
        const rates::Cut cut = rates::cutDocument(c.text);
        EXPECT_EQ(names(cut), c.rows) << c.label;
        EXPECT_EQ(cut.complete, c.complete) << c.label;
    }

    // Only the unit is trimmed: " 1 " comes back as "1", while both forex rates keep their leading
    // and trailing blanks.
    const rates::Cut blanks = rates::cutDocument(document(record(" 1 ", "EURO", " 1.2345", "1.2346 ")));
    ASSERT_EQ(blanks.rates.size(), 1);
    EXPECT_EQ(blanks.rates[0].unit, "1");
    EXPECT_EQ(blanks.rates[0].forexBuying, " 1.2345");
    EXPECT_EQ(blanks.rates[0].forexSelling, "1.2346 ");
}

TEST(RatesCutting, AHugeDocumentIsCutOnlyAsFarAsCanBeShown)
{
    // Holds 25 × 1024 × 1024 characters; at two bytes each as UTF-16, that is 50 MB.
    const QString filler(25 * 1024 * 1024, u' ');  // 50 MB as text
    QElapsedTimer clock;
    clock.start();
    QString records;
    for (int i = 0; i < 40; ++i)
        records += record("1", QString("DÖVİZ %1").arg(i), "1", "2");
    // Forty records come before the filler and forty after, with a limit of 24, so exactly 24 rows
    // come back, all from the first block.
    const rates::Cut cut = rates::cutDocument(document(records + filler + records), 24);
    EXPECT_EQ(cut.rates.size(), 24);
    // A document of filler alone still gives no rows and must also finish within the same time
    // limit.
    EXPECT_TRUE(rates::cutDocument(filler).rates.isEmpty());
    // Only a cut that went over the filler again and again comes near this; how
    // fast a cut is, is measured in the benchmarks.
    EXPECT_LT(clock.elapsed(), kGenerousWaitMs);
}

TEST(RatesDownload, AServerThatNeverAnswersEndsAtTheTimeOut)
{
    // The server accepts the connection but never replies, so only the time-out can end the fetch.
    TinyHttpServer silent({}, false);
    QNetworkAccessManager network;
    QElapsedTimer clock;
    clock.start();
    // The 300 ms passed here replaces the default time-out, and a fetch that gets no answer
    // returns false.
    EXPECT_FALSE(rates::download(network, QUrl(silent.address() + "/kurlar/today.xml"), std::chrono::milliseconds(300)));
    // At the time-out asked for, far sooner than at the window's own.
    EXPECT_LT(clock.elapsed(), std::chrono::milliseconds(rates::kTimeout).count() / 2);
}

// Each setting goes through documentAddress; the empty setting falls back to the central bank's
// host, and an address with no scheme gets https.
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
        // Cases whose expected address is empty must give a URL whose toString is empty, which is
        // how a refused scheme or a malformed http address shows.
        setServerSetting(QString::fromUtf8(c.setting));
        EXPECT_EQ(rates::documentAddress().toString(), QString::fromUtf8(c.address)) << c.setting;
    }
}
