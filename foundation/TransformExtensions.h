#pragma once
// Searches over the object tree and a uniform pick from a map.
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"

class TransformExtensions {
public:
    using Predicate = std::function<bool(engine::Transform&)>;

    // Depth first, the root first, children in order: the first transform that matches.
    static engine::Transform* FindChild(engine::Transform& root, const Predicate& match) {
        if (match(root)) return &root;
        for (int i = 0; i < root.ChildCount(); ++i) {
            if (engine::Transform* found = FindChild(*root.GetChild(i), match)) return found;
        }
        return nullptr;
    }

    // The root, then each child's subtree in order; matches not already in `out` are appended.
    static std::vector<engine::Transform*> FindAll(engine::Transform& root, const Predicate& match,
                                                   std::vector<engine::Transform*> out = {}) {
        Collect(root, match, out, false);
        return out;
    }
    // As FindAll, but each subtree's matches come before the node itself.
    static std::vector<engine::Transform*> FindAllPostOrder(engine::Transform& root, const Predicate& match,
                                                            std::vector<engine::Transform*> out = {}) {
        Collect(root, match, out, true);
        return out;
    }

    // A uniformly chosen entry in the map's order; the default entry for an empty map.
    template <class Map>
    static std::pair<typename Map::key_type, typename Map::mapped_type> RandomEntry(const Map& map,
                                                                                    engine::Random& random) {
        if (map.empty()) return {};
        auto it = map.begin();
        std::advance(it, random.Range(0, static_cast<int>(map.size())));
        return {it->first, it->second};
    }

private:
    static void Collect(engine::Transform& node, const Predicate& match, std::vector<engine::Transform*>& out,
                        bool postOrder) {
        const auto add = [&] {
            if (match(node) && std::find(out.begin(), out.end(), &node) == out.end()) out.push_back(&node);
        };
        if (!postOrder) add();
        for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.GetChild(i), match, out, postOrder);
        if (postOrder) add();
    }
};
