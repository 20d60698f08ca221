#include "engine/sdl/MappedFile.h"

#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define ORNATH_HAS_MMAP 1
#endif

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    std::shared_ptr<MappedFile> file(new MappedFile());
#ifdef ORNATH_HAS_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    // Only a regular file has a size to trust: a folder or a device read as a stream would hand back
    // nonsense or never end.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    void* mapping = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    if (mapping != MAP_FAILED) {
        file->_data = static_cast<const uint8_t*>(mapping);
        file->_size = static_cast<size_t>(info.st_size);
        file->_mapped = true;
        return file;
    }
#endif
    // No mapping (another system, or a file that cannot be mapped): one read of the whole file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    file->_copy.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file->_copy.data()), size)) return nullptr;
    file->_data = file->_copy.data();
    file->_size = file->_copy.size();
    return file;
}

MappedFile::~MappedFile() {
#ifdef ORNATH_HAS_MMAP
    if (_mapped) ::munmap(const_cast<uint8_t*>(_data), _size);
#endif
}

}  // namespace engine
