// `train-sim prefs set`: a wallet set in any way is booked, and a value the game could not hold is
// refused rather than written, so the next start never reads the wallet as 0.
#include <gtest/gtest.h>

#include "app/PrefsTool.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "rules/LedgerCheck.h"
#include "state/PrefKeys.h"
#include "state/SavedValueLimits.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

TEST(PrefsToolSet, BooksEveryWalletItSetsAndRefusesWhatTheGameCouldNotHold) {
    TestWorld world;
    Ledger::install();
    SavedValueLimits::install();
    const struct {
        const char *key, *type, *value;
        int status;
        int wallet;  // after the command
    } cases[] = {
        {"TOTAL_XP", "int", "97110", 0, 97110},
        {"TOTAL_XP", "float", "500000", 1, 97110},
        {"TOTAL_XP", "string", "500000", 1, 97110},
        {"TOTAL_XP", "float", "nan", 1, 97110},
        {"TOTAL_XP", "int", "-5", 1, 97110},
        {"TOTAL_XP", "int", "12x", 1, 97110},
        {"RENDER_SCALE", "float", "-inf", 1, 97110},
        {"SELECTED_TRAIN", "int", "9", 1, 97110},
        {"SELECTED_TRAIN", "int", "2", 0, 97110},
        {"A_KEY_OF_A_TOOL", "float", "-inf", 0, 97110},  // no limit: kept as written
    };
    PrefStore::useMemory();
    for (const auto& c : cases) {
        EXPECT_EQ(runPrefsTool("set", c.key, c.type, c.value), c.status) << c.key << " " << c.type << " " << c.value;
        ASSERT_TRUE(PrefStore::reopen());  // as the next start reads it
        EXPECT_EQ(Ledger::wallet(), c.wallet) << c.key << " " << c.type << " " << c.value;
        EXPECT_EQ(Ledger::books().balance(), Ledger::wallet()) << c.key << " " << c.type << " " << c.value;
    }
    EXPECT_EQ(PrefStore::GetInt(keys::SELECTED_TRAIN), 2);
    EXPECT_TRUE(checkSavedData(PrefStore::entries()).problems.empty());
    PrefStore::setLimits({});
    PrefStore::setRepairListener(nullptr);
    PrefStore::useMemory();
}

}  // namespace
}  // namespace tsim::test
