// The attribution event table (config/attribution_events): name lines and token lines.
#include "engine/core/Engine.h"
#include "services/AttributionEventTable.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The engine and the table are built on the first input and kept, so later inputs are read
    // into the same table.
    static engine::Engine engine;
    static AttributionEventTable& table =
        engine.scene().CreateGameObject("AttributionEventTable").AddComponent<AttributionEventTable>();
    table.ReadText(ornath::fuzz::AsText(data, size));
    FUZZ_CHECK(table.Count() >= 0, "a negative count");
    // The results are dropped: the lookups only have to return, for the empty name too.
    for (const char* name : {"GameBegin", "GameEnd", ""}) (void)table.GetContentByKey(name);
    return 0;
}
