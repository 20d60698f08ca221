#pragma once
// One game per data folder: the lock file "ornath-blocks.lock" in the folder, held with flock() for as
// long as this object lives. The system lets go of it when the process ends, however it ends, so a crash
// never leaves the folder locked. flock() locks belong to the open file, so a second lock on the same
// folder fails even within one process.
//
// A folder the game cannot write to (read-only) can still be locked through an existing lock file; when
// there is none and none can be made, the lock reports NotLockable and the game goes on unlocked, as
// nothing can be written there to corrupt anyway.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "ornath-blocks.lock";
    enum class State { Held, InUse, NotLockable };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return _state; }
    bool IsHeld() const { return _state == State::Held; }
    // Why the lock is not held; empty when it is.
    const std::string& Reason() const { return _reason; }

private:
    void Release();

    int _fd = -1;
    State _state = State::NotLockable;
    std::string _reason;
};

}  // namespace engine
