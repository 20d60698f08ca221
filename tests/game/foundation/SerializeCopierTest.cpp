/*
 * Checks a deep copy that turns a value into JSON and reads it back, using each type's own to_json
 * and from_json. The copy must be equal to and independent of its source, and whatever either
 * conversion throws must reach the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/SerializeCopier.h"

namespace {

struct Shelf {
    std::string name;
    std::vector<int> counts;
    std::map<std::string, double> prices;
    float scale = 1;
};
void to_json(nlohmann::json& j, const Shelf& s) {
    j = {{"name", s.name}, {"counts", s.counts}, {"prices", s.prices}, {"scale", s.scale}};
}
void from_json(const nlohmann::json& j, Shelf& s) {
    // at() throws when a member is absent, so a partly written object cannot be read back
    // unnoticed.
    j.at("name").get_to(s.name);
    j.at("counts").get_to(s.counts);
    j.at("prices").get_to(s.prices);
    j.at("scale").get_to(s.scale);
}

// Writes a member that its reader refuses.
struct OneWay {
    int value = 0;
};
void to_json(nlohmann::json& j, const OneWay& o) { j = {{"written", o.value}}; }
void from_json(const nlohmann::json& j, OneWay& o) { j.at("value").get_to(o.value); }

struct Unwritable {};
void to_json(nlohmann::json&, const Unwritable&) { throw std::runtime_error("cannot be written"); }
// Needed for DeepCopy to compile; the writer throws before it could be called.
void from_json(const nlohmann::json&, Unwritable&) {}

TEST(SerializeCopierTest, TheCopyEqualsTheSourceAndSharesNothing) {
    // JSON text has no infinity and the library would write null for it, so the value survives
    // only if the copy does not pass through such text.
    Shelf source{"Coins", {1, 2, 3}, {{"small", 0.99}, {"big", 4.99}}, std::numeric_limits<float>::infinity()};
    Shelf copy = SerializeCopier::DeepCopy(source);
    EXPECT_EQ(copy.name, "Coins");
    EXPECT_EQ(copy.counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copy.prices, source.prices);
    EXPECT_TRUE(std::isinf(copy.scale));

    // Changes the copy's vector and map, which would show in the source if any storage were
    // shared.
    copy.counts.push_back(4);
    copy.prices["big"] = 1;
    EXPECT_EQ(source.counts.size(), 3u);
    EXPECT_DOUBLE_EQ(source.prices["big"], 4.99);

    const std::vector<Shelf> shelves{source, Shelf{"Boosters", {}, {}, std::nanf("")}};
    const std::vector<Shelf> copies = SerializeCopier::DeepCopy(shelves);
    ASSERT_EQ(copies.size(), 2u);
    // NaN never equals itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(copies[1].scale));
}

TEST(SerializeCopierTest, ConversionErrorsPropagate) {
    // The writer stores "written" and the reader asks for "value", so at() throws out_of_range.
    EXPECT_THROW(SerializeCopier::DeepCopy(OneWay{5}), nlohmann::json::out_of_range);
    EXPECT_THROW(SerializeCopier::DeepCopy(Unwritable{}), std::runtime_error);
}

}  // namespace
