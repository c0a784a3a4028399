/*
 * Keeps the table row for the object's current name, asks that row for its text on each update and
 * writes the answer to the widget.
 */
#include "driving/NameKeyedLabel.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace tsim {

TSIM_REGISTER(NameKeyedLabel);

NameKeyedLabel::~NameKeyedLabel() = default;

void NameKeyedLabel::Update() {
    const std::string& own = gameObject().name();
    // A miss is remembered too, so an object without a row is searched for again only after a
    // rename.
    if (!looked_ || own != rowName_) {
        rowName_ = own;
        row_ = table().find(own);
        looked_ = true;
    }
    if (!row_) return;

    std::optional<std::string> text = row_->text();
    if (!text) return;
    if (!label_ || label_->removed()) label_ = GetComponent<Text>();
    if (!label_) throwSceneError(*this, "Text", "the label object has no text widget");
    label_->text = std::move(*text);
}

}  // namespace tsim
