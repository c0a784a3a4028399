#pragma once
// Each level's progress as the menus show it: open to play, and driven to its end.
namespace tsim::levelProgress {

// Open while its index is not above the saved "UnlockedLevel".
bool open(int level);
// Driven to its last station at least once.
bool done(int level);

}  // namespace tsim::levelProgress
