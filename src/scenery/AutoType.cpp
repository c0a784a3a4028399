#include "scenery/AutoType.h"

#include "platform/core/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace tsim {

TSIM_REGISTER(AutoType);

void AutoType::describe(TypeInfo& t) {
    t.field("letterPause", &AutoType::letterPause);
    t.field("Wait_Obj", &AutoType::Wait_Obj);
    t.field("message", &AutoType::message);
}

namespace {
// The length of the UTF-8 character that starts with `lead`, so that a letter is never cut in
// half on screen.
size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

int AutoType::framesToType(const std::string& text) {
    int letters = 0;
    for (size_t i = 0; i < text.size(); i += characterLength(static_cast<unsigned char>(text[i]))) ++letters;
    return 2 * letters;
}

void AutoType::OnEnable() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    if (Wait_Obj) Wait_Obj->SetActive(true);
    // Hidden before it finished and shown again, it types the whole message again, not the part
    // typed so far.
    if (!typing_) message = label->text;
    typing_ = true;
    label->text.clear();
    StopRoutine("TypeText");
    StartRoutine("TypeText", TypeText());
}

Routine AutoType::TypeText() {
    Text* label = gameObject().GetComponent<Text>();
    for (size_t i = 0; label && i < message.size();) {
        const size_t n = std::min(characterLength(static_cast<unsigned char>(message[i])), message.size() - i);
        label->text += message.substr(i, n);
        i += n;
        co_await NextFrame();
        co_await WaitSeconds(letterPause * Time::deltaTime());
    }
    typing_ = false;
    if (Wait_Obj) Wait_Obj->SetActive(false);
}

}  // namespace tsim
