#include "register/core/RatesDocument.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <array>

namespace rates {

namespace {

const QString kCurrencyEnd = QStringLiteral("</Currency>");
const QString kDefaultServer = QStringLiteral("https://www.tcmb.gov.tr");
const QString kDocumentPath = QStringLiteral("/kurlar/today.xml");
const QString kServerSetting = QStringLiteral("kurlar/sunucu");

QString& serverOverride()
{
    static QString address;
    return address;
}

// Blanks only; tabs and line ends stay, as the document wrote them.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// The text from the first opening tag up to the first closing tag, without
// any of those tags; nothing when the record cannot be cut so.
std::optional<QString> valueOf(QStringView record, const QString& element)
{
    const QString open = u'<' + element + u'>';
    const QString close = QStringLiteral("</") + element + u'>';
    const qsizetype a = record.indexOf(open);
    const qsizetype b = record.indexOf(close);
    if (a < 0 || b < 0 || b < a)
        return std::nullopt;
    QString value = record.mid(a, b - a).toString();
    value.remove(open);
    value.remove(close);
    return value;
}

// Drops the root element's opening tag with all that stands before it, and
// every closing tag of the root.
QString withoutRoot(QString document)
{
    const qsizetype root = document.indexOf(QLatin1String("<Tarih_Date Tarih"));
    // Searching for the tag's end starts just after where the root tag begins
    // (from the start when there is none).
    const qsizetype from = root < 0 ? 0 : root + 1;
    const qsizetype end = document.indexOf(u'>', from);
    if (end >= 0)
        document.remove(document.left(end + 1));
    document.remove(QLatin1String("</Tarih_Date>"));
    return document;
}

// Whether the text begins with a scheme ("file:", "ftp://") rather than a
// host; "host:8080" is a host and its port.
bool namesScheme(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(/|$))"));
    return scheme.match(address).hasMatch();
}

// The rates come from a web server only: a file, a resource or another
// protocol named in the setting would have the window read something else.
bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

}  // namespace

Cut cutDocument(const QString& document, int mostRows)
{
    const QString text = withoutRoot(document);
    const QStringView rest(text);
    Cut cut;
    qsizetype start = 0;
    // Each record ends with "</Currency>"; what follows the last one is not a record.
    for (qsizetype end = rest.indexOf(kCurrencyEnd); end >= 0 && cut.rates.size() < mostRows;
         start = end + kCurrencyEnd.size(), end = rest.indexOf(kCurrencyEnd, start)) {
        const QStringView record = rest.mid(start, end - start);
        if (!record.contains(QLatin1String("<Unit>")))
            continue;
        static const std::array<QString, 7> elements{
            QStringLiteral("Unit"),         QStringLiteral("Isim"),           QStringLiteral("CurrencyName"),
            QStringLiteral("ForexBuying"),  QStringLiteral("ForexSelling"),   QStringLiteral("BanknoteBuying"),
            QStringLiteral("BanknoteSelling")};
        std::array<QString, 7> values;
        for (size_t i = 0; i < elements.size(); ++i) {
            const auto value = valueOf(record, elements[i]);
            if (!value) {
                cut.complete = false;
                return cut;
            }
            values[i] = *value;
        }
        Rate rate{trimBlanks(values[0]), values[1], values[2], values[3], values[4], values[5], values[6]};
        if (trimBlanks(rate.forexBuying).isEmpty() || trimBlanks(rate.forexSelling).isEmpty())
            continue;
        cut.rates.append(rate);
    }
    return cut;
}

QString server()
{
    if (!serverOverride().isEmpty())
        return serverOverride();
    const QSettings settings(QStringLiteral("Doravist"), QStringLiteral("Doravist"));
    const QString address = settings.value(kServerSetting).toString().trimmed();
    return address.isEmpty() ? kDefaultServer : address;
}

void setServer(const QString& address)
{
    serverOverride() = address;
}

QUrl documentAddress()
{
    QString address = server().trimmed();
    while (address.endsWith(u'/'))
        address.chop(1);
    if (!namesScheme(address))
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address + kDocumentPath);
    return isWebAddress(url) ? url : QUrl();
}

std::optional<QString> download(QNetworkAccessManager& network, const QUrl& address,
                                std::chrono::milliseconds timeout)
{
    if (!isWebAddress(address))
        return std::nullopt;
    QNetworkRequest request(address);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
        if (received > kLargestDocument) {
            tooLarge = true;
            reply->abort();
        }
    });
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::optional<QString> document;
    if (reply->error() == QNetworkReply::NoError && !tooLarge && (status == 0 || (status >= 200 && status < 300)))
        document = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return document;
}

}  // namespace rates
