#pragma once

// Cheque registers for the benchmarks, shaped like a business's own after ten
// years: `count` received cheques due over the ten years up to a few days ago
// (so that the start lists all of them and no three-day question comes up), a
// tenth as many issued ones, hundreds of holders (a few of them frequent),
// the delivered banks and statuses, thousands of branches (also in the branch
// list, as the cheque window learns them), amounts stored as the cheque window
// stores them, and descriptions left empty as often as not.
//
// Each register is made once and kept in the build folder: the 1 000 000-cheque
// one takes a while to write.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

#include "benchmarks/BenchRows.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/SqliteOpen.h"
#include "foundation/core/files/DeliveredDatabases.h"
#include "foundation/core/formats/Conversions.h"

namespace cheque_register {

// The last due date of the register: a few days ago, outside the three-day check.
inline QDate lastDueDate()
{
    return QDate::currentDate().addDays(-4);
}

namespace detail {

class Database {
public:
    explicit Database(const QString& file)
    {
        if (sqlite_open::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.toStdString());
        run("pragma journal_mode = memory");  // written once, in one go: no journal on disk
        run("pragma synchronous = off");
        run("begin");
    }
    ~Database()
    {
        run("commit");
        sqlite3_close(db_);
    }
    void run(const char* statement) { sqlite3_exec(db_, statement, nullptr, nullptr, nullptr); }

    QStringList texts(const char* query)
    {
        QStringList all;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, query, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            all << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return all;
    }

    // Runs `insert` once per call of `bind`, which binds the values of one row.
    template <class Bind>
    void insertRows(const char* insert, int rows, Bind bind)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, insert, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<QByteArray> kept;
        for (int i = 0; i < rows; ++i) {
            kept.clear();
            const auto text = [&](int position, const QString& value) {
                kept.push_back(value.toUtf8());
                sqlite3_bind_text(statement, position, kept.back().constData(), int(kept.back().size()), SQLITE_TRANSIENT);
            };
            bind(i, text);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

inline QStringList branchNames()
{
    const QStringList places{
        "ADALAR", "ALTINDAĞ", "ATAŞEHİR", "AVCILAR", "BAĞCILAR", "BAHÇELİEVLER", "BAKIRKÖY", "BAYRAMPAŞA",
        "BEŞİKTAŞ", "BEYKOZ", "BEYLİKDÜZÜ", "BEYOĞLU", "BORNOVA", "BÜYÜKÇEKMECE", "ÇANKAYA", "ÇATALCA",
        "ÇEKMEKÖY", "ÇİĞLİ", "ESENLER", "ESENYURT", "ETİMESGUT", "EYÜPSULTAN", "FATİH", "GAZİOSMANPAŞA",
        "GÖLBAŞI", "GÜNGÖREN", "KADIKÖY", "KAĞITHANE", "KARABAĞLAR", "KARŞIYAKA", "KARTAL", "KEÇİÖREN",
        "KONAK", "KÜÇÜKÇEKMECE", "MALTEPE", "MAMAK", "MERKEZEFENDİ", "NİLÜFER", "OSMANGAZİ", "PENDİK",
        "SANCAKTEPE", "SARIYER", "SELÇUKLU", "SİLİVRİ", "SULTANBEYLİ", "SULTANGAZİ", "ŞAHİNBEY", "ŞİLE",
        "ŞİŞLİ", "TEPEBAŞI", "TUZLA", "ÜMRANİYE", "ÜSKÜDAR", "YENİMAHALLE", "YILDIRIM", "ZEYTİNBURNU",
        "SEYHAN", "ÇUKUROVA", "MURATPAŞA", "KONYAALTI", "ODUNPAZARI", "MELİKGAZİ", "KOCASİNAN", "ATAKUM",
        "İLKADIM", "ORTAHİSAR", "PAMUKKALE", "YEŞİLYURT", "BATTALGAZİ", "EFELER", "ALTIEYLÜL", "KARESİ"};
    const QStringList kinds{"", " MERKEZ", " ÇARŞI", " SANAYİ", " TİCARİ", " ORGANİZE SANAYİ", " BULVAR",
                            " İSTASYON", " MEYDAN", " KORDON", " HAL", " OTOGAR", " TOPTANCILAR", " ÜNİVERSİTE",
                            " ADLİYE", " HASTANE", " CADDE", " PARK", " KÖPRÜ", " LİMAN", " SİTE", " PLAZA",
                            " KAVŞAK", " YENİŞEHİR", " GAZİ", " ATATÜRK", " CUMHURİYET", " İNÖNÜ", " BARBAROS",
                            " MİMARSİNAN", " FEVZİPAŞA", " HÜRRİYET", " ZAFER", " İSTİKLAL", " KÜLTÜR", " SAHİL",
                            " KAMPÜS", " SERBEST BÖLGE", " TERSANE", " BELEDİYE", " KIZILAY", " YILDIZ"};
    QStringList all;
    for (const QString& kind : kinds)
        for (const QString& place : places)
            all << place + kind;
    return all;  // 72 × 42 = 3 024
}

inline QStringList holderNames()
{
    const QStringList first{"ALİ", "AYŞE", "MEHMET", "FATMA", "MUSTAFA", "EMİNE", "HASAN", "HATİCE", "HÜSEYİN",
                            "ZEYNEP", "İBRAHİM", "ELİF", "ÖMER", "ŞULE", "YUSUF", "ÇAĞLA", "MURAT", "GÜLSÜM",
                            "OSMAN", "DİLEK"};
    const QStringList last{"YILMAZ", "KAYA", "DEMİR", "ŞAHİN", "ÇELİK", "YILDIZ", "YILDIRIM", "ÖZTÜRK", "AYDIN",
                           "ÖZDEMİR", "ARSLAN", "DOĞAN", "KILIÇ", "ASLAN", "ÇETİN", "KARA", "KOÇ", "KURT",
                           "ÖZKAN", "ŞİMŞEK"};
    const QStringList trades{" İNŞAAT LTD. ŞTİ.", " TEKSTİL SAN. VE TİC. A.Ş.", " GIDA PAZARLAMA LTD. ŞTİ.",
                             " OTOMOTİV A.Ş.", " MOBİLYA DEKORASYON", " NAKLİYAT LTD. ŞTİ.", " KIRTASİYE",
                             " ELEKTRİK MALZEMELERİ", " YAPI MARKET", " TARIM ÜRÜNLERİ"};
    QStringList all;
    for (int i = 0; i < 300; ++i)
        all << first[i % first.size()] + u' ' + last[(i / first.size() + i) % last.size()];
    for (int i = 0; i < 200; ++i)
        all << last[i % last.size()] + trades[(i / last.size() + i) % trades.size()];
    return all;  // 500
}

inline const QStringList& users()
{
    static const QStringList all{"AHMET", "ZEYNEP", "MUHASEBE"};
    return all;
}

inline QString descriptionOf(std::mt19937& random)
{
    static const QStringList texts{"FATURA %1 ÖDEMESİ", "KİRA BEDELİ", "MAL BEDELİ, %1 NOLU İRSALİYE",
                                   "AVANS", "CARİ HESABA MAHSUBEN", "SİPARİŞ %1 KAPORA",
                                   "VADESİ GELİNCE TAHSİLE VERİLECEK", "ÖN YÜZÜ KONTROL EDİLDİ"};
    if (random() % 2 == 0)
        return {};
    QString text = texts[int(random() % texts.size())];
    return text.contains(u'%') ? text.arg(1000 + random() % 90000) : text;
}

// Older cheques are mostly settled; the recent ones still in the portfolio or at the bank.
inline QString statusOf(std::mt19937& random, const QStringList& statuses, qint64 daysAgo)
{
    const auto named = [&](const char* name) {
        const QString wanted = QString::fromUtf8(name);
        return statuses.contains(wanted) ? wanted : statuses.first();
    };
    const unsigned roll = random() % 100;
    if (daysAgo < 90) {
        if (roll < 45) return named("PORTFÖYDE");
        if (roll < 75) return named("TAHSİLE VERİLDİ");
        if (roll < 90) return named("ÖDENECEK");
        return named("CİRO EDİLDİ");
    }
    if (roll < 55) return named("TAHSİL EDİLDİ");
    if (roll < 70) return named("ÖDENDİ");
    if (roll < 88) return named("CİRO EDİLDİ");
    if (roll < 95) return named("İADE EDİLDİ");
    return named("KARŞILIKSIZ");
}

inline void fill(const QString& folder, int received)
{
    std::mt19937 random(20240611u + unsigned(received));
    const QStringList branches = branchNames();
    const QStringList holders = holderNames();
    // The definitions written through the program's own connection, as the program writes them.
    Connection definitions;
    definitions.Open(QStringLiteral("DBQ=") + QDir(folder).filePath(QStringLiteral("tanimlar.mdb")));
    fillRows(definitions, int(branches.size()), QStringLiteral("insert into SUBELER (sube_ad) values (?)"),
             [&](int i) { return QVariantList{branches[i]}; });
    fillRows(definitions, int(users().size()), QStringLiteral("insert into USERS (user_ad, user_pass) values (?, '')"),
             [&](int i) { return QVariantList{users()[i]}; });
    definitions.Close();
    QStringList banks, statuses;
    {
        Database read(QDir(folder).filePath(QStringLiteral("tanimlar.mdb")));
        banks = read.texts("select banka_ad from BANKALAR order by banka_id");
        statuses = read.texts("select durum_ad from CEK_DURUM order by durum_id");
    }
    const QDate last = lastDueDate();
    const QDate first = last.addYears(-10);
    const qint64 span = first.daysTo(last);
    const int issued = received / 10;
    Database cheques(QDir(folder).filePath("CEKLER.mdb"));
    cheques.insertRows(
        "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
        "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        received + issued, [&](int i, auto text) {
            // Entered in time order, each due up to half a year after its entry.
            const qint64 entered = span * i / (received + issued);
            const QDate due = first.addDays(std::min<qint64>(span, entered + random() % 180));
            // Amounts spread over four orders of magnitude, mostly round.
            const double lira = std::exp(std::log(50.0) + (random() % 10000) / 10000.0 * std::log(50000.0));
            const qint64 cents = random() % 4 ? qint64(lira / 5) * 500 : qint64(lira * 100);
            // A few holders give most of the cheques.
            const double skew = (random() % 10000) / 10000.0;
            const int holder = int(skew * skew * holders.size());
            const int user = int(random() % 3);
            // Every eleventh cheque is one of ours: `received` received, a tenth as many issued.
            text(1, i % 11 == 10 ? QStringLiteral("1") : QStringLiteral("0"));
            text(2, conversions::dateText(due));
            text(3, conversions::amountText(cents));
            text(4, QString::number(1000000 + random() % 9000000));
            text(5, statusOf(random, statuses, due.daysTo(last)));
            text(6, holders[holder]);
            text(7, banks[int(random() % banks.size())]);
            text(8, branches[int(random() % branches.size())]);
            text(9, QStringLiteral("%1").arg(qulonglong(random()) * 1000 + random() % 1000, 11, 10, QChar(u'0')));
            text(10, descriptionOf(random));
            text(11, users()[user]);
            text(12, QString::number(user + 1));
        });
}

}  // namespace detail

// The program folder of the register with (about) `received` received cheques,
// made at the first call and kept for later runs.
inline QString folder(int received)
{
    const QString path = QStringLiteral(BENCH_REGISTERS_DIR "/%1").arg(received);
    const QString stamp = QDir(path).filePath(QStringLiteral("register-v1"));
    if (!QFile::exists(stamp)) {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        delivered_databases::install(DELIVERED_DIR, path);
        detail::fill(path, received);
        QFile(stamp).open(QIODevice::WriteOnly);
    }
    return path;
}

// Whether the 1 000 000-cheque cases were asked for (they take minutes the first time).
inline bool millionAsked()
{
    return qEnvironmentVariableIntValue("DORAVIST_BENCH_MILLION") == 1;
}

}  // namespace cheque_register
