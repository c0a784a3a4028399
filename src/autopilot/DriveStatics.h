#pragma once
// The process-wide values a drive changes (the game state and the drive's static fields), put
// back as a fresh process has them: before a headless drive, so that it starts as a first one
// would, and after it, so that the next run in the same process (a test) finds nothing of it.
namespace tsim {

struct DriveStatics {
    static void resetToProcessStart();
};

}  // namespace tsim
