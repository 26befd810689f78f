#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <vector>

// The order a Turkish reader expects names in (Ç after C, İ after I). The
// database files declare their names with SQLite's own collation only, so the
// lists put their names in this order after reading them, or a query asks for
// it with "collate TURKCE", which every connection of the program provides.
namespace name_order {

inline const QString kCollation = QStringLiteral("TURKCE");

// Negative, zero or positive as `a` comes before, with or after `b`.
int compare(QStringView a, QStringView b);

// Whether `name` begins with `typed` as a Turkish reader means it: the first
// letters of the name, as many as were typed, are the typed ones once both are
// in Turkish upper case (i with İ, ı with I). The branch completion and the
// drop-down lists' typed search find names this way.
bool beginsWith(QStringView name, QStringView typed);

// Sorts `items` by the name `nameOf` gives for each; items whose names compare
// equal keep their order. Names read in the database's own order (by character
// code) are mostly in Turkish order already: only letters such as Ç or İ move
// them. So the runs already in order are found and merged, which takes a few
// comparisons per name instead of a full sort's.
template <class T, class NameOf>
void sort(QList<T>& items, NameOf nameOf)
{
    const auto before = [&](const T& a, const T& b) { return compare(nameOf(a), nameOf(b)) < 0; };
    using Iterator = typename QList<T>::iterator;
    std::vector<Iterator> runEnds{items.begin()};
    for (Iterator run = items.begin(); run != items.end(); run = runEnds.back())
        runEnds.push_back(std::is_sorted_until(run, items.end(), before));
    while (runEnds.size() > 2) {
        const size_t runs = runEnds.size() - 1;
        std::vector<Iterator> merged{items.begin()};
        for (size_t k = 0; k + 2 <= runs; k += 2) {
            std::inplace_merge(runEnds[k], runEnds[k + 1], runEnds[k + 2], before);
            merged.push_back(runEnds[k + 2]);
        }
        if (runs % 2 == 1)
            merged.push_back(runEnds.back());
        runEnds.swap(merged);
    }
}

inline void sort(QStringList& names)
{
    sort(names, [](const QString& name) -> const QString& { return name; });
}

}  // namespace name_order
