#pragma once

#include <functional>

// The definitions windows change what the main window shows (a status colour,
// a user's name, the banks of its bank filter) but sit below the register. The
// main window hands its calls here when it is created; they make them after
// such a change. A call not handed (no main window) does nothing.
namespace main_list {

class Hook {
public:
    void set(std::function<void()> call) { call_ = std::move(call); }
    void run() const
    {
        if (call_)
            call_();
    }

private:
    std::function<void()> call_;
};

inline Hook& reloadHook()
{
    static Hook hook;
    return hook;
}

inline Hook& bankFilterHook()
{
    static Hook hook;
    return hook;
}

inline void setReload(std::function<void()> reload)
{
    reloadHook().set(std::move(reload));
}

// Rebuilds the main window's cheque list.
inline void reload()
{
    reloadHook().run();
}

inline void setBankFilterRefill(std::function<void()> refill)
{
    bankFilterHook().set(std::move(refill));
}

// Refills the main window's bank filter from the banks stored now.
inline void refillBankFilter()
{
    bankFilterHook().run();
}

}  // namespace main_list
