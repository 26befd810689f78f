#include "foundation/ui/EditingWindow.h"

#include <QKeyEvent>

EditingWindow::EditingWindow(QWidget* parent) : QDialog(parent) {}

void EditingWindow::keyPressEvent(QKeyEvent* event)
{
    // A pop-up takes its Escape itself; one that reaches the window is kept here.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
