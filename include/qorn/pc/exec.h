// Running another host program from a program on the emulated PC, as DOS's EXEC did: with
// the terminal (the program's screen lent to the child and taken back afterwards), or with its
// output captured.
//
// Programs are started from an argument vector, never through a shell: argv[0] is the
// program's path (no search along PATH) and every argument reaches it as it stands, so text a
// user typed can never become shell syntax. A child starts as any child of this program
// would: signals this program handles back at their defaults, ignored ones still ignored, no
// signal blocked.
#pragma once

#include <qorn/export.h>

#include <cstddef>
#include <string>

namespace qorn::pc {

// Environment changes for a child: null-terminated list of "NAME=VALUE" entries, each set
// (replacing the parent's value) in the child's environment, or "NAME" alone, removed from
// it. Null for the parent's environment unchanged.
using child_environment = const char* const*;

// Every child runs in a process group of its own and never outlives this program: when a
// signal ends this program while a child runs (SIGTERM, SIGHUP, ...), the child's group is
// sent the signal (SIGTERM for those it would not take from a terminal), killed when it has
// not ended within 2 s and waited for, the terminal given back as the user had it, and only
// then does the signal end this program. Should this program die without a word (kill -9),
// the child is sent SIGTERM by the system.
//
// Runs argv[0] with the terminal. If the emulated screen is live, the terminal is first
// given back as the program found it (normal screen, the user's modes, mouse reporting off;
// nothing is left on the normal screen), the child then runs in the foreground with the
// terminal as its standard input, output and error, and afterwards the terminal is set up
// again and the whole screen drawn anew. While the child runs, its process group is the
// terminal's foreground group, so Ctrl-C, Ctrl-\ and Ctrl-Z are the child's alone. A Ctrl-Z
// stops the child, then this program (so the shell sees the job stopped), and `fg` resumes
// both. Mouse buttons still down when the child started count as let go afterwards.
//
// Returns the child's exit status as a shell shows it: 0 to 255 when it exited, 128 + N when
// signal N ended it; or -1 with errno set when it could not be started (null or empty argv,
// no such program, not executable, no process to spare).
QORN_API int run_with_terminal(const char* const argv[], child_environment env = nullptr);

// Runs argv[0] with its standard output and standard error both captured into `output` (in
// the order written), standard input from /dev/null and no controlling terminal, so that it
// cannot write over the screen; the screen stays as it is. At most kCapturedOutputLimit bytes
// are kept: what comes after is read and dropped, so the child is never blocked, and `output`
// then ends with the line "[output cut at 1 MiB]". Returns as run_with_terminal does; `output`
// holds whatever was captured (empty when the child could not be started).
inline constexpr std::size_t kCapturedOutputLimit = 1 << 20;
QORN_API int run_with_output(const char* const argv[], std::string& output,
                             child_environment env = nullptr);
// The same, for a child that may never end on its own (a file that blocks, a program that
// hangs): give_up is asked about every 50 ms while the child runs, and Ctrl-C (SIGINT) counts
// as a yes too. Then the child and its process group are sent SIGTERM (SIGINT after Ctrl-C),
// killed when they have not ended within 2 s, and waited for; the status says the signal.
// A null give_up leaves only Ctrl-C.
QORN_API int run_with_output(const char* const argv[], std::string& output, child_environment env,
                             bool (*give_up)());

// The path of the program `name` in the folder of this program's own executable (as the
// system knows it, not as it was typed), e.g. "/opt/qorn/bin/lufra" for "lufra": how a
// program finds the ones installed beside it. Empty when that folder cannot be known or
// when name is null, empty or holds a slash.
QORN_API std::string sibling_program(const char* name);

}  // namespace qorn::pc
