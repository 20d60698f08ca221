// The executable as a player or CI starts it: headless and under SDL's dummy drivers; the demonstration
// scene (--demo) for the SDL path itself, the game for the rest.
#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "AppRun.h"
#include "app/scene/DemoScene.h"
#include "engine/core/Math.h"
#include "engine/sdl/PngFile.h"
#include "engine/storage/DataFolderLock.h"
#include "support/TempDir.h"

namespace ornath::e2e {
namespace {

using app::DemoScene;
using engine::Color;

// Each test gets a fresh fixture, and so its own temporary folder for data, scripts and
// screenshots.
class ExecutableTest : public ::testing::Test {
protected:
    // A skip in SetUp() keeps the test body from running, so no test tries to start an empty path.
    void SetUp() override {
        if (AppPath().empty()) GTEST_SKIP() << "ORNATH_APP is not set (ctest sets it)";
    }
    // Only names the folder. Runs within one test share it, and a test that needs it before the
    // game has run creates it itself.
    std::string Data() const { return (dir.path() / "data").string(); }
    // The unnamed stream closes at the end of its statement, so the text is fully written before a
    // child opens the file.
    std::string Write(const std::string& name, const std::string& text) const {
        const auto file = dir.path() / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // The screenshot's pixel under a reference-canvas point (the headless frame is 540x960).
    static Color PixelAt(const std::filesystem::path& png, engine::Vector2 ref) {
        const auto img = engine::PngFile::Load(png);
        // A screenshot that cannot be loaded yields the clear colour, so the caller still has a
        // colour to compare.
        if (!img) return Color::Clear();
        // The reference canvas is 1080x1920 with y pointing up, while image rows count down from
        // the top, hence the flip. In a 540x960 image the point (540, 380) becomes x = 540 * 540 /
        // 1080 = 270 and y = (1920 - 380) * 960 / 1920 = 770.
        return img->At(static_cast<int>(ref.x * img->width / 1080),
                       static_cast<int>((1920 - ref.y) * img->height / 1920));
    }
    // Each channel may differ by just under 0.04, about ten steps of an 8-bit channel (0.04 * 255
    // = 10.2). Alpha is not compared.
    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }
    // A point on the button clear of its label.
    static engine::Vector2 OnButton() {
        // Lands 30 units inside the left edge at mid height: a button 400 wide would give a point
        // 170 left of its centre.
        return DemoScene::kButtonCentre - engine::Vector2{DemoScene::kButtonSize.x / 2 - 30, 0};
    }

    engine::TempDir dir;
};

TEST_F(ExecutableTest, AScriptedClickThroughTheSdlPathTurnsTheButtonGreen) {
    const std::string script = Write("click.txt",
                                     "# press and release on the demo button\n"
                                     "0.3 press 540 380\n0.4 release\n");
    const auto shot = dir.path() / "clicked.png";
    const AppRun run = RunApp(
        {"--demo", "--headless", "--script", script, "--screenshot", shot.string(), "--data-dir", Data()});
    // Stops here on a failed run, as the screenshot would then prove nothing about the click.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Near(PixelAt(shot, OnButton()), DemoScene::kClickedColour));

    // Without the click the button keeps its first colour.
    const auto idle = dir.path() / "idle.png";
    ASSERT_EQ(RunApp({"--demo", "--headless", "--frames", "10", "--screenshot", idle.string(), "--data-dir",
                      Data()})
                  .exitCode,
              0);
    EXPECT_TRUE(Near(PixelAt(idle, OnButton()), DemoScene::kButtonColour));
}

TEST_F(ExecutableTest, RunsInAWindowUnderTheDummyDriversAndExitsCleanly) {
    // There is no --headless here, so the window path itself runs; SDL's dummy drivers need
    // neither a display nor a sound device.
    const AppRun run = RunApp({"--frames", "20", "--data-dir", Data(), "--seed", "3"},
                              {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The game started on its first frame and saved the new endless game.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Data()) / "save.Ornath"));
}

TEST_F(ExecutableTest, ALevelThatDoesNotExistLeavesTheMainMenuOpenAndSaysSo) {
    // A missing level is not an option error: the number is well formed, so the run ends with 0,
    // unlike --level 0, which is refused with 2.
    const AppRun run = RunApp({"--headless", "--frames", "5", "--level", "9999", "--data-dir", Data()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("There is no level 9999"), std::string::npos) << run.err;
}

TEST_F(ExecutableTest, WithoutASoundDeviceItCarriesOnSilentlyAndSaysSoOnce) {
    // Naming a driver SDL does not have makes opening the sound fail on any machine, whatever
    // hardware it has.
    const AppRun run =
        RunApp({"--headless", "--frames", "5", "--data-dir", Data()}, {"SDL_AUDIODRIVER=no-such-driver"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    size_t mentions = 0;
    // Each search resumes one character after the last hit, so every mention is counted and a
    // repeated message would fail the test.
    for (size_t at = run.err.find("silently"); at != std::string::npos; at = run.err.find("silently", at + 1))
        ++mentions;
    EXPECT_EQ(mentions, 1u) << run.err;
}

TEST_F(ExecutableTest, BadOptionsGetOneLineAndExitCodeTwo) {
    // The first line is valid and the second is not, so the script has to be read past its start
    // to be refused.
    const std::string badScript = Write("bad.txt", "0.1 press 1 2\n0.2 squeeze\n");
    // The first element spells out its type so that the list's element type can be deduced; the
    // bare braces after it convert to the same type.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--no-such-option"},
                                                 {"--frames"},
                                                 {"--frames", "ten"},
                                                 {"--seed", "-4"},
                                                 {"--headless", "extra"},
                                                 {"--level", "0"},
                                                 {"--level", "two"},
                                                 {"--demo=yes"},
                                                 {"--headless", "--script", badScript}}) {
        const AppRun run = RunApp(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        // Counting line ends pins the message to a single finished line; a usage text after it
        // would raise the count.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Paths that name the wrong kind of thing, and a number past the end of its range.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "5", "--data-dir", badScript},
          {"--headless", "--frames", "5", "--data-dir", "/dev/null"},
          {"--headless", "--script", dir.path().string()},
          {"--headless", "--script", (dir.path() / "missing.txt").string()},
          {"--headless", "--level", "99999999999"}}) {
        // badScript stands in as a file given for a folder, and dir.path() as a folder given for a
        // script. The level number is above 2147483647, the largest 32-bit int.
        const AppRun run = RunApp(args);
        EXPECT_EQ(run.exitCode, 2) << args.back() << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The loop checks only the exit code and line count, so the wording for an oversized number
    // gets its own run.
    EXPECT_NE(RunApp({"--level", "99999999999"}).err.find("too large"), std::string::npos);
    // Help that was asked for goes to the standard output with exit code 0, while the refusals
    // above use the error output and 2.
    const AppRun help = RunApp({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
    EXPECT_NE(help.out.find("--level N"), std::string::npos);
}

TEST_F(ExecutableTest, ASecondGameOnADataFolderInUseStopsAtOnceWithOneLine) {
    // No game has run yet to make the folder, and the test needs it for the lock.
    std::filesystem::create_directories(Data());
    {
        // Held by the test process while the child runs. The end of this block releases it;
        // otherwise the later run would be refused too.
        const engine::DataFolderLock firstGame(Data());  // as the first game holds it
        ASSERT_TRUE(firstGame.IsHeld());
        const AppRun second = RunApp({"--headless", "--frames", "5", "--data-dir", Data()});
        EXPECT_EQ(second.exitCode, 2);
        EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
        EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Data()) / "save.Ornath"))
            << "the second game touched nothing";
    }
    // A temporary left by a crashed write goes once the folder is the game's.
    std::ofstream(std::filesystem::path(Data()) / "save.Ornath.x7Yz9Q.tmp") << "half a save";
    // The arguments are those of the refused run, so the released lock is what lets this one
    // through.
    const AppRun alone = RunApp({"--headless", "--frames", "5", "--data-dir", Data()});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Data()) / "save.Ornath.x7Yz9Q.tmp"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Data()) / "save.Ornath"));
}

TEST_F(ExecutableTest, AGivenDataFolderLeavesThePerUserFolderAlone) {
    const std::filesystem::path home = dir.path() / "home";
    // Both variables point into the temporary folder, so the run without --data-dir keeps its save
    // there and not in the real user's folder.
    const std::vector<std::string> env = {"HOME=" + home.string(),
                                          "XDG_DATA_HOME=" + (home / "xdg").string()};
    // This run has to come first: the default run below creates the xdg folder, after which its
    // absence could no longer be checked.
    const AppRun given = RunApp({"--headless", "--frames", "5", "--data-dir", Data()}, env);
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_FALSE(std::filesystem::exists(home / "xdg")) << "the per-user folder was made anyway";
    // Without the option the game does keep its data there.
    const AppRun byDefault = RunApp({"--headless", "--frames", "5"}, env);
    EXPECT_EQ(byDefault.exitCode, 0) << byDefault.err;
    EXPECT_TRUE(std::filesystem::exists(home / "xdg" / "ornath" / "ornath-blocks" / "save.Ornath"));
}

}  // namespace
}  // namespace ornath::e2e
