#pragma once
// The label markup the game uses: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <b>, <i>,
// nested in any order and closed by </color>, </size>, </b>, </i>. The markup is forgiving, because texts
// come from translators: a tag it does not understand (or a closing tag with nothing open) is shown as typed,
// and a tag left open simply lasts to the end of the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RichText {
public:
    struct Run {
        std::string text;
        std::optional<Color> color;  // none: the label's own colour
        std::optional<int> size;     // none: the label's own size
        bool bold = false;
        bool italic = false;
        bool operator==(const Run&) const = default;
    };

    // Splits the text into runs of one style each, in order; adjacent runs of the same style are merged and
    // empty runs are left out.
    static std::vector<Run> Parse(std::string_view text);
    // The text a reader sees: the markup taken out, unknown tags kept.
    static std::string StripTags(std::string_view text);
    // The colour names <color=...> accepts (the usual web names), case-insensitive.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
