#pragma once

#include <functional>

// The definitions windows change what the main cheque list shows (a status colour,
// a user's name) but sit below the register. The main window hands its list
// reload here when it is created; they call it after such a change.
namespace main_list {

inline std::function<void()>& reloader()
{
    static std::function<void()> reload;
    return reload;
}

inline void setReload(std::function<void()> reload)
{
    reloader() = std::move(reload);
}

// Rebuilds the main window's cheque list; nothing while there is no main window.
inline void reload()
{
    if (reloader())
        reloader()();
}

}  // namespace main_list
