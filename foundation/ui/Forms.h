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
