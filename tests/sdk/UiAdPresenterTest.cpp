/*
 * Plays simulated ads through the mediation and its UI presenter in a headless engine, with a
 * scripted pointer pressing the buttons. Events from the mediation are added to one shared trace,
 * and the tests compare its whole content, so a missing, extra or misplaced event fails. Loading
 * and countdowns run on engine time, so a test must advance the engine before it shows an ad or
 * expects a button. Ad view placement is checked on the presenter directly, and the text lookup
 * also has a test without an engine.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/ads/UiAdPresenter.h"
#include "support/ScriptedPointer.h"

namespace sdk {
namespace {

using engine::Vector2;

const std::string kRewarded = "abeec12975fd5591";
const std::string kInter = "77bbd142880e8427";

// Button centres on the 1080 x 1920 reference canvas (origin bottom-left).
constexpr Vector2 kClose{950, 1840};
constexpr Vector2 kLearnMore{540, 360};
constexpr Vector2 kSkip{540, 180};

class UiAdPresenterTest : public testing::SdkTest {
protected:
    void SetUp() override {
        engine.System<engine::EventSystem>();
        engine.System<engine::PointerInput>().SetSource(&pointer);
        presenter = std::make_shared<UiAdPresenter>();
        mediation = std::make_unique<LocalAdMediation>(AdSimulation{}, presenter);
        auto& events = mediation->RewardedEvents();
        events.OnAdDisplayedEvent.Add(
            [this](const std::string&, const AdInfo&) { trace.push_back("displayed"); });
        events.OnAdClickedEvent.Add(
            [this](const std::string&, const AdInfo&) { trace.push_back("clicked"); });
        events.OnAdRevenuePaidEvent.Add(
            [this](const std::string&, const AdInfo&) { trace.push_back("revenue"); });
        events.OnAdReceivedRewardEvent.Add(
            [this](const std::string&, const AdReward&, const AdInfo&) { trace.push_back("reward"); });
        events.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { trace.push_back("hidden"); });
        mediation->LoadRewardedAd(kRewarded);
        // Long enough for the load to finish, so each test starts with a rewarded ad ready to
        // show.
        Advance(1.1);
    }
    // The pointer belongs to this class and is destroyed before the engine in the base class, so
    // the engine must let go of its address first.
    void TearDown() override { engine.System<engine::PointerInput>().SetSource(nullptr); }

    void Tap(Vector2 at) {
        pointer.Tap(at);
        // A few frames pass so that the tap has been handled, and any panel it closes is gone,
        // before the test looks.
        for (int i = 0; i < 4; ++i) Frame();
    }
    // Null means that there is no panel or that it has no such child. A hidden button is still
    // found, so visibility has to be asked with activeSelf.
    engine::GameObject* Child(const char* name) const {
        engine::GameObject* panel = presenter->FullscreenPanel();
        return panel ? panel->FindChild(name) : nullptr;
    }

    engine::ScriptedPointer pointer;
    std::shared_ptr<UiAdPresenter> presenter;
    std::unique_ptr<LocalAdMediation> mediation;
    std::vector<std::string> trace;
};

TEST_F(UiAdPresenterTest, RewardedAdCanBeSkippedDuringTheCountdownOnly) {
    mediation->ShowRewardedAd(kRewarded);
    Frame();
    ASSERT_NE(presenter->FullscreenPanel(), nullptr);
    EXPECT_TRUE(Child("SkipButton")->activeSelf());
    EXPECT_FALSE(Child("CloseButton")->activeSelf());

    Tap(kClose);  // nothing there yet: the shade swallows the tap
    EXPECT_NE(presenter->FullscreenPanel(), nullptr);
    Tap(kSkip);
    EXPECT_EQ(presenter->FullscreenPanel(), nullptr);
    // A skipped ad ends without "revenue" or "reward"; just showing it earns nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "hidden"}));
}

TEST_F(UiAdPresenterTest, WatchedRewardedAdClosesAfterTheCountdown) {
    mediation->ShowRewardedAd(kRewarded);
    Advance(10);
    // Ten of the 15 seconds have passed, which leaves 5. The further 5.1 s below cross the end,
    // where the close button replaces the skip button.
    EXPECT_NE(Child("Countdown")->GetComponent<engine::Text>()->text.find("Reward in 5"), std::string::npos);
    Advance(5.1);
    EXPECT_TRUE(Child("CloseButton")->activeSelf());
    EXPECT_FALSE(Child("SkipButton")->activeSelf());
    Tap(kClose);
    EXPECT_EQ(presenter->FullscreenPanel(), nullptr);
    // Revenue and reward must both be reported before the ad is hidden, so a listener that resumes
    // the game on "hidden" already knows the outcome.
    EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "revenue", "reward", "hidden"}));
}

TEST_F(UiAdPresenterTest, LearnMoreCountsAsAClickAndAWatch) {
    mediation->ShowRewardedAd(kRewarded);
    Advance(15.1);
    // No tap on the close button follows: following the link ends the ad by itself, with the
    // reward, because the countdown is over.
    Tap(kLearnMore);
    EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "clicked", "revenue", "reward", "hidden"}));
}

TEST_F(UiAdPresenterTest, InterstitialHasNoSkip) {
    mediation->LoadInterstitial(kInter);
    Advance(1.1);
    mediation->ShowInterstitial(kInter);
    Frame();
    // For an interstitial the button is not created at all, whereas a rewarded ad only hides it. A
    // tap where it would be must leave the panel open.
    EXPECT_EQ(Child("SkipButton"), nullptr);
    Tap(kSkip);
    EXPECT_NE(presenter->FullscreenPanel(), nullptr);
    // An interstitial can be closed after about 5 seconds, against 15 for a rewarded ad.
    Advance(5.1);
    Tap(kClose);
    EXPECT_EQ(presenter->FullscreenPanel(), nullptr);
    EXPECT_FALSE(mediation->IsFullscreenAdShowing());
}

TEST_F(UiAdPresenterTest, APanelDestroyedFromOutsideEndsTheAdAsSkipped) {
    mediation->ShowRewardedAd(kRewarded);
    Frame();
    // The panel goes away without any button, as when other code clears the scene. The presenter
    // must still report an end by the next frame, or the mediation would go on believing that an
    // ad is showing.
    engine.scene().Destroy(presenter->FullscreenPanel());
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "hidden"}));
    EXPECT_FALSE(mediation->IsFullscreenAdShowing());
}

TEST_F(UiAdPresenterTest, BannerAndMRecSitWhereTheMediationPlacesThem) {
    presenter->ShowAdView(AdFormat::Banner, "b", AdViewPosition::BottomCenter);
    presenter->ShowAdView(AdFormat::MRec, "m", AdViewPosition::TopCenter);
    Frame();
    Vector2 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right. The banner therefore spans the full
    // width of 1080 from the bottom edge, and the MRec touches the top at 1920, centred on 540.
    presenter->AdView(AdFormat::Banner, "b")->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 0, 0.5);
    EXPECT_NEAR(corners[0].x, 0, 0.5);
    EXPECT_NEAR(corners[2].x, 1080, 0.5);
    presenter->AdView(AdFormat::MRec, "m")->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].y, 1920, 0.5);
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 540, 0.5);

    presenter->HideAdView(AdFormat::Banner, "b");
    // A hidden view can no longer be looked up, and hiding one format leaves the other alone.
    EXPECT_EQ(presenter->AdView(AdFormat::Banner, "b"), nullptr);
    EXPECT_NE(presenter->AdView(AdFormat::MRec, "m"), nullptr);
}

// A tiny two-language lookup standing in for the game's sheet.
struct FakeSheet {
    bool german = true;
    std::map<std::string, std::string> words = {
        {"Close", "Schließen"},
        {"Skip (no reward)", "Überspringen"},
        {"Reward in * s", "Belohnung in * s"},
        {"Reward earned", "Belohnung erhalten"},
        {"AD", "ANZEIGE"},
        {"Simulated banner advertisement", "Simuliertes Werbebanner"},
        {"Close in * s", "no star here"},
    };
    SdkTexts Texts() {
        // The lambda keeps a pointer to this sheet, so the sheet must outlive the texts made from
        // it. It reads the language flag at each call, so flipping the flag changes later answers.
        // An empty string means that there is no translation.
        return SdkTexts([this](const std::string& key) {
            const auto it = words.find(key);
            return german && it != words.end() ? it->second : std::string();
        });
    }
};

TEST(SdkTextsTest, TranslatesThroughTheLookupAndFallsBackToTheKey) {
    FakeSheet sheet;
    const SdkTexts texts = sheet.Texts();
    EXPECT_EQ(texts.Text("Close"), "Schließen");
    EXPECT_EQ(texts.Text("Learn more"), "Learn more");  // the lookup gives nothing
    // The second argument takes the place of the star after translation, so each language can put
    // the number where it needs it.
    EXPECT_EQ(texts.Text("Reward in * s", "5"), "Belohnung in 5 s");
    EXPECT_EQ(texts.Text("Close in * s", "3"), "Close in 3 s");         // a translation that lost its star
    EXPECT_EQ(SdkTexts().Text("Reward in * s", "2"), "Reward in 2 s");  // no lookup at all
    EXPECT_EQ(SdkTexts().Text("Close"), "Close");
}

TEST_F(UiAdPresenterTest, ThePanelsSpeakThePlayersLanguageAndFollowAChangeWhileShown) {
    FakeSheet sheet;
    presenter->SetTexts(sheet.Texts());
    presenter->ShowAdView(AdFormat::Banner, "b", AdViewPosition::BottomCenter);
    mediation->ShowRewardedAd(kRewarded);
    Frame();
    auto text = [](engine::GameObject* object) { return object->GetComponent<engine::Text>()->text; };
    // Fetched once and used again after the language change, so the banner's label has to be
    // updated in place rather than rebuilt.
    engine::GameObject* banner = presenter->AdView(AdFormat::Banner, "b")->FindChild("Label");
    EXPECT_EQ(text(Child("BadgeText")), "ANZEIGE");
    EXPECT_EQ(text(Child("SkipButton")->FindChild("Caption")), "Überspringen");
    EXPECT_EQ(text(Child("Countdown")), "Belohnung in 15 s");
    EXPECT_EQ(text(banner), "Simuliertes Werbebanner");

    // Only the sheet changes and the presenter is not told, so it must ask for its words again
    // while the panels are shown.
    sheet.german = false;  // the player changes the language
    Frame();
    EXPECT_EQ(text(Child("BadgeText")), "AD");
    EXPECT_EQ(text(Child("SkipButton")->FindChild("Caption")), "Skip (no reward)");
    EXPECT_EQ(text(banner), "Simulated banner advertisement");
    Advance(15.1);
    // English again comes from the fallback: the lookup returns nothing, and the key itself is
    // shown.
    EXPECT_EQ(text(Child("Countdown")), "Reward earned");
    sheet.german = true;
    Frame();
    EXPECT_EQ(text(Child("Countdown")), "Belohnung erhalten") << "the words follow after the countdown too";
    EXPECT_EQ(text(Child("CloseButton")->FindChild("Caption")), "Schließen");
}

}  // namespace
}  // namespace sdk
