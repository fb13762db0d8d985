#pragma once
// Small list operations, generic over the element type.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "generic/MathExtensions.h"

namespace Brisolen {

class ListExt {
public:
    // (accumulator, item) -> new accumulator.
    template <class Acc, class T>
    using Reducer = std::function<Acc(Acc, const T&)>;
    // item -> mapped item.
    template <class T, class R>
    using Mapper = std::function<R(const T&)>;
    // (item, index), for each index while index < count (count re-read each step).
    template <class T>
    using Iterator = std::function<void(T, int)>;

    // Left fold in sequence order.
    template <class Seq, class Acc, class F>
    static Acc Fold(const Seq& seq, Acc initial, F&& reducer) {
        for (const auto& item : seq) initial = reducer(std::move(initial), item);
        return initial;
    }

    // A new list of the mapped items in order.
    template <class Seq, class F>
    static auto Map(const Seq& seq, F&& mapper) {
        std::vector<std::decay_t<decltype(mapper(*std::begin(seq)))>> out;
        for (const auto& item : seq) out.push_back(mapper(item));
        return out;
    }

    // Calls iterator(item, index) for index 0, 1, ... while index < list.size(), reading the
    // size again each step (the iterator may grow or shrink the list). The item is passed as a
    // copy, which stays valid when the list moves its storage.
    template <class T, class F>
    static void Loop(std::vector<T>& list, F&& iterator) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            T item = list[i];
            iterator(std::move(item), static_cast<int>(i));
        }
    }

    // The first element that is present (not null), or a null value.
    template <class T>
    static T GetNullable(const std::vector<T>& list) {
        for (const T& item : list)
            if (item) return item;
        return T{};
    }

    // false when shouldSameSize and the counts differ; else whether list1 contains every
    // element of list2.
    template <class T>
    static bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
        if (shouldSameSize && list1.size() != list2.size()) return false;
        return std::all_of(list2.begin(), list2.end(),
                           [&](const T& item) { return std::find(list1.begin(), list1.end(), item) != list1.end(); });
    }

    // Same count and pairwise equal in order.
    template <class T>
    static bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }

    // In place, from one fresh generator: for n from the count down to 2, j uniform in [0, n),
    // swap elements j and n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Random rnd = MathExtensions::GetRandom();
        for (std::size_t n = list.size(); n > 1; --n) {
            const auto j = static_cast<std::size_t>(rnd.Next(static_cast<int>(n)));
            std::swap(list[j], list[n - 1]);
        }
    }

    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }
};

}  // namespace Brisolen
