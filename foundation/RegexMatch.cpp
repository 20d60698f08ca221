/*
 * Reads results out of the shared State: every accessor for the whole match goes through Group(0),
 * and lookup by name resolves to a number first. Each call builds a fresh RegexGroup with its own
 * copy of the text.
 */
#include "foundation/RegexMatch.h"

#include "foundation/RegexCode.h"

// The special members are defined here because State is incomplete in the header, and unique_ptr
// needs the full type to destroy it.
RegexMatch::RegexMatch(std::unique_ptr<State> state) : _state(std::move(state)) {}
RegexMatch::RegexMatch(RegexMatch&&) noexcept = default;
RegexMatch& RegexMatch::operator=(RegexMatch&&) noexcept = default;
RegexMatch::~RegexMatch() = default;

bool RegexMatch::Success() const { return _state->matched; }
std::size_t RegexMatch::Index() const { return Group(0).index; }
std::size_t RegexMatch::Length() const { return Group(0).length; }
std::string RegexMatch::Value() const { return Group(0).value; }
const std::string& RegexMatch::Input() const { return *_state->input; }
int RegexMatch::GroupCount() const { return _state->code->GroupCount(); }

RegexGroup RegexMatch::Group(int number) const {
    RegexGroup group;
    if (number < 0 || number >= GroupCount()) {
        group.name = std::to_string(number);
        return group;
    }
    group.name = _state->code->names[static_cast<std::size_t>(number)];
    // After a failed match the offsets hold nothing usable, so only the name is filled in.
    if (!_state->matched) return group;
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(_state->data.get());
    // Offsets come in pairs: group 2 has its start at offsets[4] and its end at offsets[5].
    const PCRE2_SIZE start = offsets[2 * number];
    const PCRE2_SIZE end = offsets[2 * number + 1];
    // A \K inside a look-around can put the start past the end; the subtraction below would then
    // wrap around.
    if (start == PCRE2_UNSET || end < start) return group;
    group.success = true;
    group.index = start;
    group.length = end - start;
    group.value = _state->input->substr(start, end - start);
    return group;
}

RegexGroup RegexMatch::Group(std::string_view name) const {
    const int number = _state->code->FindGroup(name, _state->matched ? _state->data.get() : nullptr);
    if (number < 0) {
        RegexGroup missing;
        missing.name = std::string(name);
        return missing;
    }
    return Group(number);
}

std::vector<RegexGroup> RegexMatch::Groups() const {
    std::vector<RegexGroup> groups;
    groups.reserve(static_cast<std::size_t>(GroupCount()));
    for (int i = 0; i < GroupCount(); ++i) groups.push_back(Group(i));
    return groups;
}
