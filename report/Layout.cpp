#include "report/Layout.h"

#include <cmath>

#include "report/PageComposer.h"
#include "report/Paginator.h"
#include "report/ReportData.h"
#include "report/TemplateCompiler.h"
#include "report/TextEvaluator.h"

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

// The layout's parts, by job: the rows (DataSets), the template compiled
// once (TemplateCompiler), the texts made from both (TextEvaluator), where the
// bands go (Paginator) and a page's texts made from that (PageComposer); the
// last two measure and cut rows with RowCutter. Impl owns them all; each uses
// only parts declared before it, which outlive it.
struct Pagination::Impl {
    Impl(const Report& report, std::unique_ptr<report_data::DataSets> rows)
        : data(std::move(rows)), compiled(compileTemplate(report, *data)), evaluator(*data),
          paginator(compiled, *data, evaluator), composer(compiled, evaluator)
    {
    }

    std::unique_ptr<report_data::DataSets> data;
    const CompiledTemplate compiled;
    const TextEvaluator evaluator;
    Paginator paginator;
    const PageComposer composer;
};

Pagination::Pagination(const Report& report, std::unique_ptr<report_data::DataSets> data)
    : d(std::make_unique<Impl>(report, std::move(data)))
{
    d->paginator.step();  // the first page exists from the start
}

Pagination::~Pagination() = default;

bool Pagination::layOutMore(int rows)
{
    const qint64 until = d->paginator.rowsDone() + qMax(1, rows);
    while (!d->paginator.finished() && d->paginator.rowsDone() < until)
        d->paginator.step();
    return d->paginator.finished();
}

void Pagination::layOutAll()
{
    while (!d->paginator.finished())
        d->paginator.step();
}

void Pagination::readAllRows()
{
    d->data->readAll();
}

bool Pagination::finished() const
{
    return d->paginator.finished();
}

int Pagination::pageCount() const
{
    return d->paginator.pageCount();
}

qint64 Pagination::rowsDone() const
{
    return d->paginator.rowsDone();
}

qint64 Pagination::rowsTotal() const
{
    return d->data->totalRows();
}

Page Pagination::page(int index) const
{
    const QString count = finished() ? QString::number(pageCount()) : kPageCountPending;
    return d->composer.compose(d->paginator.plan(index), d->paginator.placementsOf(index), count);
}

QSizeF Pagination::paperSize(int index) const
{
    return d->compiled.sections[size_t(d->paginator.plan(index).section)].paper;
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
