#pragma once
// A developers' test script: prints the state of the payment bridge when started. On no path of the game.
#include "engine/core/Behaviour.h"

class TestQRLPay : public engine::Behaviour {
public:
    void Start() override { TestPay(); }
    void TestPay();
};
