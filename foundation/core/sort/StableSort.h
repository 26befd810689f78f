#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A merge sort over row positions that never asks more of the compare than a
// sign: the second element goes first only when compare(first, second) > 0, so
// rows the compare calls equal keep their order, and a compare that is not a
// strict ordering (ties inside a tolerance, "first wins" answers) still ends in a
// well-defined order instead of undefined behaviour.
template <class Compare>
void stableMergeSort(std::vector<int>& order, Compare compare)
{
    const size_t n = order.size();
    if (n < 2)
        return;
    std::vector<int> buffer(n);
    // Short runs by insertion first: fewer passes over the data.
    constexpr size_t kRun = 16;
    for (size_t start = 0; start < n; start += kRun) {
        const size_t end = std::min(n, start + kRun);
        for (size_t i = start + 1; i < end; ++i) {
            const int moving = order[i];
            size_t j = i;
            while (j > start && compare(order[j - 1], moving) > 0) {
                order[j] = order[j - 1];
                --j;
            }
            order[j] = moving;
        }
    }
    std::vector<int>* from = &order;
    std::vector<int>* to = &buffer;
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(n, left + width);
            const size_t right = std::min(n, left + 2 * width);
            size_t i = left, j = mid, k = left;
            while (i < mid && j < right)
                (*to)[k++] = compare((*from)[i], (*from)[j]) > 0 ? (*from)[j++] : (*from)[i++];
            while (i < mid)
                (*to)[k++] = (*from)[i++];
            while (j < right)
                (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &order)
        order.swap(*from);
}
