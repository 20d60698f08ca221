#pragma once
// The praise tiers of the endless mode: the smallest gain that earns a praise and the gains of the "+30",
// "+60" and "+100" tiers (the "+30" gain also shakes the score banner). Tiers are tested from the top
// down, so the values are meant to rise. The defaults are the gains the save manager gives for one, two,
// three and four cleared lines (9, 18, 27 and 36 points with their bonuses).
class ScoreConfigSO {
public:
    int _lowScore = 10;
    int _wowScore = 30;
    int _coolScore = 60;
    int _amazomgScore = 100;  // (sic)

    int LowScore() const { return _lowScore; }
    int WowScore() const { return _wowScore; }
    int CoolScore() const { return _coolScore; }
    int AmazingScore() const { return _amazomgScore; }
};
