/*
 * Runs other programs straight from an argv array, with no shell between. `run_with_output` puts
 * the child's standard output and standard error into one string, gives it an empty standard input
 * and no terminal, and returns the exit status the way a shell shows it, or -1 with `errno` set
 * when the program cannot start. An optional environment list sets, replaces or removes variables
 * for the child only, and an optional callback lets the caller give up on a child that blocks.
 * `run_with_terminal` passes the terminal on instead, in a process group of the child's own. The
 * tests share process-wide state: the environment, the SIGINT disposition and the `asked` counter.
 */
#include <gtest/gtest.h>
#include <qorn/pc/exec.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

using qorn::pc::run_with_output;

// Each element reaches echo unchanged, and echo joins them with single spaces; through a shell,
// `$(echo hi)` would have become "hi" and `*` a list of files.
TEST(PcExec, ArgumentsReachTheProgramAsTheyStandNeverAsShellSyntax) {
  const char* argv[] = {"/bin/echo", "$(echo hi)", "a;b", "'q'", "*", nullptr};
  std::string out;
  EXPECT_EQ(run_with_output(argv, out), 0);
  EXPECT_EQ(out, "$(echo hi) a;b 'q' *\n");
}

// A child killed by a signal comes back as 128 plus the signal number, as in `$?`: SIGTERM (15)
// gives 143.
TEST(PcExec, StatusesAsAShellShowsThem) {
  struct Case {
    const char* script;
    int status;
  };
  const Case cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"kill -TERM $$", 128 + 15}};
  for (const Case& c : cases) {
    const char* argv[] = {"/bin/sh", "-c", c.script, nullptr};
    std::string out;
    EXPECT_EQ(run_with_output(argv, out), c.status) << c.script;
  }
}

// `cat` copies standard input; because that input is empty, it ends at once and "three" follows,
// while "two" from fd 2 lands in the same string between the others.
TEST(PcExec, StandardErrorIsCapturedWithOutputAndInputIsEmpty) {
  const char* argv[] = {"/bin/sh", "-c", "echo one; echo two >&2; cat; echo three", nullptr};
  std::string out;
  EXPECT_EQ(run_with_output(argv, out), 0);
  EXPECT_EQ(out, "one\ntwo\nthree\n");
}

// `( : </dev/tty )` fails when the child has no controlling terminal, so the output must say
// "none"; the exit status is deliberately not checked.
TEST(PcExec, TheChildHasNoTerminalToWriteOver) {
  const char* argv[] = {"/bin/sh", "-c",
                        "if (: </dev/tty) 2>/dev/null; then echo has-tty; else echo none; fi",
                        nullptr};
  std::string out;
  run_with_output(argv, out);
  EXPECT_NE(out.find("none"), std::string::npos) << out;
}

TEST(PcExec, EnvironmentChangesSetReplaceAndRemove) {
  ::setenv("QORN_EXEC_KEEP", "kept", 1);
  ::setenv("QORN_EXEC_DROP", "dropped", 1);
  ::setenv("QORN_EXEC_SET", "old", 1);
  // A "NAME=value" entry sets or replaces a variable, a bare "NAME" removes one, and every
  // variable not listed is passed on as the parent has it.
  const char* env[] = {"QORN_EXEC_SET=new", "QORN_EXEC_DROP", "QORN_EXEC_ADD=added", nullptr};
  const char* argv[] = {
      "/bin/sh", "-c", "echo $QORN_EXEC_KEEP,$QORN_EXEC_SET,${QORN_EXEC_DROP-unset},$QORN_EXEC_ADD",
      nullptr};
  std::string out;
  EXPECT_EQ(run_with_output(argv, out, env), 0);
  EXPECT_EQ(out, "kept,new,unset,added\n");
  EXPECT_STREQ(std::getenv("QORN_EXEC_SET"), "old");  // the parent's own is untouched
}

// `out` starts as "stale" to show that a failed start still empties it.
TEST(PcExec, AProgramThatCannotStartIsMinusOneWithTheReason) {
  std::string out = "stale";
  const char* missing[] = {"/nonexistent/qorn-program", nullptr};
  errno = 0;
  EXPECT_EQ(run_with_output(missing, out), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(out, "");
  const char* not_executable[] = {"/etc/passwd", nullptr};
  EXPECT_EQ(run_with_output(not_executable, out), -1);
  EXPECT_EQ(errno, EACCES);
  const char* empty[] = {nullptr};
  EXPECT_EQ(run_with_output(empty, out), -1);
  EXPECT_EQ(run_with_output(nullptr, out), -1);
  EXPECT_EQ(qorn::pc::run_with_terminal(missing), -1);
  EXPECT_EQ(errno, ENOENT);
}

// `head` writes 3,000,000 bytes, well past the limit; bytes beyond the limit are still read and
// thrown away, so the child never blocks on a full pipe and exits 0, and `out` ends up holding
// exactly the limit plus the note.
TEST(PcExec, OutputBeyondTheLimitIsReadDroppedAndSaid) {
  const char* argv[] = {"/usr/bin/head", "-c", "3000000", "/dev/zero", nullptr};
  std::string out;
  EXPECT_EQ(run_with_output(argv, out), 0);  // never blocked on a full pipe
  const std::string note = "\n[output cut at 1 MiB]\n";
  ASSERT_EQ(out.size(), qorn::pc::kCapturedOutputLimit + note.size());
  EXPECT_EQ(out.substr(qorn::pc::kCapturedOutputLimit), note);
}

// No screen is installed here, so the child simply runs, and its own status 7 is returned.
TEST(PcExec, WithoutALiveScreenTheChildJustRuns) {
  const char* argv[] = {"/bin/sh", "-c", "exit 7", nullptr};
  EXPECT_EQ(qorn::pc::run_with_terminal(argv), 7);
}

}  // namespace

namespace {

// The name resolves to a path in the directory of the running executable; a name holding "..", an
// empty name and a null one all give "". For example, `substr(size - 6)` checks the six characters
// "/lufra".
TEST(PcExec, SiblingProgramsLiveInTheFolderOfThisOne) {
  std::string path = qorn::pc::sibling_program("lufra");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.substr(path.size() - 6), "/lufra");
  EXPECT_EQ(path.find(".."), std::string::npos);
  EXPECT_EQ(qorn::pc::sibling_program("../lufra"), "");
  EXPECT_EQ(qorn::pc::sibling_program(""), "");
  EXPECT_EQ(qorn::pc::sibling_program(nullptr), "");
}

}  // namespace

namespace {

// While a child has the terminal this process ignores Ctrl-C, but the child gets the
// signal's disposition as it was: the default ends it, an ignored signal stays ignored.
TEST(PcExec, TheChildGetsTheSignalsAsThisProgramFoundThem) {
  // The shell sends SIGINT to itself: with the default disposition it dies (128 + 2 = 130); while
  // the signal is ignored, the kill has no effect and the script reaches `exit 5`. The disposition
  // saved in `before` is put back at the end so that later tests find it as it was.
  const char* argv[] = {"/bin/sh", "-c", "kill -INT $$; exit 5", nullptr};
  struct sigaction before {};
  ::sigaction(SIGINT, nullptr, &before);

  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(qorn::pc::run_with_terminal(argv), 128 + SIGINT);
  std::signal(SIGINT, SIG_IGN);
  EXPECT_EQ(qorn::pc::run_with_terminal(argv), 5);
  struct sigaction after {};
  ::sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);  // this process's own, as it was before the run

  ::sigaction(SIGINT, &before, nullptr);
}

}  // namespace

namespace {

// Counts calls of the give-up callback, which answers true from the third call on.
int asked = 0;
bool give_up_on_third_ask() {
  return ++asked >= 3;
}

TEST(PcExec, AChildThatBlocksIsGivenUpWithItsWholeGroup) {
  // The child and a grandchild block; both go when the caller gives up.
  const char* argv[] = {"/bin/sh", "-c", "sleep 100 & echo started; wait", nullptr};
  std::string out;
  asked = 0;
  auto start = std::chrono::steady_clock::now();
  // The status 128 + 15 shows that the child was ended by SIGTERM, and the time bound shows that
  // the backgrounded `sleep 100` did not keep the run waiting.
  EXPECT_EQ(qorn::pc::run_with_output(argv, out, nullptr, give_up_on_third_ask), 128 + 15);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(out, "started\n");
  EXPECT_GE(asked, 3);
  // A child that ends by itself is never given up.
  const char* quick[] = {"/bin/echo", "done", nullptr};
  // Starting at -1000 means that 1003 calls would be needed before the callback gave up, so a
  // quick echo finishes long before that.
  asked = -1000;
  EXPECT_EQ(qorn::pc::run_with_output(quick, out, nullptr, give_up_on_third_ask), 0);
  EXPECT_EQ(out, "done\n");
}

TEST(PcExec, AChildWithTheTerminalHasAProcessGroupOfItsOwn) {
  // Field 5 of /proc/PID/stat is the process group ("sh" has no blank in its name).
  const char* argv[] = {"/bin/sh", "-c", "[ \"$(cut -d' ' -f5 /proc/$$/stat)\" = \"$$\" ]",
                        nullptr};
  // Status 0 means the shell's process group equals its own PID, so it leads a group of its own.
  EXPECT_EQ(qorn::pc::run_with_terminal(argv), 0);
}

}  // namespace
