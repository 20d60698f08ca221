#pragma once
// One row of the translation sheet: cell 0 is the key (the English sentence), cell n the text in language n.
#include <string>
#include <vector>

namespace ExcelData {

struct ExcelItem {
    std::vector<std::string> Items;

    // The cell at `index`, or an empty text when the row is shorter: a short row never reads past its end.
    const std::string& Cell(size_t index) const {
        static const std::string empty;
        return index < Items.size() ? Items[index] : empty;
    }
    const std::string& Key() const { return Cell(0); }
};

}  // namespace ExcelData
