#pragma once
// One remote configuration value. Values travel as text; the typed readers answer nullopt when the text
// does not hold that type, so a caller can keep its own value instead of taking a zero.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

enum class ValueSource {
    Static,   // neither fetched nor registered as a default: the empty text
    Default,  // the registered default
    Remote,   // fetched and activated
};

class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    // A whole decimal number that fits in 64 bits ("120", "-5"); nothing else.
    std::optional<int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    // "true"/"false" or "1"/"0".
    std::optional<bool> BooleanValue() const;
    ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::Static;
};

}  // namespace sdk
