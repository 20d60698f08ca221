#pragma once
// Reads the three JSON texts that tune the reward pacing (from the take table resource and from remote
// configuration). Each answers none for a text that is empty, not JSON, or not of the expected shape (a
// member of the wrong kind included), so the caller keeps its current table. Members left out take the
// record's defaults. Numbers for 32-bit fields are clamped into range and truncated toward zero; the two
// enumerations are read from their integer value or their name.
//
//   take table:
//   [{"ID":1,"Toke":"take_01","Rdm":0.5,"Targets":[{"Type":0,"Num":3}],"Rewards":[{"Type":"Coin","Num":100}]}]
//   multipliers: [{"LimtA":10,"Ctr":10},{"LimtA":20,"Ctr":8}]
//   pacing:      {"MinRdm":100,"FixTmpSec":120,"FixTmpGuSec":120,"XRandom":80}
#include <optional>
#include <string_view>
#include <vector>

#include "services/RdmLimtBean.h"
#include "services/TakeFix.h"
#include "services/XBean.h"

class RewardPointsJson {
public:
    RewardPointsJson() = delete;

    static std::optional<std::vector<TakeFix>> ReadTakeTable(std::string_view text);
    static std::optional<std::vector<RdmLimtBean>> ReadLimitTable(std::string_view text);
    static std::optional<XBean> ReadConfig(std::string_view text);

    // A JSON number as a 32-bit integer, saturating at the ends of the range.
    static int ClampToInt(double value);
};
