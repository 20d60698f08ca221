/*
 * Turns file names into paths under the data folder and reduces the engine's file results to a
 * bool, with the error text going to the log.
 */
#include "data/TextFileStore.h"

#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "engine/util/Log.h"

std::filesystem::path TextFileStore::PathOf(std::string_view fileName) {
    return engine::Application::DataPath() / std::filesystem::path(std::string(fileName));
}

bool TextFileStore::WriteText(std::string_view fileName, std::string_view text) {
    const std::filesystem::path path = PathOf(fileName);
    const engine::Result<void> written = engine::WriteFileAtomic(path, text);
    if (!written) {
        engine::Log::Error("Failed to write to {} with exception {}", path.string(), written.error());
        return false;
    }
    return true;
}

bool TextFileStore::ReadText(std::string_view fileName, std::string& text) {
    // Cleared first, so both early returns leave the caller with empty text.
    text.clear();
    const std::filesystem::path path = PathOf(fileName);
    std::error_code ec;
    // Only a definite "not there" counts as missing; when the check itself fails, ec is set and
    // the read below decides.
    if (!std::filesystem::exists(path, ec) && !ec) return true;
    engine::Result<std::string> read = engine::ReadTextFile(path);
    if (!read) {
        engine::Log::Error("Failed to read from {} with exception {}", path.string(), read.error());
        return false;
    }
    text = std::move(read.value());
    return true;
}
