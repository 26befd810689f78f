#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <chrono>
#include <climits>
#include <optional>

class QNetworkAccessManager;

// The central bank's daily rates document: where it is, fetching it, and
// cutting it apart with plain text searches (tags matched exactly, letter case
// included). No widget here.
namespace rates {

struct Rate {
    QString unit;   // blanks removed at both ends
    QString isim;
    QString currencyName;
    QString forexBuying;
    QString forexSelling;
    QString banknoteBuying;
    QString banknoteSelling;
};

struct Cut {
    QList<Rate> rates;     // the rows to draw, in document order
    bool complete = true;  // false when a record could not be cut and the listing ended there
};

// The rows of the document, as written. A record without "<Unit>" and one with
// a blank forex buying or selling rate are passed over; a record with "<Unit>"
// that lacks a tag (or holds it out of order) ends the listing. Stops after
// `mostRows` rows: the drawing area shows no more.
Cut cutDocument(const QString& document, int mostRows = INT_MAX);

// The rates server, a setting whose default is the central bank's address.
QString server();
// Points the window at another server (tests, or a mirror); empty goes back to the setting.
void setServer(const QString& address);
// The server followed by "/kurlar/today.xml". A server written without a
// scheme is reached over https; one with any scheme but http or https gives
// an empty address, which download() refuses.
QUrl documentAddress();

inline constexpr std::chrono::milliseconds kTimeout{60000};
// Larger than any real rates document by far; a server sending more is not one.
inline constexpr qint64 kLargestDocument = 64 * 1024 * 1024;

// The document as text, or nothing on any failure: an address that is not
// http or https, no connection, an error status, the time-out, a document over
// kLargestDocument. Blocks (keeping the
// windows painted, but taking no input) until the answer or the time-out.
std::optional<QString> download(QNetworkAccessManager& network, const QUrl& address,
                                std::chrono::milliseconds timeout = kTimeout);

}  // namespace rates
