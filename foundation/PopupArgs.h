#pragma once
// The ordered argument list a popup fills itself from (its meaning per position is the popup type's).
// Text arguments are stored as std::string whatever form the caller wrote them in, so a popup reads them
// back with one type.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class PopupArgs {
public:
    PopupArgs() = default;

    // True for a pack that is one PopupArgs already (which is passed on as it is, never nested).
    template <class... A>
    static constexpr bool IsArgsList = sizeof...(A) == 1 &&
                                       (std::is_same_v<std::decay_t<A>, PopupArgs> && ...);

    template <class... A>
    requires(!IsArgsList<A...>) static PopupArgs Make(A&&... args) {
        PopupArgs out;
        out._values.reserve(sizeof...(A));
        (out._values.push_back(Wrap(std::forward<A>(args))), ...);
        return out;
    }

    static PopupArgs Make(PopupArgs args) { return args; }

    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    const std::any& operator[](size_t index) const { return _values[index]; }

    // The entry at `index` when it holds a T; null when out of range or of another type.
    template <class T>
    const T* Get(size_t index) const {
        return index < _values.size() ? std::any_cast<T>(&_values[index]) : nullptr;
    }
    const std::string* Text(size_t index) const { return Get<std::string>(index); }

private:
    template <class V>
    static std::any Wrap(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_array_v<std::remove_reference_t<V>>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            return std::string(value ? value : "");
        } else if constexpr (std::is_convertible_v<D, std::string_view> && !std::is_same_v<D, std::string>) {
            return std::string(std::string_view(value));
        } else {
            return D(std::forward<V>(value));
        }
    }

    std::vector<std::any> _values;
};
