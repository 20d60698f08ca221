#pragma once
// A compiled regular expression (PCRE2 syntax, UTF-8, named groups as (?<name>...)). Groups are numbered in
// the order their brackets open, named ones included. Text that is not valid UTF-8 is matched around its
// bad bytes, never refused as a whole. A match that runs into PCRE2's work limits ends as no match and
// logs why.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "foundation/RegexMatch.h"

struct RegexCode;

class Regex {
public:
    // An error carries PCRE2's reason and the offset in the pattern where compiling stopped.
    static engine::Result<Regex> Compile(std::string_view pattern);

    // The first match in `input`; a failed match when there is none.
    RegexMatch Match(std::string_view input) const;
    // Every match in `input`, left to right, none overlapping. After an empty match the next one is sought
    // at the same place but not empty, then one character further on.
    std::vector<RegexMatch> Matches(std::string_view input) const;

    // Every group of the expression, group 0 included.
    int GroupCount() const;

private:
    explicit Regex(std::shared_ptr<const RegexCode> code) : _code(std::move(code)) {}
    // One attempt from `offset` with PCRE2's `options`. `stopped` is set when PCRE2 gave up with an error
    // (logged); the match is failed then.
    RegexMatch Find(const std::shared_ptr<const std::string>& input, std::size_t offset, std::uint32_t options,
                    bool& stopped) const;

    std::shared_ptr<const RegexCode> _code;
};
