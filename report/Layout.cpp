#include "Layout.h"

#include <QDate>
#include <QTextLayout>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

#include "Report.h"

namespace report_layout {

QFont fontOf(const PlacedText& text)
{
    QFont font(text.fontName);
    font.setPixelSize(qMax(1, int(std::lround(text.fontSize * kReferenceDpi / 72))));
    font.setBold(text.bold);
    font.setItalic(text.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QTextOption textOptionOf(const PlacedText& text)
{
    QTextOption option(text.alignment);
    option.setWrapMode(text.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    return option;
}

QStringList Document::textsOf(const QString& memoName) const
{
    QStringList texts;
    for (const Page& page : pages) {
        for (const PlacedText& text : page.texts) {
            if (text.source.compare(memoName, Qt::CaseInsensitive) == 0)
                texts.append(text.text);
        }
    }
    return texts;
}

namespace {

constexpr int kMostPages = 20000;
// Stands for the page count until every page is known.
const QString kTotalPagesMark = QString(QChar(0xE000));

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

// Height in millimetres that a wrapped text needs inside its box, broken into
// lines exactly as the renderers break it.
double wrappedHeight(const PlacedText& text)
{
    QTextLayout layout(text.text, fontOf(text));
    layout.setTextOption(textOptionOf(text));
    const double width = qMax(1.0, (text.box.width() - 2 * kPaddingX) * kReferencePixelsPerMm);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height / kReferencePixelsPerMm + 2 * kPaddingY;
}

struct Row {
    const report_data::Table* table = nullptr;
    QString dataSet;
    int index = -1;
};

class Layouter {
public:
    Layouter(const report_data::Tables& tables) : tables_(tables) {}

    Document run(const Report& report)
    {
        report.root().forEachDescendant([&](const ReportObject& object) {
            if (object.is(report_class::kReportPage))
                layOutPage(object);
        });
        if (document_.pages.isEmpty())
            throw ReportError(QStringLiteral("RAPORDA YAZDIRILACAK SAYFA YOK."));
        const QString total = QString::number(document_.pages.size());
        for (Page& page : document_.pages) {
            for (PlacedText& text : page.texts)
                text.text.replace(kTotalPagesMark, total);
        }
        return document_;
    }

private:
    struct Bands {
        const ReportObject* title = nullptr;
        const ReportObject* header = nullptr;
        const ReportObject* summary = nullptr;
        const ReportObject* footer = nullptr;
        QList<const ReportObject*> data;
    };

    void layOutPage(const ReportObject& reportPage)
    {
        paper_ = QSizeF(reportPage.number("PaperWidth", kA4Width), reportPage.number("PaperHeight", kA4Height));
        paper_ = paper_.expandedTo(QSizeF(20, 20)).boundedTo(QSizeF(2000, 2000));
        left_ = reportPage.number("LeftMargin", kDefaultMargin);
        top_ = reportPage.number("TopMargin", kDefaultMargin);
        const double bottomMargin = reportPage.number("BottomMargin", kDefaultMargin);

        Bands bands;
        for (const auto& child : reportPage.children()) {
            const ReportObject& band = *child;
            if (band.is(report_class::kReportTitle))
                bands.title = &band;
            else if (band.is(report_class::kPageHeader))
                bands.header = &band;
            else if (band.is(report_class::kReportSummary))
                bands.summary = &band;
            else if (band.is(report_class::kPageFooter))
                bands.footer = &band;
            else if (band.is(report_class::kMasterData))
                bands.data.append(&band);
        }
        header_ = bands.header;
        footerTop_ = paper_.height() - bottomMargin - (bands.footer ? bandHeight(*bands.footer) : 0);
        firstPage_ = int(document_.pages.size());

        startPage();
        if (bands.title)
            place(*bands.title, {});
        if (bands.header)
            place(*bands.header, {});
        for (const ReportObject* band : bands.data)
            printRows(*band);
        if (bands.summary)
            placeKeepingOnPage(*bands.summary, {});
        if (bands.footer) {
            for (int page = firstPage_; page < document_.pages.size(); ++page) {
                pageIndex_ = page;
                y_ = footerTop_;
                place(*bands.footer, {});
            }
        }
    }

    void printRows(const ReportObject& band)
    {
        const QString dataSet = band.property(report_property::kDataSet).trimmed().toUpper();
        const auto found = tables_.constFind(dataSet);
        if (dataSet.isEmpty() || found == tables_.cend())
            return;
        for (int i = 0; i < found->rows.size(); ++i)
            placeKeepingOnPage(band, Row{&*found, dataSet, i});
    }

    void startPage()
    {
        if (document_.pages.size() >= kMostPages)
            throw ReportError(QStringLiteral("RAPOR ÇOK UZUN: %1 SAYFAYI AŞIYOR.").arg(kMostPages));
        document_.pages.append(Page{paper_, {}});
        pageIndex_ = int(document_.pages.size()) - 1;
        y_ = top_;
        bodyOnPage_ = false;
    }

    // A band that would run into the footer goes to the next page, unless
    // it would not fit on a fresh page either.
    void placeKeepingOnPage(const ReportObject& band, const Row& row)
    {
        QList<PlacedText> texts = evaluate(band, row);
        const double height = stretchedHeight(band, texts);
        const double freshRoom = footerTop_ - top_ - (header_ ? bandHeight(*header_) : 0);
        if (y_ + height > footerTop_ + 1e-6 && (bodyOnPage_ || height <= freshRoom)) {
            startPage();
            if (header_)
                place(*header_, {});
            // Page numbers in the band follow it to its page.
            texts = evaluate(band, row);
            stretchedHeight(band, texts);
        }
        put(texts, height);
        bodyOnPage_ = true;
    }

    void place(const ReportObject& band, const Row& row)
    {
        QList<PlacedText> texts = evaluate(band, row);
        put(texts, stretchedHeight(band, texts));
    }

    void put(QList<PlacedText> texts, double height)
    {
        Page& page = document_.pages[pageIndex_];
        for (PlacedText& text : texts) {
            text.box.translate(left_, y_);
            page.texts.append(std::move(text));
        }
        y_ += height;
    }

    static double bandHeight(const ReportObject& band) { return qBound(0.0, band.number("Height"), 2000.0); }

    // A stretching band grows to its tallest wrapped text, and its memos grow
    // with it so that their frames still meet.
    double stretchedHeight(const ReportObject& band, QList<PlacedText>& texts) const
    {
        const double designed = bandHeight(band);
        if (!band.flag("Stretch"))
            return designed;
        double height = designed;
        for (const PlacedText& text : texts) {
            if (text.wordWrap && !text.text.isEmpty())
                height = qMax(height, text.box.top() + wrappedHeight(text));
        }
        if (height > designed) {
            for (PlacedText& text : texts) {
                if (qAbs(text.box.bottom() - designed) < 0.01 || text.wordWrap)
                    text.box.setBottom(height);
            }
        }
        return height;
    }

    QList<PlacedText> evaluate(const ReportObject& band, const Row& row) const
    {
        QList<PlacedText> texts;
        band.forEachDescendant([&](const ReportObject& object) {
            if (!object.is(report_class::kMemoView))
                return;
            PlacedText text = designOf(object);
            text.text = expand(object.property(report_property::kText), row);
            texts.append(std::move(text));
        });
        return texts;
    }

    // Replaces each [expression] the report knows; any other bracketed text
    // stays as written (a bank name may hold brackets).
    QString expand(const QString& text, const Row& row) const
    {
        static const QRegularExpression bracket(QStringLiteral(R"(\[([^\[\]]*)\])"));
        if (!text.contains(u'['))
            return text;
        QString result;
        qsizetype done = 0;
        for (const auto& match : bracket.globalMatch(text)) {
            result += QStringView(text).mid(done, match.capturedStart() - done);
            result += value(match.captured(1), row).value_or(match.captured(0));
            done = match.capturedEnd();
        }
        result += QStringView(text).mid(done);
        return result;
    }

    std::optional<QString> value(const QString& expression, const Row& row) const
    {
        const QString name = expression.trimmed();
        if (name.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0)
            return QString::number(pageIndex_ - firstPage_ + 1);
        if (name.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0)
            return kTotalPagesMark;
        if (name.compare(QLatin1String("Line#"), Qt::CaseInsensitive) == 0)
            return row.table ? std::optional(QString::number(row.index + 1)) : std::nullopt;
        if (name.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
            return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (name.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0)
            return QTime::currentTime().toString(QStringLiteral("HH:mm"));
        const auto reference = report_data::fieldReference(name);
        if (!reference || !tables_.contains(reference->dataSet))
            return std::nullopt;
        // A field outside its own band has no current row.
        if (!row.table || row.dataSet != reference->dataSet)
            return QString();
        const int field = row.table->fieldIndex(reference->field);
        return field < 0 ? QString() : row.table->rows.at(row.index).value(field);
    }

    const report_data::Tables& tables_;
    Document document_;
    QSizeF paper_;
    double left_ = 0;
    double top_ = 0;
    double y_ = 0;
    bool bodyOnPage_ = false;
    double footerTop_ = 0;
    int pageIndex_ = 0;
    int firstPage_ = 0;
    const ReportObject* header_ = nullptr;
};

}  // namespace

Document layOut(const Report& report, const report_data::Tables& tables)
{
    return Layouter(tables).run(report);
}

}  // namespace report_layout
