// Texts in one language at a time: a screen of 40 labels (a score counting up every frame among them) drawn
// offscreen, per script, with the memory the process holds once they are on screen. The CJK collection is
// streamed and held at one size, so a Japanese screen should cost about what an English one does. Goals:
// a frame under 4 ms in a release build; resident memory within a few megabytes of English's.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/UIRenderSystem.h"

namespace {

using namespace engine;

struct Language {
    const char* tag;
    std::vector<std::string> words;
};

const Language kLanguages[] = {
    {"en", {"Daily Gift", "Lucky Wheel", "Store", "Continue", "Classic", "Levels", "No more moves", "Free"}},
    {"ru", {"Ежедневный подарок", "Колесо удачи", "Магазин", "Продолжить", "Классика", "Уровни", "Ходов нет"}},
    {"th", {"ของขวัญประจำวัน", "วงล้อนำโชค", "ร้านค้า", "เล่นต่อ", "คลาสสิก", "ด่าน", "ไม่มีตาเดินแล้ว"}},
    {"ar", {"هدية يومية", "عجلة الحظ", "المتجر", "متابعة", "كلاسيكي", "المستويات", "لا مزيد من الحركات"}},
    {"ja", {"デイリーギフト", "ルーレット", "ショップ", "続ける", "クラシック", "レベル", "もう手がありません"}},
    {"ko", {"일일 선물", "행운의 룰렛", "상점", "계속", "클래식", "레벨", "더 이상 움직일 수 없습니다"}},
};

long ResidentKilobytes() {
    malloc_trim(0);  // what the process holds, not what the allocator has yet to give back
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
    }
    std::fclose(f);
    return kb;
}

void BM_TextScreen(benchmark::State& state) {
    const Language& language = kLanguages[state.range(0)];
    auto sdl = SdlRuntime::Start(false);
    auto renderer = SdlRenderer::Offscreen(540, 960);
    auto engine = std::make_unique<Engine>();
    const long before = ResidentKilobytes();
    Scene& scene = engine->scene();
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    Text* score = nullptr;
    for (int i = 0; i < 40; ++i) {
        GameObject& go = scene.CreateUIObject("Label", &canvas);
        go.rectTransform()->SetAnchors({0, 0}, {0, 0});
        go.rectTransform()->SetAnchoredPosition({140.f + (i % 4) * 270.f, 100.f + (i / 4) * 170.f});
        go.rectTransform()->SetSizeDelta({250, 120});
        Text& t = go.AddComponentWith<Text>([&](Text& text) {
            text.text = language.words[static_cast<size_t>(i) % language.words.size()];
            text.font = "Font/Alibaba-PuHuiTi-Heavy";
            text.fontSize = 30 + (i % 5) * 6;
            text.wrap = false;
        });
        if (i == 0) score = &t;
    }
    engine->System<TextLanguage>().Set(language.tag);
    UIRenderSystem& ui = engine->System<UIRenderSystem>();
    ui.SetRenderer(renderer.get());
    ui.RenderNow();
    long frame = 0;
    for (auto _ : state) {
        score->text = std::to_string(frame++ * 10);
        ui.RenderNow();
    }
    state.counters["resident_mb"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
    state.counters["growth_mb"] = static_cast<double>(ResidentKilobytes() - before) / 1024.0;
    state.SetLabel(language.tag);
    ui.SetRenderer(nullptr);
    engine.reset();
    renderer.reset();
}
BENCHMARK(BM_TextScreen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
