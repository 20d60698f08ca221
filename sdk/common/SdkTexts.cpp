/*
 * Looks up a key's text and fills its placeholder, falling back to the key itself.
 */
#include "sdk/common/SdkTexts.h"

namespace sdk {

namespace {

// Empty means there was no "*". The inserted text is not searched again, so a "*" inside it stays
// as it is.
std::string Filled(const std::string& text, const std::string& insert) {
    const size_t star = text.find('*');
    if (star == std::string::npos) return {};
    return text.substr(0, star) + insert + text.substr(star + 1);
}

}  // namespace

std::string SdkTexts::Text(const std::string& key) const {
    std::string text = _lookup ? _lookup(key) : std::string();
    return text.empty() ? key : text;
}

std::string SdkTexts::Text(const std::string& key, const std::string& insert) const {
    std::string filled = Filled(Text(key), insert);
    if (filled.empty()) filled = Filled(key, insert);
    return filled.empty() ? key : filled;
}

}  // namespace sdk
