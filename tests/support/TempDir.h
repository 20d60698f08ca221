#pragma once

#include <filesystem>

namespace engine {

// A fresh, empty folder under the system's temporary folder for one test; it and everything in it
// are removed when the object goes away.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace engine
