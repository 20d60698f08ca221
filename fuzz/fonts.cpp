// The font table (config/Fonts), read by the game and by the renderer.
#include <string>

#include "foundation/FontTable.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FontTable table = FontTable::Parse(ornath::fuzz::AsText(data, size));
    for (const char* name : {"Default", "Font/Alibaba-PuHuiTi-Heavy", ""}) (void)table.FileOf(name);
    return 0;
}
