#pragma once
// What every harness shares: a scratch folder of its own process, a data folder that starts empty for each
// input, quiet logs and a way to report a broken promise as a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ornath::fuzz {

// The input as text, byte for byte (it need not be UTF-8).
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called once from LLVMFuzzerInitialize: makes the scratch folder and sends log lines nowhere. Logging
// stays on at every level, so the formatting of each line is still exercised.
void Setup();

// A folder under the system's temporary folder owned by this process; removed at exit.
const std::filesystem::path& ScratchDir();

// Points the game's data folder at an empty folder and drops the loaded settings store, so the next use
// of the store reads the folder afresh. Answers the folder.
const std::filesystem::path& FreshDataFolder();

// Writes `bytes` to `path` as they are, making its folder.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A broken promise of the code under test: prints it and aborts, which libFuzzer records as a crash.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

}  // namespace ornath::fuzz

#define FUZZ_CHECK(condition, detail)                                                 \
    do {                                                                              \
        if (!(condition)) ::ornath::fuzz::Fail("check failed: " #condition, detail); \
    } while (false)
