/*
 * Compile wraps the PCRE2 code in a shared RegexCode, and Find makes one attempt with it from a
 * given offset. Match is a single Find from the start, while Matches repeats it over one shared
 * copy of the text, moving the offset and switching options after empty matches.
 */
#include "foundation/Regex.h"

#include <array>

#include "engine/util/Log.h"
#include "foundation/RegexCode.h"

namespace {

std::string ErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> buffer{};
    // A negative result means PCRE2 has no text for the code or the buffer is too small.
    if (pcre2_get_error_message(code, buffer.data(), buffer.size()) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer.data());
}

// The offset of the character after the one at `offset`, stepping over UTF-8 continuation bytes.
std::size_t NextCharacter(const std::string& text, std::size_t offset) {
    // Moves at least one byte, so at the end of the text the result is size + 1, which ends the
    // loop in Matches. On a two-byte character at 0 it answers 2.
    ++offset;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
    return offset;
}

}  // namespace

engine::Result<Regex> Regex::Compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                         PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &errorOffset, nullptr);
    if (!compiled) {
        return engine::Result<Regex>::Error("the expression does not compile at offset " +
                                            std::to_string(errorOffset) + ": " + ErrorText(error));
    }
    return engine::Result<Regex>::Ok(Regex(std::make_shared<const RegexCode>(compiled)));
}

int Regex::GroupCount() const { return _code->GroupCount(); }

RegexMatch Regex::Find(const std::shared_ptr<const std::string>& input, std::size_t offset, std::uint32_t options,
                       bool& stopped) const {
    auto state = std::make_unique<RegexMatch::State>(RegexMatch::State{_code, input, nullptr, false});
    state->data.reset(pcre2_match_data_create_from_pattern(_code->code.get(), nullptr));
    if (!state->data) {
        engine::Log::Error("Regex: no memory for a match");
        stopped = true;
        return RegexMatch(std::move(state));
    }
    // The whole text is passed with an offset, not cut there, so look-behinds and anchors still
    // see what comes before.
    const int rc = pcre2_match(_code->code.get(), reinterpret_cast<PCRE2_SPTR>(input->data()), input->size(),
                               offset, options, state->data.get(), nullptr);
    if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) {
        engine::Log::Error("Regex: matching stopped: {}", ErrorText(rc));
        stopped = true;
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(state->data.get());
    // \K inside a look-around could end a match before its start; PCRE2 refuses that pattern by default,
    // and a match of that shape is never reported as one.
    state->matched = rc >= 0 && offsets[0] <= offsets[1];
    return RegexMatch(std::move(state));
}

RegexMatch Regex::Match(std::string_view input) const {
    bool stopped = false;
    return Find(std::make_shared<const std::string>(input), 0, 0, stopped);
}

// For a* on "baac" this finds an empty match at 0, "aa" at 1, and empty matches at 3 and 4. Each
// empty match is followed by an anchored retry at the same place, which fails here and moves the
// search one character on.
std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
    const auto text = std::make_shared<const std::string>(input);
    std::vector<RegexMatch> found;
    std::size_t offset = 0;
    std::uint32_t options = 0;
    // The offset may equal the size, so that an empty match at the very end is found.
    while (offset <= text->size()) {
        bool stopped = false;
        RegexMatch match = Find(text, offset, options, stopped);
        // Matches found before the error are still returned.
        if (stopped) break;
        if (!match.Success()) {
            // Only the retry after an empty match was anchored; without it there is nothing further on.
            if (options == 0) break;
            offset = NextCharacter(*text, offset);
            options = 0;
            continue;
        }
        // Read before the match is moved into the list.
        const std::size_t end = match.Index() + match.Length();
        const bool empty = match.Length() == 0;
        found.push_back(std::move(match));
        offset = end;
        options = empty ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
    return found;
}
