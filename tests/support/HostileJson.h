#pragma once
// Damaged-file fixtures too large to keep in the tree, made when a test runs.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::hostile {

// `depth` nested arrays around `inner`: "[[[...inner...]]]".
inline std::string NestedArrays(size_t depth, std::string_view inner = "") {
    std::string text;
    text.reserve(depth * 2 + inner.size());
    text.append(depth, '[');
    text.append(inner);
    text.append(depth, ']');
    return text;
}

// The nesting the reports of crashed starts held: far past any stack.
inline constexpr size_t kDeepNesting = 150000;

// `count` copies of `element` as a JSON list.
inline std::string RepeatedList(size_t count, std::string_view element) {
    std::string text = "[";
    text.reserve(count * (element.size() + 1) + 2);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text.push_back(',');
        text.append(element);
    }
    text.push_back(']');
    return text;
}

}  // namespace engine::hostile
