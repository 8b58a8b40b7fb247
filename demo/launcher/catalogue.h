// What the launcher knows of the nine programs: their descriptions, how each is run, and the
// names of the numbered date and time forms that ponvex and zirtel take.
#pragma once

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

// The 43 date forms of date_convert, each by its layout and 7 March 1988 in it.
inline constexpr const char* kDateForms[43] = {
    "MM-DD-YY     03-07-88",          // 1
    "DD-MM-YY     07-03-88",          // 2
    "YY-MM-DD     88-03-07",          // 3
    "Calendar     880307",            // 4
    "Cal-Cent     19880307",          // 5
    "Julian day   2447228",           // 6
    "Jul-A        88067",             // 7
    "Jul-B        1988067",           // 8
    "DOS date record  7 3 88",        // 9
    "ddate record     7 2 88",        // 10
    "Mon D, YYYY  Mar 7, 1988",       // 11
    "Month D, YYYY March 7, 1988",    // 12
    "MM/DD/YY     03/07/88",          // 13
    "DD/MM/YY     07/03/88",          // 14
    "YY/MM/DD     88/03/07",          // 15
    "M-D-YY       3-7-88",            // 16
    "D-M-YY       7-3-88",            // 17
    "YY-M-D       88-3-7",            // 18
    "M/D/YY       3/7/88",            // 19
    "D/M/YY       7/3/88",            // 20
    "YY/M/D       88/3/7",            // 21
    "MM-DD-YYYY   03-07-1988",        // 22
    "DD-MM-YYYY   07-03-1988",        // 23
    "YYYY-MM-DD   1988-03-07",        // 24
    "MM/DD/YYYY   03/07/1988",        // 25
    "DD/MM/YYYY   07/03/1988",        // 26
    "YYYY/MM/DD   1988/03/07",        // 27
    "M-D-YYYY     3-7-1988",          // 28
    "D-M-YYYY     7-3-1988",          // 29
    "YYYY-M-D     1988-3-7",          // 30
    "M/D/YYYY     3/7/1988",          // 31
    "D/M/YYYY     7/3/1988",          // 32
    "YYYY/M/D     1988/3/7",          // 33
    "DD-Mon-YY    07-Mar-88",         // 34
    "D-Mon-YY     7-Mar-88",          // 35
    "DD-Mon-YYYY  07-Mar-1988",       // 36
    "D-Mon-YYYY   7-Mar-1988",        // 37
    "Mon DD, YYYY Mar 07, 1988",      // 38
    "Month DD, YYYY March 07, 1988",  // 39
    "DD Mon YY    07 Mar 88",         // 40
    "D Mon YY     7 Mar 88",          // 41
    "DD Mon YYYY  07 Mar 1988",       // 42
    "D Mon YYYY   7 Mar 1988",        // 43
};

// The 24 time forms of time_convert, each by its layout and 13:05:09.07 in it.
inline constexpr const char* kTimeForms[24] = {
    "H:MM AM      1:05 PM",           // 1
    "H:MM         13:05",             // 2
    "H:MM:SS AM   1:05:09 PM",        // 3
    "H:MM:SS      13:05:09",          // 4
    "H:MM:SS.hh AM 1:05:09.07 PM",    // 5
    "H:MM:SS.hh   13:05:09.07",       // 6
    "time record  13 5 9 7",          // 7
    "hundredths   4710907",           // 8
    "seconds      47109.07",          // 9
    "minutes      785.151167",        // 10
    "hours        13.085853",         // 11
    "days         0.545244",          // 12
    "HhMMm        13h 5m",            // 13
    "HhMMmSSs     13h 5m 9s",         // 14
    "HhMMmSSsHHc  13h 5m 9s 7c",      // 15
    "HH:MM AM     01:05 PM",          // 16
    "HH:MM        13:05",             // 17
    "HH:MM:SS AM  01:05:09 PM",       // 18
    "HH:MM:SS     13:05:09",          // 19
    "HH:MM:SS.hh AM 01:05:09.07 PM",  // 20
    "HH:MM:SS.hh  13:05:09.07",       // 21
    "HHhMMm       13h05m",            // 22
    "HHhMMmSSs    13h05m09s",         // 23
    "HHhMMmSSsHHc 13h05m09s07c",      // 24
};

}  // namespace launcher
