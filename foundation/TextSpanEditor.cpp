/*
 * Applies each edit at once and records it, so later original positions can be carried through all
 * earlier edits.
 */
#include "foundation/TextSpanEditor.h"

#include <algorithm>

std::size_t TextSpanEditor::Map(std::size_t position) const {
    // Replayed oldest first, as each edit is in the coordinates its predecessors left. After 2 to
    // 5 became one character, 7 maps to 5 and 4 to 3.
    for (const Edit& edit : _edits) {
        if (position <= edit.start) continue;
        if (position >= edit.end) {
            position = position - (edit.end - edit.start) + edit.replacementLength;
        } else {
            position = std::min(position, edit.start + edit.replacementLength);
        }
    }
    return position;
}

void TextSpanEditor::Replace(std::size_t index, std::size_t length, std::string_view replacement) {
    // Caps the sum so that a huge length cannot wrap around.
    const std::size_t end = index + std::min(length, static_cast<std::size_t>(-1) - index);
    const std::size_t start = std::min(Map(index), _text.size());
    const std::size_t stop = std::clamp(Map(end), start, _text.size());
    _text.replace(start, stop - start, replacement);
    _edits.push_back({start, stop, replacement.size()});
}
