#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "report/ReportError.h"
#include "report/ReportObject.h"

// A report: a tree of named objects under one root, read from and written to
// a small XML file. Every element is an object: its tag is the class name, its
// "Name" attribute the name, every other attribute a property. Positions and
// sizes are millimetres, font sizes points.
//
//   <TfrxReport Name="Rapor">
//     <TfrxDataPage Name="Data"/>
//     <TfrxReportPage Name="Page1" PaperWidth="297" PaperHeight="210" ...>
//       <TfrxMasterData Name="MasterData1" Height="6" DataSet="tablo_glr">
//         <TfrxMemoView Name="Memo1" Left="0" Top="0" Width="20" Height="6" Text="[TABLO_GLR.&quot;S1&quot;]"/>
class Report {
public:
    Report();

    // Replaces the whole report with the file's. A missing, unreadable or
    // malformed file raises ReportError and leaves an empty report that
    // remembers why (a runner given the saved report can say so).
    void loadFromFile(const QString& path);
    void loadFromText(const QByteArray& xml, const QString& fileName = {});
    // Writes the report whole or not at all.
    void saveToFile(const QString& path) const;
    QByteArray toText() const;

    ReportObject& root() { return *root_; }
    const ReportObject& root() const { return *root_; }

    // The object of that name, letter case ignored; nullptr when there is none.
    ReportObject* findObject(const QString& name) const;
    // A new object under `parent`. A name already taken raises ReportError.
    ReportObject* createObject(const QString& className, const QString& name, ReportObject& parent);
    // Lists a data set among those the report uses.
    void markDataSetUsed(bool used, const ReportObject& dataSet);
    QStringList dataSetsUsed() const;

    // Why the last load failed; empty after a good one.
    QString loadError() const;

private:
    std::unique_ptr<ReportObject> root_;
};
