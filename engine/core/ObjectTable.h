#pragma once
// Slot table behind Handle<T>: each live object has a slot; destroying it bumps the slot's generation so every
// handle to it reads null, even after the slot is reused by a newer object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

class ObjectTable {
public:
    struct Ref {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live object
    };

    Ref Add(Object* object);
    void Remove(Ref ref);
    Object* Get(Ref ref) const {
        if (ref.generation == 0 || ref.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[ref.index];
        return s.generation == ref.generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return _slots.size() - _free.size(); }
    // Invalidates every slot (used when a scene goes away while handles are still held elsewhere).
    void Clear();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

}  // namespace engine
