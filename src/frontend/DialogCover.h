#pragma once
// A menu dialog (settings, information, exit, rating) hides the screen it is opened over: while
// it is open, what the screens in `over` show is put away (the home screen's title, its buttons,
// the day's card, which would otherwise stand beside it as a second dialog), and it comes back
// when the dialog closes. The screens themselves stay active: their own behaviours carry on and
// their entrance is not played again.
#include <vector>

#include "frontend/PutAway.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class DialogCover : public Behaviour {
    TSIM_TYPE(DialogCover, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> over;

    void OnEnable() override;
    void OnDisable() override;

private:
    PutAway putAway_;
};

}  // namespace tsim
