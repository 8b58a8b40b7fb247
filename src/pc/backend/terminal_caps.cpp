// What the terminal can show, from its terminfo description and the locale.
#include "pc/backend/terminal_caps.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

// ncurses's low-level terminfo library (libtinfo): the description only, no screen. Its
// header defines a macro for every capability (`lines`, `columns`...), so it comes last.
#include <term.h>

namespace qorn::pc::detail {
namespace {

std::string named(const char* term) {
  return std::string("\"") + term + '"';
}

bool names_utf8(const char* codeset) {
  return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

}  // namespace

bool read_terminal_caps(const char* term, int fd, TerminalCaps& caps, std::string& error) {
  if (!term || !*term) {
    error = "TERM is not set, so the kind of terminal is unknown";
    return false;
  }
  int status = 0;
  // With a status to fill in, setupterm() reports a failure instead of printing it and
  // ending the program.
  if (::setupterm(term, fd, &status) != 0) {  // 0 is curses.h's OK
    // setupterm's status: 1 a hard-copy terminal, 0 a name it does not know, -1 no
    // terminfo database at all.
    if (status == 1)
      error = "the terminal " + named(term) + " is a hard-copy terminal";
    else if (status == -1)
      error = "no terminfo database was found to describe the terminal " + named(term);
    else
      error = "the terminal " + named(term) + " is not in the terminfo database";
    return false;
  }
  char cup_name[] = "cup";
  char colors_name[] = "colors";
  char generic_name[] = "gn";
  const char* cup = ::tigetstr(cup_name);
  const int colours = ::tigetnum(colors_name);
  const bool generic = ::tigetflag(generic_name) > 0;
  ::del_curterm(cur_term);
  if (generic || cup == nullptr || cup == reinterpret_cast<const char*>(-1)) {
    error = "the terminal " + named(term) + " cannot place its cursor";
    return false;
  }
  caps.colours = colours > 0 ? colours : 0;
  return true;
}

bool locale_is_utf8() {
  // A locale object of its own: setlocale() would change the program's.
  locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale != static_cast<locale_t>(nullptr)) {
    bool utf8 = names_utf8(::nl_langinfo_l(CODESET, locale));
    ::freelocale(locale);
    return utf8;
  }
  // A locale the system does not have installed: its name still says its character set.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    return strcasestr(value, "UTF-8") != nullptr || strcasestr(value, "utf8") != nullptr;
  }
  return false;
}

}  // namespace qorn::pc::detail
