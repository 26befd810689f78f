#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <utility>

#include "tests/common/Waiting.h"

// While it lives, every connection this process opens says when SQLite makes it
// wait for another connection's lock (SQLite's busy wait sleeps through its file
// system, which this wraps). A test lets the other connection go exactly while
// one waits, however slow the machine, instead of after some time. Connections
// opened while it lives must be closed before it ends.
class LockWaitWatch {
public:
    // `onFirstWait` runs in the waiting thread when the first wait begins.
    explicit LockWaitWatch(std::function<void()> onFirstWait = {})
        : onFirstWait_(std::move(onFirstWait)), plain_(sqlite3_vfs_find(nullptr)), watching_(*plain_)
    {
        watching_.zName = "doravist-lock-wait-watch";
        watching_.xSleep = &sleep;
        current() = this;
        sqlite3_vfs_register(&watching_, 1);
    }
    ~LockWaitWatch()
    {
        sqlite3_vfs_register(plain_, 1);
        sqlite3_vfs_unregister(&watching_);
        current() = nullptr;
    }
    LockWaitWatch(const LockWaitWatch&) = delete;
    LockWaitWatch& operator=(const LockWaitWatch&) = delete;

    // Blocks the calling thread until a connection waits for a lock; false if
    // none has by the time nothing more can wait, or by the generous cap.
    bool untilOneWaits()
    {
        std::unique_lock lock(mutex_);
        waitedOn_.wait_for(lock, std::chrono::milliseconds(kGenerousWaitMs), [this] { return waited_ || over_; });
        return waited_;
    }

    // Nothing is going to wait any more: untilOneWaits ends at once.
    void over()
    {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        waitedOn_.notify_all();
    }

private:
    static LockWaitWatch*& current()
    {
        static LockWaitWatch* watch = nullptr;
        return watch;
    }

    static int sleep(sqlite3_vfs*, int microseconds)
    {
        LockWaitWatch* watch = current();
        watch->noteWait();
        return watch->plain_->xSleep(watch->plain_, microseconds);
    }

    void noteWait()
    {
        {
            std::lock_guard lock(mutex_);
            if (std::exchange(waited_, true))
                return;
        }
        waitedOn_.notify_all();
        if (onFirstWait_)
            onFirstWait_();
    }

    std::function<void()> onFirstWait_;
    sqlite3_vfs* plain_;
    sqlite3_vfs watching_;
    std::mutex mutex_;
    std::condition_variable waitedOn_;
    bool waited_ = false;
    bool over_ = false;
};
