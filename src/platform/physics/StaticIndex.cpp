/*
 * Builds a binary tree of boxes over the static colliders and finds the ones whose bounds meet an
 * area. build() takes over the whole entry list, and buildNode() reorders it in place so that each
 * leaf is one contiguous run. query() walks down from node 0, the root. The pointers it hands out
 * lead into that list, so they end with the next build() or clear().
 */
#include "platform/physics/StaticIndex.h"

#include <algorithm>

namespace tsim {

void StaticIndex::build(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    nodes_.clear();
    if (entries_.empty()) return;
    // A size hint only: 10 entries reserve 6 slots but make 7 nodes, so nodes_ may still grow
    // during the build.
    nodes_.reserve(2 * entries_.size() / kLeafSize + 1);
    buildNode(0, static_cast<int>(entries_.size()));
}

void StaticIndex::clear() {
    entries_.clear();
    nodes_.clear();
}

int StaticIndex::buildNode(int first, int count) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();

    Aabb bounds = entries_[first].bounds;
    Aabb centres{entries_[first].bounds.centre(), entries_[first].bounds.centre()};
    for (int i = first + 1; i < first + count; ++i) {
        bounds = bounds.merged(entries_[i].bounds);
        const Vec3 c = entries_[i].bounds.centre();
        centres = centres.merged({c, c});
    }
    nodes_[index].bounds = bounds;
    if (count <= kLeafSize) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }

    const Vec3 spread = centres.max - centres.min;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // More than kLeafSize entries remain here, so neither half is empty: 9 split into 4 and 5.
    const int half = count / 2;
    auto begin = entries_.begin() + first;
    std::nth_element(begin, begin + half, begin + count, [axis](const Entry& a, const Entry& b) {
        return a.bounds.centre()[axis] < b.bounds.centre()[axis];
    });
    // Children are built after the parent's slot exists; store their indices only afterwards,
    // as building them grows nodes_.
    const int left = buildNode(first, half);
    const int right = buildNode(first + half, count - half);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

void StaticIndex::query(const Aabb& area, std::vector<const Entry*>& out) const {
    if (nodes_.empty()) return;
    // Halving at each level keeps the depth under 64 for any count an int can hold.
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!node.bounds.overlaps(area)) continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                if (entries_[i].bounds.overlaps(area)) out.push_back(&entries_[i]);
            continue;
        }
        // Right goes on first so that left is popped first, which yields hits in the order of
        // entries_.
        stack[top++] = node.right;
        stack[top++] = node.left;
    }
}

}  // namespace tsim
