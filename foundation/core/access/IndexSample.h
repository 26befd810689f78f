#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class Connection;

// Entries of an index at about even steps through it, for cutting a long read
// into parts of about one size. SQLite has no statement that says how many
// entries lie before a key without stepping over every one of them (a tenth of
// a second for a million), but an index is a b-tree whose interior pages hold
// keys that divide it into subtrees of about one size: a few of its pages, read
// through the connection's own file handle, give where its n-th parts meet,
// whatever its keys and rowids are.
namespace index_sample {

// A value as an index holds it.
struct Value {
    enum Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;  // a text's UTF-8, a blob's bytes

    static Value text(const QString& text);
};

// An entry: the index's columns, then the rowid of its row.
using Entry = std::vector<Value>;
// Compares the first prefix.size() values of `entry` with `prefix`, as SQLite
// orders values with the binary collation: NULL, numbers, texts, blobs.
int comparePrefix(const Entry& entry, const Entry& prefix);

struct Sample {
    std::vector<Entry> entries;  // in the index's order
    // About how many of the index's entries lie from one sampled entry to the
    // next: the stride at which the entries of the level read were kept, times
    // one more than the entries measured under a subtree between two of them.
    // Where the leaves were read, it is the stride itself (1 where every entry
    // of the leaves was kept; those on the pages above them are not sampled).
    double entriesPerStep = 0;
};

// Entries of `index` whose first columns lie within [lowest, highest], at
// least `wanted` of them where the index holds so many there, from as few of
// its pages as that takes. The index's columns must be in ascending order with
// the binary collation. Nothing unless the connection holds a read of a file
// kept with a rollback journal (so that no page changes meanwhile) and in
// UTF-8 (as the bounds' texts are); nothing where a cell read runs onto
// overflow pages, or where the pages are not what an index's pages are.
Sample take(Connection& connection, const QString& index, const Entry& lowest, const Entry& highest, int wanted);

}  // namespace index_sample
