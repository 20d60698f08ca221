#pragma once
// A single tunable number as a configuration asset, in a file of the form {"_value": 0.4}.
#include <string_view>

#include "engine/util/Result.h"

class FloatValueSO {
public:
    FloatValueSO() = default;
    explicit FloatValueSO(float value) : _value(value) {}

    float Value() const { return _value; }

    static engine::Result<FloatValueSO> Load(std::string_view resourcePath);
    static engine::Result<FloatValueSO> Parse(std::string_view text);

    float _value = 0;
};
