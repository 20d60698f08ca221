/*
 * Hands out slots and retires them by changing their generation, reusing the most recently freed
 * index first.
 */
#include "engine/core/ObjectTable.h"

namespace engine {

ObjectTable::Ref ObjectTable::Add(Object* object) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    }
    _slots[index].object = object;
    return {index, _slots[index].generation};
}

void ObjectTable::Remove(Ref ref) {
    if (ref.generation == 0 || ref.index >= _slots.size()) return;
    Slot& s = _slots[ref.index];
    // A stale ref, from a repeated removal or one after Clear, must not free a slot that may now
    // belong to another object.
    if (s.generation != ref.generation) return;
    s.object = nullptr;
    // Zero is reserved for null refs, so wrap-around skips to 1.
    if (++s.generation == 0) s.generation = 1;
    _free.push_back(ref.index);
}

void ObjectTable::Clear() {
    _free.clear();
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        _slots[i].object = nullptr;
        if (++_slots[i].generation == 0) _slots[i].generation = 1;
        _free.push_back(i);
    }
}

}  // namespace engine
