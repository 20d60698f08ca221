#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/WriteFaultInjector.h"
#include "engine/time/WallClock.h"
#include "engine/util/Result.h"

// The one path by which the game writes files, and the helpers that go with it.
namespace engine {

// Replaces `path` with `content` so that a crash or a full disk leaves either the old file or the new
// one, never a mix: the content goes to a temporary file "<name>.XXXXXX.tmp" beside the target, made
// with a name of its own for every write (so two writers never share one), is flushed and fsynced,
// renamed over the target, and the folder is fsynced. On a failure before the rename the temporary file
// is removed, the old file is untouched and the error names the step and the reason. The folder must
// exist. A failed folder sync after the rename is only logged: the new content is already in place, so
// reporting failure would claim the old file survived.
Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that writes interrupted by a crash left in `folder` (names ending in
// ".tmp"); answers how many went. Only safe while no other process writes there: the game calls it
// once it holds the folder's lock.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The whole file as bytes (no newline or encoding translation).
Result<std::string> ReadTextFile(const std::filesystem::path& path);

// Renames a damaged file to "<name>.damaged-YYYYMMDD-HHMMSS" (local time) beside it, adding "-1",
// "-2", ... when that name is taken, so an earlier copy is never overwritten. Returns the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path, const IWallClock& clock);

// A regular file (or a link to one) exists at `path`.
bool FileExists(const std::filesystem::path& path);

}  // namespace engine
