/*
 * Lists the possible results of a dependency check and turns each into text spelled exactly like
 * its enumerator.
 */
#pragma once
#include <string_view>

namespace sdk {

// The answer of the cloud suite's dependency check; only Available lets the suite be used.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The views point at string literals, so they stay valid for the whole run. With no default case,
// compilers can warn when a new enumerator lacks its name here.
constexpr std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Only a value outside the enumerators gets here: they run from 0 to 7, so a cast from 8 gives
    // an empty name.
    return "";
}

}  // namespace sdk
