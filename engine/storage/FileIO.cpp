/*
 * Replaces, reads, renames aside and cleans up files with POSIX calls. A replacing write runs in a
 * fixed order: create a temporary file beside the target, write, sync and close it, rename it over
 * the target, then sync the folder. Damaged files take another path, a rename that refuses
 * existing names, tried with numbered names in turn. The injected fault is read once at the start
 * of a write and decides which step pretends to fail.
 */
#include "engine/storage/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/util/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Owns one POSIX file descriptor.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    // Two owners would close the same number twice, and the second close could hit an unrelated
    // file that had since been given that number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }

    // Answers the close error, which for a written file can be the first report of a failed write.
    int Close() {
        if (_fd < 0) return 0;
        const int result = ::close(_fd);
        // Cleared even when close() fails, so the destructor does not close the number again.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int _fd;
};

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Describe(std::string_view step, const fs::path& path, int error) {
    return fmt::format("{} {}: {}", step, path.string(), Reason(error));
}

// Answers 0 or the errno of the failed write. write() may take fewer bytes than offered: if 4 of
// 10 are taken, the view shrinks to the last 6 and the loop goes on.
int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// A rename changes the folder's entries, so the folder itself needs an fsync for the new name to
// survive a power loss. The error is copied into the return value before the destructor of `dir`
// closes the descriptor.
int SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return errno;
    if (::fsync(dir.Get()) != 0) return errno;
    return 0;
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    // A bare name such as "settings.json" has an empty parent, which open() would reject; "."
    // names the current folder instead.
    return parent.empty() ? fs::path(".") : parent;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

// Creates a temporary file beside `path` under a name no other write uses, and answers its descriptor
// (invalid on failure, with errno set) and its name.
FileDescriptor CreateTemporary(const fs::path& path, fs::path& temporary) {
    std::string name = path.string() + ".XXXXXX" + std::string(kTemporarySuffix);
    // mkostemps() fills in the six X's inside `name` itself and needs the suffix length to find
    // them, here 4 for ".tmp". The file sits in the target's folder because rename() cannot cross
    // file systems.
    const int fd = ::mkostemps(name.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC);
    temporary = name;
    if (fd >= 0) ::fchmod(fd, 0644);  // mkostemps makes it private; the files it replaces are not
    return FileDescriptor(fd);
}

// Writes the temporary file completely and durably; answers an error text, empty on success.
std::string WriteTemporary(FileDescriptor& file, const fs::path& temporary, std::string_view content,
                           WriteFault fault) {

    // A simulated partial write of 9 bytes puts 4 in the file and then reports EIO, so the
    // caller's cleanup runs against a real, half-filled file.
    const std::string_view part =
        fault == WriteFault::PartialWrite ? content.substr(0, content.size() / 2) : content;
    if (const int error = WriteAll(file.Get(), part)) return Describe("cannot write", temporary, error);
    if (fault == WriteFault::PartialWrite) return Describe("cannot write", temporary, EIO);

    if (fault == WriteFault::FileSync) return Describe("cannot sync", temporary, EIO);
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at missing content.
    if (::fsync(file.Get()) != 0) return Describe("cannot sync", temporary, errno);
    if (const int error = file.Close()) return Describe("cannot close", temporary, error);
    return {};
}

// rename() that fails instead of replacing an existing target.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean that the call or its flag is unsupported. Others, EEXIST among
    // them, go back to the caller, which treats EEXIST as a cue to try the next name.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot rename without replacing; a hard link refuses an existing name too.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    std::error_code ec;
    // Reached when the hard link failed for a reason other than a taken name, for instance on a
    // file system without hard links. Plain rename() would replace the target, so its existence is
    // checked first.
    if (fs::exists(to, ec)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Local time without characters that are awkward in file names: 5 March 2024, 07:08:09 becomes
// "20240305-070809". A time that cannot be converted gives a fixed stamp of zeros, so moving a
// file aside still works.
std::string CompactStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm t{};
    if (localtime_r(&seconds, &t) == nullptr) return "00000000-000000";
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

Result<void> WriteFileAtomic(const fs::path& path, std::string_view content) {
    if (path.empty() || !path.has_filename())
        return Result<void>::Error("cannot write a file without a name");
    const WriteFault fault = WriteFaultInjector::Current();
    fs::path temporary;
    FileDescriptor file = CreateTemporary(path, temporary);
    if (!file.Valid()) return Result<void>::Error(Describe("cannot create", temporary, errno));

    // Both a failed write and a failed rename set `failure`, so one cleanup below removes the
    // temporary file for either.
    std::string failure = WriteTemporary(file, temporary, content, fault);
    if (failure.empty()) {
        if (fault == WriteFault::Rename) {
            failure = Describe("cannot rename over", path, EIO);
        } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
            failure = Describe("cannot rename over", path, errno);
        }
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return Result<void>::Error(std::move(failure));
    }

    // From here on the target already holds the new content, so an error can no longer turn the
    // result into a failure.
    const int syncError = fault == WriteFault::DirectorySync ? EIO : SyncFolder(FolderOf(path));
    if (syncError != 0)
        Log::Warning("Wrote {} but could not sync its folder: {}", path.string(), Reason(syncError));
    return Result<void>::Ok();
}

Result<std::string> ReadTextFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) return Result<std::string>::Error(Describe("cannot open", path, errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Result<std::string>::Error(Describe("cannot read", path, errno));
    // Opening a folder read-only succeeds on POSIX systems, so the type has to be checked
    // separately.
    if (!S_ISREG(info.st_mode)) return Result<std::string>::Error(Describe("cannot read", path, EISDIR));

    std::string content;
    // The size only saves reallocations. The loop reads until read() answers 0, so a file that
    // grows or shrinks meanwhile is still read to its end.
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Result<std::string>::Error(Describe("cannot read", path, errno));
        }
        if (count == 0) break;
        content.append(buffer, static_cast<size_t>(count));
    }
    return Result<std::string>::Ok(std::move(content));
}

Result<fs::path> MoveAside(const fs::path& path) {
    return MoveAside(path, SystemWallClock());
}

// The clock is a parameter so that a caller can fix the stamp in the new name.
Result<fs::path> MoveAside(const fs::path& path, const IWallClock& clock) {
    if (!FileExists(path))
        return Result<fs::path>::Error(fmt::format("no file to move aside at {}", path.string()));
    const std::string base = path.filename().string() + ".damaged-" + CompactStamp(clock.Now());
    constexpr int kMaxAttempts = 1000;
    // Tries the plain name first, then "-1" up to "-999". Each attempt is itself the test for a
    // free name, so an existing copy is not replaced between a check and a rename.
    for (int n = 0; n < kMaxAttempts; ++n) {
        const fs::path target = path.parent_path() / (n == 0 ? base : fmt::format("{}-{}", base, n));
        const int error = RenameNoReplace(path, target);
        if (error == EEXIST) continue;
        if (error != 0) return Result<fs::path>::Error(Describe("cannot move aside", path, error));
        if (const int syncError = SyncFolder(FolderOf(path))) {
            Log::Warning("Moved {} aside but could not sync its folder: {}", path.string(),
                         Reason(syncError));
        }
        return Result<fs::path>::Ok(target);
    }
    return Result<fs::path>::Error(
        fmt::format("cannot move aside {}: too many damaged copies", path.string()));
}

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from `ec`, which ends the loop: an entry whose type cannot be read is skipped
        // and the scan goes on. A folder that cannot be opened sets `ec` at once and gives 0.
        std::error_code kindError;
        if (!name.ends_with(kTemporarySuffix) || !it->is_regular_file(kindError)) continue;
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        } else {
            Log::Warning("Cannot remove the leftover temporary file {}: {}", it->path().string(),
                         Reason(errno));
        }
    }
    return removed;
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    // An error while looking, such as a parent folder without access, counts as no file.
    return fs::is_regular_file(path, ec);
}

}  // namespace engine
