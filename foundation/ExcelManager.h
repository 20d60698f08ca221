#pragma once
// The translation sheet asset, loaded from the resources ("DataAssets/LanguageConfig").
//
// Stored form, as the sheet's export writes it:
//   {"_dataArray": [{"Items": ["No Coin.", "No Coin.", "Sem moedas.", "", ...]}, ...]}
// Each row holds the key and then one cell per language in the order of SheetLanguageColumn. Rows may be
// shorter than the language count (the missing cells read as empty, so they fall back to the key). A cell
// that is not a text reads as empty; a row that is not a list of cells, or has no cells at all, is skipped
// with a warning. Rows keep their order: with a repeated key the first row is the one that counts.
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "foundation/ExcelItem.h"

namespace ExcelData {

class ExcelManager {
public:
    static constexpr const char* ResourcePath = "DataAssets/LanguageConfig";

    ExcelManager() = default;
    explicit ExcelManager(std::vector<ExcelItem> rows) : _dataArray(std::move(rows)) {}

    std::vector<ExcelItem> _dataArray;

    static engine::Result<ExcelManager> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<ExcelManager> Parse(std::string_view text);
};

}  // namespace ExcelData
