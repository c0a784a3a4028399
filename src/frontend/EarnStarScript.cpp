#include "frontend/EarnStarScript.h"

#include <algorithm>
#include <climits>

#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(EarnStarScript);

void EarnStarScript::describe(TypeInfo& t) {
    t.field("totalStar", &EarnStarScript::totalStar);
    t.needed("starLevel", &EarnStarScript::starLevel);
    t.method("starCalculate", &EarnStarScript::starCalculate);
}

void EarnStarScript::OnEnable() { starCalculate(); }

void EarnStarScript::starCalculate() {
    for (size_t i = 0; i < starLevel.size(); ++i) {
        // A count with no picture is reported for its level; the other levels still show theirs.
        gameObject().engine().guarded(*this, "starCalculate", [&] {
            // A count of 2 takes totalStar[2], so the list needs a picture for zero stars at its
            // front.
            const std::string& picture = at(totalStar, GameManager::getStarCalculate(static_cast<int>(i)), *this, "totalStar");
            require(starLevel[i], *this, "starLevel").sprite = picture;
        });
    }
}

int EarnStarScript::starSum() const {
    // Added in 64 bits and clamped on return, so large stored counts cannot overflow the sum.
    long long sum = 0;
    for (size_t i = 0; i < starLevel.size(); ++i) sum += GameManager::getStarCalculate(static_cast<int>(i));
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace tsim
