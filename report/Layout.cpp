#include "Layout.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <optional>
#include <vector>

#include "BoxFit.h"
#include "Report.h"
#include "ReportData.h"
#include "TextMeasurer.h"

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
    // A word wider than its column is broken rather than cut off at the frame.
    option.setWrapMode(text.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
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

// One A4 page, portrait, unless the page says otherwise.
constexpr double kA4Width = 210;
constexpr double kA4Height = 297;
constexpr double kDefaultMargin = 10;
constexpr double kTolerance = 1e-6;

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

// Line ends inside a value break the line where the renderers break it.
QString withLineSeparators(QString text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// A memo's text compiled once: literal pieces and the values it names.
struct TextPart {
    enum Kind { Literal, Field, PageNumber, PageCount, LineNumber, Date, Time };
    Kind kind = Literal;
    QString literal;
    int field = -1;  // in the band's own data set; -1 when it is another's (no current row)
};

struct Memo {
    PlacedText design;
    QList<TextPart> parts;
    std::shared_ptr<TextMeasurer> measurer;
    std::shared_ptr<BoxFit> boxFit;  // in bands that keep their height
};

struct Band {
    double height = 0;
    bool stretch = false;
    QString dataSet;  // upper case; data bands only
    std::vector<Memo> memos;
};

// One report page of the template: its bands and the paper they go on.
struct Section {
    QSizeF paper;
    double left = 0;
    double top = 0;
    double footerTop = 0;
    int title = -1;
    int header = -1;
    int summary = -1;
    int footer = -1;
    std::vector<int> data;
};

// A band printed at a height of a page. A row taller than a whole page is
// printed in pieces, one a page: `piece` counts them, `firstRoom` is the room
// the first piece had.
struct Placement {
    int band = 0;
    int row = -1;
    int piece = 0;
    double y = 0;
    double firstRoom = 0;
    double height = -1;  // the band's whole height, measured when it was placed; -1: not yet
};

struct PagePlan {
    int section = 0;
    qsizetype firstPlacement = 0;
    int numberInSection = 1;
};

// Where each memo's lines go when a row is cut into pieces.
struct Pieces {
    std::vector<double> heights;
    // For each memo, for each piece, the lines [first, end) it shows there.
    std::vector<std::vector<std::pair<int, int>>> memoLines;
    std::vector<std::vector<TextMeasurer::Line>> lines;
};

}  // namespace

struct Pagination::Impl {
    std::unique_ptr<report_data::DataSets> data;
    std::vector<Band> bands;
    std::vector<Section> sections;
    QString date;
    QString time;

    // What is laid out.
    std::vector<Placement> placements;
    std::vector<PagePlan> pages;
    qint64 rowsDone = 0;
    bool finished = false;

    // Where the layout stands.
    int section = -1;
    enum class Phase { NextSection, Data, Summary } phase = Phase::NextSection;
    size_t dataBand = 0;
    int row = 0;
    double y = 0;
    bool bodyOnPage = false;

    // ---- compiling the template

    void compile(const Report& report)
    {
        report.root().forEachDescendant([&](const ReportObject& object) {
            if (object.is(report_class::kReportPage))
                compileSection(object);
        });
        if (sections.empty())
            throw ReportError(QStringLiteral("RAPORDA YAZDIRILACAK SAYFA YOK."));
    }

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
        s.footerTop = s.paper.height() - bottomMargin - (s.footer >= 0 ? bands[size_t(s.footer)].height : 0);
        sections.push_back(s);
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
                memo.boxFit = std::make_shared<BoxFit>(memo.design, measurer);
            band.memos.push_back(std::move(memo));
        });
        bands.push_back(std::move(band));
        return int(bands.size()) - 1;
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
        if (!reference || !data->contains(reference->dataSet))
            return std::nullopt;
        int field = -1;
        // A field outside its own band has no current row: it prints empty.
        if (reference->dataSet == bandDataSet) {
            if (const report_data::Table* table = data->rowsUpTo(bandDataSet, -1))
                field = table->fieldIndex(reference->field);
        }
        return TextPart{TextPart::Field, {}, field};
    }

    // ---- evaluating a band

    struct Context {
        const report_data::Table* table = nullptr;
        int row = -1;
        int pageNumber = 1;
        QString pageCount;
    };

    QString evaluate(const Memo& memo, const Context& context) const
    {
        if (memo.parts.size() == 1 && memo.parts.front().kind == TextPart::Literal)
            return memo.parts.front().literal;
        QString text;
        for (const TextPart& part : memo.parts) {
            switch (part.kind) {
            case TextPart::Literal:
                text += part.literal;
                break;
            case TextPart::Field:
                if (context.table && part.field >= 0)
                    text += context.table->value(context.row, part.field);
                break;
            case TextPart::PageNumber:
                text += QString::number(context.pageNumber);
                break;
            case TextPart::PageCount:
                text += context.pageCount;
                break;
            case TextPart::LineNumber:
                if (context.table)
                    text += QString::number(context.row + 1);
                else
                    text += QStringLiteral("[Line#]");
                break;
            case TextPart::Date:
                text += date;
                break;
            case TextPart::Time:
                text += time;
                break;
            }
        }
        return withLineSeparators(std::move(text));
    }

    std::vector<QString> texts(const Band& band, const Context& context) const
    {
        std::vector<QString> result;
        result.reserve(band.memos.size());
        for (const Memo& memo : band.memos)
            result.push_back(evaluate(memo, context));
        return result;
    }

    // A stretching band grows to its tallest wrapped text.
    double stretchedHeight(const Band& band, const std::vector<QString>& texts) const
    {
        double height = band.height;
        if (!band.stretch)
            return height;
        for (size_t i = 0; i < band.memos.size(); ++i) {
            const Memo& memo = band.memos[i];
            if (memo.design.wordWrap && !texts[i].isEmpty())
                height = qMax(height, memo.design.box.top() + memo.measurer->height(texts[i]));
        }
        return height;
    }

    Context contextFor(const Band& band, int row, int pageNumber, const QString& pageCount) const
    {
        Context context;
        context.pageNumber = pageNumber;
        context.pageCount = pageCount;
        if (row >= 0) {
            context.table = data->rowsUpTo(band.dataSet, row);
            context.row = row;
        }
        return context;
    }

    // ---- cutting a row taller than a page

    double freshRoom(const Section& s) const
    {
        return s.footerTop - s.top - (s.header >= 0 ? bands[size_t(s.header)].height : 0);
    }

    // Fills the pieces memo by memo, line by line: a line that does not fit
    // goes whole to the next piece.
    Pieces cut(const Band& band, const std::vector<QString>& texts, double firstRoom, double room) const
    {
        Pieces pieces;
        size_t pieceCount = 1;
        std::vector<double> lastUsed(band.memos.size(), 0);
        for (size_t m = 0; m < band.memos.size(); ++m) {
            const Memo& memo = band.memos[m];
            pieces.lines.push_back(texts[m].isEmpty() ? std::vector<TextMeasurer::Line>{} : memo.measurer->lines(texts[m]));
            std::vector<std::pair<int, int>> ranges{{0, 0}};
            double used = 0;
            for (int i = 0; i < int(pieces.lines[m].size()); ++i) {
                const double height = pieces.lines[m][size_t(i)].height / kReferencePixelsPerMm;
                const size_t piece = ranges.size() - 1;
                const double top = piece == 0 ? memo.design.box.top() : 0;
                const double space = (piece == 0 ? firstRoom : room) - top - 2 * kPaddingY;
                const bool empty = ranges.back().first == ranges.back().second;
                // A line taller than a whole page still goes somewhere.
                if (used + height > space + kTolerance && (!empty || piece == 0)) {
                    ranges.push_back({i, i});
                    used = 0;
                }
                ranges.back().second = i + 1;
                used += height;
            }
            lastUsed[m] = used + 2 * kPaddingY + (ranges.size() == 1 ? memo.design.box.top() : 0);
            pieceCount = qMax(pieceCount, ranges.size());
            pieces.memoLines.push_back(std::move(ranges));
        }
        double last = band.height;
        for (size_t m = 0; m < band.memos.size(); ++m) {
            if (pieces.memoLines[m].size() == pieceCount)
                last = qMax(last, lastUsed[m]);
        }
        for (size_t k = 0; k + 1 < pieceCount; ++k)
            pieces.heights.push_back(k == 0 ? firstRoom : room);
        pieces.heights.push_back(last);
        return pieces;
    }

    // ---- laying out

    const Section& current() const { return sections[size_t(section)]; }

    int pageNumber() const { return pages.empty() ? 1 : pages.back().numberInSection; }

    void startPage()
    {
        PagePlan plan;
        plan.section = section;
        plan.firstPlacement = qsizetype(placements.size());
        plan.numberInSection = (!pages.empty() && pages.back().section == section) ? pages.back().numberInSection + 1 : 1;
        pages.push_back(plan);
        y = current().top;
        bodyOnPage = false;
    }

    double heightAt(int bandIndex, int row)
    {
        const Band& band = bands[size_t(bandIndex)];
        if (!band.stretch)
            return band.height;
        return stretchedHeight(band, texts(band, contextFor(band, row, pageNumber(), kPageCountPending)));
    }

    // `height` is the room the band takes here, `whole` its height uncut.
    void put(int bandIndex, int row, double height, int piece = 0, double firstRoom = 0, double whole = -1)
    {
        placements.push_back({bandIndex, row, piece, y, firstRoom, whole < 0 ? height : whole});
        y += height;
    }

    void place(int bandIndex)
    {
        if (bandIndex >= 0)
            put(bandIndex, -1, heightAt(bandIndex, -1));
    }

    void newPageWithHeader()
    {
        startPage();
        place(current().header);
    }

    // A band that would run into the footer goes to the next page when it
    // fits there; one taller than a whole page is cut into pieces.
    void placeKeepingOnPage(int bandIndex, int row)
    {
        const Section& s = current();
        const Band& band = bands[size_t(bandIndex)];
        const double height = heightAt(bandIndex, row);
        const double room = freshRoom(s);
        if (height > room + kTolerance && band.stretch) {
            placeInPieces(bandIndex, row, room, height);
        } else {
            if (y + height > s.footerTop + kTolerance && (bodyOnPage || height <= room))
                newPageWithHeader();
            put(bandIndex, row, height);
        }
        bodyOnPage = true;
    }

    void placeInPieces(int bandIndex, int row, double room, double whole)
    {
        const Band& band = bands[size_t(bandIndex)];
        if (current().footerTop - y < band.height - kTolerance)
            newPageWithHeader();
        const double firstRoom = current().footerTop - y;
        const Pieces pieces =
            cut(band, texts(band, contextFor(band, row, pageNumber(), kPageCountPending)), firstRoom, room);
        for (size_t k = 0; k < pieces.heights.size(); ++k) {
            if (k > 0)
                newPageWithHeader();
            put(bandIndex, row, pieces.heights[k], int(k), firstRoom, whole);
        }
    }

    void beginSection()
    {
        ++section;
        if (size_t(section) >= sections.size()) {
            finished = true;
            return;
        }
        startPage();
        place(current().title);
        place(current().header);
        phase = Phase::Data;
        dataBand = 0;
        row = 0;
    }

    // Lays out one step: a data row, the summary or a new section's start.
    void step()
    {
        switch (phase) {
        case Phase::NextSection:
            beginSection();
            break;
        case Phase::Data: {
            if (dataBand >= current().data.size()) {
                phase = Phase::Summary;
                break;
            }
            const int bandIndex = current().data[dataBand];
            const report_data::Table* table = data->rowsUpTo(bands[size_t(bandIndex)].dataSet, row);
            if (!table || row >= table->rowCount()) {
                ++dataBand;
                row = 0;
                break;
            }
            placeKeepingOnPage(bandIndex, row);
            ++row;
            ++rowsDone;
            break;
        }
        case Phase::Summary:
            if (current().summary >= 0)
                placeKeepingOnPage(current().summary, -1);
            phase = Phase::NextSection;
            break;
        }
    }

    // ---- making a page's texts

    void addTexts(Page& page, const Section& s, const Placement& placement, int pageNumber,
                  const QString& pageCount) const
    {
        const Band& band = bands[size_t(placement.band)];
        const std::vector<QString> values = texts(band, contextFor(band, placement.row, pageNumber, pageCount));
        const double height = placement.height >= 0 ? placement.height : stretchedHeight(band, values);
        const bool inPieces = band.stretch && height > freshRoom(s) + kTolerance;
        std::optional<Pieces> pieces;
        if (inPieces)
            pieces = cut(band, values, placement.firstRoom, freshRoom(s));
        const double bandHeight = pieces ? pieces->heights[size_t(placement.piece)] : height;
        for (size_t m = 0; m < band.memos.size(); ++m) {
            PlacedText text = band.memos[m].design;
            text.text = values[m];
            if (pieces)
                cutToPiece(text, *pieces, m, placement.piece);
            if (const auto& boxFit = band.memos[m].boxFit) {
                const BoxFit::Fit fit = boxFit->of(text.text);
                text.fontSize = fit.fontSize;
                text.fits = fit.whole;
            }
            if (height > band.height &&
                (qAbs(text.box.bottom() - band.height) < 0.01 || text.wordWrap || pieces))
                text.box.setBottom(bandHeight);
            text.box.translate(s.left, placement.y);
            page.texts.append(std::move(text));
        }
    }

    // The memo's lines that fall into this piece, from its top.
    static void cutToPiece(PlacedText& text, const Pieces& pieces, size_t memo, int piece)
    {
        const auto& ranges = pieces.memoLines[memo];
        const std::vector<TextMeasurer::Line>& lines = pieces.lines[memo];
        QString shown;
        if (size_t(piece) < ranges.size() && ranges[size_t(piece)].first < ranges[size_t(piece)].second) {
            const TextMeasurer::Line& first = lines[size_t(ranges[size_t(piece)].first)];
            const TextMeasurer::Line& last = lines[size_t(ranges[size_t(piece)].second - 1)];
            shown = text.text.mid(first.start, last.start + last.length - first.start);
            if (shown.endsWith(QChar::LineSeparator))
                shown.chop(1);
        }
        text.text = shown;
        if (piece > 0)
            text.box.moveTop(0);
        // The text reads on from the top of each piece.
        text.alignment = (text.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }

    Page page(int index) const
    {
        const PagePlan& plan = pages[size_t(index)];
        const Section& s = sections[size_t(plan.section)];
        const qsizetype end =
            size_t(index) + 1 < pages.size() ? pages[size_t(index) + 1].firstPlacement : qsizetype(placements.size());
        const QString pageCount = finished ? QString::number(pages.size()) : kPageCountPending;
        Page page{s.paper, {}};
        for (qsizetype p = plan.firstPlacement; p < end; ++p)
            addTexts(page, s, placements[size_t(p)], plan.numberInSection, pageCount);
        if (s.footer >= 0) {
            Placement footer{s.footer, -1, 0, s.footerTop, 0};
            addTexts(page, s, footer, plan.numberInSection, pageCount);
        }
        return page;
    }
};

Pagination::Pagination(const Report& report, std::unique_ptr<report_data::DataSets> data) : d(std::make_unique<Impl>())
{
    d->data = std::move(data);
    d->date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    d->time = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    d->compile(report);
    d->step();  // the first page exists from the start
}

Pagination::~Pagination() = default;

bool Pagination::layOutMore(int rows)
{
    const qint64 until = d->rowsDone + qMax(1, rows);
    while (!d->finished && d->rowsDone < until)
        d->step();
    return d->finished;
}

void Pagination::layOutAll()
{
    while (!d->finished)
        d->step();
}

void Pagination::readAllRows()
{
    d->data->readAll();
}

bool Pagination::finished() const
{
    return d->finished;
}

int Pagination::pageCount() const
{
    return int(d->pages.size());
}

qint64 Pagination::rowsDone() const
{
    return d->rowsDone;
}

qint64 Pagination::rowsTotal() const
{
    return d->data->totalRows();
}

Page Pagination::page(int index) const
{
    return d->page(index);
}

QSizeF Pagination::paperSize(int index) const
{
    return d->sections[size_t(d->pages[size_t(index)].section)].paper;
}

Document layOutAll(Pagination& pagination)
{
    pagination.layOutAll();
    Document document;
    for (int i = 0; i < pagination.pageCount(); ++i)
        document.pages.append(pagination.page(i));
    return document;
}

}  // namespace report_layout
