/*
 * Checks the ad cooldown, kept as a date text in the settings, and the small platform calls beside
 * it. A fixed clock lets each test compare the stored text literally, then move time to just
 * before or exactly onto its end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ServicesTestFixture.h"
#include "engine/time/DateTime.h"

namespace {

class PlatformServicesTest : public ServicesTestFixture {
protected:
    void SetUp() override { clock->Set(At("2024-03-10 12:00:00")); }
    std::string Stored() { return Prefs().GetString(AdManagerBase::CooldownKey); }
};

TEST_F(PlatformServicesTest, WithNothingStoredTheCooldownIsOverAtTheCurrentTime) {
    EXPECT_TRUE(Ads().IsCooldownOver());
    EXPECT_EQ(Ads().GetCooldownTime(), "2024-03-10 12:00:00");
    EXPECT_FALSE(Prefs().HasKey(AdManagerBase::CooldownKey));
}

TEST_F(PlatformServicesTest, APushWhileOnePendsExtendsFromThePendingTime) {
    Ads().SetCooldown(60);
    EXPECT_EQ(Stored(), "2024-03-10 12:01:00");
    EXPECT_FALSE(Ads().IsCooldownOver());
    clock->Set(At("2024-03-10 12:00:30"));
    // The new gap is added to the pending 12:01:00, giving 12:02:00; counted from the current time
    // it would be 12:01:30.
    Ads().SetCooldown(60);
    EXPECT_EQ(Stored(), "2024-03-10 12:02:00");
    clock->Set(At("2024-03-10 12:02:00"));
    EXPECT_TRUE(Ads().IsCooldownOver()) << "over at the stored time itself";
    // Written through to the settings file at once.
    EXPECT_NE(ReadData(engine::Application::kSettingsFileName).find("2024-03-10 12:02:00"),
              std::string::npos);
}

TEST_F(PlatformServicesTest, APushAfterThePendingTimeHasPassedStartsFromNow) {
    // This time passed four hours ago, so it must not serve as the base for the next gap.
    Prefs().SetString(AdManagerBase::CooldownKey, "2024-03-10 08:00:00");
    Ads().SetCooldown(60);
    EXPECT_EQ(Stored(), "2024-03-10 12:01:00");
}

TEST_F(PlatformServicesTest, TheCooldownSurvivesARestart) {
    Ads().SetCooldown(300);
    RestartRun();
    clock->Set(At("2024-03-10 12:04:59"));
    EXPECT_FALSE(Ads().IsCooldownOver());
    clock->Set(At("2024-03-10 12:05:00"));
    EXPECT_TRUE(Ads().IsCooldownOver());
}

TEST_F(PlatformServicesTest, BadStoredTextsAndBadGapsNeverBreakIt) {
    // Unreadable texts count as no cooldown, and the next push starts from now and overwrites
    // them.
    for (const char* damaged : {"", "soon", "2024-13-40 99:00:00", "{\"x\":1}"}) {
        Prefs().SetString(AdManagerBase::CooldownKey, damaged);
        EXPECT_TRUE(Ads().IsCooldownOver()) << damaged;
        Ads().SetCooldown(60);
        EXPECT_EQ(Stored(), "2024-03-10 12:01:00") << damaged;
    }
    Prefs().DeleteKey(AdManagerBase::CooldownKey);
    Ads().SetCooldown(-500);
    EXPECT_EQ(Stored(), "2024-03-10 12:00:00") << "a negative gap never moves it backwards";
    // Each push extends the last, so five of the largest int would run far out of range; the end
    // must stay within the maximum from now.
    for (int i = 0; i < 5; ++i) Ads().SetCooldown(std::numeric_limits<int>::max());
    const auto until = engine::ParseDateTime(Stored());
    ASSERT_TRUE(until.has_value()) << Stored();
    EXPECT_LE(*until, clock->Now() + std::chrono::seconds(AdManagerBase::MaxCooldownSeconds));
    EXPECT_FALSE(Ads().IsCooldownOver());
}

TEST_F(PlatformServicesTest, LoginAndShareAnswerTrueBeforeTheyReturn) {
    bool login = false, share = false;
    PlatformServices::Instance().Login([&](bool ok) { login = ok; });
    PlatformServices::Instance().Share("url", [&](bool ok) { share = ok; });
    EXPECT_TRUE(login);
    EXPECT_TRUE(share);
    // The country is what follows the underscore, cut at a dot or an at sign. A locale without an
    // underscore has none.
    EXPECT_EQ(PlatformServices::CountryOfLocale("pt_BR.UTF-8"), "BR");
    EXPECT_EQ(PlatformServices::CountryOfLocale("de_DE@euro"), "DE");
    EXPECT_EQ(PlatformServices::CountryOfLocale("C.UTF-8"), "");
}

}  // namespace
