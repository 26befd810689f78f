#include "ui/GuardedApplication.h"

#include "access/DataError.h"
#include "ui/MessageBox.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataError& error) {
        message_box::showError(error);
    } catch (const std::exception& error) {
        message_box::showError(DataError(QStringLiteral("BEKLENMEYEN BİR HATA OLUŞTU: ") + QString::fromUtf8(error.what())));
    }
    return false;
}
