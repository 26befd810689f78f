#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// One named object of a report: a page, a band, a memo view, a database or a
// query. It has a class name, a name, properties kept in the order they were
// written (so a saved file reads like the template it came from), and children.
class ReportObject {
public:
    ReportObject(QString className, QString name);
    ReportObject(const ReportObject&) = delete;
    ReportObject& operator=(const ReportObject&) = delete;

    const QString& className() const { return className_; }
    const QString& name() const { return name_; }
    // Class names compare without regard to case.
    bool is(const QString& className) const;

    ReportObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<ReportObject>>& children() const { return children_; }
    ReportObject* addChild(std::unique_ptr<ReportObject> child);

    // Property names compare without regard to case; a missing one reads as `fallback`.
    QString property(const QString& key, const QString& fallback = {}) const;
    double number(const QString& key, double fallback = 0) const;
    bool flag(const QString& key, bool fallback = false) const;
    void setProperty(const QString& key, const QString& value);
    const QList<std::pair<QString, QString>>& properties() const { return properties_; }

    // This object or the first one below it, depth first, whose name matches
    // without regard to case; nullptr when none does.
    ReportObject* find(const QString& name);
    const ReportObject* find(const QString& name) const;

    // Every object below this one, depth first, in document order.
    template <class Visit>
    void forEachDescendant(Visit&& visit) const
    {
        for (const auto& child : children_) {
            visit(*child);
            child->forEachDescendant(visit);
        }
    }

private:
    QString className_;
    QString name_;
    ReportObject* parent_ = nullptr;
    QList<std::pair<QString, QString>> properties_;
    std::vector<std::unique_ptr<ReportObject>> children_;
};

// The class names and property names the report format knows.
namespace report_class {
inline const QString kReport = QStringLiteral("TfrxReport");
inline const QString kDataPage = QStringLiteral("TfrxDataPage");
inline const QString kReportPage = QStringLiteral("TfrxReportPage");
inline const QString kReportTitle = QStringLiteral("TfrxReportTitle");
inline const QString kPageHeader = QStringLiteral("TfrxPageHeader");
inline const QString kMasterData = QStringLiteral("TfrxMasterData");
inline const QString kReportSummary = QStringLiteral("TfrxReportSummary");
inline const QString kPageFooter = QStringLiteral("TfrxPageFooter");
inline const QString kMemoView = QStringLiteral("TfrxMemoView");
inline const QString kDatabase = QStringLiteral("TfrxADODatabase");
inline const QString kQuery = QStringLiteral("TfrxADOQuery");
}  // namespace report_class

namespace report_property {
inline const QString kConnectionString = QStringLiteral("ConnectionString");
inline const QString kLoginPrompt = QStringLiteral("LoginPrompt");
inline const QString kConnected = QStringLiteral("Connected");
inline const QString kSql = QStringLiteral("SQL");
inline const QString kDatabase = QStringLiteral("Database");
inline const QString kDataSet = QStringLiteral("DataSet");
inline const QString kDataSets = QStringLiteral("DataSets");
inline const QString kText = QStringLiteral("Text");
inline const QString kLoadError = QStringLiteral("LoadError");
}  // namespace report_property
