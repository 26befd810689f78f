#include "report/TemplateCompiler.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <optional>

#include "report/Report.h"
#include "report/ReportData.h"

namespace report_layout {

namespace {

// One A4 page, portrait, unless the page says otherwise.
constexpr double kA4Width = 210;
constexpr double kA4Height = 297;
constexpr double kDefaultMargin = 10;

QColor colourOf(const QString& text, const QColor& fallback)
{
    const QColor colour = QColor::fromString(text.trimmed());
    return colour.isValid() ? colour : fallback;
}

Qt::Alignment alignmentOf(const ReportObject& memo)
{
    static const QHash<QString, Qt::Alignment> horizontal{
        {"LEFT", Qt::AlignLeft}, {"CENTER", Qt::AlignHCenter}, {"RIGHT", Qt::AlignRight}};
    static const QHash<QString, Qt::Alignment> vertical{
        {"TOP", Qt::AlignTop}, {"CENTER", Qt::AlignVCenter}, {"BOTTOM", Qt::AlignBottom}};
    return horizontal.value(memo.property("HAlign").trimmed().toUpper(), Qt::AlignLeft) |
           vertical.value(memo.property("VAlign").trimmed().toUpper(), Qt::AlignVCenter);
}

quint8 frameOf(const ReportObject& memo)
{
    static const QHash<QString, quint8> sides{{"LEFT", FrameLeft},    {"TOP", FrameTop},
                                              {"RIGHT", FrameRight},  {"BOTTOM", FrameBottom},
                                              {"ALL", FrameLeft | FrameTop | FrameRight | FrameBottom}};
    quint8 frame = 0;
    for (const QString& side : memo.property("Frame").split(u',', Qt::SkipEmptyParts))
        frame |= sides.value(side.trimmed().toUpper(), 0);
    return frame;
}

// The memo as designed, before its text is evaluated.
PlacedText designOf(const ReportObject& memo)
{
    PlacedText placed;
    placed.source = memo.name();
    placed.box = QRectF(memo.number("Left"), memo.number("Top"), qMax(0.0, memo.number("Width")),
                        qMax(0.0, memo.number("Height")));
    placed.fontName = memo.property("Font.Name", QStringLiteral("DejaVu Sans"));
    placed.fontSize = qBound(1.0, memo.number("Font.Size", 9), 200.0);
    const QString style = memo.property("Font.Style").toUpper();
    placed.bold = style.contains(QLatin1String("BOLD"));
    placed.italic = style.contains(QLatin1String("ITALIC"));
    placed.color = colourOf(memo.property("Font.Color"), Qt::black);
    placed.fill = colourOf(memo.property("Fill"), QColor());
    placed.alignment = alignmentOf(memo);
    placed.wordWrap = memo.flag("WordWrap");
    placed.frame = frameOf(memo);
    placed.frameWidth = qBound(0.05, memo.number("Frame.Width", 0.2), 5.0);
    return placed;
}

class TemplateCompiler {
public:
    explicit TemplateCompiler(report_data::DataSets& data) : data_(data) {}

    CompiledTemplate compile(const Report& report)
    {
        report.root().forEachDescendant([&](const ReportObject& object) {
            if (object.is(report_class::kReportPage))
                compileSection(object);
        });
        if (compiled_.sections.empty())
            throw ReportError(QStringLiteral("RAPORDA YAZDIRILACAK SAYFA YOK."));
        return std::move(compiled_);
    }

private:
    void compileSection(const ReportObject& reportPage)
    {
        Section s;
        s.paper = QSizeF(reportPage.number("PaperWidth", kA4Width), reportPage.number("PaperHeight", kA4Height));
        s.paper = s.paper.expandedTo(QSizeF(20, 20)).boundedTo(QSizeF(2000, 2000));
        s.left = reportPage.number("LeftMargin", kDefaultMargin);
        s.top = reportPage.number("TopMargin", kDefaultMargin);
        const double bottomMargin = reportPage.number("BottomMargin", kDefaultMargin);
        for (const auto& child : reportPage.children()) {
            const ReportObject& band = *child;
            if (band.is(report_class::kReportTitle))
                s.title = compileBand(band);
            else if (band.is(report_class::kPageHeader))
                s.header = compileBand(band);
            else if (band.is(report_class::kReportSummary))
                s.summary = compileBand(band);
            else if (band.is(report_class::kPageFooter))
                s.footer = compileBand(band);
            else if (band.is(report_class::kMasterData))
                s.data.push_back(compileBand(band));
        }
        s.footerTop = s.paper.height() - bottomMargin - (s.footer >= 0 ? compiled_.band(s.footer).height : 0);
        s.freshRoom = s.footerTop - s.top - (s.header >= 0 ? compiled_.band(s.header).height : 0);
        compiled_.sections.push_back(s);
    }

    int compileBand(const ReportObject& object)
    {
        Band band;
        band.height = qBound(0.0, object.number("Height"), 2000.0);
        band.stretch = object.flag("Stretch");
        if (object.is(report_class::kMasterData))
            band.dataSet = object.property(report_property::kDataSet).trimmed().toUpper();
        // Measurers are shared between memos of the same font and width.
        QHash<QString, std::shared_ptr<TextMeasurer>> measurers;
        object.forEachDescendant([&](const ReportObject& memoObject) {
            if (!memoObject.is(report_class::kMemoView))
                return;
            Memo memo;
            memo.design = designOf(memoObject);
            // A growing row shows every memo's text whole.
            if (band.stretch) {
                memo.design.wordWrap = true;
                memo.design.fits = true;
            }
            memo.parts = compileText(memoObject.property(report_property::kText), band.dataSet);
            const QString key = fontOf(memo.design).key() + u'|' + QString::number(memo.design.box.width()) + u'|' +
                                QString::number(int(memo.design.alignment)) + u'|' +
                                QString::number(memo.design.wordWrap);
            auto& measurer = measurers[key];
            if (!measurer)
                measurer = std::make_shared<TextMeasurer>(memo.design);
            memo.measurer = measurer;
            if (!band.stretch)
                memo.boxFit = std::make_unique<BoxFit>(memo.design, measurer);
            band.memos.push_back(std::move(memo));
        });
        compiled_.bands.push_back(std::move(band));
        return int(compiled_.bands.size()) - 1;
    }

    // Splits a memo text at each [expression] the report knows; any other
    // bracketed text stays as written (a bank name may hold brackets).
    QList<TextPart> compileText(const QString& text, const QString& bandDataSet) const
    {
        static const QRegularExpression bracket(QStringLiteral(R"(\[([^\[\]]*)\])"));
        QList<TextPart> parts;
        const auto literal = [&](QStringView piece) {
            if (piece.isEmpty())
                return;
            if (!parts.isEmpty() && parts.last().kind == TextPart::Literal)
                parts.last().literal += piece;
            else
                parts.append({TextPart::Literal, piece.toString(), -1});
        };
        qsizetype done = 0;
        for (const auto& match : bracket.globalMatch(text)) {
            literal(QStringView(text).mid(done, match.capturedStart() - done));
            if (const auto part = expression(match.captured(1), bandDataSet))
                parts.append(*part);
            else
                literal(match.capturedView(0));
            done = match.capturedEnd();
        }
        literal(QStringView(text).mid(done));
        return parts;
    }

    std::optional<TextPart> expression(const QString& expression, const QString& bandDataSet) const
    {
        static const std::pair<const char*, TextPart::Kind> kNames[] = {{"Page#", TextPart::PageNumber},
                                                                        {"TotalPages#", TextPart::PageCount},
                                                                        {"Line#", TextPart::LineNumber},
                                                                        {"Date", TextPart::Date},
                                                                        {"Time", TextPart::Time}};
        const QString name = expression.trimmed();
        for (const auto& [word, kind] : kNames) {
            if (name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
                // A line number outside a data band stays as written.
                if (kind == TextPart::LineNumber && bandDataSet.isEmpty())
                    return std::nullopt;
                return TextPart{kind, {}, -1};
            }
        }
        const auto reference = report_data::fieldReference(name);
        if (!reference || !data_.contains(reference->dataSet))
            return std::nullopt;
        int field = -1;
        // A field outside its own band has no current row: it prints empty.
        if (reference->dataSet == bandDataSet) {
            if (const report_data::Table* table = data_.rowsUpTo(bandDataSet, -1))
                field = table->fieldIndex(reference->field);
        }
        return TextPart{TextPart::Field, {}, field};
    }

    report_data::DataSets& data_;
    CompiledTemplate compiled_;
};

}  // namespace

CompiledTemplate compileTemplate(const Report& report, report_data::DataSets& data)
{
    return TemplateCompiler(data).compile(report);
}

}  // namespace report_layout
