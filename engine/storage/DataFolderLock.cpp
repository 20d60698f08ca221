/*
 * Takes an exclusive flock() on a lock file in the data folder and records the outcome as a state
 * and a reason. The constructor opens the file, tries the lock once and closes the file again if
 * that fails, so a descriptor stays open only while the lock is held. Moving hands the descriptor
 * over, and the destructor closes it.
 */
#include "engine/storage/DataFolderLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock() needs no write access, so an existing lock file in a read-only folder still serves.
    if (_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        _state = State::NotLockable;
        // errno comes from the last open tried: a read-only folder without a lock file reports
        // that the file does not exist.
        _reason = "cannot open " + file.string() + ": " + ErrorText(errno);
        return;
    }
    int result = 0;
    // A signal can interrupt the call before it has an answer; only that case is retried.
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        _state = State::Held;
        return;
    }
    // Saved first, since the close() in Release() may change errno.
    const int error = errno;
    Release();
    if (error == EWOULDBLOCK) {
        _state = State::InUse;
        _reason = folder.string() + " is in use by another game";
    } else {
        _state = State::NotLockable;
        _reason = "cannot lock " + file.string() + ": " + ErrorText(error);
    }
}

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _state(other._state), _reason(std::move(other._reason)) {
    // The moved-from object must not report Held, because its descriptor is gone.
    other._state = State::NotLockable;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
        _state = other._state;
        _reason = std::move(other._reason);
        other._state = State::NotLockable;
    }
    return *this;
}

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file lets the lock go; the file stays for the next game.
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

}  // namespace engine
