#include "foundation/core/rows/RowTable.h"
#include "foundation/core/rows/SystemMemory.h"
#include "tests/common/QStringPrinter.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <optional>

namespace {

QStringList rowTexts(const RowTable& table, int row)
{
    QStringList cells;
    for (int column = 0; column < table.cellCount(row); ++column)
        cells << table.text(row, column);
    return cells;
}

// Every row of a table: its cells, then its tag.
QStringList contents(const RowTable& table)
{
    QStringList rows;
    for (int row = 0; row < table.size(); ++row)
        rows << rowTexts(table, row).join(u'|') + u'#' + table.tag(row);
    return rows;
}

RowTable filled(const QString& name, int rows)
{
    RowTable table;
    for (int row = 0; row < rows; ++row)
        table.append(QStringList{QStringLiteral("%1 %2").arg(name).arg(row), name}, QString::number(row));
    return table;
}

}  // namespace

TEST(RowTable, KeepsCellsTagsAndChangesOfLongAndTurkishTexts)
{
    RowTable table;
    const QString longText(70000, u'Ş');  // beyond any 16-bit offset
    EXPECT_EQ(table.append(QStringList{"01.02.2024", "4.250,75", "ÇAĞLA ŞAHİN"}, "17", 255), 0);
    EXPECT_EQ(table.append(QStringList{}, {}), 1);
    EXPECT_EQ(table.append(QStringList{longText, ""}, "İ"), 2);

    EXPECT_EQ(rowTexts(table, 0), (QStringList{"01.02.2024", "4.250,75", "ÇAĞLA ŞAHİN"}));
    EXPECT_EQ(table.tag(0), "17");
    EXPECT_EQ(rowTexts(table, 1), QStringList{""});  // a row has at least its text
    EXPECT_EQ(table.text(2, 0), longText);
    EXPECT_EQ(table.tag(2), "İ");
    EXPECT_EQ(table.text(0, 7), "");  // beyond the row's cells
    EXPECT_EQ(table.text(0, -1), "");

    table.setText(0, 1, "99,00");
    table.setText(1, 3, "üç");  // the cells up to it are added, empty
    table.setTag(2, "yeni");
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"01.02.2024", "99,00", "ÇAĞLA ŞAHİN"}));
    EXPECT_EQ(table.tag(0), "17");
    EXPECT_EQ(rowTexts(table, 1), (QStringList{"", "", "", "üç"}));
    EXPECT_EQ(table.text(2, 0), longText);
    EXPECT_EQ(table.tag(2), "yeni");
}

TEST(RowTable, ARowColourCoversItsCellsUntilOneCellChanges)
{
    RowTable table;
    table.append(QStringList{"a", "b", "c"}, {}, 0x0000FF);
    table.append(QStringList{"d", "e"}, {});
    struct Case {
        int row;
        int column;
        quint32 expected;
    };
    const auto check = [&](std::initializer_list<Case> cases, const char* when) {
        for (const Case& c : cases)
            EXPECT_EQ(table.color(c.row, c.column), c.expected) << when << " " << c.row << "," << c.column;
    };
    check({{0, 0, 0x0000FF}, {0, 2, 0x0000FF}, {0, 3, RowTable::kNoColor}, {1, 0, RowTable::kNoColor}}, "added");

    table.setColor(0, 1, 0xFF0000);
    table.setColor(1, 0, 0x00FF00);
    table.setColor(1, 4, 0x123456);
    check({{0, 0, 0x0000FF}, {0, 1, 0xFF0000}, {0, 2, 0x0000FF}, {0, 3, RowTable::kNoColor}, {1, 0, 0x00FF00},
           {1, 1, RowTable::kNoColor}, {1, 4, 0x123456}, {1, 5, RowTable::kNoColor}},
          "changed");
    table.setColor(0, 0, RowTable::kNoColor);
    check({{0, 0, RowTable::kNoColor}, {0, 1, 0xFF0000}}, "cleared");
}

TEST(RowTable, ReorderAndTakeMoveWholeRows)
{
    RowTable table;
    for (const char* text : {"a", "b", "c"})
        table.append(QStringList{text, QString(text).toUpper()}, text, text[0] == 'b' ? 7u : RowTable::kNoColor);
    table.setChecked(1, true);
    table.setColor(2, 1, 9);
    table.reorder({2, 0, 1});
    EXPECT_EQ(rowTexts(table, 0), (QStringList{"c", "C"}));
    EXPECT_EQ(table.color(0, 1), 9u);
    EXPECT_EQ(table.tag(2), "b");
    EXPECT_TRUE(table.isChecked(2));
    EXPECT_EQ(table.color(2, 1), 7u);

    RowTable more;
    more.append(QStringList{"d"}, "d");
    table.take(std::move(more));
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.tag(3), "d");
    EXPECT_TRUE(more.isEmpty());
    more.append(QStringList{"e"}, "e");  // a table taken from fills again on its own
    EXPECT_EQ(table.tag(3), "d");
    EXPECT_EQ(more.tag(0), "e");

    RowTable empty;
    empty.take(std::move(table));
    EXPECT_EQ(empty.size(), 4);
    EXPECT_EQ(empty.text(0, 0), "c");
}

TEST(RowTable, ASnapshotKeepsItsRowsWhateverTheTableDoesAfter)
{
    auto table = std::make_unique<RowTable>();
    for (int i = 0; i < 3000; ++i)  // several pieces of storage
        table->append(QStringList{QStringLiteral("ŞUBE %1").arg(i), QString::number(i)}, QString::number(i));
    for (const int row : {7, 1500, 2999})
        table->setChecked(row, true);
    const RowSnapshot ticked = table->checkedRows();
    const RowSnapshot chosen = table->snapshot(std::vector<int>{2999, 0});

    table->setText(7, 0, QStringLiteral("DEĞİŞTİ"));
    table->clear();
    table->append(QStringList{QStringLiteral("yeni")}, {});
    table.reset();

    ASSERT_EQ(ticked.size(), 3);
    EXPECT_EQ(QString::fromUtf8(ticked.utf8(0, 0)), "ŞUBE 7");
    EXPECT_EQ(QString::fromUtf8(ticked.utf8(1, 1)), "1500");
    EXPECT_EQ(QString::fromUtf8(ticked.utf8(2, 0)), "ŞUBE 2999");
    EXPECT_TRUE(ticked.utf8(2, 2).isEmpty());  // beyond the row's cells
    EXPECT_EQ(ticked.cellCount(0), 2);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(QString::fromUtf8(chosen.utf8(0, 1)), "2999");
    EXPECT_EQ(QString::fromUtf8(chosen.utf8(1, 0)), "ŞUBE 0");
}

TEST(RowTable, ARefilledTableNeverWritesOverTheRowsOfASnapshot)
{
    RowTable table;
    const auto fill = [&](const QString& text) {
        for (int i = 0; i < 3000; ++i)
            table.append(QStringList{text.arg(i)}, {});
    };
    fill(QStringLiteral("ESKİ %1"));
    const RowSnapshot kept = table.snapshot(std::vector<int>{0, 2999});
    table.clear();  // the memory is kept for the next rows, but for what the snapshot reads
    fill(QStringLiteral("YENİ %1"));
    EXPECT_EQ(QString::fromUtf8(kept.utf8(0, 0)), "ESKİ 0");
    EXPECT_EQ(QString::fromUtf8(kept.utf8(1, 0)), "ESKİ 2999");
    EXPECT_EQ(table.text(0, 0), "YENİ 0");
}

TEST(RowTable, TablesDealtItsMemoryAndTakenBackInOrderHoldEveryRowAgainAndAgain)
{
    // Parts of a list filled side by side in the memory one table keeps, and
    // joined in order, as a long list is read: lists that grow, shrink, come in
    // fewer or more parts, a part left empty, a snapshot kept across reloads.
    RowTable table;
    std::optional<RowSnapshot> kept;
    struct Case {
        std::vector<int> rowsPerPart;
    };
    const Case cases[] = {{{3000, 2500, 2800, 3100}}, {{3000, 2500, 2800, 3100}}, {{40, 0, 7, 3}},
                          {{6000, 100}},              {{0, 5000, 5000, 5000}},    {{9000}},
                          {{3000, 2500, 2800, 3100}}};
    int reload = 0;
    for (const Case& c : cases) {
        ++reload;
        table.clear();
        std::vector<RowTable> parts = table.splitKeptMemory(int(c.rowsPerPart.size()));
        ASSERT_EQ(parts.size(), c.rowsPerPart.size());
        QStringList expected;
        for (size_t part = 0; part < parts.size(); ++part) {
            for (int row = 0; row < c.rowsPerPart[part]; ++row) {
                const QString text = QStringLiteral("YÜKLEME %1 PARÇA %2 SATIR %3").arg(reload).arg(part).arg(row);
                parts[part].append(QStringList{text, QString::number(row)}, text);
                expected << text;
            }
        }
        table = std::move(parts.front());
        for (size_t part = 1; part < parts.size(); ++part)
            table.take(std::move(parts[part]));
        ASSERT_EQ(table.size(), expected.size()) << reload;
        for (int row = 0; row < table.size(); ++row) {
            ASSERT_EQ(table.text(row, 0), expected[row]) << reload;
            ASSERT_EQ(table.tag(row), expected[row]) << reload;
        }
        if (!kept)
            kept = table.snapshot(std::vector<int>{0, table.size() - 1});
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(QString::fromUtf8(kept->utf8(0, 0)), "YÜKLEME 1 PARÇA 0 SATIR 0");
    EXPECT_EQ(QString::fromUtf8(kept->utf8(1, 0)), "YÜKLEME 1 PARÇA 3 SATIR 3099");
}

TEST(RowTable, ATakeThatRunsOutOfMemoryLeavesBothTablesAsTheyWere)
{
    // The memory fails at each allocation of the take in turn, until the take
    // needs no more than it is given.
    struct Case {
        const char* what;
        std::function<RowTable()> into;
    };
    const Case cases[] = {
        {"into a table holding rows", [] { return filled(QStringLiteral("ALINAN"), 3000); }},
        {"into a table emptied, its memory kept",
         [] {
             RowTable table = filled(QStringLiteral("ESKİ"), 3000);
             table.clear();
             return table;
         }},
        {"into a table with room for rows only",
         [] {
             RowTable table;
             table.reserve(100);
             return table;
         }},
        {"into a new table", [] { return RowTable(); }},
    };
    // A table with several chunks and the room of a table it took in.
    const auto given = [] {
        RowTable table = filled(QStringLiteral("VERİLEN"), 2000);
        table.take(filled(QStringLiteral("EK"), 20));
        return table;
    };
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int allocation = 0;; ++allocation) {
            ASSERT_LT(allocation, 100);
            RowTable into = c.into();
            auto from = std::make_unique<RowTable>(given());
            const QStringList intoBefore = contents(into);
            const QStringList fromBefore = contents(*from);
            system_memory::failOnThisThreadAfter(allocation);
            bool taken = false;
            try {
                into.take(std::move(*from));
                taken = true;
            } catch (const std::bad_alloc&) {
            }
            system_memory::failOnThisThreadAfter(-1);
            if (taken) {
                EXPECT_EQ(contents(into), intoBefore + fromBefore);
                EXPECT_TRUE(from->isEmpty());
                break;
            }
            ++failures;
            ASSERT_EQ(contents(into), intoBefore) << "failed at allocation " << allocation;
            ASSERT_EQ(contents(*from), fromBefore) << "failed at allocation " << allocation;
            // Each keeps its rows in memory of its own, and goes on as before.
            into.take(filled(QStringLiteral("SONRA"), 3));
            from.reset();
            EXPECT_EQ(contents(into), intoBefore + contents(filled(QStringLiteral("SONRA"), 3)));
        }
    }
    EXPECT_GT(failures, 0);
}
