// qorn-demo: the launcher of the nine programs, a pop-up menu built with the library's own
// popup_alloc and popup_get. Each program runs as a child: the printing ones with their
// output shown in a scrollable box, the screen ones with the terminal lent to them.
#include "program_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <qorn.h>
#include <qorn/pc/exec.h>

#include "launcher/catalogue.h"
#include "launcher/form.h"
#include "launcher/screen.h"
#include "launcher/viewer.h"

namespace {

using namespace launcher;

const char* const help_text =
    "Usage: qorn-demo\n"
    "Opens a menu of the nine QORN programs on the terminal's 80x25 screen and runs the\n"
    "one chosen, asking first for its arguments. The printing programs' output is shown\n"
    "in a box; the screen programs take over the terminal and come back here.\n"
    "\n"
    "Keys: Up, Down, Home, End move the bar (the line below the menu says what the\n"
    "program does); Enter, the program's first letter or a mouse click runs it;\n"
    "Esc ends. In a question box: Enter goes to the next field and runs on the last,\n"
    "Tab, Up, Down move between fields, Esc comes back. In an output box: Up, Down,\n"
    "PgUp, PgDn, Home, End, Left, Right scroll, Esc comes back.\n"
    "\n"
    "The programs are looked for beside qorn-demo. A date or time typed for a run sets\n"
    "the emulated PC's clock for that run only (QORN_DATE, QORN_TIME), never the host's.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

// The menu: one row a program, in the order of the catalogue.
constexpr int kMenuLeft = 3, kMenuTop = 3, kMenuRight = 26;
constexpr int kMenuBottom = kMenuTop + kProgramCount + 1;
constexpr int kPanelLeft = 29, kPanelRight = 78;
constexpr int kDescriptionRow = kMenuBottom + 2;
constexpr int kStatusRow = 23;

qorn::POPUP* menu = nullptr;
bool have_mouse = false;
int described = 0;  // the item whose description is on the screen

std::string status_line;  // what the last run came to

void show_status() {
  put_text(3, kStatusRow, status_line, kStatus, kScreenCols - 4);
}

// The current item's description under the menu, and its details in the panel beside it.
void describe(int number) {
  const Program& p = kPrograms[number - 1];
  put_text(3, kDescriptionRow, std::string(p.name) + ": " + p.description, kDescription,
           kScreenCols - 4);
  const int col = kPanelLeft + 2, width = kPanelRight - col;
  put_text(col, kMenuTop + 2, std::string("Command line:  ") + p.command, kDesk, width);
  const char* how = p.kind == Kind::screen ? "Has the screen to itself until it ends"
                                           : "Prints; its output is shown in a box to scroll";
  put_text(col, kMenuTop + 4, how, kDesk, width);
  put_text(col, kMenuTop + 5, p.asks_text, kDesk, width);
  put_text(col, kMenuTop + 7, std::string("More: ") + p.name + " --help", kDesk, width);
  described = number;
}

// A key stored in the keyboard buffer, as the BIOS's service 05h stores one.
void store_key(char c) {
  qorn::pc::REGS regs{};
  regs.h.ah = 0x05;
  regs.x.cx = static_cast<std::uint8_t>(c);
  qorn::pc::int86(0x16, &regs, &regs);
}

// The menu's idle hook, called after every keyboard poll: the description follows the bar,
// and a click on an item chooses it by typing its hot key.
void watch_menu() {
  if (menu && menu->current && menu->current->number != described) describe(menu->current->number);
  if (!have_mouse || qorn::MButtonPress(0) == 0) return;
  int col = qorn::_mouse3 / 8 + 1;
  int row = qorn::_mouse4 / 8 + 1;
  if (col <= kMenuLeft || col >= kMenuRight || row <= kMenuTop || row >= kMenuBottom) return;
  store_key(kPrograms[row - kMenuTop - 1].name[0]);
}

void forget_clicks() {
  if (have_mouse) qorn::MButtonPress(0);
}

void draw_desk() {
  fill(1, 1, kScreenCols, kScreenRows, ' ', kDesk);
  char title[80];
  std::snprintf(title, sizeof title, " QORN %u.%u for Unix: the demonstration programs",
                unsigned{qorn::_QORNmajor}, unsigned{qorn::_QORNminor});
  put_text(1, 1, title, kTitleBar, kScreenCols);
  draw_box(kPanelLeft, kMenuTop, kPanelRight, kMenuBottom, qorn::frame1, kFrame, kDesk, "About",
           kHeading);
  put_text(3, 18, "Each program shows one part of the library. A screen program has the", kDesk);
  put_text(3, 19, "terminal until it ends (Esc in most); its exit status is then shown below.",
           kDesk);
  put_text(3, 20, "A date or time typed for a run sets only the emulated PC's clock.", kDesk);
  put_text(1, kScreenRows,
           " Up Down Home End move   Enter, a first letter or a click runs   Esc quits", kKeysRow,
           kScreenCols);
}

// --- The questions before a run -------------------------------------------------------

template <class Form, std::size_t Count>
std::string form_name(const std::string& text, const Form (&forms)[Count]) {
  const int count = static_cast<int>(Count);
  if (text.empty()) return "1 to " + std::to_string(count);
  int n = std::atoi(text.c_str());
  if (n < 1 || n > count) return "not a form: 1 to " + std::to_string(count);
  return form_label(forms[n - 1]);
}

std::string check_form(const std::string& text, const char* which, int count) {
  int n = text.empty() ? 0 : std::atoi(text.c_str());
  if (n >= 1 && n <= count) return {};
  return std::string(which) + " must be a form number from 1 to " + std::to_string(count);
}

// A field for a form number of `forms`, the library's table of date or time forms.
template <class Form, std::size_t Count>
Field form_field(const char* label, const char* which, const Form (&forms)[Count]) {
  Field f;
  f.label = std::string(label) + " (1-" + std::to_string(Count) + ")";
  f.width = 2;
  f.picture = "9";
  f.beside = [&forms](const std::string& t) { return form_name(t, forms); };
  f.check = [which](const std::string& t) { return check_form(t, which, static_cast<int>(Count)); };
  return f;
}

// A field for the emulated PC's date or time: empty keeps the clock, anything else must
// pass `valid`; the hint beside it says which.
Field clock_field(const char* label, int width, const char* picture, const char* empty_hint,
                  const char* valid_hint, const char* range_hint, const char* error,
                  bool (*valid)(const std::string&)) {
  Field f;
  f.label = label;
  f.width = width;
  f.picture = picture;
  f.beside = [=](const std::string& t) {
    if (t.empty()) return std::string(empty_hint);
    return std::string(valid(t) ? valid_hint : range_hint);
  };
  f.check = [=](const std::string& t) {
    return t.empty() || valid(t) ? std::string() : std::string(error);
  };
  return f;
}

bool valid_date(const std::string& t) {
  int y, m, d;
  return qorn::pc::parse_clock_date(t.c_str(), &y, &m, &d);
}

bool valid_time(const std::string& t) {
  int h, m, s, c;
  return qorn::pc::parse_clock_time(t.c_str(), &h, &m, &s, &c);
}

Field date_field() {
  return clock_field("Date (YYYY-MM-DD)", 10, "D", "empty: today; try 1988-03-15", "the PC's date",
                     "1980-01-01 to 2099-12-31",
                     "Date must be YYYY-MM-DD from 1980-01-01 to 2099-12-31, or empty", valid_date);
}

Field time_field() {
  return clock_field("Time (HH:MM:SS.hh)", 11, "#", "empty: now; try 13:05:09.07", "the PC's time",
                     "24-hour, 0:00 to 23:59:59.99",
                     "Time must be HH:MM, HH:MM:SS or HH:MM:SS.hh (24-hour), or empty", valid_time);
}

constexpr int kChartFieldWidth = 44;
const char* const kChartName = "/ravlo-chart.txt";

std::string temporary_directory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

// The chart file offered: in the temporary directory, written as "$TMPDIR/..." when its
// whole path would not fit the field, so that it is never cut.
std::string default_chart_path() {
  std::string path = temporary_directory() + kChartName;
  if (path.size() <= static_cast<std::size_t>(kChartFieldWidth)) return path;
  return std::string("$TMPDIR") + kChartName;
}

// "~/x" and "$TMPDIR/x" as the shell would write them: the file name goes to ravlo as it
// stands otherwise.
std::string expanded_path(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (path.rfind("~/", 0) == 0 && home && *home) return home + path.substr(1);
  if (path.rfind("$TMPDIR/", 0) == 0) return temporary_directory() + path.substr(7);
  return path;
}

// "" when the chart may be written there: nothing of that name yet, or a plain file. A named
// pipe, a device or a directory would hold ravlo (or this launcher) up or be lost.
std::string chart_problem(const std::string& typed) {
  if (typed.empty()) return "The chart needs a file name";
  struct stat st {};
  if (::stat(expanded_path(typed).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  const char* what = S_ISDIR(st.st_mode)    ? "a directory"
                     : S_ISFIFO(st.st_mode) ? "a named pipe"
                     : S_ISSOCK(st.st_mode) ? "a socket"
                                            : "a device";
  return std::string("The chart file must be a plain file; that one is ") + what;
}

// One run as the user asked for it: the arguments and the clock settings.
struct Request {
  std::vector<std::string> args;  // after the program's name
  std::vector<std::string> env;   // QORN_DATE=..., QORN_TIME=...
  std::string chart;              // ravlo's file, to be read back
};

// Asks what the program needs; false when the user went back with Esc.
bool ask(const Program& p, Request& r) {
  std::vector<Field> fields;
  switch (p.asks) {
    case Asks::nothing:
      return true;
    case Asks::chart: {
      Field file;
      file.label = "Chart file";
      file.width = kChartFieldWidth;
      file.picture = "X";
      file.value = default_chart_path();
      file.insert = true;
      file.check = chart_problem;
      fields = {file, date_field()};
      break;
    }
    case Asks::date_forms:
      fields = {form_field("Source form", "The source form", qorn::date_forms),
                form_field("Destination form", "The destination form", qorn::date_forms),
                date_field()};
      break;
    case Asks::time_forms:
      fields = {form_field("Source form", "The source form", qorn::time_forms),
                form_field("Destination form", "The destination form", qorn::time_forms),
                time_field()};
      break;
    case Asks::period: {
      Field period;
      period.label = "Period (1-10)";
      period.width = 2;
      period.picture = "9";
      period.value = "1";
      period.beside = [](const std::string&) {
        return std::string("the asset's life is 10 years");
      };
      period.check = [](const std::string& t) {
        int n = t.empty() ? 0 : std::atoi(t.c_str());
        return n >= 1 && n <= 10 ? std::string() : std::string("The period must be 1 to 10");
      };
      fields = {period};
      break;
    }
  }
  if (!run_form(p.command, fields)) return false;
  switch (p.asks) {
    case Asks::chart:
      r.chart = expanded_path(fields[0].value);
      r.args = {r.chart};
      if (!fields[1].value.empty()) r.env.push_back("QORN_DATE=" + fields[1].value);
      break;
    case Asks::date_forms:
    case Asks::time_forms:
      r.args = {std::to_string(std::atoi(fields[0].value.c_str())),
                std::to_string(std::atoi(fields[1].value.c_str()))};
      if (!fields[2].value.empty())
        r.env.push_back((p.asks == Asks::date_forms ? "QORN_DATE=" : "QORN_TIME=") +
                        fields[2].value);
      break;
    case Asks::period:
      // mekvu's period is the number of words on its command line, its own name included.
      for (int i = 2; i <= std::atoi(fields[0].value.c_str()); ++i)
        r.args.push_back(std::to_string(i));
      break;
    case Asks::nothing:
      break;
  }
  return true;
}

// --- Running ----------------------------------------------------------------------------

// A word as a shell would need it written: as it stands when it is plain, else in single
// quotes.
std::string quoted(const std::string& word) {
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789-_./:=+,%@") == std::string::npos)
    return word;
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string command_text(const Program& p, const Request& r) {
  std::string text;
  for (const std::string& e : r.env) text += quoted(e) + " ";
  text += p.name;
  for (const std::string& a : r.args) text += " " + quoted(a);
  return text;
}

// `text` cut to `width` characters, its end shown as "..." when cut.
std::string fitted(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  if (width <= 3) return text.substr(0, width);
  return text.substr(0, width - 3) + "...";
}

// Statuses above 128 are signals, as a shell shows them.
std::string ending_text(int status) {
  if (status <= 128) return "ended with exit status " + std::to_string(status);
  const char* name = strsignal(status - 128);
  return "was ended by signal " + std::to_string(status - 128) + " (" + (name ? name : "?") + ")";
}

// The status line: the command, how it ended and what it last showed, in 76 cells; the
// command gives way first.
std::string status_text(const std::string& command, const std::string& ending,
                        const std::string& last) {
  std::string tail = " " + ending + (last.empty() ? "" : ": " + last);
  const std::size_t width = kScreenCols - 4;
  std::size_t room = tail.size() + 12 < width ? width - tail.size() : 12;
  return fitted(fitted(command, room) + tail, width);
}

// The chart ravlo wrote; only a plain file is read, and a file put in its place since
// (a named pipe) never holds the launcher up.
std::string read_file(const std::string& path) {
  std::string text;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buffer[4096];
    ssize_t n;
    while (text.size() < (1u << 20) && (n = ::read(fd, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

// Asked while a printing program runs: Esc gives it up once it has run for half a second
// (a program that ends sooner leaves the Esc to the output box, typed ahead for it). Other
// keys typed meanwhile stay in the keyboard buffer for what comes next, as on the PC.
bool user_gave_up = false;
std::chrono::steady_clock::time_point run_started;
bool esc_pressed() {
  if (std::chrono::steady_clock::now() - run_started < std::chrono::milliseconds(500)) return false;
  if ((qorn::pc::bioskey(1) & 0xFF) != 27) return false;
  qorn::pc::bioskey(0);
  return user_gave_up = true;
}

// The last line a screen program left on its screen, from the file its session wrote it to.
std::string last_line_of(const std::string& path) {
  std::string text = read_file(path);
  ::unlink(path.c_str());
  std::size_t end = text.find_last_not_of(" \n");
  if (end == std::string::npos) return {};
  std::size_t start = text.rfind('\n', end);
  start = start == std::string::npos ? 0 : start + 1;
  std::string line = text.substr(start, end - start + 1);
  return line.substr(line.find_first_not_of(' '));
}

void run(int number) {
  const Program& p = kPrograms[number - 1];
  describe(number);  // a hot key or a click chooses without the bar passing by
  Request r;
  {
    SavedScreen screen;
    bool go = ask(p, r);
    screen.restore();
    if (!go) return;
  }
  if (p.needs_mouse && !have_mouse) {
    // It would only say "This demo requires a mouse", on the normal screen where the
    // launcher's own screen hides it.
    status_line = std::string(p.name) + " needs mouse reports, and this terminal sends none";
    show_status();
    return;
  }
  const std::string path = qorn::pc::sibling_program(p.name);
  std::vector<const char*> argv = {path.c_str()};
  for (const std::string& a : r.args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  std::vector<const char*> env;
  for (const std::string& e : r.env) env.push_back(e.c_str());
  env.push_back(nullptr);

  const std::string command = command_text(p, r);
  int status;
  if (p.kind == Kind::screen) {
    // The child's last screen comes back as text instead of piling up on the normal screen.
    std::string last_screen = temporary_directory() + "/qorn-demo-last-screen-XXXXXX";
    int fd = ::mkstemp(last_screen.data());
    const std::string setting = "QORN_LAST_SCREEN=" + last_screen;
    if (fd >= 0) {
      ::close(fd);
      env.insert(env.end() - 1, setting.c_str());
    }
    status = qorn::pc::run_with_terminal(argv.data(), env.data());
    std::string last = fd >= 0 ? last_line_of(last_screen) : std::string();
    if (status >= 0) status_line = status_text(command, ending_text(status), last);
  } else {
    std::string output;
    put_text(3, kStatusRow, fitted("running " + command + "   Esc stops it", kScreenCols - 4),
             kStatus, kScreenCols - 4);
    user_gave_up = false;
    run_started = std::chrono::steady_clock::now();
    status = qorn::pc::run_with_output(argv.data(), output, env.data(), esc_pressed);
    if (status >= 0) {
      std::string ending =
          (user_gave_up && status > 128 ? "stopped with Esc: " : "") + ending_text(status);
      status_line = status_text(command, ending, "");
      if (!r.chart.empty() && status == 0) output += read_file(r.chart);
      SavedScreen screen;
      // The box's top edge holds 74 characters: the command gives way to how it ended.
      const std::size_t room = ending.size() < 60 ? 74 - 2 - ending.size() : 12;
      OutputView(fitted(command, room) + "  " + ending, output).run();
      screen.restore();
    }
  }
  if (status < 0) status_line = "cannot start " + path + ": " + std::strerror(errno);
  show_status();
}

}  // namespace

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "qorn-demo", help_text);
  if (argc > 1) {
    std::fprintf(stderr, "qorn-demo: takes no arguments (see qorn-demo --help)\n");
    return 2;
  }
  const char* texts[kProgramCount];
  std::int16_t hot[kProgramCount];
  std::uint8_t flags[kProgramCount];
  for (int i = 0; i < kProgramCount; ++i) {
    texts[i] = kPrograms[i].item;
    hot[i] = 1;
    flags[i] = qorn::MENU_ITEM_SELECTABLE;
  }
  draw_desk();
  menu = qorn::popup_alloc(
      kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, qorn::frame2, "Programs", 2, texts, hot, flags,
      kFrame, kHeading, kFrame, kHeading, kBar, kDesk, kBar, kDesk, 1,
      qorn::MENU_WRAP | qorn::MENU_RESTORE_SCREEN | qorn::MENU_ANY_CASE | qorn::MENU_IDLE_HOOK |
          qorn::MENU_CLOSE_ON_ESCAPE | qorn::MENU_FREE_ON_CLOSE);
  if (!menu) {
    qorn::pc::textattr(0x07);
    qorn::pc::clrscr();
    std::fprintf(stderr, "qorn-demo: the menu cannot be built (popuperrno = %d)\n",
                 qorn::popuperrno);
    return 1;
  }
  qorn::initkeyvars();
  have_mouse = qorn::ismouse();
  describe(1);
  qorn::_idle_menu = watch_menu;
  for (;;) {
    forget_clicks();
    std::int16_t k = qorn::popup_get(menu);
    if (k <= 0) break;
    run(k);
  }
  // Escape closed and released the menu. What stays above the prompt is one line.
  menu = nullptr;
  qorn::_idle_menu = nullptr;
  qorn::pc::window(1, 1, kScreenCols, kScreenRows);
  qorn::pc::textattr(0x07);
  qorn::pc::clrscr();
  qorn::pc::cputs("qorn-demo: done. Each program tells its command line and keys with --help.");
  return 0;
}
