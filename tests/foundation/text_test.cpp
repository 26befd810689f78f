/*
 * Tests the Text box, a widget that shows either its single-line editor "textbox1" or its
 * multi-line editor "textbox2". The box kind selects the editor, and the entry kind selects free
 * text or number entry. In number entry the box filters keys, drops leading zeros, removes
 * thousands dots on focus entry and puts them back with the set precision on leaving. It also
 * keeps the integer and fraction parts in Turkish words in SayisalMetinTAM and SayisalMetinVIRGUL.
 * Settings come from a QVariantMap whose keys match in any case, and storedProperties writes back
 * only values that differ from their defaults. TextWindow sets the box between two line edits so
 * focus can move into and out of it.
 */
#include "foundation/textbox/Text.h"
#include "foundation/ui/Twips.h"
#include "foundation/ui/WindowsColor.h"
#include "tests/common/QStringPrinter.h"
#include "tests/common/WindowDriving.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a line edit before and after the box, as a form would hold it.
class TextWindow {
public:
    // The layout reparents the box into the window, so destroying the window deletes the box.
    // Focus starts on the line edit before the box so that enter() is a real focus entry.
    // processEvents lets the show and the activation take effect before the tests read the focus.
    explicit TextWindow(Text* box) : box(box)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        QApplication::processEvents();
    }

    // Finds the inner editor by object name. findChild returns null if no child has that name.
    QLineEdit* line() const { return box->findChild<QLineEdit*>(QStringLiteral("textbox1")); }
    QPlainTextEdit* memo() const { return box->findChild<QPlainTextEdit*>(QStringLiteral("textbox2")); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void enter() { box->setFocus(Qt::TabFocusReason); }
    void leave() { after->setFocus(Qt::TabFocusReason); }
    // Reads the base colour of whichever editor is shown, to check the active and passive
    // backgrounds.
    QColor background() const { return box->activeBox()->palette().color(QPalette::Base); }

    // A value member: destroying it deletes before, box and after as its children.
    QWidget window;
    QLineEdit* before;
    Text* box;
    QLineEdit* after;
};

// Types each character as the keyboard would deliver it (Turkish letters included).
void type(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        if (c == u'\b') {
            // Backspace carries no text, so it is sent as a plain key click.
            QTest::keyClick(box, Qt::Key_Backspace);
            continue;
        }
        // Digits and ASCII letters take their upper-case code, which equals the Qt::Key value for
        // those keys. Comma and period map to their Qt keys. Anything else, Turkish letters
        // included, gets key 0 and reaches the box through its text alone.
        const int key = c.isDigit() || (c.unicode() < 128 && c.isLetter()) ? c.toUpper().unicode()
                        : c == u',' ? int(Qt::Key_Comma)
                        : c == u'.' ? int(Qt::Key_Period)
                                    : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

QVariantMap amountBox()
{
    // Number entry (1) with precision 2, alignment 1 and a starting text of "0,00".
    return {{"metingiristuru", 1}, {"hassasiyet", 2}, {"alignment", 1}, {"text", "0,00"}};
}

QVariantMap freeTextBox()
{
    // Free text entry (0) with every other setting left at its default.
    return {{"metingiristuru", 0}};
}

}  // namespace

TEST(Text, ANewInstanceIsASingleLineNumberBoxShowingZero)
{
    TextWindow w(new Text);
    EXPECT_TRUE(w.line()->isVisible());
    EXPECT_FALSE(w.memo()->isVisible());
    EXPECT_EQ(w.box->text(), "0");
    EXPECT_EQ(w.box->MetinGirisTuru(), Text::Sayi);
    EXPECT_EQ(w.box->MaxLength(), 13);
    EXPECT_EQ(w.box->Alignment(), 0);
    // With no stored colours, both backgrounds equal the line edit's own base colour, converted to
    // a Windows colour value.
    const quint32 own = windows_color::fromQColor(w.line()->palette().color(QPalette::Base));
    EXPECT_EQ(w.box->AktifArkaPlan(), own);
    EXPECT_EQ(w.box->PasifArkaPlan(), own);
}

TEST(Text, StoredSettingsApplyWhateverTheCaseOfTheirKeys)
{
    TextWindow plain(new Text(freeTextBox()));
    EXPECT_TRUE(plain.line()->isVisible());
    EXPECT_EQ(plain.box->MaxLength(), 0);
    EXPECT_EQ(plain.box->PasifArkaPlan(), 0xFFFFFFu);
    EXPECT_EQ(plain.box->AktifArkaPlan(), 0xFFFFFFu);
    EXPECT_EQ(plain.box->CerceveRengi(), 0x80000005u);
    EXPECT_EQ(plain.box->text(), "");
    // Written: what differs from its default; "Font" keeps the name "arial" against
    // its own default "Arial".
    QStringList written;
    for (const auto& [key, value] : plain.box->storedProperties())
        written << key;
    EXPECT_EQ(written, (QStringList{"Font", "MetinGirisTuru"}));

    TextWindow coloured(new Text({{"MetinGirisTuru", 0}, {"pasifarkaplan", 0x00FF00}, {"CERCEVERENGI", 255},
                                  {"text", "Ali"}, {"fontbold", true}, {"hassasiyet", "bozuk"}}));
    // 0x00FF00 is the passive colour and shows as green. The box is not focused, so the passive
    // colour is the one painted.
    EXPECT_EQ(coloured.background(), QColor(0, 255, 0));
    EXPECT_EQ(coloured.box->CerceveRengi(), 255u);
    EXPECT_EQ(coloured.box->text(), "Ali");
    EXPECT_TRUE(coloured.box->FontBold());
    EXPECT_EQ(coloured.box->Hassasiyet(), 0);  // a value of the wrong kind is passed over

    TextWindow amount(new Text(amountBox()));
    EXPECT_EQ(amount.box->text(), "0,00");
    EXPECT_EQ(amount.box->Alignment(), 1);
    // "sıfır" is the word for the zero integer part of "0,00".
    EXPECT_EQ(amount.box->SayisalMetinTAM, "sıfır");

    // A stored limit gives way to the arrangement's on a single-line box only.
    TextWindow limitedLine(new Text({{"metingiristuru", 0}, {"maxlength", 5}}));
    EXPECT_EQ(limitedLine.box->MaxLength(), 0);
    TextWindow limitedMemo(new Text({{"metingiristuru", 0}, {"kututuru", 1}, {"maxlength", 5}}));
    EXPECT_EQ(limitedMemo.box->MaxLength(), 5);
    // Typing stops at the limit of 5: "fgh" are dropped.
    type(limitedMemo.memo(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(limitedMemo.box->text(), "abcde");
}

TEST(Text, TheKindSettersRearrangeTheBox)
{
    TextWindow w(new Text);
    w.box->setText(QStringLiteral("12,5"));
    // Setting "12,5" in a number box gives "beş" for the fraction part.
    ASSERT_EQ(w.box->SayisalMetinVIRGUL, "beş");

    // Switching to the multi-line kind also switches the entry kind to free text (Metin).
    w.box->setKutuTuru(Text::CokSatir);
    EXPECT_TRUE(w.memo()->isVisible());
    EXPECT_FALSE(w.line()->isVisible());
    EXPECT_EQ(w.box->MetinGirisTuru(), Text::Metin);
    // The multi-line box held nothing, so emptying it changed nothing: the kept
    // text stays and the arrangement puts it in.
    EXPECT_EQ(w.box->text(), "12,5");
    EXPECT_EQ(w.box->SayisalMetinVIRGUL, "beş");  // words keep their last values
    w.box->setAlignment(2);
    EXPECT_EQ(w.box->Alignment(), 2);

    // Switching back to number entry resets the text to "0", the limit to 13 and the alignment to
    // 0.
    w.box->setMetinGirisTuru(Text::Sayi);
    EXPECT_TRUE(w.line()->isVisible());
    EXPECT_EQ(w.box->text(), "0");
    EXPECT_EQ(w.box->MaxLength(), 13);
    EXPECT_EQ(w.box->Alignment(), 0);  // the single-line box's own alignment

    // Free text starts empty, and the limit of 13 stays until the box is rearranged.
    w.box->setMetinGirisTuru(Text::Metin);
    EXPECT_EQ(w.box->text(), "");
    EXPECT_EQ(w.box->MaxLength(), 13);  // until the next arrangement

    // A multi-line box that holds a text is emptied, and the kept text with it.
    TextWindow memo(new Text({{"metingiristuru", 0}, {"kututuru", 1}}));
    memo.box->setText(QStringLiteral("eski not"));
    memo.box->setKutuTuru(Text::TekSatir);
    // The memo still holds "eski not" from before, so switching back to multi-line empties it, and
    // this single-line text goes with it.
    memo.box->setText(QStringLiteral("tek satır"));
    memo.box->setKutuTuru(Text::CokSatir);
    EXPECT_EQ(memo.box->text(), "");
    EXPECT_EQ(memo.memo()->toPlainText(), "");
}

TEST(Text, ALowControlGrowsTo290Twips)
{
    Text box(freeTextBox());
    box.show();
    // 150 twips is below the minimum height, so the box must grow to 290 twips. The inner editor
    // is 90 twips shorter (200 twips) and sits 40 twips in from the left.
    box.resize(150, twips::toPixels(150));
    QApplication::processEvents();
    EXPECT_EQ(box.height(), twips::toPixels(290));
    EXPECT_EQ(box.activeBox()->height(), twips::toPixels(290) - twips::toPixels(90));
    EXPECT_EQ(box.activeBox()->x(), twips::toPixels(40));
}

TEST(Text, TypingIntoANumberBox)
{
    struct Case {
        const char* start;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"0", "7", "7"},            // 07 becomes 7
        {"0", ",5", "0,5"},         //
        {"12,5", ",", "12,5"},      // a second comma is refused
        {"12", "a.-", "12"},        // letters and signs are refused
        {"5", "\b", "0"},           // emptied with Backspace
        {"1234567890123", "4", "1234567890123"},  // the 13-character limit
    };
    for (const Case& c : cases) {
        TextWindow w(new Text);
        w.box->setText(QString::fromUtf8(c.start));
        // Puts the caret at the end so that typing appends to the start text.
        w.line()->end(false);
        type(w.line(), QString::fromUtf8(c.typed));
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.shown)) << c.start << " + " << c.typed;
        // After each repair, such as "07" turning into "7", the caret must still be at the end of
        // the shown text.
        EXPECT_EQ(w.line()->cursorPosition(), w.line()->text().size()) << c.start << " + " << c.typed;
    }

    // The comma check looks at the whole text, not at the selection.
    TextWindow w(new Text);
    w.box->setText(QStringLiteral("12,5"));
    w.line()->selectAll();
    // The whole "12,5" is selected, yet the comma is refused because the text already holds one.
    type(w.line(), QStringLiteral(","));
    EXPECT_EQ(w.box->text(), "12,5");
}

TEST(Text, KeyPressIsRaisedAfterTheNumberFilter)
{
    TextWindow w(new Text);
    QList<int> raised;
    QObject::connect(w.box, &Text::KeyPress, [&](int& key) { raised << key; });
    // '4' is raised as typed, and the refused 'x' is raised as 0. The comma is accepted without a
    // KeyPress, and the Backspace below removes it, leaving "4". Ctrl+V accounts for the last 0.
    type(w.line(), QStringLiteral("4x,"));
    QTest::keyClick(w.line(), Qt::Key_Backspace);
    QTest::keyClick(w.line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(raised, (QList<int>{'4', 0, 0}));  // "," and Backspace raise nothing
    EXPECT_EQ(w.box->text(), "4");

    TextWindow plain(new Text(freeTextBox()));
    QList<int> typed;
    QObject::connect(plain.box, &Text::KeyPress, [&](int& key) {
        typed << key;
        if (key == 'a')
            key = 'A';  // what the handler leaves is what the box gets
        if (key == 'x')
            key = 0;
    });
    type(plain.line(), QStringLiteral("axb,ş"));
    // 0x15F is the code point of ş. In a free text box every typed key is raised, the comma
    // included.
    EXPECT_EQ(typed, (QList<int>{'a', 'x', 'b', ',', 0x15F}));
    EXPECT_EQ(plain.box->text(), "Ab,ş");
}

TEST(Text, SettingTheText)
{
    TextWindow w(new Text);
    QSignalSpy changes(w.box, &Text::Change);
    // "007" is repaired to "7" through more than one Change signal.
    w.box->setText(QStringLiteral("007"));
    EXPECT_EQ(w.box->text(), "7");
    EXPECT_GT(changes.count(), 1);

    changes.clear();
    // Setting the text the box already shows raises no Change.
    w.box->setText(QStringLiteral("7"));
    EXPECT_EQ(changes.count(), 0);

    // Each of these fails the number check and resets the box, its line edit and the words to
    // zero.
    const char* bad[] = {"abc", "1,2,3", "-5", "12 500"};
    for (const char* text : bad) {
        w.box->setText(QString::fromUtf8(text));
        EXPECT_EQ(w.box->text(), "0") << text;
        EXPECT_EQ(w.line()->text(), "0") << text;
        EXPECT_EQ(w.box->SayisalMetinTAM, "sıfır") << text;
    }
    // Texts that pass the check without a digit end as a number too.
    w.box->setText(QStringLiteral(","));
    EXPECT_EQ(w.box->text(), "0,");
    w.box->setText(QStringLiteral("."));
    // "," ends as "0," but "." ends as a plain "0".
    EXPECT_EQ(w.box->text(), "0");

    // Every leading zero goes, however long the run.
    const std::pair<QString, const char*> zeros[] = {{QString(40, u'0') + u'7', "7"},
                                                     {QString(40, u'0') + QStringLiteral(",5"), "0,5"},
                                                     {QString(40, u'0'), "0"}};
    for (const auto& [set, shown] : zeros) {
        w.box->setText(set);
        EXPECT_EQ(w.box->text(), shown) << set.size();
        EXPECT_EQ(w.line()->text(), shown) << set.size();
    }

    // What the program puts in is not cut at the typing limit.
    const QString forty = QStringLiteral("1") + QString(39, u'0');
    w.box->setText(forty);
    EXPECT_EQ(w.box->text(), forty);
    EXPECT_EQ(w.box->SayisalMetinTAM, "");  // beyond katrilyon there are no words, never wrong ones
}

TEST(Text, FocusEntryAndLoss)
{
    // The colours are Windows colour values with red in the low byte, so 0x00FFFF paints as yellow
    // (255, 255, 0).
    TextWindow w(new Text({{"metingiristuru", 1}, {"hassasiyet", 2}, {"aktifarkaplan", 0x00FFFF},
                           {"pasifarkaplan", 0xFFFFFF}}));
    w.box->setText(QStringLiteral("2.345,67"));
    w.enter();
    EXPECT_EQ(w.focused(), w.line());
    // On entry the thousands dot is removed and the whole text selected.
    EXPECT_EQ(w.box->text(), "2345,67");
    EXPECT_EQ(w.line()->selectedText(), "2345,67");
    EXPECT_EQ(w.background(), QColor(255, 255, 0));
    w.leave();
    // On leaving, the dot comes back and the passive white background returns.
    EXPECT_EQ(w.box->text(), "2.345,67");
    EXPECT_EQ(w.background(), QColor(255, 255, 255));

    struct Case {
        int precision;
        const char* typed;
        const char* shown;
    };
    // Formatting happens on leaving. Precision 0 gives "3" for "2,5" and precision 1 gives "0,1"
    // for "0,05". Precision 3 adds a dot and pads "1234,5" to "1.234,500". At precision 5,
    // "12,345" is expected with its three decimals unpadded.
    const Case cases[] = {{2, "0", "0,00"},         {0, "0", "0"},        {2, "12,5", "12,50"},
                          {3, "1234,5", "1.234,500"}, {0, "2,5", "3"},      {1, "0,05", "0,1"},
                          {2, "9999999999999", "9.999.999.999.999,00"}, {5, "12,345", "12,345"}};
    for (const Case& c : cases) {
        w.box->setHassasiyet(c.precision);
        w.enter();
        // The text is set while the box has focus, so only the leave below formats it.
        w.box->setText(QString::fromUtf8(c.typed));
        w.leave();
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.shown)) << c.precision << " " << c.typed;
    }

    // The precision setter formats at once and paints the passive background, focus or not.
    w.box->setHassasiyet(5);
    w.enter();
    w.box->setText(QStringLiteral("2345,6"));
    w.box->setHassasiyet(2);
    EXPECT_EQ(w.box->text(), "2.345,60");
    EXPECT_EQ(w.background(), QColor(255, 255, 255));
}

TEST(Text, WordsFollowEveryChange)
{
    TextWindow w(new Text(amountBox()));
    w.enter();
    type(w.line(), QStringLiteral("12,5"));
    // While typing, the words follow the raw text: "12,5" gives oniki and beş.
    EXPECT_EQ(w.box->SayisalMetinTAM, "oniki");
    EXPECT_EQ(w.box->SayisalMetinVIRGUL, "beş");
    w.leave();
    EXPECT_EQ(w.box->text(), "12,50");
    // After leaving, the fraction is padded to "50", and its words change to elli.
    EXPECT_EQ(w.box->SayisalMetinVIRGUL, "elli");

    // A pasted amount with more decimals than shown.
    QApplication::clipboard()->setText(QStringLiteral("1.234.567,891"));
    w.enter();
    // Shift+Insert pastes. While the box has focus, the pasted dots and all three decimals are
    // kept, and the words cover all of them.
    QTest::keyClick(w.line(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.box->text(), "1.234.567,891");
    EXPECT_EQ(w.box->SayisalMetinTAM, "birmilyonikiyüzotuzdörtbinbesyüzaltmışyedi");
    EXPECT_EQ(w.box->SayisalMetinVIRGUL, "sekizyüzdoksanbir");
    w.leave();
    // Leaving cuts the fraction to the precision of 2.
    EXPECT_EQ(w.box->text(), "1.234.567,89");

    // A pasted text that is no number, and one longer than the limit.
    w.enter();
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    QTest::keyClick(w.line(), Qt::Key_Insert, Qt::ShiftModifier);
    // A pasted text that is not a number resets the box to "0".
    EXPECT_EQ(w.box->text(), "0");
    QApplication::clipboard()->setText(QString(40, u'9'));
    w.line()->selectAll();
    QTest::keyClick(w.line(), Qt::Key_Insert, Qt::ShiftModifier);
    // With the whole text selected, the 40 pasted nines are cut to the 13-character limit.
    EXPECT_EQ(w.box->text(), QString(13, u'9'));

    TextWindow plain(new Text(freeTextBox()));
    plain.box->setText(QStringLiteral("12"));
    // A free text box keeps no words, even for a number.
    EXPECT_EQ(plain.box->SayisalMetinTAM, "");
}

TEST(Text, EnterMovesOnAndADisabledBoxIsPassedOver)
{
    TextWindow w(new Text(freeTextBox()));
    // With this setting, Return moves focus to the next control.
    w.box->setEnter_ile_Gecis(true);
    int presses = 0;
    QList<int> downs;
    QObject::connect(w.box, &Text::KeyPress, [&](int&) { ++presses; });
    QObject::connect(w.box, &Text::KeyDown, [&](int& keyCode, int&) { downs << keyCode; });
    w.enter();
    type(w.line(), QStringLiteral("ab"));
    QTest::keyClick(w.line(), Qt::Key_Return);
    EXPECT_EQ(w.focused(), w.after);
    EXPECT_EQ(w.box->text(), "ab");
    EXPECT_EQ(presses, 2);
    // KeyPress is raised for the two letters only, but KeyDown also sees Return as 13. The letters
    // arrive as their upper-case key codes.
    EXPECT_EQ(downs, (QList<int>{'A', 'B', 13}));

    TextWindow search(new Text(freeTextBox()));
    int lastKey = 0;
    QObject::connect(search.box, &Text::KeyDown, [&](int& keyCode, int&) { lastKey = keyCode; });
    search.enter();
    QTest::keyClick(search.line(), Qt::Key_Return);
    EXPECT_EQ(lastKey, 13);
    // Without the setting, Return still raises KeyDown but the focus stays in the box.
    EXPECT_EQ(search.focused(), search.line());

    TextWindow off(new Text(freeTextBox()));
    off.box->setEnabled(false);
    QTest::keyClick(off.before, Qt::Key_Tab);
    // Tab skips the disabled box.
    EXPECT_EQ(off.focused(), off.after);
    off.before->setFocus();
    off.box->setFocus();
    // Even a direct setFocus on the disabled box ends on the next control.
    EXPECT_EQ(off.focused(), off.after);
}

TEST(Text, AWindowClosesWhileItsBoxHasTheFocus)
{
    // Covers one single-line number box and one multi-line box. Deleting the window deletes the
    // box while one of its editors has focus, and the test passes when that deletion completes.
    for (const QVariantMap& settings : {amountBox(), QVariantMap{{"metingiristuru", 0}, {"kututuru", 1}}}) {
        auto* w = new TextWindow(new Text(settings));
        w->enter();
        ASSERT_EQ(w->focused(), w->box->activeBox());
        delete w;
    }
}

TEST(Text, MetniIsleChangesCaseTheTurkishWay)
{
    struct Case {
        const char* text;
        int islem;
        const char* result;
        int changes;
    };
    // islem 0 upper-cases and 1 lower-cases with Turkish i/İ and ı/I. A text that is already upper
    // case, or an unknown islem such as 7, comes back unchanged with a single Change. Real changes
    // give two.
    const Case cases[] = {{"istanbul ılık", 0, "İSTANBUL ILIK", 2},
                          {"IŞIK", 1, "ışık", 2},
                          {"ÇAĞ", 0, "ÇAĞ", 1},
                          {"Ali", 7, "Ali", 1}};
    for (const Case& c : cases) {
        TextWindow w(new Text(freeTextBox()));
        w.box->setText(QString::fromUtf8(c.text));
        QSignalSpy changes(w.box, &Text::Change);
        int islem = c.islem;
        EXPECT_EQ(w.box->MetniIsle(islem), QString::fromUtf8(c.result));
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.result));
        EXPECT_EQ(changes.count(), c.changes) << c.text;
    }
}

TEST(Text, StoredPropertiesComeBackTheSame)
{
    const QVariantMap stored{{"Alignment", 1},          {"MetinGirisTuru", 1}, {"Hassasiyet", 2},
                             {"Text", "1.234,50"},      {"CerceveRengi", 0x808080}, {"AktifArkaPlan", 0xC0FFFF},
                             {"Enter_ile_Gecis", true}, {"FontSize", 10.0}};
    Text first(stored);
    QVariantMap written;
    for (const auto& [key, value] : first.storedProperties())
        written.insert(key, value);
    // The second box is built only from what the first box wrote, so anything left out of
    // storedProperties would be lost.
    Text second(written);
    EXPECT_EQ(second.text(), "1.234,50");
    EXPECT_EQ(second.Alignment(), 1);
    EXPECT_EQ(second.Hassasiyet(), 2);
    EXPECT_EQ(second.CerceveRengi(), 0x808080u);
    EXPECT_EQ(second.AktifArkaPlan(), 0xC0FFFFu);
    EXPECT_TRUE(second.Enter_ile_Gecis());
    EXPECT_FLOAT_EQ(second.FontSize(), 10.0f);
    EXPECT_EQ(written.value("FontName"), QVariant());  // the default is not written
}

TEST(Text, EditingKeepsTheCaretWhereTheUserPutsIt)
{
    struct Case {
        QVariantMap settings;
        const char* start;
        // Key names in braces such as {Home} or {Shift+Right} stand for those keys, and other
        // characters are typed as text.
        const char* keys;   // typed after entering the box with Tab
        const char* shown;
        int caret;
        const char* left;   // the text after Tab leaves the box
    };
    // Tracing "12" with {End}{Shift+Home},5: the selection is replaced by "," to give "0,", then
    // "5" gives "0,5" with the caret at 3. In "{Home}01" the leading 0 is dropped, and "1" lands
    // at 0 to give "1250" with the caret at 1.
    const Case cases[] = {
        {freeTextBox(), "ali veli", "{Home}xy", "xyali veli", 2, "xyali veli"},
        {freeTextBox(), "ali veli", "{Home}{Shift+Right}{Shift+Right}{Shift+Right}X", "X veli", 1, "X veli"},
        {freeTextBox(), "ali veli", "{End}{Left}{Left}{Backspace}{Backspace}e", "ali eli", 5, "ali eli"},
        {amountBox(), "1250,50", "{Home}{Right}{Right}{Backspace}3", "1350,50", 2, "1.350,50"},
        {amountBox(), "1.250,50", "{End}{Shift+Left}{Shift+Left}75", "1250,75", 7, "1.250,75"},
        // The box's own repairs keep the caret at the place of typing.
        {amountBox(), "250", "{Home}0", "250", 0, "250,00"},
        {amountBox(), "250", "{Home}01", "1250", 1, "1.250,00"},
        {amountBox(), "0", "{End}7", "7", 1, "7,00"},
        {amountBox(), "12", "{End}{Shift+Home},5", "0,5", 3, "0,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.keys);
        TextWindow w(new Text(c.settings));
        w.box->setText(QString::fromUtf8(c.start));
        w.enter();
        work(QString::fromUtf8(c.keys));
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w.line()->cursorPosition(), c.caret);
        w.leave();
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.left));
    }
}

TEST(Text, AClickIntoTheBoxSelectsItsWholeTextAsTabDoes)
{
    TextWindow amount(new Text(amountBox()));
    amount.box->setText(QStringLiteral("2.345,67"));
    clickInto(amount.line());
    ASSERT_EQ(amount.focused(), amount.line());
    // A click that enters the box selects the whole text without dots, as Tab does, so typing
    // replaces it.
    EXPECT_EQ(amount.line()->selectedText(), "2345,67");
    work(QStringLiteral("1250"));
    amount.leave();
    EXPECT_EQ(amount.box->text(), "1.250,00");

    // Once inside, a click puts the caret where it lands.
    clickInto(amount.line());
    // The first click enters and selects everything. The second lands inside and must clear the
    // selection.
    clickInto(amount.line());
    EXPECT_FALSE(amount.line()->hasSelectedText());

    // Dragging from the click that enters still selects a part.
    QWidget* line = amount.line();
    amount.before->setFocus();
    // The press enters the box near its right edge. The drag to the middle must then select part
    // of the text rather than all of it.
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() - 3, line->height() / 2));
    QMouseEvent drag(QEvent::MouseMove, QPointF(line->width() / 2, line->height() / 2),
                     line->mapToGlobal(QPointF(line->width() / 2, line->height() / 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &drag);
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() / 2, line->height() / 2));
    EXPECT_TRUE(amount.line()->hasSelectedText());
    EXPECT_LT(amount.line()->selectedText().size(), amount.line()->text().size());

    TextWindow memo(new Text({{"metingiristuru", 0}, {"kututuru", 1}}));
    memo.box->setText(QStringLiteral("ilk satır\nikinci satır"));
    clickInto(memo.memo());
    ASSERT_EQ(memo.focused(), memo.memo());
    // In the multi-line box the entering click selects every line.
    EXPECT_EQ(memo.box->SelText(), "ilk satır\nikinci satır");
}

TEST(Text, OnlyAMoveToAnotherControlOrClosingTheWindowIsLeaving)
{
    QWidget otherWindow;
    auto* otherControl = new QLineEdit(&otherWindow);
    struct Case {
        const char* how;
        std::function<void(TextWindow&)> step;
        bool leaves;
    };
    // Leaving means the number is formatted and the background turns passive. Steps that do not
    // leave must keep the raw "1234" with the yellow active background and the caret in place, so
    // the next digit appends.
    const Case cases[] = {
        {"another program and back", [](TextWindow& w) { awayAndBack(&w.window); }, false},
        {"the box's own menu", [](TextWindow& w) { openAndCloseContextMenu(w.line()); }, false},
        {"Tab", [](TextWindow& w) { QTest::keyClick(w.line(), Qt::Key_Tab); }, true},
        {"Shift+Tab", [](TextWindow& w) { QTest::keyClick(w.line(), Qt::Key_Backtab, Qt::ShiftModifier); }, true},
        {"a click on another control", [](TextWindow& w) { clickInto(w.after); }, true},
        {"the program moves the focus", [](TextWindow& w) { w.after->setFocus(); }, true},
        {"another window of the program", [&](TextWindow&) {
             otherWindow.show();
             otherWindow.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow, kGenerousWaitMs));
             ASSERT_EQ(QApplication::focusWidget(), otherControl);
         }, true},
        {"the window closes", [](TextWindow& w) { w.window.hide(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TextWindow w(new Text({{"metingiristuru", 1}, {"hassasiyet", 2}, {"aktifarkaplan", 0x00FFFF}}));
        w.enter();
        work(QStringLiteral("1234"));
        c.step(w);
        // Leaving formats "1234" with precision 2 into "1.234,00".
        if (c.leaves) {
            EXPECT_EQ(w.box->text(), "1.234,00");
            EXPECT_EQ(w.background(), QColor(255, 255, 255));
            continue;
        }
        EXPECT_EQ(w.focused(), w.line());
        EXPECT_EQ(w.box->text(), "1234");
        EXPECT_EQ(w.background(), QColor(255, 255, 0));
        // The box never left, so the next digit appends to the raw text and only the leave below
        // formats it.
        work(QStringLiteral("5"));
        EXPECT_EQ(w.box->text(), "12345");
        w.leave();
        EXPECT_EQ(w.box->text(), "12.345,00");
    }
}

TEST(Text, PasteThroughTheMenuKeepsTheLimitAndTheNumberCheck)
{
    struct Case {
        QVariantMap settings;
        const char* start;
        const char* clipboard;
        const char* shown;
    };
    const QVariantMap fiveLong{{"metingiristuru", 0}, {"maxlength", 5}};
    const QVariantMap fiveLongMemo{{"metingiristuru", 0}, {"kututuru", 1}, {"maxlength", 5}};
    // Menu paste keeps the limit of 5 in both editors and the 13-digit limit in number entry, and
    // resets a non-number to "0". Into a single-line free box, only the first line "veli" of a
    // two-line clipboard is kept.
    const Case cases[] = {
        {fiveLong, "", "abcdefghij", "abcde"},
        {fiveLongMemo, "", "abcdefghij", "abcde"},
        {amountBox(), "0,00", "12345678901234567890", "1234567890123"},
        {amountBox(), "0,00", "1.234,56", "1.234,56"},
        {amountBox(), "0,00", "12a", "0"},
        {freeTextBox(), "ali", "veli\nikinci satır", "veli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        TextWindow w(new Text(c.settings));
        if (c.settings.contains("maxlength"))
            w.box->setMaxLength(5);  // a single-line box takes its limit after the arrangement
        w.box->setText(QString::fromUtf8(c.start));
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        w.enter();
        pasteThroughMenu(w.box->activeBox());
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.shown));
    }

    // Some desktops hand the focus back only after the chosen entry has run: the
    // selection must still be there while the menu is up.
    TextWindow w(new Text(amountBox()));
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    w.enter();
    QMenu* menu = openContextMenu(w.line());
    ASSERT_NE(menu, nullptr);
    QAction* paste = pasteEntry(menu, w.line());
    ASSERT_NE(paste, nullptr);
    // The entry is run while the menu is still open, before focus comes back to the box, so the
    // selection must survive the menu.
    paste->trigger();
    menu->close();
    EXPECT_EQ(w.box->text(), "1.234,56");
}
