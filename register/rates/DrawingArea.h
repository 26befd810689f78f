#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// A drawing area that keeps what is drawn on it: texts are printed at
// positions in twips, in the current fore colour, and stay until the area goes.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    struct Printed {
        int x = 0;  // twips from the area's top left corner
        int y = 0;
        QString text;
        QColor colour;
        bool bold = false;
    };

    DrawingArea(const QSize& sizeInPixels, const QColor& background, QWidget* parent = nullptr);

    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    QColor foreColor() const { return foreColor_; }
    // Prints a text with its top left corner at (x, y) twips.
    void print(int x, int y, const QString& text, bool bold);

    const QList<Printed>& printed() const { return printed_; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QColor foreColor_ = Qt::black;
    QList<Printed> printed_;
};
