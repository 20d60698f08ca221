/*
 * Reads a mode's piece library from its JSON resource. Load picks the path, LoadResource fetches
 * the text and Parse checks it piece by piece and form by form, stopping at the first error. Parse
 * knows nothing of the path, so LoadResource puts it in front of the message.
 */
#include "gameplay/PuzzleLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"

std::string PuzzleLibrary::ResourcePathFor(GameMode mode) {
    return mode == GameMode::Level ? "config/PuzzleLibrary_Level" : "config/PuzzleLibrary_Sudoku";
}

engine::Result<PuzzleLibrary> PuzzleLibrary::Load(GameMode mode) {
    return LoadResource(ResourcePathFor(mode));
}

engine::Result<PuzzleLibrary> PuzzleLibrary::LoadResource(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text)
        return engine::Result<PuzzleLibrary>::Error(fmt::format("no piece library at {}", resourcePath));
    auto parsed = Parse(*text);
    if (!parsed)
        return engine::Result<PuzzleLibrary>::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

namespace {

// Writes out only when both numbers could be read, so a failed pair leaves it untouched.
bool ReadOffset(const nlohmann::json& pair, Vector2Int& out) {
    if (!pair.is_array() || pair.size() != 2) return false;
    const auto x = engine::json::As<int>(pair[0]);
    const auto y = engine::json::As<int>(pair[1]);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

}  // namespace

engine::Result<PuzzleLibrary> PuzzleLibrary::Parse(std::string_view text) {
    using R = engine::Result<PuzzleLibrary>;
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc) return R::Error("not JSON");
    const nlohmann::json* pieces = engine::json::Member(*doc, "pieces");
    // An empty list is an error too, so a library that was parsed has at least one piece.
    if (!pieces || !pieces->is_array() || pieces->empty()) return R::Error("no \"pieces\" list");
    std::vector<PuzzleShape> shapes;
    for (size_t p = 0; p < pieces->size(); ++p) {
        const nlohmann::json& entry = (*pieces)[p];
        PuzzleShape shape;
        engine::json::Read(entry, "name", shape.Name);
        const nlohmann::json* forms = engine::json::Member(entry, "forms");
        if (!forms || !forms->is_array() || forms->empty())
            return R::Error(fmt::format("piece {} has no forms", p));
        for (const nlohmann::json& form : *forms) {
            if (!form.is_array() || form.empty())
                return R::Error(fmt::format("piece {} has an empty form", p));
            std::vector<Vector2Int> offsets;
            for (const nlohmann::json& pair : form) {
                Vector2Int o;
                if (!ReadOffset(pair, o)) return R::Error(fmt::format("piece {} has a bad offset", p));
                // Compares with the offsets read so far in this form only; two forms of a piece
                // may well share cells.
                if (std::find(offsets.begin(), offsets.end(), o) != offsets.end()) {
                    return R::Error(fmt::format("piece {} puts two blocks on one cell", p));
                }
                offsets.push_back(o);
            }
            if (std::find(offsets.begin(), offsets.end(), Vector2Int{0, 0}) == offsets.end()) {
                return R::Error(fmt::format("piece {} has a form without its origin block", p));
            }
            // The builder makes as many blocks as the first form has and the same blocks serve
            // every form, so the sizes must agree. A first form of four cells followed by one of
            // three is refused. The first form has nothing to be compared with and passes.
            if (!shape.Forms.empty() && offsets.size() != shape.Forms.front().BlocksOffset().size()) {
                return R::Error(fmt::format("piece {} has forms of different sizes", p));
            }
            // Worked out before the offsets are moved into the form, since the list can't be
            // relied on after that.
            const engine::Vector2 center = PuzzleForm::CenterOf(offsets);
            shape.Forms.emplace_back(std::move(offsets), center);
        }
        shapes.push_back(std::move(shape));
    }
    return R::Ok(PuzzleLibrary(std::move(shapes)));
}
