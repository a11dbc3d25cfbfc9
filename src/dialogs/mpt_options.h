#pragma once
#include "state/program.h"

namespace suntally {
// What F5 sets: whether the tracker is in the system (1) or not (0; a user
// file can hold another value, kept until the user changes it), and its
// efficiency in percent.
struct TrackerSetting {
    int mptInSystem = 0;
    float mptEfficiency = 0;
};

// F5's dialog, starting from the setting given: returns the one confirmed
// (ESC or ok), with an efficiency of at most 100. The caller's item set
// comes back as it was.
TrackerSetting runMptOptions(Program& program, TrackerSetting setting);
// Puts a confirmed setting into the system, an efficiency of 0 taken as
// the tracker's default, and rewrites fieldHelp[1] to follow it.
void applyTrackerSetting(Program& program, TrackerSetting setting);
}  // namespace suntally
