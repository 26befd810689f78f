// The program block of Test: the application, its title, its six windows in
// their order, and the message loop until the main window closes.
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "callerid-test/core/TestSettings.h"
#include "callerid-test/windows/TestApplication.h"
#include "callerid-test/windows/Unit1.h"
#include "callerid-test/windows/Unit2.h"
#include "callerid-test/windows/Unit3.h"
#include "callerid-test/windows/Unit4.h"
#include "callerid-test/windows/Unit5.h"
#include "callerid-test/windows/Unit6.h"

int main(int argc, char** argv)
{
    TestApplication application(argc, argv);
    QApplication::setApplicationName(test_settings::applicationTitle());
    // Hinted glyphs at small sizes lose the dots of Ö and Ü; unhinted ones keep them.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // Qt's own texts (the message boxes' buttons, the boxes' right-click menus) in Turkish.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TForm1 Form1;
    // The guide windows belong to the main window, so that they always come
    // up above it although it stays on top.
    TForm2 Form2(&Form1);
    TForm3 Form3(&Form1);
    TADSlbag ADSlbag(&Form1);
    TForm6 Form6(&Form1);
    Tsplnedir splnedir(&Form1);
    Form1.setGuideWindows({&Form2, &Form3, &Form6, &splnedir, &ADSlbag});

    Form1.show();
    return application.exec();
}
