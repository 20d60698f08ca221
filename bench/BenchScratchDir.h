#pragma once
// A data folder of a benchmark's own (the save goes there), removed afterwards.
#include <filesystem>
#include <string>

#include "engine/storage/Application.h"

struct BenchScratchDir {
    explicit BenchScratchDir(const std::string& name) : path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~BenchScratchDir() {
        engine::Application::SetDataPath(engine::Application::DefaultDataPath());
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};
