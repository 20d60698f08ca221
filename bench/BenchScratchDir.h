#pragma once
// A data folder of a benchmark's own (the save goes there), removed afterwards. Its name is unique per run
// (mkdtemp on the given prefix), so two benchmarks running at once never share a folder.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage/Application.h"

struct BenchScratchDir {
    explicit BenchScratchDir(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
        path = pattern;
    }
    ~BenchScratchDir() {
        engine::Application::SetDataPath(engine::Application::DefaultDataPath());
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    BenchScratchDir(const BenchScratchDir&) = delete;
    BenchScratchDir& operator=(const BenchScratchDir&) = delete;
    std::filesystem::path path;
};
