#pragma once

// The programs speak Turkish from their first window on. Two things make that:
// the Turkish locale as the application's default, which every widget takes when
// it is built (so it must come before the first window: the calendars, day and
// month names follow it), and Qt's own Turkish texts for what Qt draws by itself
// (the colour, print and file dialogs, the boxes' right-click menus).
namespace turkish_language {

// Once, after the application object exists and before any window is built. The
// Qt texts come from Qt's translations folder; where they are not installed, Qt's
// dialogs stay in English and nothing else changes.
void use();

}  // namespace turkish_language
