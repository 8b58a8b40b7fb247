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

// A string capability of the terminal set up last; nullptr when it has none.
const char* string_capability(const char* name) {
  char buffer[16];
  std::strncpy(buffer, name, sizeof buffer - 1);
  buffer[sizeof buffer - 1] = 0;
  const char* text = ::tigetstr(buffer);
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

void read_terminal_input(const char* term, TerminalInput& input) {
  input.keys = terminal_keys(term, string_capability);
  const char* on = string_capability("smkx");
  const char* off = string_capability("rmkx");
  // Both or neither: a mode switched on must be switched off again.
  input.keypad_on = on && off ? on : "";
  input.keypad_off = on && off ? off : "";
  input.xterm = terminal_family(term) == "xterm";
  input.meta_mode = string_capability("rmm") != nullptr && string_capability("smm") != nullptr;
}

}  // namespace

bool read_terminal_caps(const char* term, int fd, TerminalCaps& caps, std::string& error) {
  TerminalInput input;
  return read_terminal_caps(term, fd, caps, input, error);
}

bool read_terminal_caps(const char* term, int fd, TerminalCaps& caps, TerminalInput& input,
                        std::string& error) {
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
  read_terminal_input(term, input);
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
