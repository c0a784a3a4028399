#include "driving/FailDetail.h"

#include "driving/StopGuide.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "rules/DriveTexts.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(FailDetail);

void FailDetail::describe(TypeInfo& t) {
    t.field("Headline_TXT", &FailDetail::Headline_TXT);
    t.field("Explain_TXT", &FailDetail::Explain_TXT);
    t.field("Refund_TXT", &FailDetail::Refund_TXT);
    t.field("Retry_TXT", &FailDetail::Retry_TXT);
}

void FailDetail::Update() {
    // Every frame, as the other labels: the settle fills the earnings after the popup opens.
    if (Headline_TXT) Headline_TXT->text = rules::failHeadline(GameManager::failReason);
    if (Explain_TXT) Explain_TXT->text = rules::failExplanation(GameManager::failReason, StopGuide::lastStation(), GameManager::speed);
    if (Refund_TXT) Refund_TXT->text = rules::refundText(GameManager::Lvl_Acc_Earn, GameManager::Lvl_Horn_Earn + GameManager::Lvl_Wiper_Earn);
    if (Retry_TXT) Retry_TXT->text = rules::retryCaption(PrefStore::GetInt(keys::LAST_FUEL_VALUE));
}

}  // namespace tsim
