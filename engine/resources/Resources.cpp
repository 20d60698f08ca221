/*
 * Finds and reads text assets below a root folder. A requested name is first checked and
 * normalised by SafeRelative, then tried with each known extension, then bare; the loading and
 * existence calls all go through ResolveIn. The root is a process-wide setting filled in on first
 * use, while the functions that take a root leave it alone.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/storage/FileIO.h"
#include "engine/util/Log.h"

#ifndef ORNATH_ASSETS_DIR
#define ORNATH_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Empty until SetRoot or the first call of Root fills it.
std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

// The relative path with '/' separators, or nullopt when it is empty, absolute or climbs upward.
// Backslashes count as separators too, since asset names may come from files written on Windows.
std::optional<std::string> SafeRelative(std::string_view name) {
    std::string path(name);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    // An embedded null character is refused because system file calls would end the path there.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return std::nullopt;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        // Only a whole segment counts: "a/../b" is refused, while "a..b" passes.
        if (path.compare(start, end - start, "..") == 0) return std::nullopt;
        start = end + 1;
    }
    return path;
}

}  // namespace

fs::path Resources::DefaultRoot() {
    const char* fromEnvironment = std::getenv("ORNATH_ASSETS");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return ORNATH_ASSETS_DIR;
}

void Resources::SetRoot(fs::path root) {
    if (root.empty()) {
        RootOverride().reset();
    } else {
        RootOverride() = std::move(root);
    }
}

const fs::path& Resources::Root() {
    std::optional<fs::path>& root = RootOverride();
    // The default is kept once read, so a later change of the environment variable shows only
    // after SetRoot with an empty path.
    if (!root) root = DefaultRoot();
    return *root;
}

fs::path Resources::Resolve(std::string_view pathWithoutExtension) {
    return ResolveIn(Root(), pathWithoutExtension);
}

fs::path Resources::ResolveIn(const fs::path& root, std::string_view pathWithoutExtension) {
    const std::optional<std::string> relative = SafeRelative(pathWithoutExtension);
    if (!relative) {
        const std::string shown(pathWithoutExtension);
        // The path is part of the key, so each refused path gets its own single warning.
        Log::WarningOnce(
            "Resources.Refused:" + shown,
            "Refused resource path \"" + shown + "\": it must be relative and stay inside the assets folder");
        return {};
    }
    const fs::path base = root / *relative;
    for (const std::string_view extension : kExtensions) {
        fs::path candidate = base;
        // Appended rather than replaced, so a name with a dot keeps it: "Level_1.5" becomes
        // "Level_1.5.json".
        candidate += extension;
        if (FileExists(candidate)) return candidate;
    }
    if (FileExists(base)) return base;
    return {};
}

bool Resources::Exists(std::string_view pathWithoutExtension) {
    return !Resolve(pathWithoutExtension).empty();
}

std::optional<std::string> Resources::LoadText(std::string_view pathWithoutExtension) {
    return LoadTextIn(Root(), pathWithoutExtension);
}

std::optional<std::string> Resources::LoadTextIn(const fs::path& root, std::string_view pathWithoutExtension) {
    const fs::path file = ResolveIn(root, pathWithoutExtension);
    // A missing or refused file gives no further message here; only one that was found but cannot
    // be read is logged below.
    if (file.empty()) return std::nullopt;
    Result<std::string> text = ReadTextFile(file);
    if (!text) {
        Log::Warning("Cannot load resource {}: {}", std::string(pathWithoutExtension), text.error());
        return std::nullopt;
    }
    std::string& content = text.value();
    if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
    // content is a reference into the Result, so without the move the whole text would be copied.
    return std::move(content);
}

}  // namespace engine
