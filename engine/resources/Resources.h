#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only text assets addressed like "Data/FilterLevels/Level_3": a path relative to the assets
// folder, without extension. Paths that climb out of the folder ("..") or are absolute are refused
// (logged once per path), so data from outside cannot make the game read arbitrary files.
class Resources {
  public:
    // The extensions tried, in this order, before the bare name.
    static constexpr std::string_view kExtensions[] = {".json", ".txt", ".csv", ".tsv"};

    // An empty path goes back to DefaultRoot().
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The environment variable ORNATH_ASSETS when set, else the assets folder the build names.
    static std::filesystem::path DefaultRoot();

    // The file's text (UTF-8, a leading byte-order mark removed), or nullopt when there is none.
    static std::optional<std::string> LoadText(std::string_view pathWithoutExtension);

    static bool Exists(std::string_view pathWithoutExtension);

    // The file that LoadText would read; empty when there is none.
    static std::filesystem::path Resolve(std::string_view pathWithoutExtension);

    // The same under a root given by the caller: these read no shared state, so a worker thread can use
    // them while the main thread runs.
    static std::filesystem::path ResolveIn(const std::filesystem::path& root, std::string_view pathWithoutExtension);
    static std::optional<std::string> LoadTextIn(const std::filesystem::path& root,
                                                 std::string_view pathWithoutExtension);
};

}  // namespace engine
