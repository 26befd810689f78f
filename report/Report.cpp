#include "report/Report.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A template is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestTemplate = 8 * 1024 * 1024;
// Pages hold bands hold memos: deeper nesting means a damaged file.
constexpr int kDeepestNesting = 16;
const QString kNameAttribute = QStringLiteral("Name");

std::unique_ptr<ReportObject> emptyRoot()
{
    return std::make_unique<ReportObject>(report_class::kReport, QStringLiteral("Rapor"));
}

QString templateName(const QString& fileName)
{
    return fileName.isEmpty() ? QStringLiteral("rapor") : QFileInfo(fileName).fileName();
}

class Parser {
public:
    Parser(const QByteArray& xml, const QString& fileName) : reader_(xml), fileName_(templateName(fileName)) {}

    std::unique_ptr<ReportObject> parse()
    {
        while (!reader_.atEnd()) {
            reader_.readNext();
            if (reader_.isStartElement())
                break;
        }
        if (reader_.hasError() || !reader_.isStartElement())
            fail(QStringLiteral("RAPOR ŞABLONU BOZUK"));
        if (reader_.name().compare(report_class::kReport, Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("RAPOR ŞABLONU DEĞİL"));
        auto root = element(0);
        while (!reader_.atEnd()) {
            reader_.readNext();
            if (reader_.isStartElement())
                fail(QStringLiteral("RAPOR ŞABLONU BOZUK"));
        }
        if (reader_.hasError())
            fail(QStringLiteral("RAPOR ŞABLONU BOZUK"));
        return root;
    }

private:
    // Reads the element the reader stands on, with everything below it.
    std::unique_ptr<ReportObject> element(int depth)
    {
        if (depth > kDeepestNesting)
            fail(QStringLiteral("RAPOR ŞABLONU BOZUK"));
        const QXmlStreamAttributes attributes = reader_.attributes();
        const QString name = attributes.value(kNameAttribute).toString().trimmed();
        if (name.isEmpty())
            fail(QStringLiteral("RAPOR ŞABLONUNDA ADI OLMAYAN NESNE VAR"));
        if (names_.contains(name.toUpper()))
            fail(QStringLiteral("RAPOR ŞABLONUNDA AYNI ADLI İKİ NESNE VAR: ") + name);
        names_.insert(name.toUpper());
        auto object = std::make_unique<ReportObject>(reader_.name().toString(), name);
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.name() != kNameAttribute)
                object->setProperty(attribute.name().toString(), attribute.value().toString());
        }
        while (!reader_.atEnd()) {
            reader_.readNext();
            if (reader_.isStartElement())
                object->addChild(element(depth + 1));
            else if (reader_.isEndElement())
                return object;
        }
        fail(QStringLiteral("RAPOR ŞABLONU BOZUK"));
    }

    [[noreturn]] void fail(const QString& what) const
    {
        QString text = what + QStringLiteral(": ") + fileName_;
        if (reader_.lineNumber() > 0)
            text += QStringLiteral(" (SATIR %1)").arg(reader_.lineNumber());
        throw ReportError(text);
    }

    QXmlStreamReader reader_;
    QString fileName_;
    QSet<QString> names_;
};

void writeObject(QXmlStreamWriter& writer, const ReportObject& object)
{
    writer.writeStartElement(object.className());
    writer.writeAttribute(kNameAttribute, object.name());
    for (const auto& [key, value] : object.properties())
        writer.writeAttribute(key, value);
    for (const auto& child : object.children())
        writeObject(writer, *child);
    writer.writeEndElement();
}

}  // namespace

Report::Report() : root_(emptyRoot()) {}

void Report::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        root_ = emptyRoot();
        const QString text = QStringLiteral("RAPOR ŞABLONU BULUNAMADI: ") + path;
        root_->setProperty(report_property::kLoadError, text);
        throw ReportError(text);
    }
    if (file.size() > kLargestTemplate || !file.open(QIODevice::ReadOnly)) {
        root_ = emptyRoot();
        const QString text = QStringLiteral("RAPOR ŞABLONU OKUNAMADI: ") + path;
        root_->setProperty(report_property::kLoadError, text);
        throw ReportError(text);
    }
    loadFromText(file.readAll(), path);
}

void Report::loadFromText(const QByteArray& xml, const QString& fileName)
{
    try {
        root_ = Parser(xml, fileName).parse();
    } catch (const ReportError& error) {
        root_ = emptyRoot();
        root_->setProperty(report_property::kLoadError, error.text());
        throw;
    }
}

QByteArray Report::toText() const
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writeObject(writer, *root_);
    writer.writeEndDocument();
    return text;
}

void Report::saveToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toText()) < 0 || !file.commit())
        throw ReportError(QStringLiteral("RAPOR DOSYASI YAZILAMADI: ") + path);
}

ReportObject* Report::findObject(const QString& name) const
{
    return root_->find(name);
}

ReportObject* Report::createObject(const QString& className, const QString& name, ReportObject& parent)
{
    if (name.trimmed().isEmpty() || findObject(name))
        throw ReportError(QStringLiteral("RAPORDA BU ADLA BİR NESNE ZATEN VAR: ") + name);
    return parent.addChild(std::make_unique<ReportObject>(className, name));
}

void Report::markDataSetUsed(bool used, const ReportObject& dataSet)
{
    QStringList names = dataSetsUsed();
    names.removeIf([&](const QString& n) { return n.compare(dataSet.name(), Qt::CaseInsensitive) == 0; });
    if (used)
        names.append(dataSet.name());
    root_->setProperty(report_property::kDataSets, names.join(u';'));
}

QStringList Report::dataSetsUsed() const
{
    return root_->property(report_property::kDataSets).split(u';', Qt::SkipEmptyParts);
}

QString Report::loadError() const
{
    return root_->property(report_property::kLoadError);
}
