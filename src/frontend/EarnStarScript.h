#pragma once
// Shows the stored star count of every level as a picture, one image per level.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Image;

class EarnStarScript : public Behaviour {
    TSIM_TYPE(EarnStarScript, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<std::string> totalStar;  // one picture per star count, indexed by the count
    std::vector<Ref<Image>> starLevel;   // one image per level, in level order

    void OnEnable() override;
    void starCalculate();
    // The sum of the stored stars of the levels shown.
    int starSum() const;
};

}  // namespace tsim
