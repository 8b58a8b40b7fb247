// soak: long runs of random keys and mouse reports into the light-bar and pop-up menus and
// into getget on the headless screen, each menu built and released again every few hundred
// keys, with the process's memory (resident set) and open descriptors sampled as it goes.
// A measurement, not a test: it prints the samples and ends with status 1 only when memory
// or descriptors grew past a small margin, or the library crashed (the status of the crash).
//
//   soak [KEYS]   (default 200000 for each of the three)
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/menu.h>
#include <qorn/pc/headless.h>

namespace {

namespace headless = qorn::pc::headless;

long resident_kib() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (f) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

int open_descriptors() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (::readdir(d)) ++n;
    ::closedir(d);
  }
  return n - 3;  // ".", ".." and the directory's own descriptor
}

std::mt19937 rng(1989);

// A key a user might press in a menu or a field, or now and then any word at all.
std::uint16_t random_key() {
  static const std::uint16_t keys[] = {0x4800, 0x5000, 0x4B00, 0x4D00, 0x4700, 0x4F00, 0x4900,
                                       0x5100, 0x1C0D, 0x0F09, 0x0F00, 0x0E08, 0x5300, 0x5200,
                                       0x7300, 0x7400, 0x1519, 0x1500, 0x1600, 0x1000, 0x1E61,
                                       0x2D78, 0x1579, 0x2C7A, 0x2064, 0x3920, 0x0231, 0x0B30};
  std::uint32_t r = rng();
  if (r % 16 == 0) return static_cast<std::uint16_t>(rng());
  return keys[r % (sizeof keys / sizeof keys[0])];
}

// Pushes `count` events, keys and now and then a mouse report, then Esc.
void push_random(int count) {
  for (int i = 0; i < count; ++i) {
    if (rng() % 8 == 0)
      headless::push_mouse(static_cast<int>(rng() % 80), static_cast<int>(rng() % 25),
                           static_cast<std::uint8_t>(rng() % 4));
    else
      headless::push_key(random_key());
  }
  headless::push_key(0x011B);
}

struct Sample {
  long keys;
  long rss;
  int fds;
};

class Soak {
 public:
  explicit Soak(const char* name) : name_(name) {}
  void sample(long keys) { samples_.push_back({keys, resident_kib(), open_descriptors()}); }
  // Prints the samples; false when the second half grew past the first's peak by more than
  // 512 KiB, or a descriptor was left open.
  bool report() const {
    std::printf("%-8s %10s %10s %6s\n", name_, "keys", "RSS KiB", "fds");
    long first_peak = 0;
    std::size_t half = samples_.size() / 2;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const Sample& s = samples_[i];
      if (i % (samples_.size() / 5 + 1) == 0 || i + 1 == samples_.size())
        std::printf("%-8s %10ld %10ld %6d\n", "", s.keys, s.rss, s.fds);
      if (i < half) first_peak = std::max(first_peak, s.rss);
    }
    bool flat =
        samples_.back().rss <= first_peak + 512 && samples_.back().fds == samples_.front().fds;
    std::printf("%-8s %s\n", "", flat ? "flat" : "GREW");
    return flat;
  }

 private:
  const char* name_;
  std::vector<Sample> samples_;
};

const char* const kTexts[] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                              " Zmodem", " Disabled", " Other", ""};
const std::int16_t kHot[] = {-1, -1, -1, 1, 1, 1, 1, 1, -1};
const std::uint8_t kFlags[] = {4, 4, 4, 1, 1, 1, 2, 1, 4};

void popup_round(int keys) {
  std::uint16_t options = qorn::MENU_WRAP | qorn::MENU_ANY_CASE |
                          (rng() % 2 ? qorn::MENU_RESTORE_SCREEN : 0) |
                          (rng() % 2 ? qorn::MENU_SKIP_UNAVAILABLE : 0);
  qorn::POPUP* pm = qorn::popup_alloc(8, 4, 25, 14, qorn::frame2, "Upload", 2, kTexts, kHot, kFlags,
                                      0x1F, 0x1E, 0x17, 0x1E, 0x70, 0x18, 0x78, 0x17, 1, options);
  if (!pm) std::abort();
  push_random(keys);
  while (headless::pending_input() > 0) qorn::popup_get(pm);
  qorn::popup_restore(pm);
}

void litebar_round(int keys) {
  const char* texts[] = {" Dial", " Manual", " Add", " Edit", " moVe", " Kill"};
  std::int16_t left[] = {4, 5, 0, 1, 2, 3}, right[] = {2, 3, 4, 5, 0, 1};
  std::int16_t up[] = {1, 0, 3, 2, 5, 4}, down[] = {1, 0, 3, 2, 5, 4};
  std::int16_t hot[] = {1, 1, 1, 1, 3, 1};
  std::uint8_t flags[] = {1, 1, 1, 1, 1, 2};
  std::int16_t x[] = {1, 1, 9, 9, 15, 15}, y[] = {1, 2, 1, 2, 1, 2};
  const char* messages[] = {"Dial a number", nullptr, "Add an entry", nullptr, "Move", nullptr};
  std::int16_t exits[] = {0x110};
  qorn::LITEBAR* lb = qorn::litebar_alloc(
      1, 10, 30, 14, qorn::frame1, "Phone", 0, 6, texts, left, right, up, down, hot, flags, x, y,
      messages, 2, 4, 1, exits, 0x1F, 0x1E, 0x17, 0x1E, 0x70, 0x18, 0x78, 0x17, 0x1B, 1,
      static_cast<std::uint16_t>(qorn::MENU_WRAP | (rng() % 2 ? qorn::MENU_RESTORE_SCREEN : 0)));
  if (!lb) std::abort();
  push_random(keys);
  while (headless::pending_input() > 0) qorn::litebar_get(lb);
  qorn::litebar_free(lb);
}

void getget_round(int keys) {
  static const char* const pictures[] = {"X", "9", "!", "D", "#", "AaNn"};
  char field[61] = "a start text";
  push_random(keys);
  while (headless::pending_input() > 0) {
    std::int16_t width = static_cast<std::int16_t>(1 + rng() % 60);
    field[width] = '\0';
    const std::int16_t exits[] = {27, 0x148, 0x150};
    qorn::getget(static_cast<std::int16_t>(1 + rng() % 20),
                 static_cast<std::int16_t>(1 + rng() % 24), field, width, pictures[rng() % 6], 3,
                 exits, static_cast<std::int16_t>(rng() % 0x40));
  }
}

bool soak(const char* name, void (*round)(int), long total) {
  Soak s(name);
  constexpr int kKeysPerRound = 500;
  for (long done = 0; done < total; done += kKeysPerRound) {
    round(kKeysPerRound);
    if (done % 10000 == 0) s.sample(done);
  }
  s.sample(total);
  return s.report();
}

}  // namespace

int main(int argc, char** argv) {
  long keys = argc > 1 ? std::atol(argv[1]) : 200000;
  headless::install();
  headless::set_mouse_present(true);
  headless::set_starve_limit(1000000);
  bool flat = soak("popup", popup_round, keys);
  flat = soak("litebar", litebar_round, keys) && flat;
  flat = soak("getget", getget_round, keys) && flat;
  return flat ? 0 : 1;
}
