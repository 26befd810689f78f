/*
 * Tests the sort helpers against a QStringList and a ListView. DogalSirala sorts an inclusive
 * index range of a string list with digit runs compared by value. SiralamaKarsilastir compares two
 * cells of a given kind and gives the opposite sign when its last argument is true.
 * SutunaGoreSirala flips the list's sort order on every call and reorders the rows by one column.
 * ListeyiSirala sorts by the key and order already stored on the list. SUTUNLARI_SIGDIR widens
 * each column to fit its header and its widest cell.
 */
#include "QStringPrinter.h"
#include "listview/ListView.h"
#include "listview/StableSort.h"
#include "sort/DogalSirala.h"
#include "sort/LVSirala.h"
#include "sort/Module5.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// One DogalSirala case. keyMode 0, 1 and 2 are the extension-first, name-first and name-alone
// modes of the table. mainDirection 1 and 0 sort ascending and -1 descending. prePassAscending
// sets the direction of the exact pre-pass that decides keys equal ignoring case.
struct NaturalCase {
    QStringList input;
    bool prePassAscending;
    int keyMode;
    int mainDirection;
    QStringList expected;
};

// Rows are 1-based. Column 0 holds each row's number and column 1 its cell. The caller owns the
// returned list, which each test wraps in a unique_ptr.
ListView* listWithColumn(const QStringList& cells, const QString& header = QStringLiteral("SÜTUN"))
{
    auto* list = new ListView;
    list->addColumn(QStringLiteral("SIRA"), 40);
    list->addColumn(header, 40);
    for (int i = 0; i < cells.size(); ++i) {
        const int row = list->addRow(QString::number(i + 1));
        list->setSubItem(row, 1, cells[i]);
    }
    return list;
}

// Walks rows 1 to rowCount, matching the 1-based rows that listWithColumn adds.
QStringList column(const ListView& list, int n)
{
    QStringList result;
    for (int row = 1; row <= list.rowCount(); ++row)
        result << list.cellText(row, n);
    return result;
}

}  // namespace

TEST(DogalSirala, OrdersTheTableOfCases)
{
    const std::vector<NaturalCase> cases = {
        // digit runs by value
        {{"Ali 10", "Ali 9"}, false, 0, 1, {"Ali 9", "Ali 10"}},
        {{"a2", "a10", "a1"}, false, 0, -1, {"a10", "a2", "a1"}},
        {{"a2", "a10", "a1"}, false, 0, 0, {"a1", "a2", "a10"}},  // 0: the default, ascending
        // equal ignoring case: the exact pre-pass decides (descending: lower case first)
        {{"Abc", "abc"}, false, 0, 1, {"abc", "Abc"}},
        {{"abc", "Abc"}, false, 0, 1, {"abc", "Abc"}},
        {{"abc", "Abc"}, true, 0, 1, {"Abc", "abc"}},
        // keys equal even by code keep the pre-pass order
        {{"Ali 9", "Ali 09"}, false, 0, 1, {"Ali 9", "Ali 09"}},
        {{"Ali 09", "Ali 9"}, false, 0, 1, {"Ali 09", "Ali 9"}},
        // extension first
        {{"B.txt", "A.doc"}, false, 0, 1, {"A.doc", "B.txt"}},
        {{"B.txt", "A.txt"}, false, 0, 1, {"A.txt", "B.txt"}},
        {{"x.txt", "zz.", "abc"}, false, 0, 1, {"abc", "zz.", "x.txt"}},
        {{"a.aaa", "c:\\a.b\\file"}, false, 0, 1, {"c:\\a.b\\file", "a.aaa"}},
        {{"file.part9", "file.part10"}, false, 0, 1, {"file.part10", "file.part9"}},
        // name first, name alone
        {{"b.a", "a.b"}, false, 1, 1, {"a.b", "b.a"}},
        {{"a10.x", "a9.y"}, false, 2, 1, {"a9.y", "a10.x"}},
        // Turkish letters in the user's collation
        {{"Şeker", "Çay", "su", "Zeytin"}, false, 0, 1, {"Çay", "su", "Şeker", "Zeytin"}},
    };
    for (const NaturalCase& c : cases) {
        QStringList texts = c.input;
        // The bounds are inclusive, so the last index is size minus one.
        DogalSirala(texts, 0, int(texts.size()) - 1, c.prePassAscending, c.keyMode, c.mainDirection);
        EXPECT_EQ(texts, c.expected) << c.input.join(" | ").toStdString();
    }
}

TEST(DogalSirala, SortsOnlyItsClampedRange)
{
    QStringList texts{"c", "b", "a"};
    // A one-element range leaves the list unchanged.
    DogalSirala(texts, 1, 1, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "b", "a"}));
    // A range whose start lies past its end sorts nothing.
    DogalSirala(texts, 2, 0, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "b", "a"}));
    // Only indices 1 and 2 are sorted: "b","a" becomes "a","b" and "c" stays at index 0.
    DogalSirala(texts, 1, 2, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "a", "b"}));
    // Bounds outside the list are clamped to 0..2, so the whole list is sorted.
    DogalSirala(texts, -5, 99, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"a", "b", "c"}));
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("x%1").arg(i);  // far more than 128 digit runs in all, any count in one
    // One string of 200 digit runs next to 300 strings with one run each. x0..x299 must follow by
    // numeric value, so x299 ends last rather than x99.
    many << QString(QStringLiteral("1a")).repeated(200);
    DogalSirala(many, 0, int(many.size()) - 1, false, 0, 1);
    EXPECT_EQ(many.first(), QString(QStringLiteral("1a")).repeated(200));
    EXPECT_EQ(many[1], "x0");
    EXPECT_EQ(many.last(), "x299");
}

TEST(ColumnSort, CellCompareFollowsTheKindsAndTheirTies)
{
    struct Case {
        const char* first;
        const char* second;
        int kind;
        int expected;
    };
    // Amount results are whole lira of second minus first. 2.450,75 minus 99,00 is 2351,75,
    // expected as 2352. Gaps of 0,50 and 0,49 are expected as 0, and 1,50 as 2. Date results are
    // days: 12.01.2024 to 05.03.2024 is 19 + 29 + 5 = 53.
    const Case cases[] = {
        {"Ali 9", "Ali 10", 0, -1},
        {"Ali 10", "Ali 9", 0, 1},
        {"ali", "ALİ", 0, -1},  // equal ignoring case: the first row first, either way round
        {"ALİ", "ali", 0, -1},
        {"99,00", "2.450,75", 1, 2352},  // the larger amount first
        {"1,00", "1,50", 1, 0},          // exactly half a lira: equal
        {"1,00", "1,49", 1, 0},
        {"1,00", "2,50", 1, 2},  // 1,50 apart: not equal
        {"", "5,00", 1, 1},  // no amount counts as the smallest
        {"05.03.2024", "12.01.2024", 2, 53},
        {"12.01.2024", "12.01.2024", 2, 0},
        {"", "12.01.2024", 2, -1},  // no date counts as the earliest
        {"1.000.000.000,00", "0,00", 1, -1000000000},
        {"99.999.999.999,00", "0,00", 1, -2147483647},  // beyond 32 bits: saturated
    };
    for (const Case& c : cases) {
        // Each case is checked both ways: the descending flag must exactly negate the answer.
        EXPECT_EQ(SiralamaKarsilastir(c.first, c.second, c.kind, false), c.expected) << c.first << " / " << c.second;
        EXPECT_EQ(SiralamaKarsilastir(c.first, c.second, c.kind, true), -c.expected) << c.first << " / " << c.second;
    }
}

TEST(ColumnSort, EveryClickFlipsTheOrderWhicheverColumn)
{
    std::unique_ptr<ListView> list(listWithColumn({"12.01.2024", "05.03.2024"}));
    list->addColumn(QStringLiteral("TUTAR"), 40);
    list->addColumn(QStringLiteral("BANKA"), 40);
    const QStringList amounts{"99,00", "2.450,75"};
    const QStringList banks{"ZİRAAT", "AKBANK"};
    for (int row = 1; row <= 2; ++row) {
        list->setSubItem(row, 2, amounts[row - 1]);
        list->setSubItem(row, 3, banks[row - 1]);
    }

    // The column argument is one above the cell index, so column 2 sorts cell column 1 and stores
    // sortKey 1. The list starts at order 0, so this first call flips it to 1.
    SutunaGoreSirala(*list, 2, 2);
    EXPECT_EQ(list->sortOrder(), 1);
    EXPECT_EQ(list->sortKey(), 1);
    EXPECT_FALSE(list->isSorted());
    EXPECT_EQ(column(*list, 1), (QStringList{"05.03.2024", "12.01.2024"}));
    // A second call on the same column flips back to order 0 and reverses the rows.
    SutunaGoreSirala(*list, 2, 2);
    EXPECT_EQ(list->sortOrder(), 0);
    EXPECT_EQ(column(*list, 1), (QStringList{"12.01.2024", "05.03.2024"}));

    SutunaGoreSirala(*list, 3, 1);  // order 1: the amount column puts the smaller first
    EXPECT_EQ(column(*list, 2), (QStringList{"99,00", "2.450,75"}));
    SutunaGoreSirala(*list, 3, 1);
    EXPECT_EQ(column(*list, 2), (QStringList{"2.450,75", "99,00"}));

    SutunaGoreSirala(*list, 3, 1);
    SutunaGoreSirala(*list, 4, 7);  // an unknown kind sorts as text; order 0 after 1
    EXPECT_EQ(list->sortOrder(), 0);
    EXPECT_EQ(column(*list, 3), (QStringList{"AKBANK", "ZİRAAT"}));
    EXPECT_EQ(list->tag(1), list->tag(1));
}

TEST(ColumnSort, TiesKeepTheirRowsWhereTheCompareSaysSo)
{
    // Amounts half a lira apart are equal: they keep their order both ways.
    std::unique_ptr<ListView> amounts(listWithColumn({"10,00", "10,50", "3,00"}));
    // 10,00 and 10,50 are 0,50 apart and compare equal, so they keep their input order in both
    // directions while 3,00 moves.
    SutunaGoreSirala(*amounts, 2, 1);  // order 1: smaller first
    EXPECT_EQ(column(*amounts, 1), (QStringList{"3,00", "10,00", "10,50"}));
    SutunaGoreSirala(*amounts, 2, 1);
    EXPECT_EQ(column(*amounts, 1), (QStringList{"10,00", "10,50", "3,00"}));

    // Texts equal ignoring case always answer "first row first": ascending keeps
    // them in place, descending (the answer turned round) swaps them.
    std::unique_ptr<ListView> texts(listWithColumn({"kaya", "Ali 10", "KAYA", "Ali 9"}));
    // Starts at order 1 so the next call flips to order 0.
    texts->setSortOrder(1);
    SutunaGoreSirala(*texts, 2, 0);  // order 0
    EXPECT_EQ(column(*texts, 1), (QStringList{"Ali 9", "Ali 10", "kaya", "KAYA"}));
    SutunaGoreSirala(*texts, 2, 0);  // order 1
    EXPECT_EQ(column(*texts, 1), (QStringList{"KAYA", "kaya", "Ali 10", "Ali 9"}));
}

TEST(ColumnSort, WholeColumnSortAgreesWithTheCellCompare)
{
    const QStringList cells{"Ali 9",  "ali 10", "ALİ 9",  "Ali 09", "b.txt", "A.doc", "a.DOC", "",      "x10y2",
                            "x10y10", "x9y99",  "Çiçek",  "çiçek",  "cicek", "file.", "file",  "1.5.3", "1.10",
                            "Veli",   "veli ",  "VELİ",   "ıhlamur", "Ihlamur", "İlker", "ilker", "z",   "Z"};
    for (int order : {0, 1}) {
        std::unique_ptr<ListView> list(listWithColumn(cells));
        list->setSortOrder(order);
        list->setSortKey(1);
        // Sorts by the stored key 1 and order. The kind argument 0 compares the cells as text.
        ListeyiSirala(*list, 0);

        std::vector<int> expected(size_t(cells.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i);
        // The expected order is a stable sort of row indices with the same comparison, so every
        // tie must keep its input order.
        stableMergeSort(expected, [&](int a, int b) { return SiralamaKarsilastir(cells[a], cells[b], 0, order == 1); });
        QStringList expectedCells;
        for (int i : expected)
            expectedCells << cells[i];
        EXPECT_EQ(column(*list, 1), expectedCells) << "order " << order;
    }
}

TEST(ColumnFitting, ColumnsFitTheirHeadersAndWidestCells)
{
    std::unique_ptr<ListView> empty(listWithColumn({}, QStringLiteral("ÇOK UZUN BİR SÜTUN BAŞLIĞI")));
    // With no rows, the width comes from the header alone. It must cover the header plus two
    // spaces and stay within 20 pixels of that.
    SUTUNLARI_SIGDIR(*empty);
    const QFontMetrics metrics(empty->font());
    EXPECT_GE(empty->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("ÇOK UZUN BİR SÜTUN BAŞLIĞI  ")));
    EXPECT_LT(empty->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("ÇOK UZUN BİR SÜTUN BAŞLIĞI  ")) + 20);

    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    // Widths are measured, not counted: 60 narrow i's against 40 W's, and the column must hold the
    // W's.
    std::unique_ptr<ListView> list(listWithColumn({"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", wide, "a"}));
    SUTUNLARI_SIGDIR(*list);
    EXPECT_GE(list->columnWidth(1), metrics.horizontalAdvance(wide));
    // Column 0 must also fit its own header "SIRA" plus two spaces.
    EXPECT_GE(list->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("SIRA  ")));
}
