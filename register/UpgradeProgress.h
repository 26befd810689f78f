#pragma once

#include <QWidget>

#include "foundation/core/files/SchemaUpgrade.h"

class QLabel;
class QProgressBar;

// While the start brings a database file written by an earlier version up to
// date, a small window says which file it is and how far the work has come, so
// that a long upgrade (a minute for a million cheques) does not look like a
// hang. It shows at the first report and closes when it is destroyed. The
// upgrade runs on this thread, so each report lets the window repaint; the
// person's input waits meanwhile, and the window has no button to close it.
class UpgradeProgress : public QWidget {
public:
    UpgradeProgress();

    // What the upgrade is handed; it reports to this window.
    schema_upgrade::ProgressReport reporter();
    void report(const schema_upgrade::Progress& progress);

private:
    QLabel* fileLabel_;
    QProgressBar* bar_;
};
