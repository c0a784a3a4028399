/*
 * Converts between the stored anchors and offsets and the position, size and rectangles derived
 * from them. Setters rewrite both offsets from the derived values, while rectInParent and
 * canvasRect take the surrounding frame from the layout code.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiLayout.h"

namespace tsim {

TSIM_REGISTER(RectTransform);

void RectTransform::describe(TypeInfo& t) {
    t.field("anchorMin", &RectTransform::anchorMin_);
    t.field("anchorMax", &RectTransform::anchorMax_);
    t.field("pivot", &RectTransform::pivot_);
    t.field("offsetMin", &RectTransform::offsetMin_);
    t.field("offsetMax", &RectTransform::offsetMax_);
}

// With offsets -50 and 50 and a pivot of 0.5, this gives -50 + 100 * 0.5 = 0.
Vec2 RectTransform::anchoredPosition() const { return offsetMin_ + sizeDelta() * pivot_; }

void RectTransform::setAnchoredPosition(const Vec2& p) {
    const Vec2 move = p - anchoredPosition();
    offsetMin_ += move;
    offsetMax_ += move;
}

void RectTransform::setSizeDelta(const Vec2& s) {
    const Vec2 at = anchoredPosition();
    offsetMin_ = at - s * pivot_;
    offsetMax_ = at + s * (Vec2(1.0f, 1.0f) - pivot_);
}

void RectTransform::setPivot(const Vec2& p) {
    // Both values must be read before pivot_ changes, as the position depends on it. A 100-wide
    // element at 0 whose pivot goes from 0.5 to 0 gets offsets 0 and 100 instead of -50 and 50.
    const Vec2 at = anchoredPosition();
    const Vec2 size = sizeDelta();
    pivot_ = p;
    offsetMin_ = at - size * pivot_;
    offsetMax_ = at + size * (Vec2(1.0f, 1.0f) - pivot_);
}

UiRect RectTransform::rectIn(const Vec2& parentSize) const {
    // In a parent 800 wide, anchors at 0.5 with offsets -50 and 50 give 350 to 450.
    return UiRect{parentSize * anchorMin_ + offsetMin_, parentSize * anchorMax_ + offsetMax_};
}

UiRect RectTransform::rectInParent() const {
    const SceneObject* parent = gameObject().parent();
    // Without a parent the size is zero, so the anchors add nothing and the offsets alone form the
    // rectangle.
    return rectIn(parent ? layout::frameOf(*parent).size : Vec2(0.0f, 0.0f));
}

UiRect RectTransform::canvasRect() const { return layout::frameOf(gameObject()).canvasRect(); }

}  // namespace tsim
