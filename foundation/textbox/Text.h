#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <utility>

class TextLine;
class TextMemo;
class QKeyEvent;

// The program's own input box: a single-line or a multi-line box inside a border
// of its own colour, for free text or for a number. While it has the focus the
// box takes one background colour and another without it; Enter can move the
// focus on. As a number box it takes only digits and one ",", drops leading
// zeros, shows 0 to 3 decimals when the focus leaves, and keeps its value in
// Turkish words in SayisalMetinTAM and SayisalMetinVIRGUL.
//
// Colours are 0x00BBGGRR values or 0x800000nn system colours. A window creates
// its boxes from their stored settings (a key/value map, keys matched without
// regard to case); a box created without them is a new, single-line number box.
class Text : public QWidget {
    Q_OBJECT

public:
    enum BoxKind { TekSatir = 0, CokSatir = 1 };
    enum InputKind { Metin = 0, Sayi = 1 };

    // A new instance: a single-line number box showing "0".
    explicit Text(QWidget* parent = nullptr);
    // An instance from its window's stored settings.
    explicit Text(const QVariantMap& stored, QWidget* parent = nullptr);
    ~Text() override;

    // The value of a number box in words: the whole part, and the digits after the
    // comma read as a whole number. A free-text box never changes them.
    QString SayisalMetinTAM;
    QString SayisalMetinVIRGUL;

    bool Enter_ile_Gecis() const { return enterMovesOn_; }
    void setEnter_ile_Gecis(bool on);
    int KutuTuru() const { return boxKind_; }
    void setKutuTuru(int kind);
    // The shown box's own alignment: 0 left, 1 right, 2 centre.
    int Alignment() const;
    void setAlignment(int alignment);
    int MetinGirisTuru() const { return inputKind_; }
    void setMetinGirisTuru(int kind);
    int Hassasiyet() const { return precision_; }
    void setHassasiyet(int precision);
    quint32 AktifArkaPlan() const { return focusBackground_; }
    void setAktifArkaPlan(quint32 color);
    void setForeColor(quint32 color);
    quint32 PasifArkaPlan() const { return background_; }
    void setPasifArkaPlan(quint32 color);
    bool Locked() const;
    void setLocked(bool locked);
    int MaxLength() const;
    void setMaxLength(int length);
    int SelStart() const;
    void setSelStart(int start);
    QString SelText() const;
    void setSelText(const QString& text);
    int SelLength() const;
    void setSelLength(int length);
    QString PasswordChar();
    void setPasswordChar(const QString& character);
    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontItalic() const;
    void setFontItalic(bool italic);
    QFont Font() const;
    // Puts the font on the shown box and keeps its family as the font name.
    void setFont(const QFont& font);
    quint32 CerceveRengi() const { return borderColor_; }
    void setCerceveRengi(quint32 color);
    // Enabled is the shown box's: the control itself stays enabled.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The shown box's text.
    QString text() const;
    void setText(const QString& text);
    // An identifier of the control (a widget has no window handle of its own).
    quintptr hwnd() const { return quintptr(this); }
    void Refresh();
    QString FontName() const;
    void setFontName(const QString& name);
    float FontSize() const;
    void setFontSize(float size);
    // The shown text in Turkish upper case (islem 0) or lower case (1), put back
    // into the box; any other islem leaves it as it is.
    QString MetniIsle(int& islem);

    // The settings as the window stores them: only those that differ from their
    // defaults, in the order the box writes them.
    QList<std::pair<QString, QVariant>> storedProperties() const;

    // The shown inner box ("textbox1" or "textbox2").
    QWidget* activeBox() const;

signals:
    void Click();
    void KeyDown(int& KeyCode, int& Shift);
    // The handler may change or clear (0) the key; the box receives what it leaves.
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseOut();
    void MouseDown(int Button, int Shift, int X, int Y);
    void MouseMove(int Button, int Shift, int X, int Y);
    void MouseUp(int Button, int Shift, int X, int Y);
    void Change();
    // A setter changed the named setting (what the window would save with its design).
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TextLine;
    friend class TextMemo;

    void buildBoxes();
    void applyStored(const QVariantMap& stored);
    void arrange();
    void layoutBoxes();
    bool memoActive() const { return memoActive_; }
    void putIntoActiveBox(const QString& text);
    void putIntoLine(const QString& text);
    void repairLine(const QString& repaired);
    void paintActiveBackground(quint32 color);
    void applyFont(const std::function<void(QFont&)>& change);
    void applyPasswordCharacter();
    void updateWords();

    // What the inner boxes report.
    void raiseKeyDown(const QKeyEvent& event);
    int lineKeyPress(int keyAscii);
    int memoKeyPress(int keyAscii);
    void lineChanged();
    void memoChanged();
    void lineFocusIn();
    void lineFocusOut();
    void memoFocusIn();
    void memoFocusOut();

    TextLine* textbox1 = nullptr;
    TextMemo* textbox2 = nullptr;
    bool memoActive_ = false;

    QString kept_;
    int boxKind_ = TekSatir;
    int inputKind_ = Metin;
    int precision_ = 0;
    quint32 focusBackground_ = 0xFFFFFF;
    quint32 background_ = 0xFFFFFF;
    int alignment_ = 0;
    QString fontName_ = QStringLiteral("arial");
    float fontSize_ = 8;
    bool fontBold_ = false;
    bool enabled_ = true;
    bool enterMovesOn_ = false;
    QString passwordChar_;
    quint32 borderColor_ = 0x80000005u;
    quint32 foreColor_ = 0x80000012u;
    QString memoText_;  // the multi-line box's text at its last reported change
    int changeDepth_ = 0;
};
