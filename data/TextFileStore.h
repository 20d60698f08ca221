#pragma once
// Whole-file text in the application data folder. Writes replace the file atomically (temporary file,
// flush, fsync, rename), so a crash or a full disk mid-write leaves the previous content in place.
#include <filesystem>
#include <string>
#include <string_view>

class TextFileStore {
public:
    static std::filesystem::path PathOf(std::string_view fileName);

    // True when the new text is in place. A failure logs "Failed to write to {0} with exception {1}" and
    // answers false; the old file is then untouched.
    static bool WriteText(std::string_view fileName, std::string_view text);

    // A missing file reads as empty text (true); nothing is created. A failure logs
    // "Failed to read from {0} with exception {1}", empties the text and answers false.
    static bool ReadText(std::string_view fileName, std::string& text);
};
