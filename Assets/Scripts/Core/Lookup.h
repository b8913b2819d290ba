#pragma once

#include <algorithm>
#include <iterator>

/// The first record of a list whose field has that value, or null.
template <class List, class Field, class Record, class Value>
auto* findBy(List& list, Field Record::*field, const Value& value) {
    for (auto& record : list)
        if (record.*field == value)
            return &record;
    return static_cast<decltype(&*std::begin(list))>(nullptr);
}

/// The row of a table whose rows are numbered from `first`, or null outside it.
template <class Table>
constexpr auto* rowOf(Table& table, int number, int first = 0) {
    return number >= first && number - first < std::ssize(table) ? std::data(table) + (number - first)
                                                                 : nullptr;
}

template <class List, class Value>
constexpr bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
