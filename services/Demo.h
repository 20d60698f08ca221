#pragma once
// A developers' test script that exercises the services once, as they are meant to be called: banner shown
// and hidden, an interstitial, a rewarded ad, a game begin and end, a login and a share. Each callback only
// writes a log line. On no path of the game; bound to a button in a test scene.
#include "engine/core/Behaviour.h"

class Demo : public engine::Behaviour {
public:
    void demoAll();
};
