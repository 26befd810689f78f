#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QPrinter;

// A document of pages holding texts at positions, shown one page at a time and
// printed page by page. Positions and the page size are in twips (1/1440 inch);
// a page is A4, portrait. Texts are drawn with the font chosen last, their top
// left corner at the given position.
class PageCanvas : public QWidget {
    Q_OBJECT
public:
    struct Text {
        int x = 0;
        int y = 0;
        QString text;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        quint32 colour = 0;  // 0x00BBGGRR

        bool operator==(const Text&) const = default;
    };

    static constexpr int kA4WidthTwips = 11906;
    static constexpr int kA4HeightTwips = 16838;

    explicit PageCanvas(QWidget* parent = nullptr);

    int pageWidth() const { return kA4WidthTwips; }
    int pageHeight() const { return kA4HeightTwips; }
    int pageCount() const { return int(pages_.size()); }

    // The page texts are drawn on and the page shown, from 1; a page outside
    // the document is not taken.
    int currentPage() const { return current_; }
    void setCurrentPage(int page);

    // A new document of one empty page; the previous one is discarded.
    void startDocument();
    void endDocument();
    bool documentOpen() const { return open_; }
    void addPage();

    void setFontName(const QString& name) { font_.fontName = name; }
    void setFontSize(double points) { font_.fontSize = points; }
    void setBold(bool bold) { font_.bold = bold; }
    void setItalic(bool italic) { font_.italic = italic; }
    void setTextColor(quint32 colour) { font_.colour = colour; }
    // Draws a text on the current page; the same text in the same place and
    // font is drawn once.
    void drawText(int x, int y, const QString& text);

    const QList<Text>& texts(int page) const;
    // Shows the current page as it stands now.
    void refresh() { update(); }

    // Prints pages `first` to `last` (from 1) on the printer, one paper each.
    void printPages(QPrinter& printer, int first, int last) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QList<Text>> pages_;
    Text font_;  // the font and colour the next text takes
    int current_ = 0;
    bool open_ = false;
};
