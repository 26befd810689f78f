#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The rules behind the main window's call counter, signal bars and memo,
// kept apart from the widgets.
namespace call_rules {

constexpr int keptCalls = 6;      // the grid shows the newest six calls
constexpr int levelMaximum = 30;  // the signal bars run from 0 to 30
constexpr int keptMemoLines = 2;  // the memo shows its two newest lines

// The counter after one more call; throws TestError instead of running over.
int nextCallCount(int count);

// The first four levels as whole numbers, all or none: throws TestError
// naming the first text that is not a whole number.
std::array<int, 4> parseLevels(const QStringList& levels);

// Where a bar stands for a level: levels beyond the scale pin it to an end.
int barValue(int level);

// The memo as a list of lines and back; every line ends with a line break,
// so an empty last line is kept as an empty entry.
QStringList memoLines(const QString& text);
QString memoText(const QStringList& lines);
QStringList newestLines(QStringList lines);

// One error line: the time in the regional long time format, ":" and the message.
QString errorLine(const QString& message);

}  // namespace call_rules
