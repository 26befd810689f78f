/*
 * Checks, after startup::start(), that Qt's built-in texts come out in Turkish: the month names on
 * the calendars of the main window's two date boxes, and the button captions of the colour, print
 * and file-save dialogs. Each test works through a table, and SCOPED_TRACE names the entry that
 * fails.
 */
#include <QCalendarWidget>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "foundation/ui/DateBox.h"
#include "foundation/ui/Forms.h"
#include "register/Startup.h"
#include "register/cek_ana.h"
#include "tests/common/Waiting.h"
#include "tests/register/RegisterFixture.h"

namespace {

// What Qt draws by itself speaks Turkish once the program has started: the
// calendars of every date box and the dialogs Qt brings.
class TurkishTextsTest : public RegisterFixture {
protected:
    // Gathers the captions of all QPushButton descendants with their mnemonic ampersands, which is
    // why expected captions such as "&Yazdır" keep the "&".
    static QStringList buttonTexts(QWidget& dialog)
    {
        QStringList texts;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            texts << button->text();
        return texts;
    }
};

TEST_F(TurkishTextsTest, TheMainWindowsCalendarsNameTheMonthsInTurkish)
{
    ASSERT_TRUE(startup::start());
    cek_ana& main = activeMainWindow();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kGenerousWaitMs));
    struct Box {
        DateBox* box;
        QDate date;
        QString month;
    };
    const Box boxes[] = {{main.tarihboX1, QDate(2000, 1, 1), "Ocak"}, {main.tarihboX2, QDate(2021, 8, 15), "Ağustos"}};
    for (const Box& each : boxes) {
        SCOPED_TRACE(each.box->objectName().toStdString());
        each.box->setDate(each.date);
        // A click on the box's arrow opens its calendar.
        QTest::mouseClick(each.box, Qt::LeftButton, {}, QPoint(each.box->width() - 6, each.box->height() / 2));
        QCalendarWidget* calendar = each.box->calendarWidget();
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), each.month);
        // Escape closes the calendar popup before the next box is clicked.
        QTest::keyClick(calendar, Qt::Key_Escape);
    }
}

TEST_F(TurkishTextsTest, QtsOwnDialogsSpeakTurkish)
{
    ASSERT_TRUE(startup::start());
    // Declared before the table because the print entry's lambda captures it by reference and
    // builds the dialog on it.
    QPrinter printer;
    struct Dialog {
        const char* kind;
        std::function<std::unique_ptr<QDialog>()> make;
        QStringList buttons;
    };
    const Dialog dialogs[] = {
        {"colour",
         [] {
             auto dialog = std::make_unique<QColorDialog>();
             // Forces Qt's own widget dialog, so its buttons exist as QPushButton children that
             // buttonTexts can find.
             dialog->setOption(QColorDialog::DontUseNativeDialog);
             return dialog;
         },
         {"Tamam", "İptal"}},
        {"print", [&printer] { return std::make_unique<QPrintDialog>(&printer); }, {"&Yazdır", "İptal"}},
        {"PDF save",
         [] {
             auto dialog = std::make_unique<QFileDialog>();
             dialog->setOption(QFileDialog::DontUseNativeDialog);
             dialog->setAcceptMode(QFileDialog::AcceptSave);
             return dialog;
         },
         {"&Kaydet", "İptal"}},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.kind);
        // The dialog is only constructed and is never executed or shown before its buttons are
        // read.
        const std::unique_ptr<QDialog> shown = dialog.make();
        const QStringList texts = buttonTexts(*shown);
        for (const QString& wanted : dialog.buttons)
            EXPECT_TRUE(texts.contains(wanted)) << texts.join(" | ").toStdString();
    }
}

}  // namespace
