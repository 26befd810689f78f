#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that works as a button: the picture alone, a little brighter while the
// pointer is over it and pressed down while the button is held. Used for the
// picture buttons and logos of the windows; clicked() as on any button.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);
    explicit ImageButton(const QPixmap& picture, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap picture_;
    bool hovered_ = false;
};
