#pragma once
// What a bus sender hands to the receivers: the message name and, when the sender gave any, its values.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BusMessage {
    std::string name;
    // Set only when at least one value was given; absent otherwise (not an empty list).
    std::optional<std::vector<std::any>> args;

    explicit BusMessage(std::string messageName) : name(std::move(messageName)) {}

    template <class First, class... Rest>
    BusMessage(std::string messageName, First&& first, Rest&&... rest) : name(std::move(messageName)) {
        args.emplace();
        args->reserve(1 + sizeof...(Rest));
        args->emplace_back(std::forward<First>(first));
        (args->emplace_back(std::forward<Rest>(rest)), ...);
    }
};
