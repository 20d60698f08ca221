#pragma once
// What the canvas groups above an object say about it: their alphas multiply, and any one of them can make
// it non-interactable or let hits pass through. A group with ignoreParentGroups ends the chain (its own
// settings still count). Disabled groups are ignored.
namespace engine {

class GameObject;

class CanvasGroupChain {
public:
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        // Whether the chain ended at a group with ignoreParentGroups.
        bool stopped = false;
    };

    // Folds the groups of one object into the state inherited from above (the walk down the tree).
    static State Apply(const GameObject& object, State inherited);
    // The whole chain from `object` up to the scene root (the walk up from one object).
    static State Of(const GameObject& object);

    static float Alpha(const GameObject& object) { return Of(object).alpha; }
    static bool Interactable(const GameObject& object) { return Of(object).interactable; }
    static bool BlocksRaycasts(const GameObject& object) { return Of(object).blocksRaycasts; }
};

}  // namespace engine
