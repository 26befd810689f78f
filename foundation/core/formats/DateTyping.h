#pragma once

#include <QDate>
#include <QString>

// A date typed key by key into a box that shows "dd.MM.yyyy". The digits fill
// the parts from the one the typing began at: two for the day and the month,
// four for the year. A dot ends a part early, so "1.6.2027" is 1 June 2027; a
// comma, a slash or a dash does the same, and a dot right after a part its
// digits filled only confirms it ("15.01.2027" as well as "15012027").
//
// A typing begun at the month or the year is read from there, unless only the
// day can make sense of it: then it is read whole, from the day. That is so
// when, read from the part it began at, digits run past the year, a dot comes
// where no part follows, or the month typed is one no year has (00, 13 and
// above). So "2012" begun at the year is the year 2012, "20012027" is
// 20.01.2027, and "15012027" begun at the month is 15.01.2027.
//
// Nothing is judged a part at a time: the typing makes one date, from its
// parts and, for the parts it has not reached, from the date the box had. A
// year of two digits is in this century (27 is 2027); one of one or three
// digits is no year yet.
class DateTyping {
public:
    enum Part { Day, Month, Year };

    explicit DateTyping(Part first = Day);

    // Takes a typed character; false for one that means nothing here (a letter,
    // a dot before any digit of its part, anything after the year's last digit).
    bool type(QChar typed);
    // Takes back the last character taken.
    void takeBack();

    bool isEmpty() const { return typed_.isEmpty(); }
    // The characters taken, in order.
    const QString& typed() const { return typed_; }
    // The part the typing began at.
    Part first() const { return first_; }
    // The part the typing is read from: the one it began at, or the day.
    Part readFrom() const;
    // The part the next digit goes into.
    Part current() const;
    // The year's four digits are in: nothing more goes in.
    bool isWhole() const;

    // The date the typing makes over `before`; invalid when that is no date
    // (31 April, a month 13, a year of one or three digits).
    QDate date(const QDate& before) const;
    // What the box shows meanwhile: the parts typed, the others from `before`.
    QString text(const QDate& before) const;
    // Where the next digit goes in that text: the start and the length of what
    // it replaces (the whole current part while none of its digits is typed).
    std::pair<int, int> spot(const QDate& before) const;
    // Where `part` stands in that text: its start and its length.
    std::pair<int, int> range(Part part, const QDate& before) const;

    // The date a text holds when typed in one go ("15.03.2026", "1.6.27",
    // "15032026"), day, month and year all given; invalid when it holds none.
    static QDate wholeDate(const QString& text);

private:
    struct Parts {
        QString digits[3];
        int current = Day;
        bool filled = false;  // the part before `current` ended by its digits
        bool operator==(const Parts& other) const;
    };
    // `typed` read from `from`; false when a character is not taken there.
    static bool read(Part from, const QString& typed, Parts& parts);
    static bool step(Parts& parts, QChar typed);
    static Part readingOf(Part first, const QString& typed);
    Parts parts() const;
    QStringList partTexts(const QDate& before) const;

    Part first_;
    QString typed_;  // the characters taken, in order
};
