#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class RowTable;

// Widths of texts in one font, for fitting columns to their cells. Measuring
// every cell of a long list takes seconds, so each cell's width is first
// estimated from the widths of its characters (kept in a table, read straight
// from the cell's UTF-8), and only the widest candidates of a column are
// measured exactly (kerning moves a text by a pixel or two). Exact widths are
// kept too: a reload shows mostly the same widest cells again.
class TextWidths {
public:
    // Starts afresh when the font is not the one the widths were taken in.
    void useFont(const QFont& font);

    // The width of the widest cell of each column (columns[i] 0-based) over all
    // rows, each also fitting alsoFit[i] as if it were one more cell.
    std::vector<int> widest(const RowTable& rows, const std::vector<int>& columns, const QStringList& alsoFit);

private:
    int characterWidth(char32_t character);
    int estimatedWidth(QByteArrayView utf8);
    // The most a cell of digits and , - . / only can add up to; -1 for any
    // other cell, and for one of fewer than four bytes.
    int digitCellBound(QByteArrayView cell) const;
    int exactWidth(const QString& text);

    QFont font_;
    bool measured_ = false;
    std::array<int, 0x80> asciiWidths_{};  // measured at once
    int widestPerByte_ = 0;                // the most a byte of UTF-8 has added to a width
    int widestDigit_ = 0;
    int widestDigitOrMark_ = 0;            // of the digits and , - . /
    std::vector<int> characterWidths_;    // by UTF-16 code unit; -1 not measured yet
    QHash<QString, int> exactWidths_;
};
