#include "register/ui/FoldedReload.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

FoldedReload::FoldedReload(std::function<void()> reload, QObject* parent)
    : QObject(parent), reload_(std::move(reload))
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &FoldedReload::pauseOver);
}

void FoldedReload::watch(QWidget* box)
{
    box->installEventFilter(this);
}

void FoldedReload::askAfterPause()
{
    pending_ = true;
    pause_.start();
}

void FoldedReload::askAtNextTurn()
{
    pending_ = true;
    pause_.stop();
    runPendingAtNextTurn();
}

void FoldedReload::runPendingAtNextTurn()
{
    QMetaObject::invokeMethod(this, &FoldedReload::runPending, Qt::QueuedConnection);
}

void FoldedReload::runPending()
{
    if (!pending_)
        return;
    forget();
    reload_();
}

void FoldedReload::forget()
{
    pending_ = false;
    pause_.stop();
}

void FoldedReload::pauseOver()
{
    // A key still held down goes on repeating: its changes end when it is let go.
    if (heldKey_ == 0)
        runPending();
}

bool FoldedReload::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            heldKey_ = key->key();
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && key->key() == heldKey_) {
            heldKey_ = 0;
            if (!pause_.isActive())
                runPendingAtNextTurn();
        }
        break;
    }
    case QEvent::FocusOut:
        // The box's own calendar taking the focus is no leaving. A box left in a
        // part typed halfway settles its date as it loses the focus: the reload
        // runs after that, at the next turn.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            heldKey_ = 0;
            runPendingAtNextTurn();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
