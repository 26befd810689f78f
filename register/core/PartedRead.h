#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "register/core/DueRanges.h"

class Connection;

// A long list is read in parts side by side, each on a connection of its own
// (SQLite reads one statement on one core only). The parts are one list only
// where every connection reads the same file in the same state; this class
// opens the connections, holds their reads and proves that, or leaves the
// list to the first connection alone.
class PartedRead {
public:
    // Opens the first connection with `open` and holds its read (waiting for a
    // writer as every read does). A list of a file in rollback-journal mode
    // that is long enough is then cut into up to `mostParts` ranges (the first
    // latest), each read on a connection of its own; a connection that cannot
    // be opened or read at once, or that reads another file or another state
    // of it, leaves the whole list to the first.
    PartedRead(const std::function<void(Connection&)>& open, const QString& direction, const QString& from,
               const QString& to, int mostParts);
    ~PartedRead();
    PartedRead(const PartedRead&) = delete;
    PartedRead& operator=(const PartedRead&) = delete;

    size_t parts() const { return ranges_.size(); }
    Connection& connection(size_t part) { return *connections_[part]; }
    const due_ranges::Range& range(size_t part) const { return ranges_[part]; }

private:
    bool openOthers(const std::function<void(Connection&)>& open);
    bool othersHoldTheirReads();
    bool othersReadTheFirstsState();
    void readAllOnTheFirst(const QString& from, const QString& to);

    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<due_ranges::Range> ranges_;
    QByteArray firstHeader_;  // the file's header as the first read it under its read
};

namespace parted_read {

// The steps of a parted read between which a test may act on the file.
enum class Step {
    Opening,       // connection `part` is about to be opened
    Opened,        // connection `part` is open and holds nothing
    ReadHeld,      // connection `part` holds its read
    AllReadsHeld,  // every connection holds its read, none checked yet (part -1)
};
using StepWatcher = std::function<void(Step step, int part)>;
// Called at each step of every parted read from now on; empty for none.
void watchSteps(StepWatcher watcher);

// How many parts a long list is read in at most; 0 (the default) for as many
// as the machine runs side by side, up to four.
void setPartsAtMost(int parts);
int partsAtMost();

// Starts `work` on a thread of its own, or throws std::system_error where the
// system refuses one (a user's process limit). The parts that cannot start are
// read on the calling thread.
using ThreadStarter = std::function<std::future<void>(std::function<void()> work)>;
// Replaces how threads are started (empty: std::async).
void setThreadStarter(ThreadStarter starter);
std::future<void> startThread(std::function<void()> work);

}  // namespace parted_read
