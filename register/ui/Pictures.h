#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The small pictures of the register's windows, drawn at run time so that the
// program carries no picture files of its own.
namespace pictures {

// A padlock with a key, for the password windows.
QPixmap padlock(const QSize& size);
// A cheque leaf, for the decoration beside the main list and on the due-cheque window.
QPixmap cheque(const QSize& size);
// A magnifying glass, beside the search box.
QPixmap magnifier(const QSize& size);
// A word mark on a coloured plate: the maker's and the customer firm's links.
QPixmap wordMark(const QString& text, const QColor& plate, const QSize& size);

}  // namespace pictures
