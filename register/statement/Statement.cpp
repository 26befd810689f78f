#include "register/statement/Statement.h"

#include <QDebug>
#include <array>
#include <exception>

#include "foundation/core/access/DataError.h"
#include "foundation/core/files/ProgramFolder.h"
#include "foundation/core/formats/Conversions.h"
#include "foundation/core/rows/RowTable.h"
#include "foundation/listview/ListModel.h"
#include "foundation/listview/ListView.h"
#include "foundation/ui/MessageBox.h"
#include "register/statement/Fr_raport_module.h"
#include "report/ReportError.h"

namespace statement {

namespace {

const QString kTable = QStringLiteral("tablo_glr");
const QString kFields = QStringLiteral("S1#/S2#/S3#/S4#/S5#/S6#/S7#/S8#/S9#/S10#/S11#/S12#/");
constexpr int kCellsPerRow = 10;

// Memo views that show a column of the statement table.
const std::array<std::pair<const char*, const char*>, kCellsPerRow> kColumnMemos{{{"Memo1", "s1"},
                                                                                  {"Memo2", "s2"},
                                                                                  {"Memo3", "s3"},
                                                                                  {"Memo22", "s4"},
                                                                                  {"Memo23", "s5"},
                                                                                  {"Memo24", "s6"},
                                                                                  {"Memo26", "s7"},
                                                                                  {"Memo32", "s8"},
                                                                                  {"Memo33", "s9"},
                                                                                  {"Memo34", "s10"}}};

const std::array<QString, kCellsPerRow> kFieldNames{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                                     QStringLiteral("S4"), QStringLiteral("S5"), QStringLiteral("S6"),
                                                     QStringLiteral("S7"), QStringLiteral("S8"), QStringLiteral("S9"),
                                                     QStringLiteral("S10")};

DataError rowsNotWritten(const DataError& cause)
{
    return DataError(kRowsNotWritten + u'\n' + cause.text(), cause.statement());
}

// A failing step is skipped and the statement goes on with the next one.
template <class Step>
void skippingFailure(Step&& step)
{
    try {
        step();
    } catch (const DataError& error) {
        qWarning().noquote() << "statement step skipped:" << error.text() << error.statement();
    } catch (const ReportError& error) {
        qWarning().noquote() << "statement step skipped:" << error.text();
    } catch (const std::exception& error) {
        qWarning() << "statement step skipped:" << error.what();
    }
}

bool countsSomething(const QString& count)
{
    bool ok = false;
    const double value = count.trimmed().toDouble(&ok);
    return ok && value != 0;
}

// The rows go in whole or not at all: a statement must never print counts and
// totals over a table that lacks its rows or holds another statement's.
void fillTable(const MainWindowState& state)
{
    try {
        Fr_raport_module::RaporTablosuOlustur(kTable, kFields);
        const RowSnapshot& ticked = state.tickedRows;
        for (int row = 0; row < ticked.size(); ++row) {
            for (int cell = 0; cell < kCellsPerRow; ++cell)
                Fr_raport_module::RaporAlaniEkle(kFieldNames[cell], ticked.utf8(row, cell), cell == 0);
            Fr_raport_module::RaporKaydiEkle(kTable);
        }
    } catch (const DataError& error) {
        Fr_raport_module::abandonRun();
        throw rowsNotWritten(error);
    }
}

void fillReport(const MainWindowState& state)
{
    skippingFailure([] { Fr_raport_module::RaporYukle(program_folder::file(QStringLiteral("\\cekdokum.fr3"))); });
    skippingFailure([] { Fr_raport_module::BandaBagla(QStringLiteral("MasterData1"), kTable); });
    for (const auto& [memo, field] : kColumnMemos)
        skippingFailure([&] { Fr_raport_module::MemoyaAlanBagla(QLatin1String(memo), kTable, QLatin1String(field)); });
    const std::array<std::pair<const char*, QString>, 8> texts{{{"Memo7", state.direction},
                                                               {"Memo38", state.bank},
                                                               {"Memo39", state.listedTotal},
                                                               {"Memo40", state.listedCount},
                                                               {"Memo8", state.tickedTotal},
                                                               {"Memo18", state.tickedCount},
                                                               {"Memo20", conversions::dateText(state.firstDate)},
                                                               {"Memo58", conversions::dateText(state.lastDate)}}};
    for (const auto& [memo, text] : texts)
        skippingFailure([&] { Fr_raport_module::MemoyaYaz(QLatin1String(memo), text); });
}

}  // namespace

void addTickedRows(MainWindowState& state, const ListView& list)
{
    state.tickedRows = list.rows().table().checkedRows();
}

bool printStatement(const MainWindowState& state)
{
    if (!countsSomething(state.tickedCount)) {
        message_box::show(kNothingTicked, message_box::Icon::Critical, message_box::Buttons::Ok,
                          QStringLiteral("UYARI"));
        return false;
    }
    fillTable(state);
    fillReport(state);
    try {
        Fr_raport_module::RaporuCalistir();
    } catch (const DataError& error) {
        // The rows could not be committed: nothing was saved or started.
        throw rowsNotWritten(error);
    } catch (const ReportError& error) {
        qWarning().noquote() << "statement step skipped:" << error.text();
    }
    return true;
}

}  // namespace statement
