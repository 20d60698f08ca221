/*
 * Checks level files in layers, from folder to file to text. CheckFolder lists and numbers the
 * files, asks the game's resource lookup which one it would read for each level, and passes that
 * one to CheckFile. CheckFile reads the text and hands it to CheckText, which parses it, checks
 * the schema and then the rules. Faults come back as LevelProblem entries or reason strings, and
 * the folder check sorts most of its own before reporting them.
 */
#include "tools/level_checker/LevelChecker.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "gameplay/Level.h"
#include "tools/level_checker/LevelRules.h"
#include "tools/level_checker/LevelSchema.h"

namespace Ornath::Tools {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "Level_";

// The game finds levels through its resource lookup, whose root is process-wide; the checker borrows it
// for one folder and puts it back.
class BorrowedResourceRoot {
public:
    // The old root is saved before the body replaces it.
    explicit BorrowedResourceRoot(const fs::path& root) : _previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(root);
    }
    ~BorrowedResourceRoot() { engine::Resources::SetRoot(_previous); }
    // A copy would put the old root back when it went away, while the first object still needed
    // the borrowed one.
    BorrowedResourceRoot(const BorrowedResourceRoot&) = delete;
    BorrowedResourceRoot& operator=(const BorrowedResourceRoot&) = delete;

private:
    fs::path _previous;
};

std::string Shown(const fs::path& file) {
    return file.string();
}

}  // namespace

// "Level_12.json" has the stem "Level_12", which leaves the digits "12" and gives 12. A name with
// no extension is accepted too.
std::optional<int> LevelChecker::LevelNumberOf(const fs::path& file) {
    const std::string ext = file.extension().string();
    const bool known = ext.empty() || std::any_of(std::begin(engine::Resources::kExtensions),
                                                  std::end(engine::Resources::kExtensions),
                                                  [&](std::string_view e) { return e == ext; });
    if (!known) return std::nullopt;
    const std::string stem = file.stem().string();
    if (!stem.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = std::string_view(stem).substr(kPrefix.size());
    // The game asks for "Level_" followed by the number in plain decimal, so "Level_01" is never read.
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that is no digit, so "12b" is caught by the end
    // check. It also accepts a minus sign, which is why "-5" needs the range test, and a number
    // too large for int comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
    return number;
}

// Each stage runs only when the one before it found nothing, so the reasons returned all come from
// a single stage.
std::vector<std::string> LevelChecker::CheckText(std::string_view text, std::optional<int> fileLevelId) {
    const engine::Result<nlohmann::json> doc = engine::json::ParseDocument(text);
    if (!doc) return {doc.error()};
    std::vector<std::string> reasons = LevelSchema::Check(doc.value());
    // Rules run on the record the game would build; with format problems that record holds defaults in
    // their place, and judging those would only repeat the same faults in other words.
    if (!reasons.empty()) return reasons;
    const std::optional<Data::Level> level = Data::Level::FromJson(doc.value());
    if (!level) return {"not a JSON object"};
    return LevelRules::Check(*level, fileLevelId);
}

std::vector<LevelProblem> LevelChecker::CheckFile(const fs::path& file) {
    std::vector<LevelProblem> problems;
    const engine::Result<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        problems.push_back({Shown(file), fmt::format("cannot be read: {}", text.error())});
        return problems;
    }
    // The number in the file's name goes along so that the rules can hold it against the level's
    // content; it is nullopt for names the game would not load.
    for (std::string& reason : CheckText(text.value(), LevelNumberOf(file))) {
        problems.push_back({Shown(file), std::move(reason)});
    }
    return problems;
}

LevelChecker::Report LevelChecker::CheckFolder(const fs::path& folder) {
    Report report;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        report.Problems.push_back({Shown(folder), "not a folder"});
        return report;
    }

    // Problems are gathered with a sort key so that the output reads in level order whatever order the
    // file system lists the folder in.
    std::vector<std::pair<std::pair<int, std::string>, LevelProblem>> found;
    // Sorts by level number, then by file name. Order 0 puts the missing first level ahead of the
    // rest, and INT_MAX puts files that are no level after every numbered one.
    auto add = [&](int order, const fs::path& file, std::string reason) {
        found.push_back({{order, file.filename().string()}, {Shown(file), std::move(reason)}});
    };

    std::map<int, std::vector<fs::path>> byLevel;
    std::error_code listError;
    // The error_code forms keep a failing listing from throwing; the loop ends and the error is
    // reported below, while entries already seen are still checked.
    for (fs::directory_iterator it(folder, listError), end; !listError && it != end;
         it.increment(listError)) {
        const fs::path& path = it->path();
        if (path.filename().string().starts_with(".")) continue;  // editor and version-control leftovers
        std::error_code kindError;
        // A folder named like a level is not a regular file, so it counts as a stray entry.
        const std::optional<int> n = it->is_regular_file(kindError) ? LevelNumberOf(path) : std::nullopt;
        if (n) {
            byLevel[*n].push_back(path);
        } else {
            add(INT_MAX, path, fmt::format("not a level file; the game only reads {}<n>.json", kPrefix));
        }
    }
    if (listError) {
        // Goes straight into the report, ahead of the sorted problems.
        report.Problems.push_back({Shown(folder), fmt::format("cannot be listed: {}", listError.message())});
    }

    // Levels 1, 2 and 4 give a count of 2, and level 4 is then reported because level 3 is
    // missing.
    int count = 0;
    while (byLevel.count(count + 1)) ++count;
    report.LevelCount = count;
    if (count == 0) add(0, folder / "Level_1.json", "missing, so the game finds no levels at all");

    // Must be in place before Resolve is called below, and lasts until the function returns.
    const BorrowedResourceRoot root(folder);
    for (const auto& [n, files] : byLevel) {
        if (n > count) {
            for (const fs::path& file : files) {
                add(n, file,
                    fmt::format("level {} is missing, so the game stops counting there and never loads "
                                "this one",
                                count + 1));
            }
            continue;
        }
        // Several files can share a number under different extensions. The lookup picks one; the
        // others are reported as hidden and their content is not checked.
        const fs::path read = engine::Resources::Resolve(fmt::format("{}{}", kPrefix, n));
        for (const fs::path& file : files) {
            // Only file names are compared, so it does not matter how either path spells the
            // folder.
            if (file.filename() != read.filename()) {
                add(n, file,
                    fmt::format("hidden behind {}, the file the game reads for level {}",
                                read.filename().string(), n));
            }
        }
        for (LevelProblem& p : CheckFile(folder / read.filename()))
            add(n, folder / read.filename(), p.Reason);
    }

    // Only the keys are compared, and the stable sort keeps one file's reasons in the order they
    // were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, problem] : found) report.Problems.push_back(std::move(problem));
    return report;
}

}  // namespace Ornath::Tools
