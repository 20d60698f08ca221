#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/util/Result.h"

namespace engine {

// Small typed key-value settings kept as one JSON object in a file. Setters change memory only and
// mark the store dirty; Save() writes the whole file through WriteFileAtomic, and the destructor saves
// whatever is still dirty. Each key holds one type: asking for an int under a key that holds a string
// (or a float) gives the default.
//
// A file that cannot be read or is not a JSON object is moved aside (never overwritten) and the store
// starts empty, saying so in the log. Should even that fail, Save() refuses to write over the file.
class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(const std::string& key) const;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);

    float GetFloat(const std::string& key, float defaultValue = 0) const;
    // A value that is not finite cannot be stored as JSON; it is refused with a warning.
    void SetFloat(const std::string& key, float value);

    std::string GetString(const std::string& key, std::string defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when something changed since the last successful save; a failed save keeps the
    // changes pending so a later Save() retries them.
    Result<void> Save();

    bool IsDirty() const { return _dirty; }

    // A settings file's text as the store reads it: one JSON object (within the JSON helper's depth), or
    // the reason it is not.
    static Result<nlohmann::json> ReadValues(std::string_view text);
    const std::filesystem::path& File() const { return _file; }

  private:
    void Load();
    void Put(const std::string& key, nlohmann::json value);
    const nlohmann::json* Find(const std::string& key) const;

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
    bool _protectDamagedFile = false;
};

}  // namespace engine
