#pragma once

#include <QLabel>

// A label whose text wraps within the width its window gives it, between words
// where it can and inside a word where it must. The amount in words is written
// run together ("DOKUZYÜZDOKSANDOKUZMİLYON…"): a word-wrapping label would ask
// for the whole word's width and widen its window, where this one takes more
// lines instead.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
