#include "report/TextEvaluator.h"

#include <QDate>
#include <QTime>

#include "report/ReportData.h"

namespace report_layout {

namespace {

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

}  // namespace

TextEvaluator::TextEvaluator(report_data::DataSets& data)
    : data_(data), date_(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
      time_(QTime::currentTime().toString(QStringLiteral("HH:mm")))
{
}

std::vector<QString> TextEvaluator::texts(const Band& band, int row, int pageNumber, const QString& pageCount) const
{
    Context context;
    context.pageNumber = pageNumber;
    context.pageCount = pageCount;
    if (row >= 0) {
        context.table = data_.rowsUpTo(band.dataSet, row);
        context.row = row;
    }
    std::vector<QString> result;
    result.reserve(band.memos.size());
    for (const Memo& memo : band.memos)
        result.push_back(evaluate(memo, context));
    return result;
}

QString TextEvaluator::evaluate(const Memo& memo, const Context& context) const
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
            text += date_;
            break;
        case TextPart::Time:
            text += time_;
            break;
        }
    }
    return withLineSeparators(std::move(text));
}

}  // namespace report_layout
