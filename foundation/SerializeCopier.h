#pragma once
// Deep copies through the binary form of a value's JSON conversions (CBOR): the copy shares nothing with the
// source and is exactly what storing and reading the value back would give. Floats that JSON text cannot
// hold (infinities, NaN) survive the round trip.
//
// An error of the value's conversions (a nlohmann::json exception, or whatever its to_json or from_json
// throws) propagates to the caller unchanged; the buffer is released either way.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

class SerializeCopier {
public:
    template <class T>
    static T DeepCopy(const T& source) {
        std::vector<std::uint8_t> buffer;
        nlohmann::json::to_cbor(nlohmann::json(source), buffer);
        return nlohmann::json::from_cbor(buffer).template get<T>();
    }
};
