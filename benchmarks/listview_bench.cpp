// The cheque list as users load and sort it: 100 000 rows of ten coloured columns.
#include "foundation/listview/LVSirala.h"
#include "foundation/listview/ListView.h"
#include "foundation/listview/Module5.h"

#include <QApplication>
#include <QDate>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

struct Rows {
    std::vector<QStringList> cells;
    std::vector<quint32> colors;
};

const Rows& sampleRows()
{
    static const Rows rows = [] {
        Rows made;
        QRandomGenerator random(42);
        const QStringList banks{"AKBANK", "ZİRAAT BANKASI", "GARANTİ", "İŞ BANKASI", "YAPI KREDİ", "HALKBANK"};
        const QStringList states{"PORTFÖYDE", "TAHSİL EDİLDİ", "KARŞILIKSIZ", "CİRO EDİLDİ"};
        const quint32 colors[] = {0x000000, 0x0000FF, 0x008000, 0xFF0000};
        for (int i = 0; i < kRows; ++i) {
            const QDate due = QDate(2020, 1, 1).addDays(random.bounded(2000));
            const qint64 cents = random.bounded(1, 100000000);
            QString amount = QString::number(cents / 100);
            for (int at = int(amount.size()) - 3; at > 0; at -= 3)
                amount.insert(at, u'.');
            amount += QStringLiteral(",%1").arg(cents % 100, 2, 10, QChar(u'0'));
            const int state = random.bounded(4);
            made.cells.push_back({due.toString(QStringLiteral("dd.MM.yyyy")), amount,
                                  QString::number(random.bounded(1000000)), states[state],
                                  QStringLiteral("MÜŞTERİ %1 LTD").arg(random.bounded(100000)),
                                  banks[random.bounded(banks.size())], QStringLiteral("ŞUBE %1").arg(random.bounded(300)),
                                  QString::number(random.bounded(100000000)), QStringLiteral("AÇIKLAMA"),
                                  QStringLiteral("KULLANICI")});
            made.colors.push_back(colors[state]);
        }
        return made;
    }();
    return rows;
}

void fill(ListView& list)
{
    const Rows& rows = sampleRows();
    list.clear();
    list.reserveRows(kRows);
    for (int i = 0; i < kRows; ++i)
        list.addRow(rows.cells[size_t(i)], QString::number(i + 1), rows.colors[size_t(i)]);
}

std::unique_ptr<ListView> shownList()
{
    auto list = std::make_unique<ListView>();
    for (const char* header : {"VADE TARİHİ", "TUTAR", "ÇEK NO", "DURUM", "ÇEK SAHİBİ", "BANKA", "ŞUBE", "HESAP NO",
                               "AÇIKLAMA", "KAYDEDEN"})
        list->addColumn(QString::fromUtf8(header));
    list->resize(1200, 700);
    list->show();
    QApplication::processEvents();
    return list;
}

void BM_FillList(benchmark::State& state)
{
    sampleRows();
    auto list = shownList();
    for (auto _ : state) {
        fill(*list);
        QApplication::processEvents();  // the view takes the new rows in
    }
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

void BM_FitColumns(benchmark::State& state)
{
    auto list = shownList();
    fill(*list);
    for (auto _ : state)
        SUTUNLARI_SIGDIR(*list);
}
BENCHMARK(BM_FitColumns)->Unit(benchmark::kMillisecond);

// Each click flips the order, as on the real list, so every sort has work to do.
void sortBy(benchmark::State& state, int column, int kind)
{
    auto list = shownList();
    fill(*list);
    QApplication::processEvents();
    for (auto _ : state) {
        SutunaGoreSirala(*list, column, kind);
        QApplication::processEvents();
    }
}

void BM_SortByDate(benchmark::State& state)
{
    sortBy(state, 1, 2);
}
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond);

void BM_SortByAmount(benchmark::State& state)
{
    sortBy(state, 2, 1);
}
BENCHMARK(BM_SortByAmount)->Unit(benchmark::kMillisecond);

// The holders: tens of thousands of different names.
void BM_SortByNaturalText(benchmark::State& state)
{
    sortBy(state, 5, 0);
}
BENCHMARK(BM_SortByNaturalText)->Unit(benchmark::kMillisecond);

// The cheque numbers: nearly every cell a different number.
void BM_SortByNaturalTextAllDistinct(benchmark::State& state)
{
    sortBy(state, 3, 0);
}
BENCHMARK(BM_SortByNaturalTextAllDistinct)->Unit(benchmark::kMillisecond);

}  // namespace
