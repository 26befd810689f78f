#include <gtest/gtest.h>

#include <string>

#include "foundation/core/formats/DateTyping.h"

namespace {

// Types every character of `keys`, the ones the typing refuses included.
DateTyping typed(const char* keys, DateTyping::Part first = DateTyping::Day)
{
    DateTyping typing(first);
    for (const char* key = keys; *key; ++key)
        typing.type(QLatin1Char(*key));
    return typing;
}

QDate day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

TEST(DateTyping, AWholeDateIsJudgedWholeWhateverTheDateBefore)
{
    struct Case {
        const char* before;
        const char* keys;
        DateTyping::Part first;
        const char* date;   // "" for no date
        const char* shown;  // what the box shows meanwhile
        bool whole;
    };
    const Case cases[] = {
        // Eight digits, over a month too short for the day typed first.
        {"15.02.2026", "30012026", DateTyping::Day, "30.01.2026", "30.01.2026", true},
        {"15.04.2026", "31052026", DateTyping::Day, "31.05.2026", "31.05.2026", true},
        {"28.02.2023", "29022024", DateTyping::Day, "29.02.2024", "29.02.2024", true},
        // With dots: a dot after a filled part confirms it, after one digit ends it.
        {"15.02.2026", "15.01.2027", DateTyping::Day, "15.01.2027", "15.01.2027", true},
        {"15.02.2026", "1.6.2027", DateTyping::Day, "01.06.2027", "01.06.2027", true},
        {"15.02.2026", "1,6/2027", DateTyping::Day, "01.06.2027", "01.06.2027", true},
        {"15.02.2026", "01.6-2027", DateTyping::Day, "01.06.2027", "01.06.2027", true},
        // A date that exists nowhere is no date, never another one.
        {"28.02.2023", "31022024", DateTyping::Day, "", "31.02.2024", true},
        {"10.03.2026", "31042026", DateTyping::Day, "", "31.04.2026", true},
        {"10.03.2026", "00032026", DateTyping::Day, "", "00.03.2026", true},
        {"10.03.2026", "10132026", DateTyping::Day, "", "10.13.2026", true},
        // Begun and not finished: the parts not reached keep the date before.
        {"15.04.2026", "20", DateTyping::Day, "20.04.2026", "20.04.2026", false},
        {"15.04.2026", "3", DateTyping::Day, "03.04.2026", "3.04.2026", false},
        {"15.04.2026", "31", DateTyping::Day, "", "31.04.2026", false},
        {"15.04.2026", "1.6.", DateTyping::Day, "01.06.2026", "01.06.2026", false},
        {"15.04.2026", "1.6.27", DateTyping::Day, "01.06.2027", "01.06.27", false},
        {"15.04.2026", "1.6.202", DateTyping::Day, "", "01.06.202", false},
        {"15.04.2026", "1.6.2", DateTyping::Day, "", "01.06.2", false},
        // Begun at a later part: the parts before it stay.
        {"20.05.2010", "07", DateTyping::Month, "20.07.2010", "20.07.2010", false},
        {"20.05.2010", "1999", DateTyping::Year, "20.05.1999", "20.05.1999", true},
        {"31.01.2026", "02", DateTyping::Month, "", "31.02.2026", false},
        // What means nothing is refused and changes nothing.
        {"15.04.2026", ".x12..", DateTyping::Day, "12.04.2026", "12.04.2026", false},
        {"15.04.2026", "150320261", DateTyping::Day, "15.03.2026", "15.03.2026", true},
        {"15.04.2026", "15.03.20.", DateTyping::Day, "15.03.2020", "15.03.20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.keys);
        const DateTyping typing = typed(c.keys, c.first);
        EXPECT_EQ(typing.date(day(c.before)), day(c.date));
        EXPECT_EQ(typing.date(day(c.before)).isValid(), *c.date != 0);
        EXPECT_EQ(typing.text(day(c.before)), QString::fromLatin1(c.shown));
        EXPECT_EQ(typing.isWhole(), c.whole);
    }
}

TEST(DateTyping, ATypingIsReadFromThePartItBeganAtUnlessOnlyTheDayMakesSenseOfIt)
{
    using P = DateTyping::Part;
    struct Case {
        P first;
        const char* keys;
        P readFrom;
        const char* date;   // over 20.05.2025; "" for no date
        const char* shown;
    };
    const Case cases[] = {
        // The year begun at: its digits, and nothing else, go there.
        {P::Year, "2012", P::Year, "20.05.2012", "20.05.2012"},
        {P::Year, "2001", P::Year, "20.05.2001", "20.05.2001"},
        {P::Year, "12", P::Year, "20.05.2012", "20.05.12"},
        {P::Year, "2", P::Year, "", "20.05.2"},
        {P::Year, "201", P::Year, "", "20.05.201"},
        // Digits past the year, or a dot after its digits: a whole date from the day.
        {P::Year, "20012027", P::Day, "20.01.2027", "20.01.2027"},
        {P::Year, "20012", P::Day, "", "20.01.2"},
        {P::Year, "15.01.2027", P::Day, "15.01.2027", "15.01.2027"},
        {P::Year, "20.", P::Day, "20.05.2025", "20.05.2025"},
        {P::Year, "1.6", P::Day, "01.06.2025", "01.6.2025"},
        // The month begun at: the month, then the year after it.
        {P::Month, "06", P::Month, "20.06.2025", "20.06.2025"},
        {P::Month, "3", P::Month, "20.03.2025", "20.3.2025"},
        {P::Month, "0", P::Month, "", "20.0.2025"},
        {P::Month, "06.", P::Month, "20.06.2025", "20.06.2025"},
        {P::Month, "062012", P::Month, "20.06.2012", "20.06.2012"},
        {P::Month, "06.2012", P::Month, "20.06.2012", "20.06.2012"},
        {P::Month, "1.6", P::Month, "", "20.01.6"},
        // A month no year has, digits past the year, a dot past it: from the day.
        {P::Month, "15", P::Day, "15.05.2025", "15.05.2025"},
        {P::Month, "150", P::Day, "", "15.0.2025"},
        {P::Month, "00", P::Day, "", "00.05.2025"},
        {P::Month, "15012027", P::Day, "15.01.2027", "15.01.2027"},
        {P::Month, "05032027", P::Day, "05.03.2027", "05.03.2027"},
        {P::Month, "1.6.2027", P::Day, "01.06.2027", "01.06.2027"},
        // Begun at the day: always from the day.
        {P::Day, "2012", P::Day, "20.12.2025", "20.12.2025"},
    };
    const QDate before(2025, 5, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from part " + std::to_string(c.first));
        DateTyping typing(c.first);
        for (const char* key = c.keys; *key; ++key)
            EXPECT_TRUE(typing.type(QLatin1Char(*key))) << "refused: " << *key;
        EXPECT_EQ(typing.readFrom(), c.readFrom);
        EXPECT_EQ(typing.date(before), day(c.date));
        EXPECT_EQ(typing.date(before).isValid(), *c.date != 0);
        EXPECT_EQ(typing.text(before), QString::fromLatin1(c.shown));
    }

    // What neither reading takes is refused; taking back returns to the part begun at.
    DateTyping typing = typed("20012027", P::Year);
    EXPECT_FALSE(typing.type(u'1'));
    for (int back = 0; back < 4; ++back)
        typing.takeBack();
    EXPECT_EQ(typing.readFrom(), P::Year);
    EXPECT_EQ(typing.date(before), QDate(2001, 5, 20));
}

TEST(DateTyping, TheNextDigitGoesAfterThoseTypedOrOverTheWholePartReached)
{
    const QDate before(2026, 4, 15);
    const std::pair<const char*, std::pair<int, int>> spots[] = {
        {"", {0, 2}}, {"3", {1, 0}}, {"30", {3, 2}}, {"3.", {3, 2}}, {"30.0", {4, 0}}, {"3001", {6, 4}},
        {"30012", {7, 0}}, {"30012026", {10, 0}}, {"1.6.2", {7, 0}},
    };
    for (const auto& [keys, spot] : spots) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(typed(keys).spot(before), spot);
    }
    // Each part where it stands in the text shown, a part typed short included.
    const DateTyping shortDay = typed("3");
    EXPECT_EQ(shortDay.range(DateTyping::Day, before), std::make_pair(0, 1));
    EXPECT_EQ(shortDay.range(DateTyping::Month, before), std::make_pair(2, 2));
    EXPECT_EQ(shortDay.range(DateTyping::Year, before), std::make_pair(5, 4));
}

TEST(DateTyping, TakingBackUndoesTheLastCharacterThatChangedSomething)
{
    DateTyping typing = typed("15.");  // the dot only confirms the filled day
    typing.takeBack();
    EXPECT_EQ(typing.current(), DateTyping::Day);
    EXPECT_EQ(typing.text(QDate(2026, 4, 15)), "1.04.2026");
    typing.type(u'6');
    typing.type(u'.');
    typing.type(u'3');
    typing.takeBack();
    typing.takeBack();
    EXPECT_EQ(typing.current(), DateTyping::Day);
    typing.takeBack();
    typing.takeBack();
    EXPECT_TRUE(typing.isEmpty());
    EXPECT_EQ(typing.date(QDate(2026, 4, 15)), QDate(2026, 4, 15));
}

TEST(DateTyping, AWholeDateInATextIsOneWithEveryPartGiven)
{
    const std::pair<const char*, QDate> texts[] = {
        {"15.03.2026", QDate(2026, 3, 15)}, {" 15.03.2026\n", QDate(2026, 3, 15)}, {"1.6.27", QDate(2027, 6, 1)},
        {"15032026", QDate(2026, 3, 15)},   {"31.02.2026", QDate()},              {"15.03", QDate()},
        {"15.03.2026 10:42", QDate()},      {"abc", QDate()},                     {"", QDate()},
        {"15.03.202", QDate()},
    };
    for (const auto& [text, date] : texts)
        EXPECT_EQ(DateTyping::wholeDate(QString::fromLatin1(text)), date) << text;
}

}  // namespace
