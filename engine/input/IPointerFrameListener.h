#pragma once
// Something that wants every sampled pointer frame (action maps). PointerInput keeps listeners weakly: a
// listener that goes away is simply dropped.
#include "engine/input/PointerFrame.h"

namespace engine {

class IPointerFrameListener {
public:
    virtual ~IPointerFrameListener() = default;
    virtual void OnPointerFrame(const PointerFrame& frame) = 0;
};

}  // namespace engine
