#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdl/MappedFile.h"
#include "support/TempDir.h"

namespace engine {
namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(MappedFileTest, HoldsTheFileBytesAfterTheFileIsGone) {
    TempDir dir;
    const auto file = dir.path() / "face.ttf";
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 251);
    Write(file, bytes);

    const auto mapped = MappedFile::Open(file);
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped->Size(), bytes.size());
    EXPECT_EQ(std::memcmp(mapped->Data(), bytes.data(), bytes.size()), 0);
    // A package update replaces a font by a new file: what is open keeps reading the old one.
    std::filesystem::remove(file);
    Write(file, "replaced");
    EXPECT_EQ(std::memcmp(mapped->Data(), bytes.data(), bytes.size()), 0);
}

TEST(MappedFileTest, NothingToReadGivesNone) {
    TempDir dir;
    Write(dir.path() / "empty.ttf", "");
    std::filesystem::create_directory(dir.path() / "folder.ttf");
    for (const char* name : {"missing.ttf", "empty.ttf", "folder.ttf"})
        EXPECT_FALSE(MappedFile::Open(dir.path() / name)) << name;
    EXPECT_FALSE(MappedFile::Open("/dev/zero"));  // no end: never read as a stream
}

}  // namespace
}  // namespace engine
