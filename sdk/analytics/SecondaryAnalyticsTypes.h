/*
 * Defines the consent answers and ad event kinds of the second analytics service, with their text
 * forms. LocalSecondaryAnalytics writes the action and type names into its log, so changing a
 * returned string changes the log's content.
 */
#pragma once
#include <string_view>

namespace sdk {

// The player's answer to the tracking-consent question.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

// What happened to an ad, as the second analytics service counts it.
enum class AdAction { Request, Loaded, Show, Clicked, FailedShow, RewardReceived };
enum class AdEventType { Interstitial, RewardedVideo };

// The views point at string literals, so they stay valid for the whole run.
constexpr std::string_view NameOf(TrackingAuthorization answer) {
    switch (answer) {
        case TrackingAuthorization::NotDetermined:
            return "NotDetermined";
        case TrackingAuthorization::Restricted:
            return "Restricted";
        case TrackingAuthorization::Denied:
            return "Denied";
        case TrackingAuthorization::Authorized:
            return "Authorized";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast. With no default
    // case, compilers can warn when a new enumerator lacks a name.
    return "";
}

constexpr std::string_view NameOf(AdAction action) {
    switch (action) {
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::Show:
            return "Show";
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
    }
    return "";
}

// Gives the "adType" text of a log line, for example "RewardedVideo".
constexpr std::string_view NameOf(AdEventType type) {
    switch (type) {
        case AdEventType::Interstitial:
            return "Interstitial";
        case AdEventType::RewardedVideo:
            return "RewardedVideo";
    }
    return "";
}

}  // namespace sdk
