#include "register/core/PartedRead.h"

#include <utility>

#include "foundation/core/access/Connection.h"
#include "foundation/core/access/DataError.h"
#include "foundation/core/access/DatabaseFile.h"

namespace parted_read {

namespace {

// What tests put in place of the read's own ways.
struct Seams {
    StepWatcher watcher;
    ThreadStarter starter;
    int mostParts = 0;
};

Seams& seams()
{
    static Seams inPlace;
    return inPlace;
}

void reach(Step step, int part)
{
    if (seams().watcher)
        seams().watcher(step, part);
}

}  // namespace

void watchSteps(StepWatcher watcher)
{
    seams().watcher = std::move(watcher);
}

void setPartsAtMost(int parts)
{
    seams().mostParts = parts;
}

int partsAtMost()
{
    return seams().mostParts;
}

void setThreadStarter(ThreadStarter starter)
{
    seams().starter = std::move(starter);
}

std::future<void> startThread(std::function<void()> work)
{
    if (seams().starter)
        return seams().starter(std::move(work));
    return std::async(std::launch::async, std::move(work));
}

}  // namespace parted_read

using parted_read::Step;
using parted_read::reach;

PartedRead::PartedRead(const std::function<void(Connection&)>& open, const QString& direction, const QString& from,
                       const QString& to, int mostParts)
{
    reach(Step::Opening, 0);
    connections_.push_back(std::make_unique<Connection>());
    Connection& first = *connections_.front();
    open(first);
    reach(Step::Opened, 0);
    // In rollback-journal mode no other copy of the program can commit to the
    // file while a connection of this one holds a read of it; the connections of
    // one program to one file share one lock (SQLite keeps it per file and
    // process), so those opened after the first never wait for it.
    database_file::holdRead(first);
    reach(Step::ReadHeld, 0);
    // From here on the first reads one state of the file. What it says of the
    // file is read now, under the read: before it another copy of the program
    // could switch the file to WAL, whose readers each read a state of their own.
    firstHeader_ = database_file::header(first);
    ranges_ = database_file::keptWithRollbackJournal(firstHeader_)
                  ? due_ranges::split(first, direction, from, to, mostParts)
                  : std::vector<due_ranges::Range>{due_ranges::whole(from, to)};
    if (ranges_.size() > 1 && !(openOthers(open) && othersHoldTheirReads()))
        readAllOnTheFirst(from, to);
    reach(Step::AllReadsHeld, -1);
    if (!othersReadTheFirstsState())
        readAllOnTheFirst(from, to);
}

PartedRead::~PartedRead()
{
    for (const auto& connection : connections_)
        connection->RollbackTrans();
}

bool PartedRead::openOthers(const std::function<void(Connection&)>& open)
{
    while (connections_.size() < ranges_.size()) {
        const int part = int(connections_.size());
        reach(Step::Opening, part);
        auto connection = std::make_unique<Connection>();
        // One that would have to wait is not on the first's file: see the constructor.
        connection->setWaitForWriters(0);
        try {
            open(*connection);
        } catch (const DataError&) {
            return false;  // the file is gone, or another one stands in its place
        }
        connections_.push_back(std::move(connection));
        reach(Step::Opened, part);
    }
    return true;
}

bool PartedRead::othersHoldTheirReads()
{
    for (size_t part = 1; part < connections_.size(); ++part) {
        try {
            database_file::holdRead(*connections_[part]);
        } catch (const DataError&) {
            // Another file that a writer holds, or a journal left by a copy of
            // the program that ended while writing, which the first's read keeps
            // this one from rolling back.
            return false;
        }
        reach(Step::ReadHeld, int(part));
    }
    return true;
}

bool PartedRead::othersReadTheFirstsState()
{
    if (connections_.size() < 2)
        return true;
    // Each of the others opened the file at the path after the first did: it
    // reads the first's file where neither it nor the first has moved from the
    // path since (the first asked last), and the first's state where its header
    // is the first's: the change counter, which every commit to a file kept with
    // a rollback journal moves on, the page count, the journal mode.
    for (size_t part = 1; part < connections_.size(); ++part) {
        Connection& other = *connections_[part];
        if (database_file::hasMoved(other) || database_file::header(other) != firstHeader_)
            return false;
    }
    return !database_file::hasMoved(*connections_.front());
}

void PartedRead::readAllOnTheFirst(const QString& from, const QString& to)
{
    for (size_t part = 1; part < connections_.size(); ++part)
        connections_[part]->RollbackTrans();
    connections_.resize(1);
    ranges_ = {due_ranges::whole(from, to)};
}
