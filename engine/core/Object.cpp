/*
 * Ties an object's lifetime to its handle slot: registering claims it, and the first destroy or
 * the destructor releases it.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() { MarkDestroyed(); }

void Object::Register(std::shared_ptr<ObjectTable> table, uint64_t instanceId) {
    _table = std::move(table);
    _ref = _table->Add(this);
    _instanceId = instanceId;
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    // An object never registered has no table.
    if (_table) _table->Remove(_ref);
}

}  // namespace engine
