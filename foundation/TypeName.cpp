/*
 * Turns a mangled type name into readable text with the C++ ABI demangler and swaps each "::" for
 * a dot; Short then cuts the full name down to its last part.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

}  // namespace

std::string TypeName::Full(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

std::string TypeName::Short(const std::type_info& type) {
    const std::string full = Full(type);
    // Template arguments may contain dots of their own; cut at the last dot before any '<'.
    const size_t end = full.find('<');
    // For "A.B<C.D>" the backward search starts at the '<', finds the dot after A and gives
    // "B<C.D>".
    const size_t dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
