/*
 * Three ways to swap group text, all ending in a TextSpanEditor. The first edits the match's own
 * text, so offsets are rebased to the match start; the other two edit the whole input and use
 * group offsets as they are. A group that did not take part is logged in each of them.
 */
#include "foundation/RegexMatchExtensions.h"

#include <algorithm>

#include "engine/util/Log.h"
#include "foundation/Regex.h"
#include "foundation/TextSpanEditor.h"

namespace {

// The message is passed as an argument, not as the format string, so braces in a group name are
// printed as they stand.
void LogUnmatched(std::string_view groupName) {
    engine::Log::Error("{}", "Group Name: " + std::string(groupName) + " hasn't matched.");
}

}  // namespace

std::string RegexMatchExtensions::ReplaceGroup(const RegexMatch& match, std::string_view groupName,
                                               std::string_view replacement) {
    const RegexGroup group = match.Group(groupName);
    if (!group.success) {
        LogUnmatched(groupName);
        return match.Value();
    }
    // A group in a look-behind starts before the match, one in a look-ahead ends after it.
    const std::size_t matchStart = match.Index();
    const std::size_t matchEnd = matchStart + match.Length();
    // With a match at 10 to 15 and a group at 8 to 12, start becomes 10 and end 12, so the first
    // two characters of the match are replaced. Using start as the lower bound for end keeps the
    // length from going negative.
    const std::size_t start = std::clamp(group.index, matchStart, matchEnd);
    const std::size_t end = std::clamp(group.index + group.length, start, matchEnd);
    TextSpanEditor text(match.Value());
    text.Replace(start - matchStart, end - start, replacement);
    return text.Text();
}

std::optional<std::string> RegexMatchExtensions::ReplaceGroup(const RegexMatch& match, std::string_view input,
                                                              std::string_view groupName,
                                                              std::string_view replacement) {
    const RegexGroup group = match.Group(groupName);
    if (!group.success) {
        LogUnmatched(groupName);
        return std::nullopt;
    }
    TextSpanEditor text{std::string(input)};
    text.Replace(group.index, group.length, replacement);
    return text.Text();
}

std::optional<std::string> RegexMatchExtensions::ReplaceGroups(std::string_view expression,
                                                               std::string_view input,
                                                               const std::vector<GroupValue>& groups) {
    const engine::Result<Regex> regex = Regex::Compile(expression);
    if (!regex) {
        engine::Log::Error("ReplaceGroups: {}", regex.error());
        return std::nullopt;
    }
    const RegexMatch match = regex.value().Match(input);
    // An expression with two capture groups needs three entries. A failed match still reports its
    // group count, so it passes this test and is caught at the first entry below.
    if (static_cast<std::size_t>(match.GroupCount()) != groups.size()) {
        engine::Log::Error("Matched {0}, is not equal to param group {1}.", match.GroupCount(), groups.size());
        return std::nullopt;
    }
    TextSpanEditor text{std::string(input)};
    for (const auto& [name, value] : groups) {
        const RegexGroup group = match.Group(name);
        if (!group.success) {
            LogUnmatched(name);
            // Edits already made live only in the local editor, so the caller never sees a partly
            // replaced text.
            return std::nullopt;
        }
        text.Replace(group.index, group.length, value);
    }
    return text.Text();
}
