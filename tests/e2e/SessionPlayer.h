#pragma once
// A player's session, played in-process through the game driver and recorded as a pointer script for the
// executable, which replays it exactly from the same seed, calendar start (--start-time) and data folder.
// It starts on the main menu, may look into the store, plays endless games until it has made its
// placements (a new game from the main menu after each game over), may pause and go on now and then
// (the pause menu's "Continue" shows an interstitial advertisement once its cool-down is over), and may
// end with the first level picked from the level list, played to its end and its reward claimed.
// Advertisements are closed and random reward offers declined as they come, as a player would.
//
//   SessionPlan plan{.start = *engine::ParseDateTime("2024-06-11 09:30:00"), .endlessPlacements = 300};
//   const RecordedSession played = SessionPlayer::Play(dataDir, plan);
//   // played.script goes to ornath-blocks --headless --seed 20240611 --start-time "2024-06-11 09:30:00"
//   //     --script FILE --data-dir DIR (a copy of the folder the session started on)
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace ornath::e2e {

struct SessionPlan {
    uint32_t seed = 20240611;
    // Where the calendar starts (the executable's --start-time).
    std::chrono::system_clock::time_point start;
    bool openStore = true;
    int endlessPlacements = 300;
    // Every so many endless placements the game is paused and continued; 0: never.
    int pauseEvery = 0;
    bool playFirstLevel = true;
    // A level that has not ended after this many placements fails the session.
    int levelMoveCap = 150;
};

struct RecordedSession {
    std::string script;
    int endlessPlacements = 0;
    // Of the endless placements, the ones the endless tutorial asked for (the board does not count them as
    // a game's placements).
    int tutorialPlacements = 0;
    int levelPlacements = 0;
    int endlessGames = 0;
    int advertisementsClosed = 0;
    int offersDeclined = 0;
    bool storeOpened = false;
    bool levelWon = false;
    double gameSeconds = 0;
    // Empty when the whole plan was played; otherwise what went wrong.
    std::string failure;

    int Placements() const { return endlessPlacements + levelPlacements; }
};

class SessionPlayer {
public:
    static RecordedSession Play(const std::filesystem::path& dataDir, const SessionPlan& plan);
};

}  // namespace ornath::e2e
