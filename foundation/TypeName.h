#pragma once
// Names of C++ types as the singletons use them for the objects they create: the full name keeps the
// namespaces, joined by '.' ("Tovric.InventorySystem.InventoryManager"), the short name drops them.
#include <string>
#include <typeinfo>

class TypeName {
public:
    static std::string Full(const std::type_info& type);
    static std::string Short(const std::type_info& type);

    template <class T>
    static std::string Full() {
        return Full(typeid(T));
    }
    template <class T>
    static std::string Short() {
        return Short(typeid(T));
    }
};
