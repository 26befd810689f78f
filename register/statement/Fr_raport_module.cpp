#include "statement/Fr_raport_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <memory>
#include <sqlite3.h>

#include "Report.h"
#include "access/Connection.h"
#include "access/DataError.h"
#include "access/Recordset.h"
#include "access/SqliteError.h"
#include "files/ConnectionStrings.h"
#include "files/ProgramFolder.h"

namespace Fr_raport_module {

namespace {

const QString kFieldSeparator = QStringLiteral("#/");

// The row insert of a run, prepared once and run for every row: preparing it
// anew for each of many thousand rows was a third of the button's work.
class PreparedInsert {
public:
    PreparedInsert() = default;
    PreparedInsert(const PreparedInsert&) = delete;
    PreparedInsert& operator=(const PreparedInsert&) = delete;
    ~PreparedInsert() { reset(); }

    void run(Connection& connection, const QString& table, const QStringList& fields, const QStringList& values)
    {
        if (!prepared_ || table != table_ || fields != fields_ || connection.handle() != database_)
            prepare(connection, table, fields);
        sqlite3_reset(prepared_);
        sqlite3_clear_bindings(prepared_);
        // Every value is text, bound as the list holds it: no copy, no conversion.
        for (int i = 0; i < int(values.size()); ++i)
            sqlite3_bind_text16(prepared_, i + 1, values[i].utf16(), int(values[i].size() * sizeof(char16_t)),
                                SQLITE_STATIC);
        const int rc = sqlite3_step(prepared_);
        sqlite3_reset(prepared_);
        if (rc != SQLITE_DONE)
            sqlite_error::raise(connection.handle(), rc, statement_, connection.fileName());
    }

    void reset()
    {
        sqlite3_finalize(prepared_);
        prepared_ = nullptr;
        database_ = nullptr;
        table_.clear();
        fields_.clear();
        statement_.clear();
    }

private:
    void prepare(Connection& connection, const QString& table, const QStringList& fields)
    {
        reset();
        const QStringList marks(fields.size(), QStringLiteral("?"));
        statement_ = QStringLiteral("insert into ") + table.toUpper() + u'(' + fields.join(u',') +
                     QStringLiteral(") values (") + marks.join(u',') + u')';
        const int rc = sqlite3_prepare_v3(connection.handle(), statement_.toUtf8().constData(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &prepared_, nullptr);
        if (rc != SQLITE_OK)
            sqlite_error::raise(connection.handle(), rc, statement_, connection.fileName());
        table_ = table;
        fields_ = fields;
        database_ = connection.handle();
    }

    sqlite3_stmt* prepared_ = nullptr;
    sqlite3* database_ = nullptr;
    QString table_;
    QStringList fields_;
    QString statement_;
};

// The state of one statement run.
struct Run {
    std::unique_ptr<Connection> connection;
    PreparedInsert insert;
    std::unique_ptr<QStringList> tables;
    // Tables this run has re-created: rows go into no other, so that a table
    // that could not be dropped never mixes two statements.
    QSet<QString> created;
    QStringList pendingFields;
    QStringList pendingValues;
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

// The runner is started minimized and given the focus, as it always has been.
bool startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RAPORLA_PENCERE"), QStringLiteral("minimized"));
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

void closeConnection()
{
    Run& state = run();
    state.insert.reset();
    if (state.connection && state.connection->State() == Connection::adStateOpen) {
        try {
            state.connection->CommitTrans();
        } catch (const DataError&) {
            // Rows that did not reach the file must not be printed as if they had.
            abandonRun();
            throw;
        }
        state.connection->Close();
    }
    state.connection.reset();
}

}  // namespace

void RaporTablosuOlustur(const QString& tablo, const QString& alanlar)
{
    Run& state = run();
    if (!state.connection)
        state.connection = std::make_unique<Connection>();
    state.tables = std::make_unique<QStringList>();
    state.created.remove(tablo.toUpper());
    state.connection->Open(connection_strings::statement());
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

void RaporAlaniEkle(const QString& alan, const QString& deger, bool yeniKayit)
{
    Run& state = run();
    if (yeniKayit) {
        state.pendingFields.clear();
        state.pendingValues.clear();
    }
    state.pendingFields.append(alan);
    state.pendingValues.append(deger);
}

void RaporKaydiEkle(const QString& tablo)
{
    Run& state = run();
    if (!state.created.contains(tablo.toUpper()))
        throw DataError(QStringLiteral("DÖKÜM TABLOSU OLUŞTURULAMADI: ") + tablo);
    state.insert.run(openConnection(), tablo, state.pendingFields, state.pendingValues);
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
                          QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + statementDatabase() +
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
    const bool started = launcher() ? launcher()(runner, {path}) : startDetached(runner, {path});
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
