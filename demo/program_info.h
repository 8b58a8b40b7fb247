// The two options every program answers as Unix tools do: --help and --version.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <qorn/video.h>

namespace qorn_demo {

// When the first argument is exactly --help or --version, prints `help` (the program's
// command line and keys) or "NAME (QORN) 2.10" (the version data's major and minor numbers)
// to standard output and ends the program with status 0. Any other command line is left to the
// program, as it always was: only the first argument is looked at, so a file or form named --help
// elsewhere keeps its meaning. Output that cannot be written (`--help > /dev/full`) ends with
// status 1 and the reason.
inline void answer_help_and_version(int argc, char** argv, const char* name, const char* help) {
  if (argc < 2 || !argv[1]) return;
  if (std::strcmp(argv[1], "--help") == 0)
    std::fputs(help, stdout);
  else if (std::strcmp(argv[1], "--version") == 0)
    std::printf("%s (QORN) %u.%u\n", name, unsigned{qorn::_QORNmajor}, unsigned{qorn::_QORNminor});
  else
    return;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: write error: %s\n", name, std::strerror(errno));
    std::_Exit(1);
  }
  std::exit(0);
}

}  // namespace qorn_demo
