/*
 * Splits marked-up text into runs of uniform style, understanding b, i, color and size tags. Parse
 * finds "<...>" candidates, ReadTag decides whether one is valid markup, and RunBuilder keeps the
 * open styles and stamps them on the text between tags. Whatever is not valid markup stays in the
 * output as typed, so bad input produces visible text rather than an error. StripTags reuses
 * Parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The array size must match the number of entries: a spare slot would have an empty name, and
// ParseColor would accept an empty value as that colour.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
}};

// Red sits in the top byte and alpha in the lowest; the casts keep the low 8 bits of each shift.
// Orange, 0xffa500ff, gives 255, 165, 0, 255.
Color FromRgba(uint32_t v) {
    return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: passing a negative char to std::tolower is undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Removes one pair of matching quotes. Mismatched quotes or a lone quote stay in place, and the
// value then fails to parse as a colour or size.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The whole value must be a positive integer: "24" passes, while "24px", "+24", " 24", "0" and a
// number too large for int give nothing.
std::optional<int> ParseSize(std::string_view v) {
    v = Unquote(v);
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return std::nullopt;
    return n;
}

enum class TagKind { Color, Size, Bold, Italic };

// What one "<...>" means, or nothing when it is not markup this text understands.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
};

// Takes the text between the angle brackets and splits it at the first '='. "color=#ff0000" opens
// a colour, "/color" closes one, and "/color=red" or "b=1" is rejected.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag{};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const bool hasValue = eq != std::string_view::npos;
    const std::string_view value = hasValue ? body.substr(eq + 1) : std::string_view{};
    if (tag.closing && hasValue) return std::nullopt;

    if (EqualsNoCase(name, "b") && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (EqualsNoCase(name, "i") && !hasValue) {
        tag.kind = TagKind::Italic;
    } else if (EqualsNoCase(name, "color")) {
        tag.kind = TagKind::Color;
        if (!tag.closing) {
            auto c = RichText::ParseColor(value);
            if (!c) return std::nullopt;
            tag.color = *c;
        }
    } else if (EqualsNoCase(name, "size")) {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            auto s = ParseSize(value);
            if (!s) return std::nullopt;
            tag.size = *s;
        }
    } else {
        return std::nullopt;
    }
    if (!tag.closing && (tag.kind == TagKind::Color || tag.kind == TagKind::Size) && !hasValue)
        return std::nullopt;
    return tag;
}

// Collects runs while tracking open tags. Colours and sizes are stacks, since closing one must
// restore the enclosing value; bold and italic need just a depth.
class RunBuilder {
public:
    void Append(std::string_view text) {
        if (text.empty()) return;
        RichText::Run style = Current();
        if (!_runs.empty()) {
            RichText::Run& last = _runs.back();
            // Text whose style equals the last run's is joined to it, so "a<b></b>b" yields one
            // run, "ab".
            if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
                last.italic == style.italic) {
                last.text.append(text);
                return;
            }
        }
        style.text.assign(text);
        _runs.push_back(std::move(style));
    }

    // Applies a tag; false when it is a closing tag with nothing open (shown as typed).
    bool Apply(const Tag& tag) {
        // Kinds are tracked independently, so tags may overlap: in "<b><i>x</b>y</i>", x is bold
        // italic and y is italic.
        switch (tag.kind) {
            case TagKind::Bold:
                return Count(_bold, tag.closing);
            case TagKind::Italic:
                return Count(_italic, tag.closing);
            case TagKind::Color:
                if (!tag.closing) {
                    _colors.push_back(tag.color);
                    return true;
                }
                if (_colors.empty()) return false;
                _colors.pop_back();
                return true;
            case TagKind::Size:
                if (!tag.closing) {
                    _sizes.push_back(tag.size);
                    return true;
                }
                if (_sizes.empty()) return false;
                _sizes.pop_back();
                return true;
        }
        return false;
    }

    std::vector<RichText::Run> Take() { return std::move(_runs); }

private:
    // Counting keeps nested tags right: in "<b><b>x</b>y</b>", y is still bold because the depth
    // is 1.
    static bool Count(int& depth, bool closing) {
        if (!closing) {
            ++depth;
            return true;
        }
        if (depth == 0) return false;
        --depth;
        return true;
    }
    // The innermost open colour and size win; with none open, the run keeps its default for that
    // field.
    RichText::Run Current() const {
        RichText::Run r;
        if (!_colors.empty()) r.color = _colors.back();
        if (!_sizes.empty()) r.size = _sizes.back();
        r.bold = _bold > 0;
        r.italic = _italic > 0;
        return r;
    }

    std::vector<RichText::Run> _runs;
    std::vector<Color> _colors;
    std::vector<int> _sizes;
    int _bold = 0;
    int _italic = 0;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Short forms such as "#f80" are refused. At most 8 hex digits get through, so the value
        // fits in 32 bits.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits carry no alpha, so opaque is appended: "#ff8000" becomes 0xff8000ff.
        if (hex.size() == 6) v = (v << 8) | 0xffu;
        return FromRgba(v);
    }
    for (const NamedColor& nc : kNamedColors) {
        if (EqualsNoCase(nc.name, value)) return FromRgba(nc.rgba);
    }
    return std::nullopt;
}

// literalStart marks the first character not yet emitted, and i scans ahead of it. For "Hi
// <b>you</b>!" the tag at 3 emits "Hi " and moves literalStart to 6, the one at 9 emits "you" in
// bold and moves it to 13, and the final append emits "!".
std::vector<RichText::Run> RichText::Parse(std::string_view text) {
    RunBuilder runs;
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;  // a stray '<' with no end: the rest is plain text
        // A '<' inside the candidate starts a new candidate: "a < b <b>x" keeps "a < b " literal.
        const size_t innerOpen = text.find('<', i + 1);
        if (innerOpen != std::string_view::npos && innerOpen < close) {
            i = innerOpen;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(text.substr(i + 1, close - i - 1));
        if (tag) {
            // The pending text must go out before the tag is applied, or it would take the new
            // style. An unrecognised tag skips this block and leaves literalStart alone, so it is
            // emitted with the surrounding text.
            runs.Append(text.substr(literalStart, i - literalStart));
            if (runs.Apply(*tag)) {
                literalStart = close + 1;
            } else {
                literalStart = i;  // an unmatched closing tag stays visible
            }
        }
        i = close + 1;
    }
    // Also covers text after a stray '<'. A tag left open simply styles everything to the end.
    runs.Append(text.substr(literalStart));
    return runs.Take();
}

// Removes just the tags Parse applies; unknown or unmatched ones remain in the result.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const Run& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine
