#pragma once
// How the stand-ins' own screens (the simulated advertisements, the local store's payment sheet) put their
// words into the player's language. Their texts are English sentences used as keys; the app hands over the
// game's lookup from such a key to the text of the current language. Without a lookup, or when it gives
// nothing, the English key is shown.
#include <functional>
#include <string>
#include <utility>

namespace sdk {

class SdkTexts {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    SdkTexts() = default;
    explicit SdkTexts(Lookup lookup) : _lookup(std::move(lookup)) {}

    std::string Text(const std::string& key) const;
    // The key's text with its first "*" replaced by `insert` ("Close in * s" with "3"); a text without "*"
    // falls back to the key's own.
    std::string Text(const std::string& key, const std::string& insert) const;

private:
    Lookup _lookup;
};

}  // namespace sdk
