/*
 * Holds settings as one JSON object in memory, loaded in the constructor and written back by
 * Save() or the destructor. The typed setters go through Put(), which marks the store dirty only
 * on a real change, and the getters go through Find() and check the stored type before converting.
 * A failed load moves the file aside, or, if that fails too, sets a flag that blocks saving for
 * the life of the store.
 */
#include "engine/storage/SettingsStore.h"

#include <cmath>
#include <utility>

#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

SettingsStore::~SettingsStore() {
    if (!_dirty) return;
    const Result<void> saved = Save();
    // A destructor cannot return the error, so the log is the only place left to report it.
    if (!saved) Log::Error("Settings changes were lost: {}", saved.error());
}

void SettingsStore::Load() {
    std::error_code ec;
    // A missing file is the normal first start: the store stays empty and clean. Anything else at
    // this path, even a folder, goes on to be read and fails there.
    if (!std::filesystem::exists(_file, ec)) return;

    std::string problem;
    const Result<std::string> text = ReadTextFile(_file);
    if (!text) {
        problem = text.error();
    } else {
        Result<nlohmann::json> parsed = ReadValues(text.value());
        if (parsed) {
            // Assigned only after a full parse, so a bad file leaves the empty object in place.
            _values = std::move(parsed.value());
            return;
        }
        problem = "it is " + parsed.error();
    }

    const Result<std::filesystem::path> moved = MoveAside(_file);
    if (moved) {
        Log::Warning("Settings file {} was unusable ({}); moved it to {} and started with defaults",
                     _file.string(), problem, moved.value().string());
    } else {
        _protectDamagedFile = true;
        Log::Error(
            "Settings file {} was unusable ({}) and could not be moved aside ({}); settings will not be "
            "saved",
            _file.string(), problem, moved.error());
    }
}

// Valid JSON such as [1, 2] or 5 is refused too, since the keys need an object to live in.
Result<nlohmann::json> SettingsStore::ReadValues(std::string_view text) {
    Result<nlohmann::json> parsed = json::ParseDocument(text);
    if (parsed && !parsed.value().is_object()) return Result<nlohmann::json>::Error("not a JSON object");
    return parsed;
}

const nlohmann::json* SettingsStore::Find(const std::string& key) const {
    return json::Member(_values, key);
}

void SettingsStore::Put(const std::string& key, nlohmann::json value) {
    // A new key first appears here as null. The setters pass only numbers and strings, so it
    // differs from the value and the store becomes dirty. The type is compared as well because the
    // JSON library holds 1 and 1.0 equal, yet GetInt and GetFloat tell them apart.
    nlohmann::json& slot = _values[key];
    // An unchanged value leaves the store clean so that a save writes nothing.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    _dirty = true;
}

// True whatever the type, so a key can exist while a getter of another type answers its default.
bool SettingsStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    return json::As<int>(*value).value_or(defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    // A whole number typed into the file as 2 is an integer and gives the default; it has to be
    // written 2.0.
    if (value == nullptr || !value->is_number_float()) return defaultValue;
    return json::As<float>(*value).value_or(defaultValue);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::WarningOnce("SettingsStore.SetFloat." + key,
                         "Refused to store a non-finite float under setting \"" + key + "\"");
        return;
    }
    // Widening to double is exact, so the same float comes back when it is read.
    Put(key, static_cast<double>(value));
}

std::string SettingsStore::GetString(const std::string& key, std::string defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_string()) return defaultValue;
    return value->get<std::string>();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

void SettingsStore::DeleteKey(const std::string& key) {
    // erase() answers how many entries went; deleting an absent key leaves the store clean.
    if (_values.erase(key) > 0) _dirty = true;
}

void SettingsStore::DeleteAll() {
    if (_values.empty()) return;
    _values = nlohmann::json::object();
    _dirty = true;
}

Result<void> SettingsStore::Save() {
    if (!_dirty) return Result<void>::Ok();
    // Checked after the dirty test, so a blocked store with no changes still reports success.
    if (_protectDamagedFile) {
        return Result<void>::Error("not overwriting " + _file.string() +
                                   ": it is damaged and could not be moved aside");
    }
    std::string text;
    try {
        // Compact: indented output grows with the square of the nesting. Strings from outside may hold
        // invalid UTF-8; replacing those bytes keeps every other setting.
        text = _values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        return Result<void>::Error("cannot encode settings for " + _file.string() + ": " + e.what());
    }
    text.push_back('\n');
    Result<void> written = WriteFileAtomic(_file, text);
    // Stays set on failure, so the next Save() or the destructor tries again.
    if (written) _dirty = false;
    return written;
}

}  // namespace engine
