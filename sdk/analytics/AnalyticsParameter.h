#pragma once
#include <string>

namespace sdk {

// One named text parameter of an analytics event; an event's parameters keep the caller's order.
struct AnalyticsParameter {
    std::string name;
    std::string value;
};

}  // namespace sdk
