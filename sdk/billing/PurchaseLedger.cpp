#include "sdk/billing/PurchaseLedger.h"

#include <nlohmann/json.hpp>

#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace sdk {

PurchaseLedger::PurchaseLedger(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / kFileName) {}

void PurchaseLedger::Load() {
    _owned.clear();
    _protectDamagedFile = false;
    if (!engine::FileExists(_file)) return;

    const engine::Result<std::string> text = engine::ReadTextFile(_file);
    const std::optional<nlohmann::json> document =
        text.ok() ? engine::json::Parse(text.value()) : std::optional<nlohmann::json>();
    const nlohmann::json* owned = document ? engine::json::Member(*document, "owned") : nullptr;
    if (owned != nullptr && owned->is_array()) {
        for (const nlohmann::json& id : *owned) {
            if (id.is_string() && !id.get_ref<const std::string&>().empty())
                _owned.insert(id.get<std::string>());
        }
        return;
    }

    const engine::Result<std::filesystem::path> aside = engine::MoveAside(_file);
    if (aside.ok()) {
        engine::Log::Warning("sdk: the purchase ledger was damaged; moved aside to {} and started empty",
                             aside.value().string());
    } else {
        _protectDamagedFile = true;
        engine::Log::Error(
            "sdk: the purchase ledger is damaged and could not be moved aside ({}); it will not be "
            "written over",
            aside.error());
    }
}

engine::Result<void> PurchaseLedger::Add(const std::string& productId) {
    if (_protectDamagedFile) {
        return engine::Result<void>::Error("the damaged purchase ledger could not be moved aside");
    }
    std::set<std::string> owned = _owned;
    owned.insert(productId);
    nlohmann::json document{{"version", 1}, {"owned", owned}};
    if (engine::Result<void> written = engine::WriteFileAtomic(_file, document.dump(2) + "\n");
        !written.ok()) {
        return written;
    }
    _owned = std::move(owned);
    return engine::Result<void>::Ok();
}

}  // namespace sdk
