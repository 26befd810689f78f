#include "foundation/core/rows/RowTable.h"
#include "foundation/listview/ListModel.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/WindowsColor.h"
#include "tests/common/QStringPrinter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown list of three columns with the given rows (text and first sub-item).
struct ShownList {
    ListView list;
    explicit ShownList(const std::vector<std::pair<QString, QString>>& rows, bool ticks = false)
    {
        list.addColumn(QStringLiteral("AD"), 120);
        list.addColumn(QStringLiteral("TUTAR"), 100);
        list.addColumn(QStringLiteral("NOT"), 100);
        list.setCheckboxes(ticks);
        for (const auto& [text, sub] : rows) {
            const int row = list.addRow(text);
            list.setSubItem(row, 1, sub);
            list.setTag(row, QStringLiteral("id") + text);
        }
        list.resize(400, 300);
        list.show();
        QApplication::processEvents();
    }
    QRect cellRect(int row, int column) { return list.visualRect(list.model()->index(row - 1, column)); }
};

QStringList texts(const ListView& list)
{
    QStringList result;
    for (int row = 1; row <= list.rowCount(); ++row)
        result << list.text(row);
    return result;
}

}  // namespace

TEST(ListView, RowsAreAddedAtTheEndAndReadByOneBasedPosition)
{
    ListView list;
    list.addColumn(QStringLiteral("BİR"), 50);
    list.addColumn(QStringLiteral("İKİ"), 50);
    EXPECT_EQ(list.addRow(QStringLiteral("a")), 1);
    EXPECT_EQ(list.addRow(QStringList{QStringLiteral("b"), QStringLiteral("b1")}, QStringLiteral("7"), 0x0000FF), 2);
    list.setSubItem(1, 1, QStringLiteral("a1"));
    list.setTag(1, QStringLiteral("12/##/1/##/"));

    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.text(2), "b");
    EXPECT_EQ(list.subItem(1, 1), "a1");
    EXPECT_EQ(list.tag(1), "12/##/1/##/");
    EXPECT_EQ(list.tag(2), "7");
    EXPECT_EQ(list.foreColor(2), 0x0000FFu);
    EXPECT_EQ(list.subItemForeColor(2, 1), 0x0000FFu);
    EXPECT_EQ(list.foreColor(1), ListView::kDefaultForeColor);
    EXPECT_EQ(list.columnHeaderCount(), 2);
    EXPECT_EQ(list.columnHeader(2), "İKİ");
    // Out of range positions read empty and change nothing.
    EXPECT_EQ(list.text(0), "");
    EXPECT_EQ(list.text(3), "");
    list.setText(3, QStringLiteral("x"));
    EXPECT_EQ(list.rowCount(), 2);

    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.selectedRow(), 0);
}

TEST(ListView, CellsAreDrawnInTheirColours)
{
    ShownList shown({{QStringLiteral("a"), QStringLiteral("1")}});
    shown.list.setForeColor(1, 0x0000FF);          // red
    shown.list.setSubItemForeColor(1, 1, 0xFF0000);  // blue
    const auto colorAt = [&](int column) {
        return shown.list.model()->index(0, column).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colorAt(0), QColor(255, 0, 0));
    EXPECT_EQ(colorAt(1), QColor(0, 0, 255));
    EXPECT_FALSE(shown.list.model()->index(0, 2).data(Qt::ForegroundRole).isValid());
}

TEST(ListView, WindowsColoursTurnIntoQColors)
{
    EXPECT_EQ(windows_color::toQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(windows_color::fromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    EXPECT_EQ(windows_color::toQColor(0x80000005), QApplication::palette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(windows_color::toQColor(0x80000008), QApplication::palette().color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(windows_color::fromText(QStringLiteral("-2147483643")), 0x80000005u);
    EXPECT_EQ(windows_color::fromText(QStringLiteral("255")), 255u);
    EXPECT_EQ(windows_color::fromText(QStringLiteral("kırmızı"), 7), 7u);
}

TEST(ListView, ClicksRaiseTheirEventsWithOneBasedNumbers)
{
    ShownList shown({{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}}, true);
    QSignalSpy items(&shown.list, &ListView::itemClick);
    QSignalSpy checks(&shown.list, &ListView::itemCheck);
    QSignalSpy columns(&shown.list, &ListView::columnClick);
    QSignalSpy doubles(&shown.list, &ListView::dblClick);
    QSignalSpy downs(&shown.list, &ListView::mouseDown);

    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, shown.cellRect(2, 1).center());
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.at(0).at(0).toInt(), 2);
    EXPECT_EQ(shown.list.selectedRow(), 2);
    EXPECT_TRUE(shown.list.isSelected(2));

    QTest::mouseClick(shown.list.viewport(), Qt::RightButton, {}, shown.cellRect(1, 1).center());
    ASSERT_GE(downs.count(), 2);
    EXPECT_EQ(downs.last().at(0).toInt(), 2);
    EXPECT_EQ(shown.list.selectedRow(), 1);  // the press selected the row before the handler ran

    QTest::mouseDClick(shown.list.viewport(), Qt::LeftButton, {}, shown.cellRect(1, 2).center());
    EXPECT_EQ(doubles.count(), 1);

    // The tick box sits at the left of the first column.
    const QRect first = shown.cellRect(2, 0);
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 10, first.center().y()));
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(shown.list.isChecked(2));
    EXPECT_FALSE(shown.list.isChecked(1));
    EXPECT_EQ(items.count(), 1);  // a tick is not a click on the row

    auto* header = shown.list.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    ASSERT_EQ(columns.count(), 1);
    EXPECT_EQ(columns.at(0).at(0).toInt(), 2);
    EXPECT_EQ(texts(shown.list), (QStringList{"a", "b"}));  // a header click alone sorts nothing
}

TEST(ListView, TickingIsACheckAndNeverAClick)
{
    ShownList shown({{"a", "1"}, {"b", "2"}, {"c", "3"}}, true);
    QSignalSpy items(&shown.list, &ListView::itemClick);
    QSignalSpy checks(&shown.list, &ListView::itemCheck);
    const auto tickBox = [&](int row) {
        const QRect first = shown.cellRect(row, 0);
        return QPoint(first.left() + 10, first.center().y());
    };
    for (int row : {1, 3, 1}) {
        QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, tickBox(row));
        EXPECT_EQ(checks.last().at(0).toInt(), row);
    }
    EXPECT_EQ(checks.count(), 3);
    EXPECT_FALSE(shown.list.isChecked(1));
    EXPECT_TRUE(shown.list.isChecked(3));
    EXPECT_EQ(items.count(), 0);

    // Beside the box the same row is clicked, not ticked.
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, shown.cellRect(3, 0).center() + QPoint(20, 0));
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.at(0).at(0).toInt(), 3);
    EXPECT_EQ(checks.count(), 3);
}

TEST(ListView, KeysThatMoveTheSelectionClickTheRowTheyReach)
{
    ShownList shown({{"armut", "1"}, {"ceviz", "2"}, {"çam", "3"}, {"elma", "4"}}, true);
    shown.list.setFocus();
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, shown.cellRect(1, 0).center() + QPoint(20, 0));
    QSignalSpy items(&shown.list, &ListView::itemClick);
    QSignalSpy checks(&shown.list, &ListView::itemCheck);
    struct Case {
        int key;
        int clicked;  // 0: no click
    };
    // A letter finds the next row whose text (the clicked column) begins with it.
    const Case cases[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2},   {Qt::Key_End, 4},
                          {Qt::Key_Down, 0}, {Qt::Key_Home, 1}, {Qt::Key_Up, 0},    {'e', 4},
                          {Qt::Key_Space, 0}};
    for (const Case& c : cases) {
        items.clear();
        if (c.key < 0x80)
            QTest::keyClick(&shown.list, char(c.key));
        else
            QTest::keyClick(&shown.list, Qt::Key(c.key));
        if (c.clicked == 0) {
            EXPECT_EQ(items.count(), 0) << c.key;
        } else {
            ASSERT_EQ(items.count(), 1) << c.key;
            EXPECT_EQ(items.at(0).at(0).toInt(), c.clicked) << c.key;
            EXPECT_EQ(shown.list.selectedRow(), c.clicked) << c.key;
        }
    }
    // Space ticked the selected row: a check, not a click.
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks.at(0).at(0).toInt(), 4);
    // Selecting from the program is no click.
    items.clear();
    shown.list.setSelected(2, true);
    EXPECT_EQ(items.count(), 0);
}

TEST(ListView, SpaceTicksTheRowOfTheCurrentCellInEveryColumn)
{
    ShownList shown({{"a", "1"}, {"b", "2"}, {"c", "3"}}, true);
    shown.list.setFocus();
    QSignalSpy checks(&shown.list, &ListView::itemCheck);
    // A click on the amount of the second row, then the keys.
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, shown.cellRect(2, 1).center());
    struct Step {
        Qt::Key key;
        int ticked;  // the row that Space ticked or unticked; 0 for a key that moves
        bool checked;
    };
    const Step steps[] = {
        {Qt::Key_Space, 2, true},  {Qt::Key_Right, 0, true}, {Qt::Key_Space, 2, false}, {Qt::Key_Down, 0, false},
        {Qt::Key_Space, 3, true},  {Qt::Key_Left, 0, true},  {Qt::Key_Left, 0, true},   {Qt::Key_Space, 3, false},
    };
    for (const Step& step : steps) {
        checks.clear();
        QTest::keyClick(&shown.list, step.key);
        if (step.ticked == 0) {
            EXPECT_EQ(checks.count(), 0) << step.key;
            continue;
        }
        ASSERT_EQ(checks.count(), 1) << step.key;
        EXPECT_EQ(checks.at(0).at(0).toInt(), step.ticked);
        EXPECT_EQ(shown.list.isChecked(step.ticked), step.checked);
    }
    EXPECT_FALSE(shown.list.isChecked(1));
    EXPECT_EQ(shown.list.selectedRow(), 3);
}

TEST(ListView, SortedSortsAtOnceByKeyAndOrderAndSelectionFollowsItsRow)
{
    ShownList shown({{QStringLiteral("Çam"), QStringLiteral("3")},
                     {QStringLiteral("armut"), QStringLiteral("1")},
                     {QStringLiteral("Ceviz"), QStringLiteral("2")}});
    shown.list.setSelected(2, true);
    shown.list.setSortKey(0);
    shown.list.setSortOrder(0);
    shown.list.setSorted(true);
    EXPECT_EQ(texts(shown.list), (QStringList{"armut", "Ceviz", "Çam"}));
    EXPECT_EQ(shown.list.tag(1), "idarmut");
    EXPECT_EQ(shown.list.subItem(3, 1), "3");
    EXPECT_EQ(shown.list.selectedRow(), 1);

    shown.list.setSortKey(1);
    shown.list.setSortOrder(1);
    shown.list.setSorted(true);
    EXPECT_EQ(texts(shown.list), (QStringList{"Çam", "Ceviz", "armut"}));
}

TEST(ListView, ALentCompareDecidesAndKeepsEqualRowsInOrder)
{
    ShownList shown({{"b", "1"}, {"a", "2"}, {"c", "1"}, {"d", "0"}});
    QList<int> byNumber;
    for (int row = 1; row <= 4; ++row)
        byNumber << shown.list.subItem(row, 1).toInt();
    shown.list.setSortCompare([&](int a, int b) { return byNumber[a] - byNumber[b]; });
    shown.list.setSorted(true);
    shown.list.setSortCompare({});
    EXPECT_EQ(texts(shown.list), (QStringList{"d", "b", "c", "a"}));
}

TEST(ListView, ARelistedListTakesItsRowsIntoTheMemoryItsLastRowsTook)
{
    const auto fill = [](RowTable& table) {
        for (int i = 0; i < 20000; ++i)
            table.append(QStringList{QStringLiteral("%1.01.2024").arg(i % 28 + 1, 2, 10, QChar(u'0')),
                                     QStringLiteral("MÜŞTERİ %1").arg(i)},
                         QString::number(i), 0x0000FF);
    };
    ListView list;
    RowTable first;
    fill(first);
    list.appendRows(std::move(first));
    const char* firstCell = list.rows().table().utf8(0, 0).data();
    const char* lastCell = list.rows().table().utf8(19999, 1).data();

    RowTable again = list.takeRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(again.isEmpty());
    again.clear();  // emptied twice: still kept
    fill(again);
    list.appendRows(std::move(again));
    ASSERT_EQ(list.rowCount(), 20000);
    EXPECT_EQ(list.rows().table().utf8(0, 0).data(), firstCell);
    EXPECT_EQ(list.rows().table().utf8(19999, 1).data(), lastCell);
    EXPECT_EQ(list.cellText(20000, 1), "MÜŞTERİ 19999");
    EXPECT_EQ(list.tag(20000), "19999");
}

// Most cells of a long list are passed over when fitting (repeated texts,
// numbers no wider than the widest kept, short texts): never the widest one,
// however it hides.
TEST(ListView, FittingFindsTheWidestCellHiddenAmongRepeatedTextsAndNumbers)
{
    struct Column {
        const char* what;
        QString usual;   // every other row
        QString hidden;  // once, late
    };
    const Column columns[] = {
        {"dates, one of them letters", QStringLiteral("01.01.2020"), QStringLiteral("WW.WW.WWWW")},
        {"numbers, one of them marks", QStringLiteral("1234567"), QStringLiteral("%%%%%%%")},
        {"a repeated name, one longer", QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("ZİRAAT BANKASI MERKEZ ŞUBESİ")},
        {"short texts, one of wide letters", QStringLiteral("AKBANK"), QStringLiteral("MWMWMW")},
    };
    ListView list;
    RowTable rows;
    for (const Column& column : columns)
        list.addColumn(QString::fromUtf8(column.what).left(1));
    for (int i = 0; i < 9000; ++i) {
        QStringList cells;
        for (const Column& column : columns)
            cells << (i == 8765 ? column.hidden : i % 2 ? column.usual : QString::number(i % 10));
        rows.append(cells, QString::number(i));
    }
    list.appendRows(std::move(rows));
    list.fitColumns(QStringList(qsizetype(std::size(columns)), QString()));
    const QFontMetrics metrics(list.font());
    for (int i = 0; i < int(std::size(columns)); ++i) {
        SCOPED_TRACE(columns[i].what);
        const int widest = std::max(metrics.horizontalAdvance(columns[i].hidden),
                                    metrics.horizontalAdvance(columns[i].usual));
        EXPECT_GE(list.columnWidth(i), widest);
        EXPECT_LT(list.columnWidth(i), widest + 40);
    }
}

TEST(ListView, FittingFindsTheWidestCellAmongManyLongerNarrowOnes)
{
    // More rows than are measured exactly: the widest must still be among the
    // candidates, Turkish letters included.
    ListView list;
    list.addColumn(QStringLiteral("AD"));
    list.addColumn(QStringLiteral("X"));
    const QString narrow(30, u'ı');  // longer than the widest, narrower
    const QString wide = QStringLiteral("ŞĞÜŞĞÜŞĞÜŞĞÜ");
    for (int i = 0; i < 500; ++i)
        list.addRow(QStringList{i == 321 ? wide : narrow + QString::number(i % 7), QStringLiteral("%1").arg(i)}, {});
    list.fitColumns(QStringList{QStringLiteral("AD  "), QStringLiteral("X  ")});
    const QFontMetrics metrics(list.font());
    const int widest = std::max(metrics.horizontalAdvance(wide), metrics.horizontalAdvance(narrow + "0"));
    EXPECT_GE(list.columnWidth(0), widest);
    EXPECT_LT(list.columnWidth(0), widest + 30);
    EXPECT_GE(list.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("X  ")));
    EXPECT_LT(list.columnWidth(1), std::max(metrics.horizontalAdvance(QStringLiteral("X  ")),
                                            metrics.horizontalAdvance(QStringLiteral("499"))) + 30);
}
