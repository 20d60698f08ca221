#pragma once
// The device's country as the user's locale settings name it: the territory of the locale that governs
// messages, from LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty), so "pt_BR.UTF-8"
// gives "BR". The "C" and "POSIX" locales and locales without a territory give no country ("").
#include <functional>
#include <string>
#include <string_view>

class DeviceLocale {
public:
    // Answers the device's two-letter country code in upper case, or "" when it is unknown. Kept as a
    // function so tests and the platform services can stand in for the environment.
    using CountryCodeProvider = std::function<std::string()>;

    DeviceLocale() = delete;

    // The country of the running user's locale.
    static std::string CountryCode();
    // The country part of one locale name ("de_DE@euro" -> "DE", "en-US" -> "US", "C.UTF-8" -> "").
    static std::string CountryOfLocale(std::string_view locale);
};
