#pragma once
// Everything a process holds outside an engine, put back as a fresh process has it: the saved
// data store (in memory, empty, no limits or listeners), the game state, the device services,
// the log's sink and its once-only memory, the ledger's test hook and the drive's listeners and
// views. The unit tests run it before every test, so they pass in any order; the headless
// programs run it where they start a game over.
namespace tsim {

struct ProcessReset {
    bool keepStore = false;  // a drive resumed from the store as the last run left it
};

void resetProcess(ProcessReset options = {});

}  // namespace tsim
