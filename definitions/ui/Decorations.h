#pragma once

#include <QPixmap>
#include <QSize>

// The decoration pictures of the user and confirmation windows, drawn at run
// time so that the program carries no picture files of its own.
namespace decorations {

// A shield with a key hole: the password confirmation.
QPixmap shield(const QSize& size);
// Two persons side by side: the user windows.
QPixmap persons(const QSize& size);
// A plain band in the windows' heading colour, behind a window's title line.
QPixmap band(const QSize& size);

}  // namespace decorations
