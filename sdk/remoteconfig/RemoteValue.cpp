/*
 * Reads the stored text as a number or flag on demand, accepting it only when the whole text,
 * apart from outer spaces and tabs, has the requested form.
 */
#include "sdk/remoteconfig/RemoteValue.h"

#include <charconv>
#include <cmath>

namespace sdk {

namespace {
// The result is a view into the given text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
}  // namespace

std::optional<int64_t> RemoteValue::LongValue() const {
    const std::string_view text = Trimmed(_text);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12abc" yields 12 with the end
    // short of the text and is refused. A value beyond 64 bits sets the error code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> RemoteValue::DoubleValue() const {
    const std::string_view text = Trimmed(_text);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> RemoteValue::BooleanValue() const {
    const std::string_view text = Trimmed(_text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace sdk
