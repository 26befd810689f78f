// What a person waits for when a changed cheque is saved, on a copy of the
// register of ChequeRegister.h with 100 000 received cheques (and 10 000
// issued): the save the cheque window's KAYDET makes, through the data layer,
// from a connection opened for it to the row written and the file synced.
// - ChequeSave: the window's save, which writes the row only while it still
//   holds every field the window read (and then holds what it wrote, so each
//   save finds the row as the last one left it);
// - ChequeSaveUnchecked: the same twelve fields written by the cheque's id
//   alone, as a save that looks at nothing else: the yardstick of the check;
// - ChequeOpenAndSave: the window's read of the cheque as it opens, then the
//   save;
// - NewChequeSave: a new cheque's save, recorded under a person stored in the
//   register, from the connection opened for it to the new row synced.
// The cheque changed is one in the middle of the register; its number changes
// at every save.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchmarks/ChequeRegister.h"
#include "definitions/core/Rows.h"
#include "foundation/core/datalayer/database.h"
#include "foundation/core/files/ProgramFolder.h"
#include "register/core/ChequeRecord.h"

namespace {

constexpr int kReceived = 100000;

// A copy of the register, so that the saves leave the kept one as it was; the
// id of the cheque in its middle.
QString prepareFolder()
{
    static QTemporaryDir copy;
    static const QString middle = [] {
        const QDir kept(cheque_register::folder(kReceived));
        for (const QString& name : kept.entryList(QDir::Files))
            QFile::copy(kept.filePath(name), QDir(copy.path()).filePath(name));
        program_folder::setPath(copy.path());
        return QString::number((kReceived + kReceived / 10) / 2);
    }();
    return middle;
}

// The cheque as its window would hand it to the save: the stored fields, a new number.
cheque_record::Cheque changed(const cheque_record::Cheque& cheque, int round)
{
    cheque_record::Cheque typed = cheque;
    typed.no = QString::number(5000000 + round % 2);
    return typed;
}

void ChequeSave(benchmark::State& state)
{
    const QString id = prepareFolder();
    cheque_record::Opened opened = cheque_record::open(id);
    int round = 0;
    for (auto _ : state)
        cheque_record::update(id, changed(opened.record, ++round), opened.asRead);
}
BENCHMARK(ChequeSave)->Unit(benchmark::kMillisecond);

void ChequeSaveUnchecked(benchmark::State& state)
{
    const QString id = prepareFolder();
    const cheque_record::Cheque cheque = cheque_record::open(id).record;
    int round = 0;
    for (auto _ : state) {
        const cheque_record::Cheque typed = cheque_record::stored(changed(cheque, ++round));
        definition_rows::putFields({{"cek_yon", typed.yon},
                                    {"cek_vade", typed.vade},
                                    {"cek_tutar", typed.tutar},
                                    {"cek_no", typed.no},
                                    {"cek_durum", typed.durum},
                                    {"cek_sahibi", typed.sahibi},
                                    {"cek_banka", typed.banka},
                                    {"cek_sube", typed.sube},
                                    {"cek_hesapno", typed.hesapno},
                                    {"cek_aciklama", typed.aciklama},
                                    {"cek_user_ad", typed.userAd},
                                    {"cek_user_id", typed.userId}});
        database::VT_KAYIT_GUNCELLE(program_folder::file("\\cekler.mdb"), "CEKLERIM", "cek_id", id);
    }
}
BENCHMARK(ChequeSaveUnchecked)->Unit(benchmark::kMillisecond);

void ChequeOpenAndSave(benchmark::State& state)
{
    const QString id = prepareFolder();
    int round = 0;
    for (auto _ : state) {
        cheque_record::Opened opened = cheque_record::open(id);
        cheque_record::update(id, changed(opened.record, ++round), opened.asRead);
    }
}
BENCHMARK(ChequeOpenAndSave)->Unit(benchmark::kMillisecond);

void NewChequeSave(benchmark::State& state)
{
    // A cheque of the register gives the new ones their fields and their person.
    const cheque_record::Cheque cheque = cheque_record::open(prepareFolder()).record;
    int round = 0;
    for (auto _ : state)
        cheque_record::insert(changed(cheque, ++round));
}
BENCHMARK(NewChequeSave)->Unit(benchmark::kMillisecond);

}  // namespace
