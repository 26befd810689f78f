/*
 * Checks that firm_search::matches finds the search text in a firm name by comparing both in
 * Turkish upper case.
 */
#include <gtest/gtest.h>

#include "register/core/FirmSearch.h"
#include "tests/common/QStringPrinter.h"

namespace {

TEST(FirmSearchTest, SearchTextIsFoundInTheNameInTurkishUpperCase)
{
    struct Case {
        QString search;
        QString name;
        bool matches;
    };
    // "ist" becomes "İST", so the dotless "ANKARA ISI" fails; an empty search matches any
    // non-empty name, but never an empty one.
    const Case cases[] = {
        {"ist", "İSTANBUL GIDA", true}, {"ist", "ÇİFTÇİ İSTİF", true}, {"ist", "ANKARA ISI", false},
        {"ısı", "ANKARA ISI", true},     {"gıda", "istanbul gıda", true}, {"", "ADA", true},
        {"", "", false},                 {"a", "", false},               {"ADAX", "ADA", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firm_search::matches(c.search, c.name), c.matches)
            << c.search.toStdString() << " in " << c.name.toStdString();
}

}  // namespace
