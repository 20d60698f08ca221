#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "ornath-test-XXXXXX").string();
    // mkdtemp picks a name no other test (or test process) holds.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "TempDir: cannot create a folder under %s\n", base.c_str());
        std::abort();
    }
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(_path, ec);
}

}  // namespace engine
