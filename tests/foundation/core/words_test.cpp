#include "foundation/core/words/SayiYazi.h"
#include "tests/common/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(SayiyiYaziyaCevir, TheTableOfNumbers)
{
    const std::pair<double, const char*> cases[] = {
        {0, "sıfır"},
        {0.4, "sıfır"},
        {7, "yedi"},
        {10, "on"},
        {11, "onbir"},
        {99, "doksandokuz"},
        {100, "yüz"},
        {101, "yüzbir"},
        {500, "besyüz"},
        {999, "dokuzyüzdoksandokuz"},
        {1000, "bin"},
        {1001, "binbir"},
        {2000, "ikibin"},
        {10000, "onbin"},
        {100000, "yüzbin"},
        {1000000, "birmilyon"},
        {1001000, "birmilyonbin"},
        {2000000, "ikimilyon"},
        {2001001, "ikimilyonbinbir"},
        {1e9, "birmilyar"},
        {1001000000, "birmilyarbirmilyon"},
        {1e12, "birtrilyon"},
        {1e15, "birkatrilyon"},
        {2e15 + 3e12 + 4e9 + 5e6 + 6e3 + 7, "ikikatrilyonüçtrilyondörtmilyarbeşmilyonaltıbinyedi"},
        {1e18, ""},
        {1e18 + 4096, ""},  // beyond katrilyon: no words rather than the lower groups alone
        {1e40, ""},
        {-5, "eksibeş"},
        {2.5, "iki"},
        {3.5, "dört"},
        {-2.5, "eksiiki"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(SayiyiYaziyaCevir(number), QString::fromUtf8(words)) << number;
    EXPECT_EQ(SayiyiYaziyaCevir(std::nan("")), "");
}

TEST(UcBasamakYaziyaCevir, GroupsOfThreeDigits)
{
    EXPECT_EQ(UcBasamakYaziyaCevir(0), "");
    EXPECT_EQ(UcBasamakYaziyaCevir(345), "üçyüzkırkbeş");
    EXPECT_EQ(UcBasamakYaziyaCevir(11), "onbir");
    EXPECT_EQ(UcBasamakYaziyaCevir(560), "besyüzaltmış");
    EXPECT_EQ(UcBasamakYaziyaCevir(1000), "");
    EXPECT_EQ(UcBasamakYaziyaCevir(-1), "");
}

TEST(AmountWords, ANumberBoxTextGivesItsTwoTexts)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "sıfır", "sıfır"},
        {"12", "oniki", "sıfır"},
        {"12,", "oniki", "sıfır"},
        {"12,5", "oniki", "beş"},
        {"12,05", "oniki", "beş"},
        {"12,50", "oniki", "elli"},
        {"2.345,67", "ikibinüçyüzkırkbeş", "altmışyedi"},
        {"0,75", "sıfır", "yetmişbeş"},
        {"1.234.567,891", "birmilyonikiyüzotuzdörtbinbesyüzaltmışyedi", "sekizyüzdoksanbir"},
        {"1.2.3", "yüzyirmiüç", "sıfır"},
        {"0,", "sıfır", "sıfır"},
        {"9999999999999", "dokuztrilyondokuzyüzdoksandokuzmilyardokuzyüzdoksandokuzmilyondokuzyüzdoksandokuzbin"
                          "dokuzyüzdoksandokuz", "sıfır"},
        {"1000000000000000000000000000000000000001", "", "sıfır"},  // 40 digits: too large to name
        {"0000000000000000000000000000000000000001", "bir", "sıfır"},
    };
    for (const auto& [text, whole, decimals] : cases) {
        const auto words = amount_words::forBoxText(QString::fromUtf8(text));
        EXPECT_EQ(words.whole, QString::fromUtf8(whole)) << text;
        EXPECT_EQ(words.decimals, QString::fromUtf8(decimals)) << text;
    }
}
