// What the launcher knows of the nine programs: their descriptions, how each is run, and how
// it names the numbered date and time forms that ponvex and zirtel take.
#pragma once

#include <cstdio>
#include <string>

namespace launcher {

enum class Kind {
  printing,  // writes to standard output (ravlo to its chart file): shown in a box
  screen,    // takes over the terminal until it ends
};

// Which questions the launcher asks before a run.
enum class Asks { nothing, chart, date_forms, time_forms, period };

struct Program {
  const char* name;
  const char* item;         // the menu's line: name and a few words
  const char* description;  // one line, shown while the bar is on the item
  const char* command;      // the command line, as --help gives it
  Kind kind;
  Asks asks;
  const char* asks_text;     // what the launcher asks, in a few words
  bool needs_mouse = false;  // of no use on a terminal that sends no mouse reports
};

inline constexpr Program kPrograms[] = {
    {"ravlo", " ravlo    date chart", "Writes a chart of one day in every form of the date library",
     "ravlo FILE", Kind::printing, Asks::chart, "Asks for the chart file and a date to use"},
    {"ponvex", " ponvex   date forms",
     "Converts today's date between two of the 43 numbered date forms", "ponvex STYPE DTYPE",
     Kind::printing, Asks::date_forms, "Asks for two date forms (1-43) and a date"},
    {"zirtel", " zirtel   time forms",
     "Converts the time of day between two of the 24 numbered time forms", "zirtel STYPE DTYPE",
     Kind::printing, Asks::time_forms, "Asks for two time forms (1-24) and a time"},
    {"mekvu", " mekvu    finance",
     "Rounding, and an asset's depreciation by three methods for one period", "mekvu [WORD...]",
     Kind::printing, Asks::period, "Asks for the period (1-10)"},
    {"lufra", " lufra    pop-up menu", "A pop-up menu with hot keys; prints each choice, Esc ends",
     "lufra", Kind::screen, Asks::nothing, "Takes no arguments"},
    {"sornik", " sornik   light bar", "A light-bar menu in a grid of six; Alt-Q is an exit key",
     "sornik", Kind::screen, Asks::nothing, "Takes no arguments"},
    {"bralto", " bralto   path names", "Edits a DOS path with getget, then parses and expands it",
     "bralto", Kind::screen, Asks::nothing, "Takes no arguments"},
    {"gweldo", " gweldo   the mouse", "The mouse driver: position, buttons, ranges and cursors",
     "gweldo", Kind::screen, Asks::nothing, "Takes no arguments", true},
    {"fintaro", " fintaro  disk ids", "Lists the media id byte of every DOS drive that answers",
     "fintaro", Kind::printing, Asks::nothing, "Takes no arguments"},
};
inline constexpr int kProgramCount = sizeof kPrograms / sizeof kPrograms[0];

// A numbered date or time form as the launcher names it: its layout, then its value in the
// library's table of forms (7 March 1988, 13:05:09.07).
template <class Form>
std::string form_label(const Form& form) {
  char label[64];
  std::snprintf(label, sizeof label, "%-12s %s", form.layout, form.example);
  return label;
}

}  // namespace launcher
