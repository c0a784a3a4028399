/*
 * Compares the spatial index for static boxes with a plain scan over the same boxes. For each
 * layout it builds one index from 500 entries, asks it for many random areas, and expects the same
 * set of colliders that testing each box in turn gives. Colliders serve only as identity tags
 * here, so no scene is needed. An index without entries is checked separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/physics/StaticIndex.h"

namespace tsim {
namespace {

// The tree must find exactly what a scan of every box finds, for layouts that stress the
// split: scattered boxes, boxes on one line, boxes all at one place, and one huge box.
TEST(StaticIndexTest, FindsExactlyWhatAScanFinds) {
    struct Layout {
        const char* what;
        std::function<Aabb(int, std::mt19937&)> box;
    };
    std::uniform_real_distribution<float> u(0, 1);
    const Layout layouts[] = {
        {"scattered", [&](int, std::mt19937& r) { Vec3 c(u(r) * 100, u(r) * 10, u(r) * 100); return Aabb{c, c + Vec3(u(r) * 4)}; }},
        {"along a line", [&](int i, std::mt19937&) { Vec3 c(0, 0, i * 5.0f); return Aabb{c - Vec3(2, 2, 0.5f), c + Vec3(2, 2, 0.5f)}; }},
        {"all in one place", [&](int, std::mt19937&) { return Aabb{Vec3(-1), Vec3(1)}; }},
        {"one huge among small", [&](int i, std::mt19937& r) {
             if (i == 17) return Aabb{Vec3(-1000), Vec3(1000)};
             Vec3 c(u(r) * 100, 0, u(r) * 100);
             return Aabb{c, c + Vec3(1)};
         }},
    };
    for (const Layout& layout : layouts) {
        // Each layout starts from the same seed, so a failure comes back with the same query
        // number.
        std::mt19937 rng(3);
        std::vector<StaticIndex::Entry> entries;
        for (int i = 0; i < 500; ++i) {
            StaticIndex::Entry e;
            e.bounds = layout.box(i, rng);
            // Counting from 1 keeps the tags distinct and none of them null.
            e.collider = reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(i + 1));  // a tag, never read
            entries.push_back(e);
        }
        StaticIndex index;
        index.build(entries);
        EXPECT_EQ(index.size(), entries.size());
        for (int q = 0; q < 200; ++q) {
            // The z range runs to about 2595 because the boxes along a line reach 499 * 5 = 2495;
            // the areas cover that whole row and a little beyond both ends.
            const Vec3 c(u(rng) * 110 - 5, u(rng) * 12 - 1, u(rng) * 2600 - 5);
            const Aabb area{c, c + Vec3(u(rng) * 6, u(rng) * 6, u(rng) * 6)};
            std::vector<const StaticIndex::Entry*> found;
            index.query(area, found);
            std::vector<Collider*> got, want;
            for (auto* e : found) got.push_back(e->collider);
            for (auto& e : entries)
                if (e.bounds.overlaps(area)) want.push_back(e.collider);
            // The index may report in its own order, so both lists are sorted first. Duplicates
            // are kept, which means a box reported twice also fails.
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            ASSERT_EQ(got, want) << layout.what << ", query " << q;
        }
    }
}

TEST(StaticIndexTest, EmptyIndexFindsNothing) {
    StaticIndex index;
    std::vector<const StaticIndex::Entry*> found;
    // Asked once before any build and once after building from an empty list.
    index.query({Vec3(-1), Vec3(1)}, found);
    index.build({});
    index.query({Vec3(-1), Vec3(1)}, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace tsim
