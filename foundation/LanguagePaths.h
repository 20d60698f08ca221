#pragma once
// Folders the translation authoring uses (the running game reads none of them): where exported sheet files
// and language pictures are gathered, and where the sheet asset is written.
#include <string>

#include "engine/storage/Application.h"

namespace Orvo::Language {

class LanguagePaths {
public:
    LanguagePaths() = delete;

    static std::string ExcelsFolder() {
        return engine::Application::DataPath().string() + "/Velkar/Language/Excels/";
    }
    static std::string ImgsFolder() {
        return engine::Application::DataPath().string() + "/Brimsel/Language/Imgs/";
    }
    static constexpr const char* DataAssetsFolder = "Assets/Resources/DataAssets/";
};

}  // namespace Orvo::Language
