/*
 * Keeps one fault for the whole process, None at first. Each guard saves the current fault and
 * restores it, so guards must end in reverse order.
 */
#include "engine/storage/WriteFaultInjector.h"

namespace engine {

WriteFault& WriteFaultInjector::Active() {
    static WriteFault active = WriteFault::None;
    return active;
}

WriteFault WriteFaultInjector::Current() {
    return Active();
}

WriteFaultInjector::ScopedWriteFault::ScopedWriteFault(WriteFault fault) : _previous(Active()) {
    Active() = fault;
}

WriteFaultInjector::ScopedWriteFault::~ScopedWriteFault() {
    Active() = _previous;
}

}  // namespace engine
