#pragma once

#include <QPointer>
#include <QWidget>

// Doravist's windows are created the first time anything touches them (their
// constructor does what loading the window does) and live until they are
// unloaded. form<T>() is that first touch.
template <class Form>
QPointer<Form>& formSlot()
{
    static QPointer<Form> instance;
    return instance;
}

template <class Form>
Form& form()
{
    QPointer<Form>& slot = formSlot<Form>();
    if (!slot)
        slot = new Form();
    return *slot;
}

template <class Form>
bool formLoaded()
{
    return !formSlot<Form>().isNull();
}

// Hides the window and discards it; the next touch creates it anew.
template <class Form>
void unloadForm()
{
    QPointer<Form>& slot = formSlot<Form>();
    if (Form* window = slot.data()) {
        slot = nullptr;
        window->hide();
        window->deleteLater();
    }
}

// Runs `read`, the step of a window's opening that reads its record; should it
// fail (the record gone), the window is unloaded before the failure goes on, so
// that the next opening finds it in its design state.
template <class Form, class Read>
decltype(auto) readForOpening(Read&& read)
{
    try {
        return read();
    } catch (...) {
        unloadForm<Form>();
        throw;
    }
}
