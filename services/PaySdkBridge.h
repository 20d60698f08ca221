#pragma once
// Stands where a payment service's bridge would be. Nothing in this game sets its state; the test script
// only logs it.
#include <functional>
#include <string>

class PaySdkBridge {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static PaySdkBridge& Instance();

    // "initCallBack " followed by the initialised flag, a blank and the message; answers the line logged.
    std::string LogInitState() const;

    const std::string tag = "Nessel QRLPay ";
    bool initialized = false;
    std::string message;
    TextCallback onInit;
    TextCallback onPay;
    TextCallback onQuery;

private:
    PaySdkBridge() = default;
};
