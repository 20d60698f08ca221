/*
 * Start() leads to TestPay(), which asks the payment bridge to log its state.
 */
#include "services/TestQRLPay.h"

#include "services/PaySdkBridge.h"

void TestQRLPay::TestPay() {
    PaySdkBridge::Instance().LogInitState();
}
