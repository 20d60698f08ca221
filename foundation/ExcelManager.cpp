/*
 * Turns the sheet's JSON text into rows of cells. Load fetches the text and passes it to Parse,
 * which checks the outer shape first and then copies the rows one by one. A wrong outer shape
 * fails the whole load with an error result, while a bad row or cell costs only itself.
 */
#include "foundation/ExcelManager.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace ExcelData {

engine::Result<ExcelManager> ExcelManager::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text)
        return engine::Result<ExcelManager>::Error("no translation sheet at " + std::string(resourcePath));
    return Parse(*text);
}

engine::Result<ExcelManager> ExcelManager::Parse(std::string_view text) {
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    // Text that does not parse and JSON of another kind, such as a bare list, end in the same
    // error.
    if (!parsed || !parsed->is_object())
        return engine::Result<ExcelManager>::Error("the translation sheet is not a JSON object");
    const nlohmann::json* rows = engine::json::Member(*parsed, "_dataArray");
    if (!rows || !rows->is_array())
        return engine::Result<ExcelManager>::Error("the translation sheet has no _dataArray list");

    std::vector<ExcelItem> items;
    items.reserve(rows->size());
    // Counts skipped rows too, so the warning gives the row's zero-based place in the stored list,
    // which can differ from its place in `items`.
    int index = 0;
    for (const nlohmann::json& row : *rows) {
        const nlohmann::json* cells = engine::json::Member(row, "Items");
        if (!cells || !cells->is_array() || cells->empty()) {
            engine::Log::Warning("translation sheet row {} has no cells; skipped", index);
            ++index;
            continue;
        }
        ExcelItem item;
        item.Items.reserve(cells->size());
        for (const nlohmann::json& cell : *cells) {
            // Keeping a placeholder for a bad cell keeps the later cells in their language's column.
            item.Items.push_back(engine::json::As<std::string>(cell).value_or(std::string()));
        }
        items.push_back(std::move(item));
        ++index;
    }
    return engine::Result<ExcelManager>::Ok(ExcelManager(std::move(items)));
}

}  // namespace ExcelData
