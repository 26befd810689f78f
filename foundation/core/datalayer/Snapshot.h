#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class Recordset;

namespace database {

// A record as its window read it: the stored value of each column the window
// read, nulls included. A save made through it changes the record only while
// the record still holds every one of these values (the data layer's update
// with a snapshot), so a change another copy of the program made meanwhile is
// never written over.
class Snapshot {
public:
    // The named columns of the row `row` stands on, as stored.
    static Snapshot of(const Recordset& row, const QStringList& columns);

    // The column holds `value` from now on (noted anew, or replacing what was noted).
    void set(const QString& column, const QVariant& value);
    // What was noted for the column; an invalid value when nothing was.
    QVariant value(const QString& column) const;
    bool isEmpty() const { return columns_.isEmpty(); }
    const QList<std::pair<QString, QVariant>>& columns() const { return columns_; }

private:
    QList<std::pair<QString, QVariant>> columns_;
};

// A record as an editor opens it: its fields, and the row as read, which the
// editor's save must still find.
template <class Record>
struct Opened {
    Record record;
    Snapshot asRead;
};

}  // namespace database
