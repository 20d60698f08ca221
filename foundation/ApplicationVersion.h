#pragma once
// The version the player sees on the title screen: the project version the build declares.
class ApplicationVersion {
public:
#ifdef ORNATH_VERSION
    static constexpr const char* Version = ORNATH_VERSION;
#else
    static constexpr const char* Version = "0.0";
#endif
};
