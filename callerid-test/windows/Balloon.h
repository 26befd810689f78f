#pragma once

#include <QFrame>

class QLabel;
class QTimer;

// The tray balloon for desktops that have no system tray: a small notice in
// the bottom right corner of the screen with the same title, text and time.
class Balloon : public QFrame {
    Q_OBJECT
public:
    explicit Balloon(QWidget* parent = nullptr);

    void showMessage(const QString& title, const QString& text, int milliseconds);
    QString title() const;
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* title_;
    QLabel* text_;
    QTimer* timer_;
};
