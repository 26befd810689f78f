#pragma once

#include <functional>
#include <sqlite3.h>
#include <utility>

// While it lives, `onOpen` runs each time this process opens a database
// connection (SQLite's automatic extension, called inside the open), before the
// new connection reads or writes anything. A test lets another copy of the
// program act exactly between two steps of one action that each open a
// connection of their own, however fast or slow the machine. The connections
// `onOpen` opens itself do not call it again.
class ConnectionOpenHook {
public:
    explicit ConnectionOpenHook(std::function<void()> onOpen)
    {
        current() = std::move(onOpen);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&entry));
    }
    ~ConnectionOpenHook()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&entry));
        current() = {};
    }
    ConnectionOpenHook(const ConnectionOpenHook&) = delete;
    ConnectionOpenHook& operator=(const ConnectionOpenHook&) = delete;

private:
    static std::function<void()>& current()
    {
        static std::function<void()> onOpen;
        return onOpen;
    }

    static int entry(sqlite3*, char**, const sqlite3_api_routines*)
    {
        static bool running = false;
        if (running || !current())
            return SQLITE_OK;
        running = true;
        current()();
        running = false;
        return SQLITE_OK;
    }
};
