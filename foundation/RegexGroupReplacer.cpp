/*
 * Runs over the matches and their groups in order and passes each replacement to one
 * TextSpanEditor, which holds a copy of the input and translates the groups' original offsets as
 * the text changes.
 */
#include "foundation/RegexGroupReplacer.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/DebugLogger.h"
#include "foundation/TextSpanEditor.h"

std::string RegexGroupReplacer::ReplaceGroups(const std::vector<RegexMatch>& matches,
                                              const std::vector<GroupReplaceInfo>& infos,
                                              std::string_view input) {
    TextSpanEditor text{std::string(input)};
    for (const RegexMatch& match : matches) {
        for (const RegexGroup& group : match.Groups()) {
            if (!group.success) continue;
            const auto info = std::find_if(infos.begin(), infos.end(),
                                           [&](const GroupReplaceInfo& i) { return i.GroupName == group.name; });
            // A rule named "0" rewrites the whole match first, since group 0 comes first; rules
            // for inner groups then land inside that new text.
            if (info == infos.end() || info->NewValue.empty()) continue;
            Orvo::UI::DebugLogger::Instance().Log(fmt::format("{0} -> {1} in {2} of length {3}", group.value,
                                                              info->NewValue, group.index, group.length));
            text.Replace(group.index, group.length, info->NewValue);
        }
    }
    return text.Text();
}
