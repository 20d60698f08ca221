#pragma once
// Maps the program's event names to the tokens the attribution service issued for them, so an event reaches
// that service only when the table has a token for its exact name. The table is a text resource shipped with
// the game (its name is the setting attributionEventTable, "config/attribution_events"): a name line, its
// token line, the next name line, and so on. Reading stops at the first empty name line or at a name read
// before; a last name without a token line gets the empty token. A carriage return stays part of its line.
//
// One instance on a scene object of its own, made on first use and read when it is made. The object is not
// kept across scene loads: the next use after one makes and reads a new table.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"

class AttributionEventTable : public engine::Behaviour {
public:
    static AttributionEventTable& Instance();

    // Does nothing: calling it makes sure the table exists, and has been read, before any event is sent.
    void Hello() {}

    // The token for an event name, or none.
    std::optional<std::string> GetContentByKey(const std::string& name) const;
    int Count() const { return static_cast<int>(_tokens.size()); }

    // Replaces the table with the one a resource text describes.
    void ReadText(std::string_view text);

    void Awake() override { ReadTextToDic(); }

private:
    void ReadTextToDic();

    std::unordered_map<std::string, std::string> _tokens;
};
