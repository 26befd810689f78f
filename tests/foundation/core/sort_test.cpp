#include "foundation/core/sort/ColumnCompare.h"
#include "foundation/core/sort/DogalSirala.h"
#include "foundation/core/sort/NameOrder.h"
#include "tests/common/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

struct NaturalCase {
    QStringList input;
    bool prePassAscending;
    int keyMode;
    int mainDirection;
    QStringList expected;
};

}  // namespace

TEST(DogalSirala, OrdersTheTableOfCases)
{
    const std::vector<NaturalCase> cases = {
        // digit runs by value
        {{"Ali 10", "Ali 9"}, false, 0, 1, {"Ali 9", "Ali 10"}},
        {{"a2", "a10", "a1"}, false, 0, -1, {"a10", "a2", "a1"}},
        {{"a2", "a10", "a1"}, false, 0, 0, {"a1", "a2", "a10"}},  // 0: the default, ascending
        // equal ignoring case: the exact pre-pass decides (descending: lower case first)
        {{"Abc", "abc"}, false, 0, 1, {"abc", "Abc"}},
        {{"abc", "Abc"}, false, 0, 1, {"abc", "Abc"}},
        {{"abc", "Abc"}, true, 0, 1, {"Abc", "abc"}},
        // keys equal even by code keep the pre-pass order
        {{"Ali 9", "Ali 09"}, false, 0, 1, {"Ali 9", "Ali 09"}},
        {{"Ali 09", "Ali 9"}, false, 0, 1, {"Ali 09", "Ali 9"}},
        // extension first
        {{"B.txt", "A.doc"}, false, 0, 1, {"A.doc", "B.txt"}},
        {{"B.txt", "A.txt"}, false, 0, 1, {"A.txt", "B.txt"}},
        {{"x.txt", "zz.", "abc"}, false, 0, 1, {"abc", "zz.", "x.txt"}},
        {{"a.aaa", "c:\\a.b\\file"}, false, 0, 1, {"c:\\a.b\\file", "a.aaa"}},
        {{"file.part9", "file.part10"}, false, 0, 1, {"file.part10", "file.part9"}},
        // name first, name alone
        {{"b.a", "a.b"}, false, 1, 1, {"a.b", "b.a"}},
        {{"a10.x", "a9.y"}, false, 2, 1, {"a9.y", "a10.x"}},
        // Turkish letters in the user's collation
        {{"Şeker", "Çay", "su", "Zeytin"}, false, 0, 1, {"Çay", "su", "Şeker", "Zeytin"}},
    };
    for (const NaturalCase& c : cases) {
        QStringList texts = c.input;
        DogalSirala(texts, 0, int(texts.size()) - 1, c.prePassAscending, c.keyMode, c.mainDirection);
        EXPECT_EQ(texts, c.expected) << c.input.join(" | ").toStdString();
    }
}

TEST(DogalSirala, SortsOnlyItsClampedRange)
{
    QStringList texts{"c", "b", "a"};
    DogalSirala(texts, 1, 1, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "b", "a"}));
    DogalSirala(texts, 2, 0, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "b", "a"}));
    DogalSirala(texts, 1, 2, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"c", "a", "b"}));
    DogalSirala(texts, -5, 99, false, 0, 1);
    EXPECT_EQ(texts, (QStringList{"a", "b", "c"}));
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("x%1").arg(i);  // far more than 128 digit runs in all, any count in one
    many << QString(QStringLiteral("1a")).repeated(200);
    DogalSirala(many, 0, int(many.size()) - 1, false, 0, 1);
    EXPECT_EQ(many.first(), QString(QStringLiteral("1a")).repeated(200));
    EXPECT_EQ(many[1], "x0");
    EXPECT_EQ(many.last(), "x299");
}

TEST(ColumnSort, CellCompareFollowsTheKindsAndTheirTies)
{
    struct Case {
        const char* first;
        const char* second;
        int kind;
        int expected;
    };
    const Case cases[] = {
        {"Ali 9", "Ali 10", 0, -1},
        {"Ali 10", "Ali 9", 0, 1},
        {"ali", "ALİ", 0, -1},  // equal ignoring case: the first row first, either way round
        {"ALİ", "ali", 0, -1},
        {"99,00", "2.450,75", 1, 2352},  // the larger amount first
        {"1,00", "1,50", 1, 0},          // exactly half a lira: equal
        {"1,00", "1,49", 1, 0},
        {"1,00", "2,50", 1, 2},  // 1,50 apart: not equal
        {"", "5,00", 1, 1},  // no amount counts as the smallest
        {"05.03.2024", "12.01.2024", 2, 53},
        {"12.01.2024", "12.01.2024", 2, 0},
        {"", "12.01.2024", 2, -1},  // no date counts as the earliest
        {"1.000.000.000,00", "0,00", 1, -1000000000},
        {"99.999.999.999,00", "0,00", 1, -2147483647},  // beyond 32 bits: saturated
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SiralamaKarsilastir(c.first, c.second, c.kind, false), c.expected) << c.first << " / " << c.second;
        EXPECT_EQ(SiralamaKarsilastir(c.first, c.second, c.kind, true), -c.expected) << c.first << " / " << c.second;
    }
}

// A typed beginning meets a name as a Turkish reader means it: i is İ and ı is
// I, in either case; the other letters as ever.
TEST(NameOrder, ANameBeginsWithWhatIsTypedInTurkishUpperCase)
{
    const struct {
        const char* name;
        const char* typed;
        bool begins;
    } cases[] = {
        {"TAHSİLE VERİLDİ", "tahsile", true},
        {"TAHSİL EDİLDİ", "tahsile", false},
        {"VAKIFBANK", "vakıfb", true},
        {"VAKIFBANK", "VAKIFB", true},
        {"VAKIFBANK", "vakifb", false},
        {"VAKIF KATILIM", "vakıfb", false},
        {"İLKER", "i", true},
        {"İLKER", "İ", true},
        {"ILGAZ", "i", false},
        {"ILGAZ", "ı", true},
        {"ILGAZ", "I", true},
        {"ŞEKERBANK", "şek", true},
        {"çarşı", "ÇARŞ", true},
        {"AKBANK", "akb", true},
        {"HSBC", "hsbc", true},
        {"AKBANK", "", true},
        {"AK", "akbank", false},
        {"", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_order::beginsWith(QString::fromUtf8(c.name), QString::fromUtf8(c.typed)), c.begins)
            << c.name << " / " << c.typed;
}
