#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

// The statement's module: one run keeps a connection to FRData.mdb, the
// statement tables, the row being built and the report object from the
// creation of the table until the runner is started. Every procedure raises
// DataError or ReportError on failure; the caller decides what to skip.
namespace Fr_raport_module {

// Opens the statement connection, remembers the table, drops and re-creates
// it with one text (memo) column per field ("S1#/S2#/...#/") and opens the one
// transaction that all of the run's rows go into: the old table and the new
// rows are kept or given up together.
void RaporTablosuOlustur(const QString& tablo, const QString& alanlar);
// Adds a field and its value to the pending row; `yeniKayit` starts a new row.
void RaporAlaniEkle(const QString& alan, const QString& deger, bool yeniKayit);
// The same with the value as UTF-8, bound as it is without a copy: the bytes
// must stay unchanged until RaporKaydiEkle has inserted the row.
void RaporAlaniEkle(const QString& alan, QByteArrayView deger, bool yeniKayit);
// Inserts the pending row into the table. Rows are written a batch at a time:
// a row's failure may be raised by a later row's call or by RaporuCalistir.
void RaporKaydiEkle(const QString& tablo);
// Creates the report object, loads the template and attaches the database and
// one query per remembered table.
void RaporYukle(const QString& sablonYolu);
void BandaBagla(const QString& bant, const QString& tablo);
void MemoyaAlanBagla(const QString& memo, const QString& tablo, const QString& alan);
void MemoyaYaz(const QString& memo, const QString& metin);
// Writes the rows still held, drops the replaced tables, commits and closes the
// statement connection, saves the report and starts the runner.
void RaporuCalistir();
bool TabloVarMi(const QString& tablo);
void TabloSil(const QString& tablo);

// Ends a run that cannot go on: the rows written so far are rolled back, the
// table stays as the last statement left it, and no report is kept.
void abandonRun();

// Where the saved report goes: a fixed file of the user's own, never a folder
// every user can write.
QString savedReportPath();

// Starts the runner on the saved report without waiting; false when it could
// not be started. Tests lend their own.
using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
void setLauncher(Launcher launcher);
// Points the saved report elsewhere (tests); empty goes back to the user's own file.
void setSavedReportPath(const QString& path);

}  // namespace Fr_raport_module
