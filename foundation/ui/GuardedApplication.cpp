#include "foundation/ui/GuardedApplication.h"

#include <QFont>

#include "foundation/core/access/DataError.h"
#include "foundation/ui/MessageBox.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    keepTurkishLettersReadable(*this);
}

void keepTurkishLettersReadable(QApplication& application)
{
    QFont font = application.font();
    font.setHintingPreference(QFont::PreferNoHinting);
    application.setFont(font);
}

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
