#pragma once
// One match of a Regex in a text. It keeps the text, the compiled expression and PCRE2's match data, so it
// stays valid after the Regex and the caller's text are gone. A failed match has no groups that succeeded;
// it still reports the expression's group count.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RegexGroup.h"

struct RegexCode;

class RegexMatch {
public:
    // Moved, never copied (it owns PCRE2's match data); a moved-from match may only be assigned or destroyed.
    RegexMatch(RegexMatch&&) noexcept;
    RegexMatch& operator=(RegexMatch&&) noexcept;
    ~RegexMatch();

    bool Success() const;
    // The span and text of the whole match (group 0).
    std::size_t Index() const;
    std::size_t Length() const;
    std::string Value() const;
    // The text that was searched.
    const std::string& Input() const;

    // Every group of the expression, group 0 included.
    int GroupCount() const;
    // A number outside the expression, or a name it does not have, gives a group that did not succeed.
    RegexGroup Group(int number) const;
    RegexGroup Group(std::string_view name) const;
    // Every group in number order.
    std::vector<RegexGroup> Groups() const;

private:
    friend class Regex;
    struct State;
    explicit RegexMatch(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};
