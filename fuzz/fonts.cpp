// The font table (config/Fonts), read by the game's font table and by the renderer's font library.
#include <string>

#include "engine/resources/Resources.h"
#include "engine/sdl/FontLibrary.h"
#include "foundation/FontTable.h"
#include "support/FuzzSupport.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = ornath::fuzz::ScratchDir() / "resources";
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    engine::Resources::SetRoot(Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const FontTable table = FontTable::Parse(text);
    // The renderer reads the asset itself (it opens no face until a text is drawn).
    ornath::fuzz::WriteFile(Root() / "config" / "Fonts.json", text);
    const engine::FontLibrary library;
    for (const char* name : {"Default", "Font/Alibaba-PuHuiTi-Heavy", "DejaVuSansMono", ""}) {
        (void)table.FileOf(name);
        (void)library.ChainOf(name);
    }
    return 0;
}
