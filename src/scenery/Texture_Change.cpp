/*
 * Works on a private copy of the renderer's material list: one slot is overwritten at start and
 * the whole list is handed back.
 */
#include "scenery/Texture_Change.h"

#include "platform/core/Random.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Texture_Change);

void Texture_Change::describe(TypeInfo& t) {
    t.field("mats", &Texture_Change::mats);
    t.field("NEW_Matirial", &Texture_Change::NEW_Matirial);
    t.field("Matirial_POS", &Texture_Change::Matirial_POS);
    t.field("Extra_Engine", &Texture_Change::Extra_Engine);
}

void Texture_Change::Start() {
    Renderer& body = require(Ref<Renderer>(gameObject().GetComponent<Renderer>()), *this, "Renderer");
    mats = body.materials();
    // The upper bound 4 is exclusive, so an extra engine draws 1, 2 or 3.
    int n = Extra_Engine ? Random::Range(1, 4) : PrefStore::GetInt(keys::SELECTED_TRAIN);
    // A stored 0 counts as train 1, giving element 0 rather than -1; train 3 gives element 2.
    if (n == 0) n = 1;
    // A saved train beyond the liveries is a scene error, reported once; the body keeps its paint.
    const std::string& livery = at(NEW_Matirial, n - 1, *this, "NEW_Matirial");
    at(mats, Matirial_POS, *this, "mats") = livery;
    // The slot was changed only in the copy, so the renderer shows nothing new until this call.
    body.setMaterials(mats);
}

}  // namespace tsim
