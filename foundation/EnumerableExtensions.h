#pragma once
// For-each over any range, in the range's order. An exception from the action propagates; the range's
// iterators need no disposal in C++.
#include <iterator>
#include <utility>

class EnumerableExtensions {
public:
    template <class Range, class Action>
    static void ForEach(Range&& range, Action&& action) {
        for (auto&& element : range) action(element);
    }
};
