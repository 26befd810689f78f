#pragma once

#include <QImage>
#include <QString>

// The logos the program draws itself: a coloured badge with the bank's name,
// 231 × 78 pixels like every logo the bank window shows.
namespace bank_logo {

constexpr int kWidth = 231;
constexpr int kHeight = 78;

QImage draw(const QString& bankName);
// The picture every bank added by the user receives as its logo.
QImage userDefined();

}  // namespace bank_logo
