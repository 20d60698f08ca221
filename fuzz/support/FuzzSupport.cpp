/*
 * Gives the harnesses their scratch folder and data folders, and ends the process when a check
 * fails. Scratch() holds the one shared path, and an empty path means that setup has not run yet.
 * ScratchDir and FreshDataFolder go through Setup, so either may be called first.
 */
#include "support/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/storage/Application.h"
#include "engine/util/Log.h"

namespace ornath::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path& Scratch() {
    static fs::path path;
    return path;
}

void RemoveScratch() {
    std::error_code ec;
    if (!Scratch().empty()) fs::remove_all(Scratch(), ec);
}

void Empty(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

}  // namespace

void Setup() {
    if (!Scratch().empty()) return;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "ornath-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so afterwards the string holds the real
    // folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "fuzz: cannot create a scratch folder under %s\n", base.c_str());
        std::abort();
    }
    Scratch() = pattern;
    // The check at the top has already constructed the static path, so at exit this handler runs
    // before that path is destroyed.
    std::atexit(RemoveScratch);
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

const fs::path& ScratchDir() {
    Setup();
    return Scratch();
}

const fs::path& FreshDataFolder() {
    // The store is dropped only when the data folder changes, so two folders take turns.
    static const fs::path folders[2] = {ScratchDir() / "data-a", ScratchDir() / "data-b"};
    static int turn = 0;
    // The first call gives folder 1, the next folder 0, and so on.
    turn = 1 - turn;
    Empty(folders[turn]);
    engine::Application::SetDataPath(folders[turn]);
    return folders[turn];
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A folder that could not be made also shows up here, because the file in it then fails to
    // open.
    if (!out) Fail("cannot write the input to", path.string());
}

void Fail(std::string_view what, std::string_view detail) {
    // Printed by length, since a string_view need not end in a null character.
    std::fprintf(stderr, "\nFUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace ornath::fuzz
