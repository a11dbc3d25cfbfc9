#pragma once
// The signals that ask the program to end (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// SIGUSR1, SIGUSR2, SIGALRM) are caught by the terminal platform. Its
// handler only notes the signal; the handlers are installed without
// SA_RESTART, so a blocking call (a read, a write, a poll) returns with
// EINTR when one arrives. TerminalPlatform::refresh() and every wait for
// input act on a noted signal; code that waits elsewhere checks
// pendingTermination() after EINTR and calls endOnPendingTermination().
namespace suntally {

// The termination signal that arrived and is not acted on yet, or 0.
int pendingTermination();
// Acts on a noted termination signal: the terminal is given back, the print
// commands still running are ended, then the program ends by that signal. Returns at once when none is noted.
void endOnPendingTermination();

}  // namespace suntally
