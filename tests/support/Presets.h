#pragma once
#include "core/Bodies.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vimbrel::test {

/// The gravity list's item that shows `item` (in English): tests pick a preset by its name,
/// wherever the list puts it.
inline int gravityItemOf(std::string_view item) {
    for (int i = 0; i < gravityItemCount; ++i)
        if (gravityItems[i] == item) return i;
    throw std::invalid_argument("the gravity list has no item \"" + std::string(item) + '"');
}

} // namespace vimbrel::test
