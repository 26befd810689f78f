#include "register/statement/Fr_raport_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <deque>
#include <memory>
#include <sqlite3.h>
#include <vector>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/ConnectionString.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/Recordset.h"
#include "foundation/core/access/SqliteError.h"
#include "foundation/core/files/ConnectionStrings.h"
#include "foundation/core/files/ProgramFolder.h"
#include "report/Report.h"

namespace Fr_raport_module {

namespace {

const QString kFieldSeparator = QStringLiteral("#/");

// The row being built. A run names the same fields for every row: the names
// stay from one row to the next and only a change of them is noted, so that a
// row costs no list of its own.
struct PendingRow {
    QStringList fields;
    std::vector<QByteArrayView> values;  // UTF-8, one per field
    std::deque<QByteArray> encoded;      // values given as text, encoded for this row
    qsizetype count = 0;                 // fields given for this row so far
    bool fieldsChanged = true;

    void start()
    {
        count = 0;
        encoded.clear();
    }

    void add(const QString& field, QByteArrayView value)
    {
        if (count < fields.size() && fields[count] == field) {
            values[size_t(count)] = value;
        } else {
            truncate(count);
            fields.append(field);
            values.push_back(value);
        }
        ++count;
    }

    // Ends the row: fields that only an earlier, longer row had are let go.
    void finish() { truncate(count); }

private:
    void truncate(qsizetype size)
    {
        if (fields.size() == size)
            return;
        fields.resize(size);
        values.resize(size_t(size));
        fieldsChanged = true;
    }
};

// The row insert of a run, prepared once. Rows are held and written a batch at
// a time by one statement that adds them all: run once per row, the insert
// spent about as long starting and finishing as adding its row.
class BatchedInsert {
public:
    BatchedInsert() = default;
    BatchedInsert(const BatchedInsert&) = delete;
    BatchedInsert& operator=(const BatchedInsert&) = delete;
    ~BatchedInsert() { reset(); }

    bool isFor(const QString& table) const { return single_ && table == table_; }

    // Holds a copy of the row; writes the rows held once they fill a batch.
    void add(Connection& connection, const QString& table, PendingRow& row)
    {
        row.finish();
        if (!single_ || row.fieldsChanged || table != table_ || connection.handle() != database_) {
            flush();
            prepare(connection, table, row.fields);
        }
        row.fieldsChanged = false;
        for (const QByteArrayView value : row.values) {
            bytes_.insert(bytes_.end(), value.begin(), value.end());
            ends_.push_back(bytes_.size());
        }
        if (++rows_ == batchRows_)
            flush();
    }

    // Writes the rows held.
    void flush()
    {
        if (rows_ == 0)
            return;
        try {
            if (rows_ == batchRows_ && batch_) {
                write(batch_, 0, rows_);
            } else {
                for (int row = 0; row < rows_; ++row)
                    write(single_, row, 1);
            }
        } catch (const DataError&) {
            discardHeld();
            throw;
        }
        discardHeld();
    }

    // Lets go of the statements and of any rows held, unwritten.
    void reset()
    {
        discardHeld();
        sqlite3_finalize(single_);
        sqlite3_finalize(batch_);
        single_ = batch_ = nullptr;
        connection_ = nullptr;
        database_ = nullptr;
        table_.clear();
        statement_.clear();
    }

private:
    // Rows per batch: a good part of the gain comes by a few dozen rows, and a
    // batch of them stays within the parameters any SQLite build allows (999).
    static constexpr int kBatchRows = 50;
    static constexpr int kSafeParameters = 999;

    void prepare(Connection& connection, const QString& table, const QStringList& fields)
    {
        reset();
        const int fieldCount = int(fields.size());
        const QString rowMarks = u'(' + QStringList(fieldCount, QStringLiteral("?")).join(u',') + u')';
        const QString insert = QStringLiteral("insert into ") + table.toUpper() + u'(' + fields.join(u',') +
                               QStringLiteral(") values ");
        statement_ = insert + rowMarks;
        single_ = compile(connection, statement_);
        batchRows_ = fieldCount > 0 ? qBound(1, kSafeParameters / fieldCount, kBatchRows) : 1;
        if (batchRows_ > 1)
            batch_ = compile(connection, insert + QStringList(batchRows_, rowMarks).join(u','));
        fieldCount_ = fieldCount;
        table_ = table;
        connection_ = &connection;
        database_ = connection.handle();
    }

    sqlite3_stmt* compile(Connection& connection, const QString& text)
    {
        sqlite3_stmt* compiled = nullptr;
        const int rc = sqlite3_prepare_v3(connection.handle(), text.toUtf8().constData(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &compiled, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(compiled);
            const QString failed = statement_;
            reset();
            sqlite_error::raise(connection.handle(), rc, failed, connection.fileName());
        }
        return compiled;
    }

    // Writes `count` held rows from `first` with `statement`. Every parameter is
    // bound each time, so none needs clearing; the bytes are bound where they
    // lie, in the UTF-8 the file keeps.
    void write(sqlite3_stmt* statement, int first, int count)
    {
        static const char empty[] = "";
        const size_t firstValue = size_t(first) * size_t(fieldCount_);
        for (size_t i = 0; i < size_t(count) * size_t(fieldCount_); ++i) {
            const size_t value = firstValue + i;
            const size_t start = value == 0 ? 0 : ends_[value - 1];
            const size_t length = ends_[value] - start;
            sqlite3_bind_text(statement, int(i + 1), length ? bytes_.data() + start : empty, int(length),
                              SQLITE_STATIC);
        }
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE)
            sqlite_error::raise(connection_->handle(), rc, statement_, connection_->fileName());
    }

    void discardHeld()
    {
        bytes_.clear();
        ends_.clear();
        rows_ = 0;
    }

    sqlite3_stmt* single_ = nullptr;  // one row
    sqlite3_stmt* batch_ = nullptr;   // batchRows_ rows, when more than one
    int batchRows_ = 1;
    int fieldCount_ = 0;
    Connection* connection_ = nullptr;
    sqlite3* database_ = nullptr;
    QString table_;
    QString statement_;  // the one-row insert, named in errors
    // The rows held: every value's bytes end to end, and where each ends.
    std::vector<char> bytes_;
    std::vector<size_t> ends_;
    int rows_ = 0;
};

// The state of one statement run.
struct Run {
    std::unique_ptr<Connection> connection;
    BatchedInsert insert;
    std::unique_ptr<QStringList> tables;
    // Tables this run has re-created: rows go into no other, so that a table
    // that could not be dropped never mixes two statements. The prepared
    // insert is let go whenever a table leaves this set.
    QSet<QString> created;
    PendingRow pending;
    std::unique_ptr<Report> report;
};

Run& run()
{
    static Run state;
    return state;
}

Launcher& launcher()
{
    static Launcher current;
    return current;
}

QString& savedPathOverride()
{
    static QString path;
    return path;
}

Connection& openConnection()
{
    Connection* connection = run().connection.get();
    if (!connection || connection->State() != Connection::adStateOpen)
        throw DataError(QStringLiteral("DÖKÜM VERİTABANI AÇIK DEĞİL."));
    return *connection;
}

Report& report()
{
    if (!run().report)
        throw ReportError(QStringLiteral("DÖKÜM RAPORU YÜKLENMEDİ."));
    return *run().report;
}

ReportObject& objectOfClass(const QString& name, const QString& className)
{
    ReportObject* object = report().findObject(name);
    if (!object || !object->is(className))
        throw ReportError(QStringLiteral("RAPOR ŞABLONUNDA BU NESNE YOK: ") + name);
    return *object;
}

// Upper-cases the list, makes it end in exactly one separator and splits it.
QStringList fieldsOf(const QString& fieldList)
{
    QString fields = fieldList.toUpper() + kFieldSeparator;
    while (fields.contains(kFieldSeparator + kFieldSeparator))
        fields.replace(kFieldSeparator + kFieldSeparator, kFieldSeparator);
    QStringList pieces = fields.split(kFieldSeparator);
    pieces.removeLast();
    return pieces;
}

QString statementDatabase()
{
    return program_folder::file(QStringLiteral("\\FRData.mdb"));
}

// What the statement connection is set to, once opened.
void tuneForStatements(Connection& connection)
{
    // The file only ever holds the last statement. Overwriting every page of
    // the table it replaces with zeros (Debian's SQLite does by default) cost
    // as long as writing the new rows.
    connection.Execute(QStringLiteral("pragma secure_delete = off"));
}

void closeConnection()
{
    Run& state = run();
    if (state.connection && state.connection->State() == Connection::adStateOpen) {
        try {
            state.insert.flush();
            state.insert.reset();
            state.connection->CommitTrans();
        } catch (const DataError&) {
            // Rows that did not reach the file must not be printed as if they had.
            abandonRun();
            throw;
        }
        state.connection->Close();
    }
    state.insert.reset();
    state.connection.reset();
}

}  // namespace

void RaporTablosuOlustur(const QString& tablo, const QString& alanlar)
{
    Run& state = run();
    if (!state.connection)
        state.connection = std::make_unique<Connection>();
    state.tables = std::make_unique<QStringList>();
    // Opening again closes the connection: what this run wrote so far is rolled back.
    state.insert.reset();
    state.created.remove(tablo.toUpper());
    state.connection->Open(connection_strings::statement());
    tuneForStatements(*state.connection);
    state.tables->append(tablo);

    QStringList columns;
    for (const QString& field : fieldsOf(alanlar))
        // Access's memo is text. SQLite would give a type of that name numeric
        // affinity and store an account number "0012" as the number 12.
        columns.append(field + QStringLiteral(" text"));

    // The old rows go and the new ones arrive in one transaction: one file
    // sync for the whole statement, and never a half-replaced table.
    state.connection->BeginTrans();
    TabloSil(tablo);
    state.connection->Execute(QStringLiteral("CREATE TABLE ") + tablo.toUpper() + QStringLiteral(" (") +
                              columns.join(u',') + u')');
    state.created.insert(tablo.toUpper());
}

void RaporAlaniEkle(const QString& alan, QByteArrayView deger, bool yeniKayit)
{
    PendingRow& row = run().pending;
    if (yeniKayit)
        row.start();
    row.add(alan, deger);
}

void RaporAlaniEkle(const QString& alan, const QString& deger, bool yeniKayit)
{
    PendingRow& row = run().pending;
    if (yeniKayit)
        row.start();
    row.encoded.push_back(deger.toUtf8());
    row.add(alan, row.encoded.back());
}

void RaporKaydiEkle(const QString& tablo)
{
    Run& state = run();
    // The insert is only ever prepared for a created table: the set is asked
    // when the table changes, not for every row.
    if (!state.insert.isFor(tablo) && !state.created.contains(tablo.toUpper()))
        throw DataError(QStringLiteral("DÖKÜM TABLOSU OLUŞTURULAMADI: ") + tablo);
    state.insert.add(openConnection(), tablo, state.pending);
}

bool TabloVarMi(const QString& tablo)
{
    Recordset tables;
    tables.Open(QStringLiteral("select name from sqlite_master where type = 'table' and upper(name) = ?"),
                openConnection(), {tablo.toUpper()});
    const bool found = !tables.Eof();
    tables.Close();
    return found;
}

void TabloSil(const QString& tablo)
{
    if (TabloVarMi(tablo))
        openConnection().Execute(QStringLiteral("drop table ") + tablo);
}

void RaporYukle(const QString& sablonYolu)
{
    Run& state = run();
    state.report = std::make_unique<Report>();
    Report& rapor = *state.report;
    rapor.loadFromFile(sablonYolu);
    if (!state.tables)
        return;

    ReportObject& data = objectOfClass(QStringLiteral("Data"), report_class::kDataPage);
    ReportObject* database = rapor.findObject(QStringLiteral("Baglanti"));
    if (!database)
        database = rapor.createObject(report_class::kDatabase, QStringLiteral("Baglanti"), data);
    else if (!database->is(report_class::kDatabase))
        throw ReportError(QStringLiteral("RAPOR ŞABLONUNDAKİ BAGLANTI BİR VERİTABANI NESNESİ DEĞİL."));
    database->setProperty(report_property::kLoginPrompt, QStringLiteral("False"));
    database->setProperty(report_property::kConnectionString,
                          QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                              connection_string::oleDbValue(statementDatabase()) +
                              QStringLiteral(";Persist Security Info=False"));
    database->setProperty(report_property::kConnected, QStringLiteral("True"));

    for (const QString& tablo : *state.tables) {
        if (ReportObject* existing = rapor.findObject(tablo)) {
            // The template's own query stays as it was designed.
            if (!existing->is(report_class::kQuery))
                throw ReportError(QStringLiteral("RAPOR ŞABLONUNDAKİ ") + tablo + QStringLiteral(" BİR SORGU DEĞİL."));
            continue;
        }
        ReportObject* query = rapor.createObject(report_class::kQuery, tablo, data);
        query->setProperty(report_property::kSql, QStringLiteral("Select * from ") + tablo.toUpper());
        query->setProperty(report_property::kDatabase, database->name());
        rapor.markDataSetUsed(true, *query);
    }
}

void BandaBagla(const QString& bant, const QString& tablo)
{
    const ReportObject& query = objectOfClass(tablo.toUpper(), report_class::kQuery);
    ReportObject& band = objectOfClass(bant, report_class::kMasterData);
    band.setProperty(report_property::kDataSet, query.name());
}

void MemoyaAlanBagla(const QString& memo, const QString& tablo, const QString& alan)
{
    objectOfClass(memo, report_class::kMemoView)
        .setProperty(report_property::kText, u'[' + tablo.toUpper() + QStringLiteral(".\"") + alan.toUpper() +
                                                 QStringLiteral("\"]"));
}

void MemoyaYaz(const QString& memo, const QString& metin)
{
    objectOfClass(memo, report_class::kMemoView).setProperty(report_property::kText, metin);
}

void RaporuCalistir()
{
    closeConnection();
    run().tables.reset();
    run().created.clear();

    const QString path = savedReportPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFile::exists(path) && !QFile::remove(path))
        throw ReportError(QStringLiteral("ESKİ RAPOR DOSYASI SİLİNEMEDİ: ") + path);
    const std::unique_ptr<Report> saved = std::move(run().report);
    if (!saved)
        throw ReportError(QStringLiteral("DÖKÜM RAPORU YÜKLENMEDİ."));
    saved->saveToFile(path);

    const QString runner = program_folder::file(QStringLiteral("\\raporla"));
    // The runner goes on by itself, not waited for; its one window, the
    // preview, comes up in front with the focus.
    const bool started = launcher() ? launcher()(runner, {path}) : QProcess::startDetached(runner, {path});
    if (!started)
        throw ReportError(QStringLiteral("RAPOR PROGRAMI BAŞLATILAMADI: ") + runner);
}

void abandonRun()
{
    Run& state = run();
    state.insert.reset();
    if (state.connection) {
        state.connection->RollbackTrans();
        state.connection->Close();
    }
    state.connection.reset();
    state.tables.reset();
    state.created.clear();
    state.report.reset();
}

QString savedReportPath()
{
    if (!savedPathOverride().isEmpty())
        return savedPathOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("temp_report.fr3"));
}

void setLauncher(Launcher launcher)
{
    Fr_raport_module::launcher() = std::move(launcher);
}

void setSavedReportPath(const QString& path)
{
    savedPathOverride() = path;
}

}  // namespace Fr_raport_module
