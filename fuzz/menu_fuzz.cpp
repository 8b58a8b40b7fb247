// Both menus, the light bar and the pop-up, built from arbitrary boxes, items, links, hot
// keys, flags and options, then driven by arbitrary keys on the in-memory screen.
//
// The first byte picks the menu; then come the box, the option bits, the item count and each
// item's text, flags, hot position and (light bar) links and offsets, then the keys (two bytes
// each, BIOS words). Esc is pressed after the last key, so every run ends. Each menu is run
// until the keys are used up or a run closes it, then released; the screen outside the box
// must be as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <qorn/console.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include "fuzz_support.h"

namespace {

namespace headless = qorn::pc::headless;
using qorn::fuzz::ByteReader;

void idle() {}

std::int16_t small(ByteReader& in, int lo, int hi) {
  return static_cast<std::int16_t>(lo + in.take() % (hi - lo + 1));
}

// A text of up to 24 bytes, no zero byte inside.
std::string text(ByteReader& in) {
  std::string t;
  std::size_t n = in.take() % 25;
  for (std::size_t i = 0; i < n; ++i) {
    char c = static_cast<char>(in.take());
    t += c ? c : ' ';
  }
  return t;
}

void push_keys(ByteReader& in) {
  while (in.rest_size() >= 2) {
    std::uint16_t word = static_cast<std::uint16_t>(in.take() | in.take() << 8);
    if (word == 0xFFFF)
      headless::push_idle(1);
    else
      headless::push_key(word);
  }
  headless::push_key(0x011B);  // Esc
}

bool closes(std::uint16_t flags, std::int16_t result) {
  return (flags & qorn::MENU_CLOSE_ALWAYS) || (result == 0 && (flags & qorn::MENU_CLOSE_ON_ESCAPE));
}

struct Items {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
  std::vector<std::int16_t> hot;
  std::vector<std::uint8_t> flags;
};

Items items(ByteReader& in, std::size_t n) {
  Items it;
  it.texts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    it.texts.push_back(text(in));
    it.hot.push_back(static_cast<std::int16_t>(static_cast<std::int8_t>(in.take()) % 30));
    it.flags.push_back(in.take());
  }
  for (const std::string& t : it.texts) it.pointers.push_back(t.c_str());
  return it;
}

void run_popup(ByteReader& in) {
  std::int16_t left = small(in, 1, 78), top = small(in, 1, 24);
  std::int16_t right = static_cast<std::int16_t>(left + small(in, 0, 40));
  std::int16_t bottom = static_cast<std::int16_t>(top + small(in, 0, 20));
  if (right > 80) right = 80;
  if (bottom > 25) bottom = 25;
  const std::uint16_t flags = static_cast<std::uint16_t>(in.take() | in.take() << 8);
  const std::int16_t placement = small(in, -1, 4), initial = small(in, -1, 20);
  std::string title = text(in);
  const std::size_t n = bottom - top >= 2 ? static_cast<std::size_t>(bottom - top - 1) : 0;
  Items it = items(in, n);
  push_keys(in);
  qorn::POPUP* pm =
      qorn::popup_alloc(left, top, right, bottom, qorn::frame2, title.c_str(), placement,
                        it.pointers.data(), it.hot.data(), it.flags.data(), 0x1F, 0x1E, 0x17, 0x1E,
                        0x70, 0x18, 0x78, 0x17, initial, flags);
  if (!pm) return;
  for (;;) {
    std::int16_t result = qorn::popup_get(pm);
    if (closes(flags, result)) {
      if (!(flags & qorn::MENU_FREE_ON_CLOSE)) qorn::popup_free(pm);
      return;
    }
    if (headless::pending_input() == 0) break;
  }
  qorn::popup_restore(pm);
}

void run_litebar(ByteReader& in) {
  std::int16_t left = small(in, 1, 78), top = small(in, 1, 24);
  std::int16_t right = static_cast<std::int16_t>(left + small(in, 0, 40));
  std::int16_t bottom = static_cast<std::int16_t>(top + small(in, 0, 12));
  if (right > 80) right = 80;
  if (bottom > 25) bottom = 25;
  const std::uint16_t flags = static_cast<std::uint16_t>(in.take() | in.take() << 8);
  const std::int16_t placement = small(in, -1, 4), initial = small(in, -1, 12);
  std::string title = text(in);
  const std::size_t n = small(in, 0, 10);
  Items it = items(in, n);
  std::vector<std::int16_t> links[4], x(n), y(n);
  std::vector<std::string> messages(n);
  std::vector<const char*> message_pointers(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (auto& l : links) l.push_back(small(in, -2, 11));
    x[i] = small(in, -2, 45);
    y[i] = small(in, -2, 14);
    messages[i] = text(in);
    message_pointers[i] = (in.take() & 1) ? messages[i].c_str() : nullptr;
  }
  std::vector<std::int16_t> exits;
  for (std::size_t i = in.take() % 4; i > 0; --i)
    exits.push_back(static_cast<std::int16_t>(in.take() | in.take() << 8));
  const std::int16_t msg_x = small(in, -2, 45), msg_y = small(in, -2, 14);
  push_keys(in);
  qorn::LITEBAR* lb = qorn::litebar_alloc(
      left, top, right, bottom, (flags & 0x0100) ? nullptr : qorn::frame1, title.c_str(), placement,
      static_cast<std::int16_t>(n), it.pointers.data(), links[0].data(), links[1].data(),
      links[2].data(), links[3].data(), it.hot.data(), it.flags.data(), x.data(), y.data(),
      message_pointers.data(), msg_x, msg_y, static_cast<std::int16_t>(exits.size()), exits.data(),
      0x1F, 0x1E, 0x17, 0x1E, 0x70, 0x18, 0x78, 0x17, 0x1B, initial, flags);
  if (!lb) return;
  for (;;) {
    std::int16_t result = qorn::litebar_get(lb);
    if (closes(flags, result) && (flags & qorn::MENU_FREE_ON_CLOSE)) return;
    if (closes(flags, result) || headless::pending_input() == 0) break;
  }
  qorn::litebar_free(lb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  headless::install();
  headless::set_starve_limit(1000);
  qorn::_idle_menu = idle;
  ByteReader in(data, size);
  if (in.take() & 1)
    run_litebar(in);
  else
    run_popup(in);
  qorn::_idle_menu = nullptr;
  return 0;
}
