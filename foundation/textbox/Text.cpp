#include "foundation/textbox/Text.h"

#include "foundation/core/formats/NumberText.h"
#include "foundation/core/words/SayiYazi.h"
#include "foundation/textbox/InnerBoxes.h"
#include "foundation/ui/Twips.h"
#include "foundation/ui/WindowsColor.h"

#include <QHash>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr int kNumberLimit = 13;
// A window's Change handler may set the text again; beyond this depth the nested
// change handling stops instead of running out of stack.
constexpr int kMaxChangeDepth = 32;

// Draws the chosen password character in place of each typed one.
class PasswordCharacterStyle : public QProxyStyle {
public:
    explicit PasswordCharacterStyle(QChar character) : character_(character) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return character_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar character_;
};

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int alignmentNumber(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 1;
    if (alignment & Qt::AlignHCenter)
        return 2;
    return 0;
}

// Stored settings, looked up without regard to the case of their keys. A value of
// the wrong kind counts as absent.
class StoredValues {
public:
    explicit StoredValues(const QVariantMap& stored)
    {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            values_.insert(it.key().toLower(), it.value());
    }

    int integer(const char* key, int fallback) const
    {
        bool ok = false;
        const int value = find(key).toInt(&ok);
        return ok ? value : fallback;
    }
    quint32 color(const char* key, quint32 fallback) const
    {
        bool ok = false;
        const qlonglong value = find(key).toLongLong(&ok);
        return ok && value >= qlonglong(INT32_MIN) && value <= qlonglong(UINT32_MAX) ? quint32(value) : fallback;
    }
    float real(const char* key, float fallback) const
    {
        bool ok = false;
        const float value = find(key).toFloat(&ok);
        return ok && value > 0 ? value : fallback;
    }
    bool flag(const char* key, bool fallback) const
    {
        const QVariant value = find(key);
        switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return value.toLongLong() != 0;
        case QMetaType::QString: {
            const QString text = value.toString().trimmed().toLower();
            if (text == u"true" || text == u"1" || text == u"-1")
                return true;
            if (text == u"false" || text == u"0")
                return false;
            return fallback;
        }
        default: return fallback;
        }
    }
    QString text(const char* key, const QString& fallback) const
    {
        const QVariant value = find(key);
        return value.typeId() == QMetaType::QString ? value.toString() : fallback;
    }

private:
    QVariant find(const char* key) const { return values_.value(QString::fromLatin1(key).toLower()); }
    QHash<QString, QVariant> values_;
};

}  // namespace

Text::Text(QWidget* parent) : QWidget(parent)
{
    buildBoxes();
    passwordChar_.clear();
    precision_ = 0;
    inputKind_ = Sayi;
    arrange();
    focusBackground_ = background_ = windows_color::fromQColor(textbox1->palette().color(QPalette::Base));
    alignment_ = alignmentNumber(textbox1->alignment());
}

Text::Text(const QVariantMap& stored, QWidget* parent) : QWidget(parent)
{
    buildBoxes();
    applyStored(stored);
}

Text::~Text()
{
    // The inner boxes go first, while this object is still whole, and without
    // reporting to it: a box that has the focus loses it as it goes.
    disconnect(textbox1, nullptr, this, nullptr);
    disconnect(textbox2, nullptr, this, nullptr);
    delete textbox1;
    delete textbox2;
}

void Text::buildBoxes()
{
    setFocusPolicy(Qt::NoFocus);
    textbox1 = new TextLine(this, this);
    textbox1->setObjectName(QStringLiteral("textbox1"));
    textbox2 = new TextMemo(this, this);
    textbox2->setObjectName(QStringLiteral("textbox2"));
    textbox2->hide();
    connect(textbox1, &QLineEdit::textChanged, this, &Text::lineChanged);
    connect(textbox2, &QPlainTextEdit::textChanged, this, &Text::memoChanged);
    resize(twips::toPixels(1215), twips::toPixels(290));
}

void Text::applyStored(const QVariantMap& storedMap)
{
    const StoredValues stored(storedMap);
    alignment_ = stored.integer("Alignment", 0);
    fontName_ = stored.text("FontName", QStringLiteral("arial"));
    fontSize_ = stored.real("FontSize", 8);
    fontBold_ = stored.flag("FontBold", false);
    passwordChar_ = stored.text("PasswordChar", QString());
    kept_ = stored.text("Text", QString());
    background_ = stored.color("PasifArkaPlan", 0xFFFFFF);
    precision_ = stored.integer("Hassasiyet", 0);
    enabled_ = stored.flag("Enabled", true);
    focusBackground_ = stored.color("AktifArkaPlan", 0xFFFFFF);
    inputKind_ = stored.integer("MetinGirisTuru", Sayi);
    boxKind_ = stored.integer("KutuTuru", TekSatir);
    enterMovesOn_ = stored.flag("Enter_ile_Gecis", false);
    memoActive_ = boxKind_ == CokSatir;

    borderColor_ = stored.color("CerceveRengi", 0x80000005u);
    setForeColor(stored.color("ForeColor", 0x80000012u));
    setLocked(stored.flag("Locked", false));
    setMaxLength(stored.integer("MaxLength", 0));
    setSelStart(stored.integer("SelStart", 0));
    const QString selected = stored.text("SelText", QString());
    if (!selected.isEmpty())
        setSelText(selected);
    setSelLength(stored.integer("SelLength", 0));
    applyPasswordCharacter();
    setFontItalic(stored.flag("FontItalic", false));
    const bool strikeOut = stored.flag("FontStrikethru", false);
    const bool underline = stored.flag("FontUnderline", false);
    applyFont([&](QFont& font) {
        font.setStrikeOut(strikeOut);
        font.setUnderline(underline);
    });

    arrange();

    paintActiveBackground(background_);
    applyFont([&](QFont& font) {
        font.setFamily(fontName_);
        font.setBold(fontBold_);
        font.setPointSizeF(fontSize_);
    });
    if (memoActive_)
        textbox2->document()->setDefaultTextOption(QTextOption(qtAlignment(alignment_)));
    else
        textbox1->setAlignment(qtAlignment(alignment_));
    textbox1->setEnabled(enabled_);
    textbox2->setEnabled(enabled_);
    putIntoActiveBox(kept_);
    setHassasiyet(precision_);
}

QList<std::pair<QString, QVariant>> Text::storedProperties() const
{
    QList<std::pair<QString, QVariant>> written;
    const auto write = [&](const char* key, const QVariant& value, const QVariant& fallback) {
        if (value != fallback)
            written.append({QString::fromLatin1(key), value});
    };
    const QFont font = Font();
    write("Alignment", alignment_, 0);
    write("FontName", font.family(), QStringLiteral("arial"));
    write("FontSize", float(font.pointSizeF()), 8.0f);
    write("FontStrikethru", font.strikeOut(), false);
    write("FontUnderline", font.underline(), false);
    write("Locked", Locked(), false);
    write("MaxLength", MaxLength(), 0);
    write("SelStart", SelStart(), 0);
    write("SelText", SelText(), QString());
    write("SelLength", SelLength(), 0);
    write("PasswordChar", passwordChar_, QString());
    write("FontBold", font.bold(), false);
    write("FontItalic", font.italic(), false);
    write("CerceveRengi", borderColor_, 0x80000005u);
    write("Text", kept_, QString());
    write("ForeColor", foreColor_, 0x80000012u);
    write("Font", fontName_, QStringLiteral("Arial"));
    write("PasifArkaPlan", background_, 0xFFFFFFu);
    write("Hassasiyet", precision_, 0);
    write("Enabled", enabled_, true);
    write("AktifArkaPlan", focusBackground_, 0xFFFFFFu);
    write("MetinGirisTuru", inputKind_, int(Sayi));
    write("KutuTuru", boxKind_, int(TekSatir));
    write("Enter_ile_Gecis", enterMovesOn_, false);
    return written;
}

// ---- arrangement and layout ----

QWidget* Text::activeBox() const
{
    return memoActive_ ? static_cast<QWidget*>(textbox2) : static_cast<QWidget*>(textbox1);
}

void Text::arrange()
{
    textbox1->hide();
    textbox2->hide();
    if (boxKind_ == CokSatir) {
        memoActive_ = true;
    } else if (boxKind_ == TekSatir) {
        memoActive_ = false;
        textbox1->setLimit(inputKind_ == Sayi ? kNumberLimit : 0);
    }
    // Any other kind keeps the box that was shown.
    setFocusProxy(activeBox());
    layoutBoxes();
    activeBox()->show();
    putIntoActiveBox(kept_);
    // A number box whose text did not change still gets its number handling, so a
    // box that starts empty shows "0".
    if (!memoActive_ && inputKind_ == Sayi && !number_text::SayiMi(textbox1->text()))
        lineChanged();
}

void Text::layoutBoxes()
{
    // Below 180 twips there is no room for a line of text: the control takes 290.
    if (twips::fromPixels(height()) < 180)
        resize(width(), twips::toPixels(290));
    const int margin = twips::toPixels(40);
    activeBox()->setGeometry(margin, margin, std::max(0, width() - twips::toPixels(90)),
                             std::max(0, height() - twips::toPixels(90)));
    update();
}

void Text::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBoxes();
}

void Text::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), activeBox()->palette().color(QPalette::Base));
    painter.setPen(windows_color::toQColor(borderColor_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- the inner boxes' text ----

void Text::putIntoLine(const QString& text)
{
    // Putting the same text in again must start nothing: a line edit given its
    // own text would still move the caret to the end and drop the selection.
    if (textbox1->text() != text)
        textbox1->setText(text);
}

void Text::repairLine(const QString& repaired)
{
    // The repairs change the start of the text (zeros dropped, a "0" put before a
    // lone comma), so the caret keeps its distance from the end: it stays at the
    // place of typing.
    if (repaired == textbox1->text())
        return;
    const qsizetype afterCaret = textbox1->text().size() - textbox1->cursorPosition();
    putIntoLine(repaired);
    textbox1->setCursorPosition(int(std::max<qsizetype>(0, textbox1->text().size() - afterCaret)));
}

void Text::putIntoActiveBox(const QString& text)
{
    if (memoActive_)
        textbox2->setTextIfDifferent(text);
    else
        putIntoLine(text);
}

QString Text::text() const
{
    return memoActive_ ? textbox2->toPlainText() : textbox1->text();
}

void Text::setText(const QString& text)
{
    putIntoActiveBox(text);
    kept_ = text;
    // The change handling may have altered the text; putting it in once more lets
    // the handling settle the box, the kept text and the words on one value.
    putIntoActiveBox(kept_);
    emit propertyChanged(QStringLiteral("Text"));
}

void Text::updateWords()
{
    const amount_words::NumberWords words = amount_words::forBoxText(textbox1->text());
    SayisalMetinTAM = words.whole;
    SayisalMetinVIRGUL = words.decimals;
}

void Text::lineChanged()
{
    if (changeDepth_ >= kMaxChangeDepth)
        return;
    ++changeDepth_;
    if (inputKind_ == Sayi) {
        // The whole run of leading zeros goes at once: however long it is, the
        // nested change handling then sees a text with none.
        repairLine(number_text::withoutLeadingZeros(textbox1->text()));
        if (!number_text::SayiMi(textbox1->text())) {
            putIntoLine(QStringLiteral("0"));
            textbox1->end(false);
        } else {
            repairLine(number_text::withDigit(textbox1->text()));
        }
        updateWords();
    }
    setText(textbox1->text());
    emit Change();
    --changeDepth_;
}

void Text::memoChanged()
{
    const QString current = textbox2->toPlainText();
    if (current == memoText_ || changeDepth_ >= kMaxChangeDepth)
        return;  // a change of formatting only
    memoText_ = current;
    ++changeDepth_;
    setText(current);
    emit Change();
    --changeDepth_;
}

// ---- focus ----

void Text::paintActiveBackground(quint32 color)
{
    QWidget* box = activeBox();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, windows_color::toQColor(color));
    box->setPalette(palette);
    update();
}

void Text::lineFocusIn()
{
    paintActiveBackground(focusBackground_);
    if (inputKind_ == Sayi) {
        // Thousands dots are left out while the number is edited.
        const QString withoutDots = QString(textbox1->text()).remove(u'.');
        if (!number_text::SayiMi(textbox1->text()))
            putIntoActiveBox(QStringLiteral("0"));
        putIntoLine(withoutDots);
    }
    textbox1->selectAll();
}

void Text::lineFocusOut()
{
    paintActiveBackground(background_);
    if (inputKind_ != Sayi)
        return;
    if (!number_text::SayiMi(textbox1->text()))
        putIntoActiveBox(QStringLiteral("0"));
    if (const auto shown = number_text::formatted(textbox1->text(), precision_))
        putIntoActiveBox(*shown);
}

void Text::memoFocusIn()
{
    textbox2->selectAll();
    paintActiveBackground(focusBackground_);
}

void Text::memoFocusOut()
{
    paintActiveBackground(background_);
}

// ---- keys ----

void Text::raiseKeyDown(const QKeyEvent& event)
{
    int keyCode = inner_boxes::keyCode(event);
    int shift = inner_boxes::shiftState(event);
    emit KeyDown(keyCode, shift);
}

int Text::lineKeyPress(int keyAscii)
{
    if (enterMovesOn_ && keyAscii == 13) {
        textbox1->moveFocusOn();
        return 0;
    }
    if (inputKind_ == Sayi) {
        if (keyAscii == ',') {
            const QString shown = textbox1->text();
            return shown.isEmpty() || shown.contains(u',') ? 0 : keyAscii;
        }
        if (keyAscii == 8)
            return keyAscii;
        int key = keyAscii >= '0' && keyAscii <= '9' ? keyAscii : 0;
        emit KeyPress(key);
        return key;
    }
    int key = keyAscii;
    emit KeyPress(key);
    return key;
}

int Text::memoKeyPress(int keyAscii)
{
    if (enterMovesOn_ && keyAscii == 13) {
        textbox2->moveFocusOn();
        return 0;
    }
    int key = keyAscii;
    emit KeyPress(key);
    return key;
}

// ---- members ----

void Text::setEnter_ile_Gecis(bool on)
{
    enterMovesOn_ = on;
    emit propertyChanged(QStringLiteral("Enter_ile_Gecis"));
}

void Text::setKutuTuru(int kind)
{
    boxKind_ = kind;
    if (kind == TekSatir) {
        memoActive_ = false;
    } else if (kind == CokSatir) {
        memoActive_ = true;
        inputKind_ = Metin;
        emit propertyChanged(QStringLiteral("MetinGirisTuru"));
        // Emptying a box that already is empty changes nothing, so the kept text
        // stays and the arrangement puts it in.
        textbox2->setTextIfDifferent(QString());
    }
    emit propertyChanged(QStringLiteral("KutuTuru"));
    arrange();
}

int Text::Alignment() const
{
    if (memoActive_)
        return alignmentNumber(textbox2->document()->defaultTextOption().alignment());
    return alignmentNumber(textbox1->alignment());
}

void Text::setAlignment(int alignment)
{
    alignment_ = alignment;
    if (memoActive_)
        textbox2->document()->setDefaultTextOption(QTextOption(qtAlignment(alignment)));
    else
        textbox1->setAlignment(qtAlignment(alignment));
    emit propertyChanged(QStringLiteral("Alignment"));
}

void Text::setMetinGirisTuru(int kind)
{
    inputKind_ = kind;
    if (kind != Sayi) {
        putIntoActiveBox(QString());
    } else {
        boxKind_ = TekSatir;
        arrange();
        emit propertyChanged(QStringLiteral("KutuTuru"));
        putIntoActiveBox(QStringLiteral("0"));
    }
    emit propertyChanged(QStringLiteral("MetinGirisTuru"));
}

void Text::setHassasiyet(int precision)
{
    precision_ = precision;
    lineFocusOut();
    emit propertyChanged(QStringLiteral("Hassasiyet"));
}

void Text::setAktifArkaPlan(quint32 color)
{
    focusBackground_ = color;
    emit propertyChanged(QStringLiteral("AktifArkaPlan"));
}

void Text::setForeColor(quint32 color)
{
    foreColor_ = color;
    QWidget* box = activeBox();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, windows_color::toQColor(color));
    box->setPalette(palette);
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void Text::setPasifArkaPlan(quint32 color)
{
    background_ = color;
    paintActiveBackground(color);
    emit propertyChanged(QStringLiteral("PasifArkaPlan"));
}

bool Text::Locked() const
{
    return memoActive_ ? textbox2->isReadOnly() : textbox1->isReadOnly();
}

void Text::setLocked(bool locked)
{
    if (memoActive_)
        textbox2->setReadOnly(locked);
    else
        textbox1->setReadOnly(locked);
    emit propertyChanged(QStringLiteral("Locked"));
}

int Text::MaxLength() const
{
    return memoActive_ ? textbox2->limit() : textbox1->limit();
}

void Text::setMaxLength(int length)
{
    length = std::max(0, length);
    if (memoActive_)
        textbox2->setLimit(length);
    else
        textbox1->setLimit(length);
    emit propertyChanged(QStringLiteral("MaxLength"));
}

int Text::SelStart() const
{
    if (memoActive_)
        return textbox2->textCursor().selectionStart();
    return textbox1->hasSelectedText() ? textbox1->selectionStart() : textbox1->cursorPosition();
}

void Text::setSelStart(int start)
{
    start = std::max(0, start);
    if (memoActive_) {
        QTextCursor cursor = textbox2->textCursor();
        cursor.setPosition(std::min<int>(start, int(textbox2->toPlainText().size())));
        textbox2->setTextCursor(cursor);
    } else {
        textbox1->setCursorPosition(start);
    }
    emit propertyChanged(QStringLiteral("SelStart"));
}

QString Text::SelText() const
{
    return memoActive_ ? textbox2->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')
                       : textbox1->selectedText();
}

void Text::setSelText(const QString& text)
{
    if (memoActive_)
        textbox2->textCursor().insertText(text);
    else
        textbox1->insert(text);
    emit propertyChanged(QStringLiteral("SelText"));
}

int Text::SelLength() const
{
    if (memoActive_)
        return int(textbox2->textCursor().selectedText().size());
    return int(textbox1->selectedText().size());
}

void Text::setSelLength(int length)
{
    const int start = SelStart();
    length = std::max(0, length);
    if (memoActive_) {
        QTextCursor cursor = textbox2->textCursor();
        const int end = std::min<int>(start + length, int(textbox2->toPlainText().size()));
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        textbox2->setTextCursor(cursor);
    } else {
        textbox1->setSelection(start, length);
    }
    emit propertyChanged(QStringLiteral("SelLength"));
}

void Text::applyPasswordCharacter()
{
    // Only a single-line box hides what is typed.
    if (memoActive_)
        return;
    if (passwordChar_.isEmpty()) {
        textbox1->setEchoMode(QLineEdit::Normal);
        return;
    }
    auto* style = new PasswordCharacterStyle(passwordChar_.at(0));
    style->setParent(textbox1);
    textbox1->setStyle(style);
    textbox1->setEchoMode(QLineEdit::Password);
}

QString Text::PasswordChar()
{
    applyPasswordCharacter();
    return passwordChar_;
}

void Text::setPasswordChar(const QString& character)
{
    passwordChar_ = character.left(1);
    applyPasswordCharacter();
    emit propertyChanged(QStringLiteral("PasswordChar"));
}

void Text::applyFont(const std::function<void(QFont&)>& change)
{
    QWidget* box = activeBox();
    QFont font = box->font();
    change(font);
    box->setFont(font);
}

bool Text::FontBold() const
{
    return activeBox()->font().bold();
}

void Text::setFontBold(bool bold)
{
    applyFont([bold](QFont& font) { font.setBold(bold); });
    fontBold_ = bold;
    emit propertyChanged(QStringLiteral("FontBold"));
}

bool Text::FontItalic() const
{
    return activeBox()->font().italic();
}

void Text::setFontItalic(bool italic)
{
    applyFont([italic](QFont& font) { font.setItalic(italic); });
    emit propertyChanged(QStringLiteral("FontItalic"));
}

QFont Text::Font() const
{
    return activeBox()->font();
}

void Text::setFont(const QFont& font)
{
    activeBox()->setFont(font);
    fontName_ = font.family();
    emit propertyChanged(QStringLiteral("Font"));
}

void Text::setCerceveRengi(quint32 color)
{
    borderColor_ = color;
    update();
    emit propertyChanged(QStringLiteral("CerceveRengi"));
}

void Text::setEnabled(bool enabled)
{
    enabled_ = enabled;
    activeBox()->setEnabled(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void Text::Refresh()
{
    repaint();
}

QString Text::FontName() const
{
    return activeBox()->font().family();
}

void Text::setFontName(const QString& name)
{
    fontName_ = name;
    applyFont([&name](QFont& font) { font.setFamily(name); });
    emit propertyChanged(QStringLiteral("FontName"));
}

float Text::FontSize() const
{
    return float(activeBox()->font().pointSizeF());
}

void Text::setFontSize(float size)
{
    if (size > 0)
        applyFont([size](QFont& font) { font.setPointSizeF(size); });
    fontSize_ = size;
    emit propertyChanged(QStringLiteral("FontSize"));
}

QString Text::MetniIsle(int& islem)
{
    const QString converted = number_text::turkishCase(text(), islem);
    emit Change();
    putIntoActiveBox(converted);
    return converted;
}
