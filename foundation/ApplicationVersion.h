#pragma once
// The version the player sees on the title screen. Keep it equal to the project version that
// CMakeLists.txt declares, which is the one the packages carry.
class ApplicationVersion {
public:
    static constexpr const char* Version = "0.1";
};
