#pragma once
// Finds the scene's input blocker on first use and keeps it. The cache is a handle: once that blocker is
// gone (or belongs to an engine that is no longer running) the next call searches again.
#include "foundation/IBlocker.h"

class BlockerBehavior;

class BlockerLocator {
public:
    BlockerLocator() = delete;
    // Null, silently, when the scene has no active blocker; callers check.
    static IBlocker* GetBlocker();
    static BlockerBehavior* GetBlockerBehavior();
};
