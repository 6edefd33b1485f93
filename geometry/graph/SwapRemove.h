#pragma once

// Removal from the used front of a fixed list: the last used entry moves into the hole, so the
// order of the others changes. Graph nodes and links keep their link and triangle lists this way,
// and searches rely on the resulting order.

#include <cstddef>
#include <span>

namespace tw {

// Removes the first of the count used entries equal to value; false when there is none.
template <class T, class Count> bool SwapRemove(std::span<T> entries, Count& count, const T& value) {
    for (Count i = 0; i < count; ++i) {
        if (entries[static_cast<std::size_t>(i)] == value) {
            entries[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(count - 1)];
            count -= 1;
            return true;
        }
    }
    return false;
}

} // namespace tw
