#pragma once
// The start-up load of the level files, begun on a worker thread before the scene exists, so that the
// first frame finds every level read and checked instead of parsing them all itself. The worker does what
// the start-up load does (count the files, read them in id order, stop at the first that does not load,
// turn each to board orientation) and touches nothing shared: it reads under the resource root it was
// given, never the one the resource loader holds.
//
// The data manager takes the result once, for the same root and level folder it would have read; for any
// other it loads the files itself, as without a preloader.
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Level.h"

class LevelPreloader {
public:
    struct Levels {
        int fileCount = 0;                        // the consecutive level files found from 1
        std::vector<Ornath::Data::Level> loaded;  // ids 1.. up to the first that did not load
    };

    LevelPreloader(std::filesystem::path resourceRoot, std::string levelPath);
    // Waits for the worker (a start that failed before the scene was built still ends cleanly).
    ~LevelPreloader();
    LevelPreloader(const LevelPreloader&) = delete;
    LevelPreloader& operator=(const LevelPreloader&) = delete;

    // Waits for the worker and hands over what it read, once; none when `resourceRoot` or `levelPath` is not
    // what it read, or when it was taken already.
    std::optional<Levels> Take(const std::filesystem::path& resourceRoot, std::string_view levelPath);

    // The work itself, on the calling thread.
    static Levels Read(const std::filesystem::path& resourceRoot, const std::string& levelPath);

private:
    std::filesystem::path _root;
    std::string _levelPath;
    std::future<Levels> _result;
};
