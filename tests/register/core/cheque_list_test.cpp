/*
 * Tests the cheque-list core against a fresh cheque file in each test. cheque_list::load takes a
 * Filter and returns a Listing: rows that carry the cheque id as tag, cells by column and status
 * colours, with a count and a total in hundredths. Cases cover direction, both ends of the due
 * range, Turkish upper-case bank matching, search over holder and description, amount formatting
 * and totals, ticked totals and the three-day reminder. They also check that a long list read in
 * due-date parts equals one reference statement's result. Expected order is latest due key first,
 * then higher id first.
 */
#include <QDate>

#include "foundation/core/cache/module_ana.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DatabaseFile.h"
#include "foundation/core/access/Recordset.h"
#include "register/core/ChequeList.h"
#include "register/core/ChequeRecord.h"
#include "register/core/DueRanges.h"
#include "tests/foundation/core/StoredAmounts.h"
#include "tests/register/core/ChequeFileFixture.h"

namespace {

class ChequeListTest : public ChequeFileFixture {
protected:
    // Takes a range that every dated test cheque falls inside, for one direction.
    cheque_list::Filter everything(int direction = 0) const
    {
        cheque_list::Filter filter;
        filter.direction = direction;
        filter.from = QDate(2000, 1, 1);
        filter.to = QDate(2099, 12, 31);
        return filter;
    }

    static QStringList ids(const cheque_list::Listing& listing)
    {
        QStringList all;
        for (int row = 0; row < listing.rows.size(); ++row)
            all << listing.rows.tag(row);
        return all;
    }

    // Cheques enough for a list read in parts: both directions, about twenty on
    // each due day from 2020 on, some due dates no date at all, some with neither
    // holder nor description, amounts in the shown form and not.
    void addManyCheques(int count)
    {
        // Each generated row i sets cek_yon to '1' when i % 7 == 0, and sets due to 'YOK' when i %
        // 101 == 0. Otherwise due is 2020-01-01 plus i*37 mod 1500 days. Row 7, for example, is
        // issued, falls due 259 days in, and has amount "7,07" in the unshown form. The holder is
        // empty for every 13th row; a description is set for every 3rd.
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + file(QStringLiteral("CEKLER.mdb")));
        connection.Execute(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1) "
            "insert into CEKLERIM (cek_yon, cek_vade, cek_tutar, cek_no, cek_durum, cek_sahibi, cek_banka, cek_sube, "
            "cek_hesapno, cek_aciklama, cek_user_ad, cek_user_id) "
            "select iif(i % 7 = 0, '1', '0'), "
            "iif(i % 101 = 0, 'YOK', strftime('%d.%m.%Y', date('2020-01-01', '+' || (i * 37 % 1500) || ' days'))), "
            "printf('%d,%02d', i % 5000, i % 100), i, 'PORTFÖYDE', iif(i % 13 = 0, '', 'SAHİP ' || (i % 50)), "
            "'AKBANK', 'MERKEZ', '12345', iif(i % 3 = 0, 'AÇIKLAMA ' || i, ''), 'AHMET', '1' from n"),
            {count});
    }

    // The ids of the cheques the main list selects, read by one statement.
    QStringList idsReadWhole(const cheque_list::Filter& filter)
    {
        // The reference: both range ends are compared as yyyyMMdd keys, rows with neither holder
        // nor description are left out, and an empty search gives instr 1, so it matches every
        // remaining row.
        Connection connection;
        connection.Open(QStringLiteral("DBQ=") + file(QStringLiteral("CEKLER.mdb")));
        Recordset records;
        records.Open(QStringLiteral("select cek_id from CEKLERIM where cek_yon = ? and cek_vade_sira between ? and ? "
                                    "and (cek_aciklama <> '' or cek_sahibi <> '') and instr(cek_sahibi || '|' || "
                                    "cek_aciklama, ?) > 0 order by cek_vade_sira desc, cek_id desc"),
                     connection,
                     {QString::number(filter.direction), filter.from.toString("yyyyMMdd"),
                      filter.to.toString("yyyyMMdd"), filter.search});
        QStringList all;
        for (; !records.Eof(); records.MoveNext())
            all << records.Text(QStringLiteral("cek_id"));
        return all;
    }

    static QStringList column(const cheque_list::Listing& listing, int column)
    {
        QStringList all;
        for (int row = 0; row < listing.rows.size(); ++row)
            all << listing.rows.text(row, column);
        return all;
    }
};

TEST_F(ChequeListTest, DirectionAndBothEndsOfTheDueDateRange)
{
    const QString before = addCheque({.due = "31.12.2023"});
    const QString first = addCheque({.due = "01.01.2024"});
    const QString middle = addCheque({.due = "15.06.2024"});
    const QString last = addCheque({.due = "31.12.2024"});
    const QString after = addCheque({.due = "01.01.2025"});
    const QString issued = addCheque({.direction = 1, .due = "15.06.2024"});

    cheque_list::Filter year = everything();
    year.from = QDate(2024, 1, 1);
    year.to = QDate(2024, 12, 31);
    // Both ends of the year are inclusive, the neighbours on either side are excluded, and the
    // issued cheque is listed only under direction 1.
    EXPECT_EQ(ids(cheque_list::load(year)), (QStringList{last, middle, first}));
    year.direction = 1;
    EXPECT_EQ(ids(cheque_list::load(year)), QStringList{issued});
    EXPECT_EQ(ids(cheque_list::load(everything())), (QStringList{after, last, middle, first, before}));

    cheque_list::Filter backwards = year;
    backwards.direction = 0;
    std::swap(backwards.from, backwards.to);
    // A range whose start is after its end lists nothing rather than being swapped round.
    EXPECT_TRUE(cheque_list::load(backwards).rows.isEmpty());
}

// A due value with a time orders by its date alone and is shown with the time kept.
TEST_F(ChequeListTest, DueDateOrdersAsADateAndIsShownWhole)
{
    addCheque({.due = "05.03.2024 10:00"});
    addCheque({.due = "28.02.2025"});
    addCheque({.due = "12.01.2024"});
    EXPECT_EQ(column(cheque_list::load(everything()), cheque_list::Vade),
              (QStringList{"28.02.2025", "05.03.2024 10:00", "12.01.2024"}));
}

// Both the filter and the stored bank are upper-cased in Turkish before comparing. TÜMÜNÜ GÖSTER
// is treated as an ordinary bank name, not as "all", so allBanks alone turns the bank filter off.
TEST_F(ChequeListTest, BankFilterComparesInTurkishUpperCase)
{
    const QString akbank = addCheque({.due = "01.02.2024", .bank = "AKBANK"});
    const QString akbankLower = addCheque({.due = "02.02.2024", .bank = "akbank"});
    const QString isBank = addCheque({.due = "03.02.2024", .bank = "TÜRKİYE İŞ BANKASI"});

    struct Case {
        bool allBanks;
        QString bank;
        QStringList expected;
    };
    const Case cases[] = {
        {true, "AKBANK", {isBank, akbankLower, akbank}},
        {false, "AKBANK", {akbankLower, akbank}},
        {false, "akbank", {akbankLower, akbank}},
        {false, "türkiye iş bankası", {isBank}},
        {false, "TURKIYE IŞ BANKASI", {}},  // dotless I is not the dotted İ
        {false, "TÜMÜNÜ GÖSTER", {}},
    };
    for (const Case& c : cases) {
        cheque_list::Filter filter = everything();
        filter.allBanks = c.allBanks;
        filter.bank = c.bank;
        EXPECT_EQ(ids(cheque_list::load(filter)), c.expected) << c.bank.toStdString();
    }
}

// Search is a substring match on holder and description in Turkish upper case. The cheque with
// both empty is never listed.
TEST_F(ChequeListTest, SearchLooksInHolderAndDescriptionOnly)
{
    const QString ali = addCheque({.due = "01.03.2024", .holder = "ALİ VELİ", .number = "7788"});
    const QString quoted = addCheque({.due = "02.03.2024", .holder = "AYŞE", .description = "Mehmet'in borcu"});
    const QString blank = addCheque({.due = "03.03.2024", .holder = "", .description = ""});
    const QString onlyDescription = addCheque({.due = "04.03.2024", .holder = "", .description = "kira"});

    struct Case {
        QString search;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {onlyDescription, quoted, ali}},  // an empty holder and description never match
        {"ali", {ali}},
        {"ALİ", {ali}},
        {"ALI", {}},                       // dotless capital I
        {"mehmet'in", {quoted}},
        {"'", {quoted}},
        {"' or '1'='1", {}},
        {"7788", {}},                      // the cheque number is not searched
        {"AKBANK", {}},                    // nor the bank
        {"KİRA", {onlyDescription}},
        {"ay", {quoted}},
    };
    for (const Case& c : cases) {
        cheque_list::Filter filter = everything();
        filter.search = c.search;
        EXPECT_EQ(ids(cheque_list::load(filter)), c.expected) << c.search.toStdString();
    }
    Q_UNUSED(blank);
}

TEST_F(ChequeListTest, RowsCarryTheirIdCellsAndStatusColour)
{
    // A colour above the signed 32-bit range shows that the value survives as quint32 and as
    // double.
    sql("tanimlar.mdb", "insert into CEK_DURUM (durum_ad, durum_renk, durum_hatirlatilsin) values ('SİSTEM', ?, '0')",
        {QString::number(0x80000008u)});
    // The status cache is reloaded so that the inserted status is seen.
    module_ana::DURUMLARI_YUKLE();
    struct Case {
        QString status;
        quint32 colour;
    };
    const Case cases[] = {
        {"KARŞILIKSIZ", 255}, {"TAHSİLE VERİLDİ", 16711680}, {"PORTFÖYDE", 0},
        {"SİLİNMİŞ DURUM", 0}, {"karşılıksız", 0}, {"SİSTEM", 0x80000008u},
    };
    int day = 1;
    for (const Case& c : cases) {
        // Each cheque falls due one day later than the one before, so the newest is row 0 of every
        // load.
        const QString id = addCheque({.due = QStringLiteral("%1.04.2024").arg(day++, 2, 10, QChar('0')), .status = c.status});
        const cheque_list::Listing listing = cheque_list::load(everything());
        EXPECT_EQ(listing.rows.tag(0), id);
        for (int column = 0; column < cheque_list::ColumnCount; ++column)
            EXPECT_EQ(listing.rows.color(0, column), c.colour) << c.status.toStdString() << " " << column;
        EXPECT_EQ(cheque_list::statusColour(c.status), double(c.colour)) << c.status.toStdString();
        EXPECT_EQ(listing.rows.text(0, cheque_list::Durum), c.status);
    }
    const cheque_list::Listing listing = cheque_list::load(everything());
    const auto cell = [&](int column) { return listing.rows.text(0, column); };
    EXPECT_EQ(cell(cheque_list::Banka), "AKBANK");
    EXPECT_EQ(cell(cheque_list::Sube), "MERKEZ");
    EXPECT_EQ(cell(cheque_list::HesapNo), "12345");
    EXPECT_EQ(cell(cheque_list::CekNo), "1001");
    EXPECT_EQ(cell(cheque_list::Sahibi), "ALİ VELİ");
    EXPECT_EQ(cell(cheque_list::IslemiYapan), "AHMET");
}

// Amounts are shown in the formatted form when they can be read, and listed as stored when they
// cannot.
TEST_F(ChequeListTest, AmountsShowFormattedAndTotalInHundredths)
{
    struct Case {
        QString stored;
        QString shown;
    };
    const Case cases[] = {{"4.250,75", "4.250,75"}, {"4250,75", "4.250,75"}, {"0,1", "0,10"},
                          {"1000000", "1.000.000,00"}, {"0,05", "0,05"}, {"abc", "abc"},
                          {"-1.234,56", "-1.234,56"}, {"-0,00", "0,00"}, {"0.123,00", "123,00"},
                          {"1.23,00", "1.23,00"}, {"12,345", "12,35"}};
    int day = 1;
    for (const Case& c : cases)
        addCheque({.due = QStringLiteral("%1.05.2024").arg(day++, 2, 10, QChar('0')), .amount = c.stored});
    const cheque_list::Listing listing = cheque_list::load(everything());
    QStringList expected;
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
        expected << it->shown;
    EXPECT_EQ(column(listing, cheque_list::Tutar), expected);
    // A stored amount that is no number is listed and adds nothing.
    EXPECT_EQ(listing.totalText(), "1.007.402,44 TL");
    EXPECT_EQ(listing.countText(), "11");

    // An empty listing totals "0,00 TL".
    EXPECT_EQ(cheque_list::load(cheque_list::Filter{.direction = 1, .from = QDate(2000, 1, 1), .to = QDate(2099, 1, 1)})
                  .totalText(),
              "0,00 TL");
}

// Whatever form an amount was stored in, the list's total, its cell, the ticked
// total of that cell and the amount column's sort all read it as one amount
// (the detail panel shows the list's own cells).
TEST_F(ChequeListTest, TotalCellTickedTotalAndSortReadEveryStoredAmountAlike)
{
    const QDate first(2024, 1, 1);
    const std::vector<stored_amounts::Case>& cases = stored_amounts::cases();
    for (size_t i = 0; i < cases.size(); ++i)
        addCheque({.due = conversions::dateText(first.addDays(qint64(i))), .amount = cases[i].stored});
    for (size_t i = 0; i < cases.size(); ++i) {
        const stored_amounts::Case& c = cases[i];
        cheque_list::Filter day = everything();
        // A one-day range isolates each case's cheque.
        day.from = day.to = first.addDays(qint64(i));
        const cheque_list::Listing listing = cheque_list::load(day);
        ASSERT_EQ(listing.rows.size(), 1) << c.stored.toStdString();
        const QString cell = listing.rows.text(0, cheque_list::Tutar);
        EXPECT_EQ(cell, c.shown) << c.stored.toStdString();
        // An unreadable amount contributes zero cents.
        EXPECT_EQ(listing.totalCents, c.cents.value_or(0)) << c.stored.toStdString();
        EXPECT_EQ(cheque_list::tickedTotal({cell}).cents, c.cents.value_or(0)) << c.stored.toStdString();
        stored_amounts::expectSortReads(cell, c.cents);
    }
}

TEST_F(ChequeListTest, TickedTotals)
{
    struct Case {
        QList<QString> amounts;
        int count;
        QString total;
    };
    const Case cases[] = {
        {{}, 0, "0,00"},
        {{"1.000,00", "250,50", "0,50"}, 3, "1.251,00"},
        {{"4.250,75", "4.250,75"}, 2, "8.501,50"},
        {{"4.250,75", "abc", ""}, 3, "4.250,75"},  // unreadable amounts are counted, not added
    };
    for (const Case& c : cases) {
        const cheque_list::TickedTotal total = cheque_list::tickedTotal(c.amounts);
        EXPECT_EQ(total.count, c.count);
        EXPECT_EQ(conversions::amountText(total.cents), c.total);
    }
}

// Lists cheques due from today to three days ahead whose status has its reminder flag set, for
// each direction.
TEST_F(ChequeListTest, ThreeDayReminderWindowAroundToday)
{
    struct Case {
        int direction;
        int day;
        QString status;
        bool listed;
    };
    const Case cases[] = {
        {0, 0, "PORTFÖYDE", true},         {0, 3, "TAHSİLE VERİLDİ", true}, {0, 1, "ÖDENECEK", true},
        {0, 4, "PORTFÖYDE", false},        {0, -1, "PORTFÖYDE", false},     {0, 2, "TAHSİL EDİLDİ", false},
        {0, 2, "BİLİNMEYEN DURUM", false}, {1, 1, "PORTFÖYDE", true},       {1, 5, "PORTFÖYDE", false},
    };
    QStringList expected[2];
    for (const Case& c : cases) {
        const QString id = addCheque({.direction = c.direction, .due = dayText(c.day), .amount = "4.250,75", .status = c.status});
        if (c.listed)
            expected[c.direction] << id;
    }
    for (int direction : {0, 1}) {
        const cheque_list::Listing due = cheque_list::dueWithinThreeDays(direction, QDate::currentDate());
        // Order is not checked here, so both sides are sorted first.
        QStringList sortedIds = ids(due);
        sortedIds.sort();
        expected[direction].sort();
        EXPECT_EQ(sortedIds, expected[direction]) << direction;
        // Each listed cheque adds 425075 hundredths.
        EXPECT_EQ(due.totalCents, 425075 * expected[direction].size());
    }
    EXPECT_EQ(cheque_list::statusReminder("PORTFÖYDE"), 1.0);
    EXPECT_EQ(cheque_list::statusReminder("TAHSİL EDİLDİ"), 0.0);
    EXPECT_EQ(cheque_list::statusReminder("YOK"), 0.0);
}

TEST_F(ChequeListTest, ALongListReadInPartsIsTheListReadWhole)
{
    // With 30000 rows, each case lists well over 1000 cheques, as its assertion checks, so the
    // load cuts the list into parts.
    addManyCheques(30000);
    const auto expectAsReadWhole = [this](const cheque_list::Filter& filter) {
        const cheque_list::Listing listing = cheque_list::load(filter);
        const QStringList expected = idsReadWhole(filter);
        ASSERT_GT(expected.size(), 1000) << filter.direction << filter.search.toStdString();
        EXPECT_EQ(ids(listing), expected) << filter.direction << filter.search.toStdString();
        EXPECT_EQ(listing.count, expected.size());
        qint64 total = 0;
        for (const QString& amount : column(listing, cheque_list::Tutar))
            total += conversions::centsFromText(amount).value_or(0);
        EXPECT_EQ(listing.totalCents, total);
    };
    struct Case {
        int direction;
        QDate from;
        QDate to;
        QString search;
    };
    const Case cases[] = {
        {0, QDate(2000, 1, 1), QDate(2099, 12, 31), {}},
        {1, QDate(2000, 1, 1), QDate(2099, 12, 31), {}},
        {0, QDate(2021, 3, 15), QDate(2022, 11, 2), {}},
        {0, QDate(2000, 1, 1), QDate(2099, 12, 31), QStringLiteral("SAHİP 1")},
    };
    for (const Case& c : cases) {
        cheque_list::Filter filter = everything(c.direction);
        filter.from = c.from;
        filter.to = c.to;
        filter.search = c.search;
        expectAsReadWhole(filter);
    }
    // A file an administrator switched to WAL mode is read on one connection.
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + file(QStringLiteral("CEKLER.mdb")));
    // The journal mode is set on a connection that is then closed; the load that follows opens its
    // own.
    connection.Execute(QStringLiteral("pragma journal_mode = wal"));
    connection.Close();
    expectAsReadWhole(everything());
}

TEST_F(ChequeListTest, PartsMeetWithoutGapsAndHoldAboutAsManyCheques)
{
    Connection connection;
    connection.Open(QStringLiteral("DBQ=") + file(QStringLiteral("CEKLER.mdb")));
    // Cut under a read, as a list read cuts it; let go for the cheques added after.
    const auto rangesNow = [&](int most) {
        // The split runs inside a read hold, as a list load runs it. Rolling back ends the hold so
        // that later inserts can write.
        database_file::holdRead(connection);
        std::vector<due_ranges::Range> ranges = due_ranges::split(
            connection, QStringLiteral("0"), QStringLiteral("20000101"), QStringLiteral("20991231"), most);
        connection.RollbackTrans();
        return ranges;
    };
    addCheque({.due = "01.01.2024"});
    // One cheque gives one range, whatever the most allowed.
    EXPECT_EQ(rangesNow(4).size(), 1u);  // a short list is read whole

    addManyCheques(30000);
    EXPECT_EQ(rangesNow(1).size(), 1u);
    const std::vector<due_ranges::Range> ranges = rangesNow(4);
    ASSERT_EQ(ranges.size(), 4u);
    // Ranges run newest first, from the filter's upper key down to its lower key.
    EXPECT_EQ(ranges.front().upper.key, "20991231");
    EXPECT_EQ(ranges.back().lower.key, "20000101");
    Recordset count;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (i + 1 < ranges.size()) {
            // Adjacent parts share a due key and split it by id. One part's lowest id is one above
            // the next part's highest id, so no cheque is lost or listed twice.
            EXPECT_EQ(ranges[i].lower.key, ranges[i + 1].upper.key);
            EXPECT_EQ(ranges[i].lower.id, ranges[i + 1].upper.id + 1);
        }
        count.Open(QStringLiteral("select count(*) as n from CEKLERIM where cek_yon = '0' "
                                  "and (cek_vade_sira, cek_id) between (?, ?) and (?, ?)"),
                   connection, {ranges[i].lower.key, ranges[i].lower.id, ranges[i].upper.key, ranges[i].upper.id});
        const int cheques = count.Text(QStringLiteral("n")).toInt();
        // About 25500 of the 30000 rows are received cheques, so each of the 4 parts should hold
        // between half and one and a half times a quarter.
        EXPECT_GT(cheques, 25000 / 4 / 2) << i;  // of about 25 500 listed
        EXPECT_LT(cheques, 25000 / 4 * 3 / 2) << i;
        count.Close();
    }
}

}  // namespace
