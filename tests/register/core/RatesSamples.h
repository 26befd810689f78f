/*
 * Builds a sample rates XML document from per-currency records and serves it from a local HTTP
 * server on a free port. It also points user-scope settings at a temporary folder, so a test can
 * write the rates-server address. The server adds the bytes of every connection to one shared
 * request buffer. Once a blank line ends the headers, it replies with either the document or a 302
 * redirect; with answers set to false it reads but never replies. RatesSetting swaps the settings
 * path in SetUp and restores the generic config location in TearDown.
 */
#pragma once

// A sample of the central bank's rates document and a small HTTP server of the
// test's own that serves it, for the tests of the document and of its window.
#include <QByteArray>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Fills unit, Isim, the two forex rates and the two banknote rates, in that order, into one
// Currency element. All other attributes and elements are fixed.
inline QString record(const QString& unit, const QString& isim, const QString& buying, const QString& selling,
                      const QString& banknoteBuying = "1,1", const QString& banknoteSelling = "2,2")
{
    return QString("\n\t<Currency CrossOrder=\"0\" Kod=\"X\" CurrencyCode=\"X\">\n"
                   "\t\t<Unit>%1</Unit>\n\t\t<Isim>%2</Isim>\n\t\t<CurrencyName>NAME</CurrencyName>\n"
                   "\t\t<ForexBuying>%3</ForexBuying>\n\t\t<ForexSelling>%4</ForexSelling>\n"
                   "\t\t<BanknoteBuying>%5</BanknoteBuying>\n\t\t<BanknoteSelling>%6</BanknoteSelling>\n"
                   "\t\t<CrossRateUSD/>\n\t\t<CrossRateOther/>\n\t</Currency>")
        .arg(unit, isim, buying, selling, banknoteBuying, banknoteSelling);
}

inline QString document(const QString& records)
{
    // Wraps the records in a Tarih_Date root whose attributes are fixed, so every document built
    // here carries the same bulletin header.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"isokur.xsl\"?>\n"
           "<Tarih_Date Tarih=\"14.03.2025\" Date=\"03/14/2025\" Bulten_No=\"2025/52\" >" +
           records + "\n</Tarih_Date>\n";
}

// Three currencies; the last one is quoted per 100 units rather than per one.
inline const QString kSample = document(record("1", "ABD DOLARI", "36.5432", "36.6090", "36.5176", "36.6639") +
                                 record("1", "EURO", "39.7580", "39.8296", "39.7302", "39.8893") +
                                 record("100", "JAPON YENİ", "24.5838", "24.7465", "24.4319", "24.8928"));

// Answers every request with one document, or never answers; or sends every
// request elsewhere (a redirect to `location`).
class TinyHttpServer {
public:
    explicit TinyHttpServer(QByteArray body, bool answers = true) : body_(std::move(body)), answers_(answers)
    {
        // Port 0 lets the system pick a free port; address() reads back the one chosen.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // Several connections can be waiting behind one signal, so the queue is drained until
            // nextPendingConnection returns null.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }
    QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // The request's first line, up to the first CRLF. request_ is shared by every connection, so
    // this gives the first request's line.
    QByteArray requestLine() const { return request_.left(request_.indexOf("\r\n")); }
    // Must be set before the request arrives; serve checks location_ only when it replies.
    void redirectTo(const QByteArray& location) { location_ = location; }

private:
    void serve(QTcpSocket* socket)
    {
        request_ += socket->readAll();
        // A request may arrive over several reads, so nothing is sent until the header-ending
        // blank line has been received.
        if (!answers_ || !request_.contains("\r\n\r\n"))
            return;
        if (!location_.isEmpty()) {
            // An empty body and a closed connection, so the client follows the Location header.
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
    // Only NativeFormat in user scope is redirected, the scope setServerSetting writes through its
    // default QSettings constructor.
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    static void setServerSetting(const QString& address)
    {
        // Writes the key kurlar/sunucu into the redirected user settings.
        QSettings(QStringLiteral("Doravist"), QStringLiteral("Doravist")).setValue("kurlar/sunucu", address);
    }

private:
    // Its folder is removed when the fixture is destroyed, which happens after TearDown has put
    // the settings path back.
    QTemporaryDir folder_;
};
