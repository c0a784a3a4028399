/*
 * Steps a saved render scale through a fixed list and shows it. The saved number is the only
 * state: next and show each read it afresh and turn it into a list index with choiceOf.
 */
#include "frontend/RenderScaleSetting.h"

#include <cmath>
#include <iterator>

#include "platform/store/PrefStore.h"
#include "platform/ui/IfSet.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(RenderScaleSetting);

void RenderScaleSetting::describe(TypeInfo& t) {
    t.field("label", &RenderScaleSetting::label);
    t.method("next", &RenderScaleSetting::next);
}

size_t RenderScaleSetting::choiceOf(float saved) {
    if (!std::isfinite(saved) || saved <= 0 || saved > 1) return 0;
    size_t nearest = 1;
    // Starts at 1 to pass over automatic. On a tie the earlier choice stays: 0.875 gives 100 %,
    // while 0.6 gives 50 %.
    for (size_t i = 1; i < std::size(kChoices); ++i)
        if (std::abs(kChoices[i].saved - saved) < std::abs(kChoices[nearest].saved - saved)) nearest = i;
    return nearest;
}

void RenderScaleSetting::OnEnable() { show(); }

void RenderScaleSetting::next() {
    const size_t now = choiceOf(PrefStore::GetFloat(keys::RENDER_SCALE, 0));
    // From 50 %, index 3, (3 + 1) % 4 leads back to automatic.
    PrefStore::SetFloat(keys::RENDER_SCALE, kChoices[(now + 1) % std::size(kChoices)].saved);
    show();
}

void RenderScaleSetting::show() { ifset::setText(label, kChoices[choiceOf(PrefStore::GetFloat(keys::RENDER_SCALE, 0))].label); }

}  // namespace tsim
