/*
 * Takes the first locale variable that is set and cuts a two-letter territory out of its value.
 */
#include "foundation/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

std::string DeviceLocale::CountryCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when it names no country: LC_ALL=C with
        // LANG=pt_BR gives "", not "BR".
        if (value && *value) return CountryOfLocale(value);
    }
    return {};
}

std::string DeviceLocale::CountryOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write the territory after a hyphen.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {};
    const std::string_view territory = locale.substr(separator + 1);
    // Numeric regions such as the "419" of "es_419" fail this length check.
    if (territory.size() != 2) return {};
    std::string country;
    for (const char c : territory) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalpha(byte)) return {};
        country.push_back(static_cast<char>(std::toupper(byte)));
    }
    return country;
}
