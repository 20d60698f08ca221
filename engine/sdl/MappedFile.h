#pragma once
// A file's bytes, read-only, for libraries that read from memory (fonts). Where the system can, the file is
// mapped rather than copied: opening costs no read and no heap, only the pages read are loaded, and the
// kernel may drop them again since they are the file's own. Elsewhere it is read whole, once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class MappedFile {
public:
    // Null when the file cannot be read or is empty.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* Data() const { return _data; }
    size_t Size() const { return _size; }
    // Whether the bytes are a mapping of the file (false: a copy on the heap).
    bool Mapped() const { return _mapped; }

private:
    MappedFile() = default;

    const uint8_t* _data = nullptr;
    size_t _size = 0;
    bool _mapped = false;
    std::vector<uint8_t> _copy;
};

}  // namespace engine
