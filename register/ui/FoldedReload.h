#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// When the main list is reloaded after its filters change. A reload of a long
// list holds the window for a moment, and a change made at a person's pace (a
// few quick presses of Up, a held key repeating, a date part typed digit by
// digit) must not cost one such moment per step. So a change of a watched box
// reloads once its changes have paused, when a key held in it is let go, or at
// once when the focus leaves it; any other change reloads at the next turn of
// the event loop. Whichever reload runs reads every change made before it.
class FoldedReload : public QObject {
    Q_OBJECT
public:
    // Longer than the pauses within one change (key repeat, the digits of a part,
    // a few quick presses), short enough that a single change starts its reload
    // within a quarter of a second.
    static constexpr int kPauseMs = 180;

    FoldedReload(std::function<void()> reload, QObject* parent);

    // Changes of `box` wait for a pause; its held keys and its focus are followed.
    void watch(QWidget* box);

    void askAfterPause();
    void askAtNextTurn();
    // Runs the reload asked for, if any, at once: before an action on the whole
    // list, which must find the rows the filters give.
    void runPending();
    // The reload asked for is no longer needed: a reload that read the filters ran.
    void forget();
    bool pending() const { return pending_; }
    // Changes wait for their pause to end; the reload runs when it does.
    bool pausing() const { return pause_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pauseOver();
    void runPendingAtNextTurn();

    std::function<void()> reload_;
    QTimer pause_;
    bool pending_ = false;
    int heldKey_ = 0;  // a key held down in a watched box, 0 for none
};
