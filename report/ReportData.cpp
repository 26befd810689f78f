#include "ReportData.h"

#include <QRegularExpression>

#include "Report.h"
#include "access/Connection.h"
#include "access/DataError.h"
#include "access/Recordset.h"

namespace report_data {

int Table::fieldIndex(const QString& field) const
{
    return int(fields.indexOf(field.toUpper()));
}

std::optional<FieldReference> fieldReference(const QString& expression)
{
    static const QRegularExpression form(QStringLiteral(R"re(^\s*([^".\[\]]+?)\s*\.\s*"([^"]+)"\s*$)re"));
    const auto match = form.match(expression);
    if (!match.hasMatch())
        return std::nullopt;
    return FieldReference{match.captured(1).toUpper(), match.captured(2).trimmed().toUpper()};
}

namespace {

// Every [DATASET."FIELD"] of every memo, by data set.
QHash<QString, QStringList> referencedFields(const Report& report)
{
    static const QRegularExpression bracket(QStringLiteral(R"(\[([^\[\]]*)\])"));
    QHash<QString, QStringList> fields;
    report.root().forEachDescendant([&](const ReportObject& object) {
        if (!object.is(report_class::kMemoView))
            return;
        for (const auto& match : bracket.globalMatch(object.property(report_property::kText))) {
            if (const auto reference = fieldReference(match.captured(1))) {
                QStringList& list = fields[reference->dataSet];
                if (!list.contains(reference->field))
                    list.append(reference->field);
            }
        }
    });
    return fields;
}

const ReportObject& objectOfClass(const Report& report, const QString& name, const QString& className,
                                  const QString& missingText)
{
    const ReportObject* object = report.findObject(name);
    if (!object || !object->is(className))
        throw ReportError(missingText + name);
    return *object;
}

// A report only reads: its queries must be plain selects.
QString selectText(const ReportObject& query)
{
    const QString sql = query.property(report_property::kSql).trimmed();
    if (!sql.startsWith(QLatin1String("select "), Qt::CaseInsensitive) || sql.contains(u';'))
        throw ReportError(QStringLiteral("RAPOR SORGUSU GEÇERSİZ: ") + query.name());
    return sql;
}

Table read(const Report& report, const ReportObject& query, const QStringList& fields)
{
    const QString sql = selectText(query);
    const ReportObject& database =
        objectOfClass(report, query.property(report_property::kDatabase), report_class::kDatabase,
                      QStringLiteral("RAPOR ŞABLONUNDA VERİTABANI NESNESİ BULUNAMADI: "));
    Table table;
    table.fields = fields;
    try {
        Connection connection;
        connection.Open(database.property(report_property::kConnectionString));
        Recordset rows;
        rows.Open(sql, connection);
        while (!rows.Eof()) {
            QStringList values;
            values.reserve(fields.size());
            for (const QString& field : fields)
                values.append(rows.Text(field));
            table.rows.append(values);
            rows.MoveNext();
        }
        rows.Close();
        connection.Close();
    } catch (const DataError& error) {
        throw ReportError(QStringLiteral("RAPOR VERİSİ OKUNAMADI: ") + error.text());
    }
    return table;
}

}  // namespace

Tables load(const Report& report)
{
    const QHash<QString, QStringList> fields = referencedFields(report);
    Tables tables;
    report.root().forEachDescendant([&](const ReportObject& band) {
        if (!band.is(report_class::kMasterData))
            return;
        const QString dataSet = band.property(report_property::kDataSet).trimmed();
        if (dataSet.isEmpty() || tables.contains(dataSet.toUpper()))
            return;
        const ReportObject& query = objectOfClass(report, dataSet, report_class::kQuery,
                                                  QStringLiteral("RAPOR ŞABLONUNDA VERİ KÜMESİ BULUNAMADI: "));
        tables.insert(dataSet.toUpper(), read(report, query, fields.value(dataSet.toUpper())));
    });
    return tables;
}

}  // namespace report_data
