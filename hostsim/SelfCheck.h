#pragma once

namespace sim {

// Builds every window and checks, with the program's own lookup rules, the facts it depends on.
// Prints one line per check; returns the process exit code (0: all hold).
int RunSelfCheck();

} // namespace sim
