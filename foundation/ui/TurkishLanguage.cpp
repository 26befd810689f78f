#include "foundation/ui/TurkishLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "foundation/core/formats/Tarih_Saat_Ayarla.h"

namespace turkish_language {

void use()
{
    Tarih_Saat_Ayarla::TARIH_FORMATINI_AYARLA();

    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("qtTurkishTexts");
    if (application->findChild<QTranslator*>(name))
        return;
    auto* qtTexts = new QTranslator(application);
    qtTexts->setObjectName(name);
    // "qt_tr" names Qt's own catalogues (qtbase_tr and the rest), which it loads with it.
    if (qtTexts->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

}  // namespace turkish_language
