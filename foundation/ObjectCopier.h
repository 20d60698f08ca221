#pragma once
// Deep copies of records. The game's records are value types whose members own their data, so a copy is
// already deep; this helper keeps that intent visible at call sites that hand out independent copies.
#include <type_traits>

class ObjectCopier {
public:
    template <class T>
    static T DeepCopy(const T& source) {
        static_assert(std::is_copy_constructible_v<T>, "DeepCopy needs a copyable value type");
        return T(source);
    }
};
