#pragma once

#include <QImage>
#include <QString>
#include <functional>

// Writes the database files as the program is delivered: the tables of the
// schema, the rows of data/<file>.sql, a drawn logo for every bank that has
// none, and the hash of the initial login password where the data leaves it open.
namespace delivered_databases {

// Draws the logo of a delivered bank from its name. Drawing needs fonts, which the
// build tool has and the data core does not reach for.
using LogoDrawer = std::function<QImage(const QString& bankName)>;

// Writes every database file afresh into `folder` (overwriting what is there).
void write(const QString& dataFolder, const QString& folder, const LogoDrawer& drawLogo);

// Puts the delivered files into a program folder: the blank copies into tmp/
// every time, a working file only where none exists (letter case ignored).
void install(const QString& deliveredFolder, const QString& programFolder);

}  // namespace delivered_databases
