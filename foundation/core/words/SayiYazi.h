#pragma once

#include <QString>

// Amounts in Turkish words, run together in lower case as the cheque shows them
// ("ikibinüçyüzkırkbeş").

// 0 to 999; "" for 0 and for anything outside that range.
QString UcBasamakYaziyaCevir(int sayi);

// A number rounded to a whole one (a half to the even neighbour): "sıfır" for 0,
// "eksi" in front of a negative one. Words reach up to katrilyon: a number of
// 10^18 or more (or not finite) has no words and gives "", never a wrong amount.
QString SayiyiYaziyaCevir(double sayi);

namespace amount_words {

// A whole number given by its decimal digits, of any length ("" and "000" are 0);
// more than 18 significant digits give "" like SayiyiYaziyaCevir.
QString wordsOfDigits(const QString& digits);

struct NumberWords {
    QString whole;     // the whole part in words
    QString decimals;  // the digits after the comma, read as a whole number, in words
};

// The words a number box keeps for its text ("2.345,67": the whole part, then 67).
// The text holds digits, "." between thousands and at most one "," before the
// decimals; the "." are read past wherever they stand.
NumberWords forBoxText(const QString& text);

}  // namespace amount_words
