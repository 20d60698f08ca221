// One offscreen frame of a busy screen: 200 images (background, a 9x9 board with placed cubes, a tray of
// pieces, icons, buttons) and 40 text labels, one of which counts up every frame as a score does. Drawn with
// the software renderer the headless game uses, at the default window size. Goal: under 4 ms a frame in a
// release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderSystem.h"

namespace {

using namespace engine;

// Both anchors sit on the parent's (0, 0) corner, so the position is measured from that corner and
// the size delta is the item's full size, whatever the parent's size.
GameObject& Add(Scene& scene, GameObject& parent, Vector2 centre, Vector2 size, float degrees = 0) {
    GameObject& go = scene.CreateUIObject("Item", &parent);
    RectTransform* rt = go.rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    rt->SetLocalRotationZ(degrees);
    return go;
}

Image& AddImage(Scene& scene, GameObject& parent, const char* sprite, Vector2 centre, Vector2 size, Color c,
                float degrees = 0) {
    return Add(scene, parent, centre, size, degrees).AddComponentWith<Image>([&](Image& i) {
        i.sprite = sprite;
        i.color = c;
    });
}

// The box is a fixed 480 wide and 1.6 times the font size high: the size 80 score gets 128.
Text& AddText(Scene& scene, GameObject& parent, const std::string& s, Vector2 centre, int size) {
    return Add(scene, parent, centre, {480, size * 1.6f}).AddComponentWith<Text>([&](Text& t) {
        t.text = s;
        t.fontSize = size;
    });
}

// Members are built in declaration order, SDL first, then the renderer, then the engine, and the
// constructor body relies on all three.
struct BusyScreen {
    std::unique_ptr<SdlRuntime> sdl = SdlRuntime::Start(false);
    // The layout below is written in 1080 by 1920 coordinates, twice this target on each axis.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(540, 960);
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    // Points into the scene, which owns the label, so it is valid only while the engine lives.
    Text* score = nullptr;
    int images = 0, texts = 0;

    BusyScreen() {
        Scene& scene = engine->scene();
        GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<Canvas>();
        // Images must be added through this lambda, because the button loop below fills up to a
        // total by this count.
        auto image = [&](const char* sprite, Vector2 centre, Vector2 size, Color c, float degrees = 0) {
            AddImage(scene, canvas, sprite, centre, size, c, degrees);
            ++images;
        };
        auto text = [&](const std::string& s, Vector2 centre, int size) -> Text& {
            ++texts;
            return AddText(scene, canvas, s, centre, size);
        };
        image("gradient_vertical", {540, 960}, {1080, 1920}, Color(0.2f, 0.26f, 0.46f));
        image("rounded_square", {540, 1080}, {960, 960}, Color(0.16f, 0.22f, 0.42f));
        const Color cubes[] = {Color(1, 0.6f, 0.2f), Color(0.35f, 0.85f, 0.45f), Color(0.95f, 0.35f, 0.45f)};
        // Column is i % 9 and row i / 9, at a pitch of 104 that leaves gaps of 4. Cell 40 lands on
        // (540, 1080), the centre of the board's backing square.
        for (int i = 0; i < 81; ++i) {
            const Vector2 at{124.f + (i % 9) * 104.f, 664.f + (i / 9) * 104.f};
            image("rounded_square", at, {100, 100}, Color(0.25f, 0.33f, 0.58f));
            if (i % 2 == 0) image("cube", at, {100, 100}, cubes[i % 3]);  // 41 placed cubes
        }
        for (int piece = 0; piece < 3; ++piece) {  // a tray of three pieces, 12 small cubes each
            for (int c = 0; c < 12; ++c) {
                image("cube", {200.f + piece * 340 + (c % 4) * 52.f, 300.f + (c / 4) * 52.f}, {50, 50},
                      cubes[piece]);
            }
        }
        const char* icons[] = {"coin",   "star", "gear", "pause",  "refresh",
                               "rotate", "lock", "bomb", "magnet", "ice"};
        for (int i = 0; i < 10; ++i) image(icons[i], {100.f + i * 98.f, 1820}, {90, 90}, Color::White());
        // 170 images exist by now, so this adds 26, and the four after it make 200. The buttons
        // share eight positions in one row and therefore overlap, starting at column 170 % 8 = 2.
        while (images < 196)
            image("rounded_square", {100.f + (images % 8) * 125.f, 140}, {110, 70}, Color(0.3f, 0.5f, 1));
        image("glow", {540, 1080}, {700, 700}, Color(1, 1, 1, 0.3f));
        image("star", {900, 1500}, {120, 120}, Color::White(), 20);  // rotated: the triangle path
        image("coin", {180, 1500}, {120, 120}, Color::White(), -15);
        image("rounded_square_outline", {540, 1080}, {980, 980}, Color(1, 1, 1, 0.5f));

        score = &text("0", {540, 1700}, 80);
        text("Level 12", {540, 1600}, 48);
        const char* words[] = {"Best",     "Coins",      "Moves", "Goal",   "Play", "Store",
                               "Settings", "Daily gift", "Spin",  "Привет", "Café"};
        // The score and the level label are already counted, so this adds 38. The arguments are
        // evaluated before the count rises: the first label is "Moves 2" at (680, 40). The number
        // makes each string different.
        while (texts < 40)
            text(words[texts % 11] + std::string(" ") + std::to_string(texts),
                 {140.f + (texts % 4) * 270.f, 40.f + (texts / 4) * 30.f}, 30);
        // The system gets a raw pointer while ownership stays here, hence the order in the
        // destructor.
        engine->System<UIRenderSystem>().SetRenderer(renderer.get());
    }
    ~BusyScreen() {
        engine.reset();  // the scene goes before the renderer and SDL
        renderer.reset();
    }
};

// Building the screen and the warm-up frame stay outside the timed loop, so only repeated frames
// are measured.
void BM_RenderFrame(benchmark::State& state) {
    BusyScreen screen;
    UIRenderSystem& ui = screen.engine->System<UIRenderSystem>();
    ui.RenderNow();  // the first frame draws every sprite and string once
    long frame = 0;
    for (auto _ : state) {
        // The first timed frame repeats the "0" of the warm-up; after that the text is new each
        // time ("10", "20"), so its drawing can't rest on an earlier identical string.
        screen.score->text = std::to_string(frame++ * 10);
        ui.RenderNow();
    }
    state.counters["images"] = screen.images;
    state.counters["texts"] = screen.texts;
    state.counters["items"] = static_cast<double>(ui.LastDrawList().items.size());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
