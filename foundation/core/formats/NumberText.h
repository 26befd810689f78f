#pragma once

#include <QString>
#include <optional>

// The rules of a number box, kept apart from the widget: what counts as a number,
// how it is shown with 0 to 3 decimals, and the Turkish-aware case change.
// Numbers are written with "." between thousands and "," before the decimals.
namespace number_text {

// Not empty, at most one ",", and nothing but digits, "." and ",".
bool SayiMi(const QString& text);

// The text without its leading zeros: every leading "0" with a character after
// it other than "," goes ("007" gives "7", "00,5" gives "0,5", "000" gives "0").
QString withoutLeadingZeros(const QString& text);

// A text that passes SayiMi without holding a digit ("," or "." pasted, or a ","
// typed over the whole text) reads as no number: it becomes "0", keeping its
// comma ("0,") so that typing can go on after it. Any other text is returned as it is.
QString withDigit(const QString& text);

// The number shown with `precision` decimals (0 to 3): 2345,6 with 2 gives
// 2.345,60. A half of the last decimal rounds away from zero. The number is read
// from the text exactly, whatever its length. Any other precision returns
// nothing, and so does a text that fails SayiMi.
std::optional<QString> formatted(const QString& text, int precision);

// 0: upper case, 1: lower case, with the Turkish letter pairs (i/İ, ı/I, ş/Ş,
// ö/Ö, ğ/Ğ, ç/Ç, ü/Ü) first; any other value leaves the text as it is.
QString turkishCase(const QString& text, int islem);

}  // namespace number_text
