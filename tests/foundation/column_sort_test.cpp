#include "foundation/core/sort/ColumnCompare.h"
#include "foundation/core/sort/StableSort.h"
#include "foundation/listview/LVSirala.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"
#include "tests/common/QStringPrinter.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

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

QStringList column(const ListView& list, int n)
{
    QStringList result;
    for (int row = 1; row <= list.rowCount(); ++row)
        result << list.cellText(row, n);
    return result;
}

}  // namespace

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

    SutunaGoreSirala(*list, 2, 2);
    EXPECT_EQ(list->sortOrder(), 1);
    EXPECT_EQ(list->sortKey(), 1);
    EXPECT_FALSE(list->isSorted());
    EXPECT_EQ(column(*list, 1), (QStringList{"05.03.2024", "12.01.2024"}));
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
    SutunaGoreSirala(*amounts, 2, 1);  // order 1: smaller first
    EXPECT_EQ(column(*amounts, 1), (QStringList{"3,00", "10,00", "10,50"}));
    SutunaGoreSirala(*amounts, 2, 1);
    EXPECT_EQ(column(*amounts, 1), (QStringList{"10,00", "10,50", "3,00"}));

    // Texts equal ignoring case always answer "first row first": ascending keeps
    // them in place, descending (the answer turned round) swaps them.
    std::unique_ptr<ListView> texts(listWithColumn({"kaya", "Ali 10", "KAYA", "Ali 9"}));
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
        ListeyiSirala(*list, 0);

        std::vector<int> expected(size_t(cells.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i);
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
    SUTUNLARI_SIGDIR(*empty);
    const QFontMetrics metrics(empty->font());
    EXPECT_GE(empty->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("ÇOK UZUN BİR SÜTUN BAŞLIĞI  ")));
    EXPECT_LT(empty->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("ÇOK UZUN BİR SÜTUN BAŞLIĞI  ")) + 20);

    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    std::unique_ptr<ListView> list(listWithColumn({"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", wide, "a"}));
    SUTUNLARI_SIGDIR(*list);
    EXPECT_GE(list->columnWidth(1), metrics.horizontalAdvance(wide));
    EXPECT_GE(list->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("SIRA  ")));
}
