#include "sdk/billing/PurchaseLedger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace sdk {

namespace {

bool IsId(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return !text.empty() && text.size() <= PurchaseLedger::MaxIdLength;
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / kFileName) {}

void PurchaseLedger::Load() {
    _owned.clear();
    _unconsumed.clear();
    _lastOrder = 0;
    _protectDamagedFile = false;
    if (!engine::FileExists(_file)) return;

    const engine::Result<std::string> text = engine::ReadTextFile(_file);
    const std::optional<nlohmann::json> document =
        text.ok() ? engine::json::Parse(text.value()) : std::optional<nlohmann::json>();
    const nlohmann::json* owned = document ? engine::json::Member(*document, "owned") : nullptr;
    if (owned != nullptr && owned->is_array()) {
        size_t dropped = 0;
        for (const nlohmann::json& id : *owned) {
            if (IsId(id) && _owned.size() < MaxEntries) {
                _owned.insert(id.get<std::string>());
            } else {
                ++dropped;
            }
        }
        if (const nlohmann::json* orders = engine::json::Member(*document, "unconsumed");
            orders && orders->is_array()) {
            for (const nlohmann::json& order : *orders) {
                const nlohmann::json* name = engine::json::Member(order, "order");
                const nlohmann::json* product = engine::json::Member(order, "product");
                if (name && product && IsId(*name) && IsId(*product) && _unconsumed.size() < MaxEntries) {
                    _unconsumed.push_back({name->get<std::string>(), product->get<std::string>()});
                } else {
                    ++dropped;
                }
            }
        }
        int64_t last = 0;
        if (engine::json::Read(*document, "lastOrder", last) && last > 0)
            _lastOrder = static_cast<uint64_t>(last);
        // A damaged count must never hand out the name of an order still waiting.
        for (const PurchaseOrder& order : _unconsumed) {
            if (order.orderId.rfind("order-", 0) != 0) continue;
            const std::string digits = order.orderId.substr(6);
            if (digits.empty() || digits.size() > 18 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            _lastOrder = std::max<uint64_t>(_lastOrder, std::stoull(digits));
        }
        if (dropped > 0)
            engine::Log::Warning("sdk: {} entries of the purchase ledger were not read", dropped);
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

engine::Result<void> PurchaseLedger::Write(const std::set<std::string>& owned,
                                           const std::vector<PurchaseOrder>& unconsumed, uint64_t lastOrder) {
    if (_protectDamagedFile) {
        return engine::Result<void>::Error("the damaged purchase ledger could not be moved aside");
    }
    nlohmann::json orders = nlohmann::json::array();
    for (const PurchaseOrder& order : unconsumed)
        orders.push_back({{"order", order.orderId}, {"product", order.productId}});
    const nlohmann::json document{
        {"version", 1}, {"owned", owned}, {"lastOrder", lastOrder}, {"unconsumed", std::move(orders)}};
    return engine::WriteFileAtomic(_file, document.dump() + "\n");
}

engine::Result<void> PurchaseLedger::Add(const std::string& productId) {
    std::set<std::string> owned = _owned;
    owned.insert(productId);
    if (engine::Result<void> written = Write(owned, _unconsumed, _lastOrder); !written.ok()) return written;
    _owned = std::move(owned);
    return engine::Result<void>::Ok();
}

engine::Result<PurchaseOrder> PurchaseLedger::AddUnconsumed(const std::string& productId) {
    if (_unconsumed.size() >= MaxEntries) {
        return engine::Result<PurchaseOrder>::Error("too many purchases are waiting for their goods");
    }
    const uint64_t number = _lastOrder + 1;
    PurchaseOrder order{"order-" + std::to_string(number), productId};
    std::vector<PurchaseOrder> unconsumed = _unconsumed;
    unconsumed.push_back(order);
    if (engine::Result<void> written = Write(_owned, unconsumed, number); !written.ok()) {
        return engine::Result<PurchaseOrder>::Error(written.error());
    }
    _unconsumed = std::move(unconsumed);
    _lastOrder = number;
    return engine::Result<PurchaseOrder>::Ok(std::move(order));
}

engine::Result<void> PurchaseLedger::Consume(const std::string& orderId) {
    std::vector<PurchaseOrder> unconsumed = _unconsumed;
    const auto found = std::find_if(unconsumed.begin(), unconsumed.end(),
                                    [&](const PurchaseOrder& order) { return order.orderId == orderId; });
    if (found == unconsumed.end()) return engine::Result<void>::Ok();
    unconsumed.erase(found);
    if (engine::Result<void> written = Write(_owned, unconsumed, _lastOrder); !written.ok()) return written;
    _unconsumed = std::move(unconsumed);
    return engine::Result<void>::Ok();
}

}  // namespace sdk
