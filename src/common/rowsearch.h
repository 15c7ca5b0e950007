// Finding the row of a constant table by its key.
//
// The thread tables key their rows by values as a user types them (threads
// per inch 4.5, pitch 1.25). A row matches only when its key equals the
// value exactly, compared with the key type's own == (doubles as doubles, so
// a typed 1.50 finds the row of 1.5, while 1.2 finds none beside 1.25).
// There is no nearest row: a value between two keys has no row, and the
// caller shows that ("--") or lets the user type the value.
#pragma once

#include <algorithm>
#include <memory>
#include <ranges>

namespace quorvil {

// The first row of `rows` whose key equals `wanted`, or nullptr. `key` gives
// a row's key: a data member pointer (&Row::n) or a function of the row (for
// a key of two fields, one that returns both as a pair). The rows must
// outlive the pointer: a table, or a view of one such as a span (a temporary
// container does not compile).
template <std::ranges::contiguous_range Rows, class Wanted, class Key>
requires std::ranges::borrowed_range<Rows>
const std::ranges::range_value_t<Rows>* rowWithKey(Rows&& rows, const Wanted& wanted, Key key) {
    const auto it = std::ranges::find(rows, wanted, key);
    if (it == std::ranges::end(rows)) return nullptr;
    return std::to_address(it);
}

}  // namespace quorvil
