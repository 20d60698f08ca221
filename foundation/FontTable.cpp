/*
 * Wraps the engine's font table and answers with file names; a missing resource or an empty chain
 * gives nothing.
 */
#include "foundation/FontTable.h"

FontTable FontTable::Load(std::string_view resourcePath) {
    FontTable table;
    table._table = engine::TextFontTable::Load(resourcePath);
    return table;
}

FontTable FontTable::Parse(std::string_view text) {
    FontTable table;
    table._table = engine::TextFontTable::Parse(text);
    return table;
}

std::optional<std::string> FontTable::FileOf(std::string_view fontResource) const {
    const engine::TextFontChain* chain = _table.Find(fontResource);
    if (!chain || chain->empty()) return std::nullopt;
    // Entry order matters: the first entry is taken whatever scripts it lists.
    return chain->front().FileFor(false, false).file;
}

std::optional<std::string> FontTable::FileFor(std::string_view fontResource,
                                              engine::TextScript script) const {
    const engine::TextFontChain* chain = _table.Find(fontResource);
    if (!chain || chain->empty()) return std::nullopt;
    // Entries that list no scripts are passed over here and tried in the second loop, so a
    // script's own font wins even when it stands after a general one.
    for (const engine::TextFontEntry& entry : *chain) {
        if (!entry.scripts.empty() && entry.Serves(script)) return entry.FileFor(false, false).file;
    }
    for (const engine::TextFontEntry& entry : *chain) {
        if (entry.scripts.empty()) return entry.FileFor(false, false).file;
    }
    return std::nullopt;
}
