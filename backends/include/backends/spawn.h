#pragma once
// Starting helper programs (xdg-open) without a shell, and reaping them so that no zombie
// processes pile up.
#include <string>
#include <vector>

namespace backends {

// Starts argv[0] (looked up in PATH) with the given arguments; false if it could not start.
bool spawnDetached(const std::vector<std::string>& argv);
// Collects the exit status of started helpers that have ended (never blocks). The app calls
// it every loop pass; spawnDetached also calls it.
void reapChildren();
// Helpers started and not yet reaped.
size_t runningChildren();

}  // namespace backends
