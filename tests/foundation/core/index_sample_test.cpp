// Entries of an index read from its own pages are entries SQLite holds, in
// SQLite's order, within the bounds asked for, spread over all of them at
// steps as long as the sample says, and those of the leaves where there are few:
// whatever the values (NULLs, negative and 64-bit numbers, reals, texts,
// blobs) and the page size. And nothing where the pages read below SQLite's
// cache need not be the index as the connection reads it, or hold its texts
// otherwise than the bounds: a file in UTF-16, in WAL mode, or read without a
// read held.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DatabaseFile.h"
#include "foundation/core/access/IndexSample.h"
#include "foundation/core/access/Recordset.h"

namespace {

using index_sample::Entry;
using index_sample::Value;

Value integer(qint64 number)
{
    Value value;
    value.kind = Value::Integer;
    value.integer = number;
    return value;
}

// An entry as text; a whole real reads as the integer SQLite may store it as.
std::string shown(const Entry& entry)
{
    std::string text;
    for (const Value& value : entry) {
        if (value.kind == Value::Null)
            text += "NULL";
        else if (value.kind == Value::Integer)
            text += std::to_string(value.integer);
        else if (value.kind == Value::Real && std::floor(value.real) == value.real && std::fabs(value.real) < 1e15)
            text += std::to_string(qint64(value.real));
        else if (value.kind == Value::Real)
            text += std::to_string(value.real);
        else
            text += (value.kind == Value::Blob ? "x'" : "'") + value.bytes.toStdString() + '\'';
        text += ' ';
    }
    return text;
}

Entry entryOf(const Recordset& row)
{
    Entry entry;
    for (const char* name : {"a", "b", "id"}) {
        const QVariant field = row.Field(QString::fromLatin1(name));
        Value value;
        if (field.typeId() == QMetaType::LongLong) {
            value = integer(field.toLongLong());
        } else if (field.typeId() == QMetaType::Double) {
            value.kind = Value::Real;
            value.real = field.toDouble();
        } else if (field.typeId() == QMetaType::QByteArray) {
            value.kind = Value::Blob;
            value.bytes = field.toByteArray();
        } else if (field.isValid()) {
            value = Value::text(field.toString());
        }
        entry.push_back(value);
    }
    return entry;
}

// How a file keeps its texts and its changes, and whether it is read under a read held.
struct Keeping {
    const char* encoding = "UTF-8";
    bool wal = false;
    bool readHeld = true;
};

class IndexSampleTest : public ::testing::Test {
protected:
    // A table of `rows` rows with mixed values in (a, b), indexed on them.
    void fill(int rows, int pageSize, const Keeping& keeping = {})
    {
        connection.Close();
        QFile::remove(path);
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        QFile(path).open(QIODevice::WriteOnly);  // an empty file is a new database
        connection.Open(QStringLiteral("DBQ=") + path);
        connection.Execute(QStringLiteral("pragma encoding = '%1'").arg(QLatin1String(keeping.encoding)));
        connection.Execute(QStringLiteral("pragma page_size = %1").arg(pageSize));
        connection.Execute(QStringLiteral("create table t (id integer primary key, a, b)"));
        connection.Execute(QStringLiteral("create index t_ab on t(a, b)"));
        connection.Execute(
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1) "
                           "insert into t (id, a, b) select "
                           "(i * 7919 % 1000003) * 9223372036 - 4611686018427387904, "
                           "case i % 7 when 0 then null when 1 then i % 5 - 2 when 2 then (i % 9) / 4.0 "
                           "when 3 then cast(i % 3 as blob) else 'K' || (i % 11) end, "
                           "case i % 3 when 0 then i * 1099511627776 when 1 then 'ş' || i else -i end from n"),
            {rows});
        if (keeping.wal) {
            connection.Execute(QStringLiteral("pragma journal_mode = wal"));
            // Every page in the file itself, as between one copy's writes and the next.
            connection.Execute(QStringLiteral("pragma wal_checkpoint(truncate)"));
        }
        if (keeping.readHeld)
            database_file::holdRead(connection);
    }

    // Every entry of the index, as SQLite orders it.
    std::vector<Entry> entriesInOrder()
    {
        std::vector<Entry> all;
        Recordset rows;
        rows.Open(QStringLiteral("select a, b, id from t indexed by t_ab order by a, b, id"), connection);
        for (; !rows.Eof(); rows.MoveNext())
            all.push_back(entryOf(rows));
        return all;
    }

    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("ornek.db"));
    Connection connection;
};

TEST_F(IndexSampleTest, EntriesAreTheIndexsOwnInItsOrderWithinTheBoundsAtEvenSteps)
{
    struct Case {
        const char* what;
        int rows;
        int pageSize;
        int wanted;
        Entry lowest;
        Entry highest;
    };
    const Case cases[] = {
        {"a few leaves, every entry", 300, 4096, 100, {}, {}},
        {"interior pages", 20000, 4096, 64, {}, {}},
        {"a deeper tree", 20000, 512, 64, {}, {}},
        {"the largest pages", 60000, 65536, 32, {}, {}},
        {"texts between two", 20000, 1024, 64, {Value::text("K3")}, {Value::text("K7")}},
        {"numbers and reals between two", 20000, 1024, 16, {integer(-1)}, {integer(1)}},
        {"two columns bounded", 20000, 1024, 16, {Value::text("K5"), Value::text("ş")},
         {Value::text("K5"), Value::text("ş5")}},
        {"nothing within", 20000, 1024, 16, {Value::text("Z")}, {Value::text("ZZ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.rows, c.pageSize);
        const std::vector<Entry> all = entriesInOrder();
        ASSERT_EQ(all.size(), size_t(c.rows));
        std::map<std::string, int> positions;
        int firstWithin = -1;
        int lastWithin = -1;
        for (int position = 0; position < int(all.size()); ++position) {
            positions[shown(all[size_t(position)])] = position;
            const bool within = index_sample::comparePrefix(all[size_t(position)], c.lowest) >= 0
                                && index_sample::comparePrefix(all[size_t(position)], c.highest) <= 0;
            if (within && firstWithin < 0)
                firstWithin = position;
            if (within)
                lastWithin = position;
        }
        const int withinCount = firstWithin < 0 ? 0 : lastWithin - firstWithin + 1;

        const index_sample::Sample sample =
            index_sample::take(connection, QStringLiteral("t_ab"), c.lowest, c.highest, c.wanted);
        std::vector<int> sampled;
        for (const Entry& entry : sample.entries) {
            const auto found = positions.find(shown(entry));
            ASSERT_NE(found, positions.end()) << shown(entry);
            sampled.push_back(found->second);
        }
        if (withinCount == 0) {
            EXPECT_TRUE(sampled.empty());
            continue;
        }
        ASSERT_GE(sampled.size(), 2u);
        EXPECT_TRUE(std::is_sorted(sampled.begin(), sampled.end()));
        EXPECT_GE(sampled.front(), firstWithin);
        EXPECT_LE(sampled.back(), lastWithin);
        if (withinCount <= 4 * c.wanted && sample.entriesPerStep == 1) {
            // Every entry of the leaves: all but the few on the pages above them.
            EXPECT_LE(int(sampled.size()), withinCount);
            EXPECT_GE(int(sampled.size()), withinCount * 9 / 10);
            continue;
        }
        EXPECT_GE(int(sampled.size()), std::min(c.wanted, withinCount));
        // The sampled entries reach over all within the bounds at the steps the sample says.
        const double step = sample.entriesPerStep;
        EXPECT_LE(sampled.front() - firstWithin, 2 * step);
        EXPECT_LE(lastWithin - sampled.back(), 2 * step);
        const double said = step * double(sampled.size() - 1);
        const double spanned = double(sampled.back() - sampled.front());
        EXPECT_GT(said, spanned * 2 / 3) << "steps of " << step;
        EXPECT_LT(said, spanned * 3 / 2) << "steps of " << step;
    }
}

TEST_F(IndexSampleTest, NothingIsSampledWhereThePagesMayNotBeTheIndexTheConnectionReads)
{
    struct Case {
        const char* what;
        Keeping keeping;
        bool sampled;
    };
    const Case cases[] = {
        {"texts in UTF-8, a rollback journal, a read held", {}, true},
        {"texts in UTF-16le", {.encoding = "UTF-16le"}, false},
        {"texts in UTF-16be", {.encoding = "UTF-16be"}, false},
        {"a file in WAL mode", {.wal = true}, false},
        {"no read held", {.readHeld = false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(20000, 1024, c.keeping);
        const index_sample::Sample sample = index_sample::take(connection, QStringLiteral("t_ab"), {}, {}, 64);
        if (c.sampled) {
            EXPECT_GE(sample.entries.size(), 64u);
            EXPECT_GT(sample.entriesPerStep, 1);
        } else {
            EXPECT_TRUE(sample.entries.empty());
            EXPECT_EQ(sample.entriesPerStep, 0);
        }
    }
}

}  // namespace
