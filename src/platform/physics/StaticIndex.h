#pragma once
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/OrientedBox.h"

namespace tsim {

class Collider;

// A bounding-volume tree over the static colliders, built in one go from their world boxes.
// Each node splits its colliders in half along the longest spread of their centres, so the tree
// is balanced whatever the layout (a straight line, a loop, a dense station), and a query costs
// O(log n + hits). Building is O(n log n); there is no incremental update: the world rebuilds
// the whole tree when the static set changes, which is rare.
class StaticIndex {
public:
    struct Entry {
        Aabb bounds;
        OrientedBox box;  // the exact volume, as it was when the tree was built
        Collider* collider = nullptr;
    };

    void build(std::vector<Entry> entries);
    void clear();
    std::size_t size() const { return entries_.size(); }

    // Appends every entry whose bounds overlap `area`.
    void query(const Aabb& area, std::vector<const Entry*>& out) const;

private:
    struct Node {
        Aabb bounds;
        int first = 0;  // a leaf holds entries_[first, first + count)
        int count = 0;  // 0 for an inner node
        int left = -1;
        int right = -1;
    };
    static constexpr int kLeafSize = 4;

    int buildNode(int first, int count);

    std::vector<Entry> entries_;
    std::vector<Node> nodes_;
};

}  // namespace tsim
