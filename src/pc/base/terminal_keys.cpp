// A terminal's key sequences from its terminfo description, as the PC's words.
#include "pc/base/terminal_keys.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "pc/base/key_table.h"

namespace qorn::pc::detail {
namespace {

// terminfo's modifier numbers on the extended names (kUP5 is Ctrl-Up), as xterm counts them:
// 2 Shift, 3 Alt, 4 Shift-Alt, 5 Ctrl, 6 Ctrl-Shift, 7 Ctrl-Alt.
Modifiers from_suffix(int suffix) {
  const int bits = suffix - 1;
  return {(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0};
}

struct Named {
  const char* plain;    // the unmodified key's capability
  const char* shifted;  // its Shift form, whose extended names take the digits 3-7
  Key key;
};
constexpr Named kNamedKeys[] = {
    {"kcuu1", "kUP", Key::up},       {"kcud1", "kDN", Key::down},  {"kcub1", "kLFT", Key::left},
    {"kcuf1", "kRIT", Key::right},   {"khome", "kHOM", Key::home}, {"kend", "kEND", Key::end},
    {"kich1", "kIC", Key::insert},   {"kdch1", "kDC", Key::del},   {"kpp", "kPRV", Key::page_up},
    {"knp", "kNXT", Key::page_down},
};

// The keypad's own capabilities: without Num Lock (ka1 ... kc3, the centre) and its operators.
struct Pad {
  const char* name;
  std::uint16_t word;
};

class Builder {
 public:
  explicit Builder(const CapabilityLookup& capability) : capability_(capability) {}

  // The capability as the key of `word` (with Alt: `alt`); the first to claim a sequence keeps
  // it, so the editing block goes before the keypad that repeats its sequences.
  // `enhanced`: the key is the grey block's or keypad Enter.
  void add(const char* name, std::uint16_t word, std::uint16_t alt, bool enhanced = false) {
    const char* text = capability_(name);
    if (!text || text[0] != '\x1b' || text[1] == 0 || word == 0) return;
    for (const KeySequence& known : keys_.sequences)
      if (known.bytes == text) return;
    keys_.sequences.push_back({text, word, alt, enhanced});
  }
  // The named editing and cursor keys are the grey block's; the function keys have no other.
  void add(const char* name, Key key, Modifiers mods) {
    Modifiers with_alt = mods;
    with_alt.alt = true;
    add(name, key_word(key, mods), key_word(key, with_alt), true);
  }
  bool has(const char* name) const {
    const char* text = capability_(name);
    return text && *text;
  }
  TerminalKeys take() {
    std::stable_sort(
        keys_.sequences.begin(), keys_.sequences.end(),
        [](const KeySequence& a, const KeySequence& b) { return a.bytes.size() > b.bytes.size(); });
    return std::move(keys_);
  }
  TerminalKeys& keys() { return keys_; }

 private:
  const CapabilityLookup& capability_;
  TerminalKeys keys_;
};

void add_named_keys(Builder& b) {
  for (const Named& k : kNamedKeys) {
    b.add(k.plain, k.key, {});
    b.add(k.shifted, k.key, {true, false, false});
    for (int suffix = 3; suffix <= 7; ++suffix) {
      const std::string name = k.shifted + std::to_string(suffix);
      b.add(name.c_str(), k.key, from_suffix(suffix));
    }
  }
  // The older names of Shift-Up and Shift-Down (scroll backward and forward).
  b.add("kri", Key::up, {true, false, false});
  b.add("kind", Key::down, {true, false, false});
  b.add("kcbt", Key::tab, {true, false, false});
}

void add_keypad(Builder& b) {
  const Pad pad[] = {
      {"ka1", key_word(Key::home, {})},
      {"ka3", key_word(Key::page_up, {})},
      {"kb2", kKeypadCentre},
      {"kbeg", kKeypadCentre},
      {"kp5", kKeypadCentre},
      {"kc1", key_word(Key::end, {})},
      {"kc3", key_word(Key::page_down, {})},
      {"kent", key_word(Key::enter, {})},
      {"kpADD", keypad_word('+')},
      {"kpSUB", keypad_word('-')},
      {"kpMUL", keypad_word('*')},
      {"kpDIV", keypad_word('/')},
      {"kpDOT", keypad_word('.')},
      {"kpZRO", keypad_word('0')},
  };
  for (const Pad& key : pad) {
    const bool enter = key.word == key_word(Key::enter, {});
    b.add(key.name, key.word, key.word == kKeypadCentre ? 0 : key.word, enter);
  }
}

// kf1 ... kf63. Entries with modified function keys number them in groups of twelve (kf13 is
// Shift-F1, kf25 Ctrl-F1, kf37 Ctrl-Shift-F1, kf49 Alt-F1, kf61 Alt-Shift-F1); the VT220
// family (rxvt, the Linux console) counts Shift-F1 as F11, so its kf13-kf20 are Shift-F3 to
// Shift-F10 and kf21, kf22 Shift-F11, Shift-F12.
void add_function_keys(Builder& b) {
  const bool in_twelves = b.has("kf25");
  for (int n = 1; n <= 63; ++n) {
    const std::string name = "kf" + std::to_string(n);
    int number = n;
    Modifiers mods;
    if (in_twelves) {
      const int group = (n - 1) / 12;
      static constexpr Modifiers kGroups[] = {{},
                                              {true, false, false},
                                              {false, true, false},
                                              {true, true, false},
                                              {false, false, true},
                                              {true, false, true}};
      number = (n - 1) % 12 + 1;
      mods = kGroups[group];
    } else if (n > 12) {
      if (n > 22) break;
      number = n - 10;
      mods.shift = true;
    }
    b.add(name.c_str(), function_key(number), mods);
  }
}

bool starts_with(const char* term, std::string_view prefix) {
  return std::strncmp(term, prefix.data(), prefix.size()) == 0;
}

}  // namespace

std::string terminal_family(const char* term) {
  if (!term || !*term) return "";
  // kitty names itself xterm-kitty: it is asked first.
  static constexpr std::string_view kFamilies[][2] = {
      {"xterm-kitty", "kitty"}, {"kitty", "kitty"},   {"alacritty", "alacritty"},
      {"xterm", "xterm"},       {"rxvt", "rxvt"},     {"st", "st"},
      {"linux", "linux"},       {"screen", "screen"}, {"tmux", "screen"},
  };
  for (const auto& family : kFamilies)
    if (starts_with(term, family[0])) return std::string(family[1]);
  return "";
}

TerminalKeys terminal_keys(const char* term, const CapabilityLookup& capability) {
  Builder b(capability);
  add_named_keys(b);
  add_function_keys(b);
  add_keypad(b);
  TerminalKeys keys = b.take();
  const std::string family = terminal_family(term);
  // tmux, screen and alacritty send keypad Enter as a line feed, which a program waiting for
  // Enter would not take for it; Ctrl-Enter, which the PC has too, is rarely waited for.
  keys.line_feed_is_enter = family == "screen" || family == "alacritty";
  // Each of these sends Alt-Esc as Esc Esc (xterm with its default meta setting off or on).
  // Not through tmux or screen: they pass on keys typed or sent in quick succession in one
  // write, where two Esc presses are more likely than Alt-Esc.
  keys.esc_esc_is_alt_esc = !family.empty() && family != "screen";
  keys.csi_p_is_delete = family == "st";
  return keys;
}

}  // namespace qorn::pc::detail
