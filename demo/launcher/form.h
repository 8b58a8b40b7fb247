// The launcher's question box: a few labelled fields edited with getget, each checked when
// the box is confirmed, with a clear message at the first one that is wrong.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/keys.h>

#include "screen.h"

namespace launcher {

struct Field {
  std::string label;
  std::int16_t width;   // cells, 1 to 60
  const char* picture;  // getget's picture: which characters may be typed
  std::string value;    // the start value, and the answer (trimmed)
  // What is shown beside the field, from its text as it is being typed.
  std::function<std::string(const std::string&)> beside;
  // "" when the text will do, else the message that says what it must be.
  std::function<std::string(const std::string&)> check;
  bool insert = false;  // start in insert mode (else overwrite)
};

namespace detail {

// The field being edited and where its side note goes, for the editor's idle hook.
struct ActiveField {
  const char* buffer = nullptr;
  const Field* field = nullptr;
  int col = 0, row = 0, width = 0;
  std::string shown;
};
inline ActiveField active;

// Trailing and leading blanks off: getget fills the field to its width while editing.
inline std::string trimmed(const char* text) {
  std::string s(text);
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

inline void show_beside(const Field& field, const std::string& text, int col, int row, int width) {
  std::string note = field.beside ? field.beside(text) : std::string();
  put_text(col, row, note, kHint, width);
}

// Called by getget after every keyboard poll: the side note follows what is typed.
inline void on_idle() {
  ActiveField& a = active;
  if (!a.buffer || !a.field || !a.field->beside) return;
  std::string text = trimmed(a.buffer);
  if (text == a.shown) return;
  a.shown = text;
  show_beside(*a.field, text, a.col, a.row, a.width);
}

}  // namespace detail

// Keys of the box: Enter goes to the next field and, on the last, confirms; Tab and Down go
// to the next field, Shift-Tab and Up to the one before; Esc cancels. True when confirmed
// with every field checked (the answers in each field's value), false for Esc.
inline bool run_form(const std::string& title, std::vector<Field>& fields) {
  namespace keys = qorn::keys;
  const std::int16_t exits[] = {keys::Esc, keys::Tab, keys::ShiftTab, keys::Up, keys::Down};
  const int n = static_cast<int>(fields.size());
  const int left = 4, right = 77, top = 7;
  const int bottom = top + 2 * n + 5;
  const int label_col = left + 2, field_col = left + 27;
  const int message_row = bottom - 2, keys_row = bottom - 1;
  auto field_row = [&](int i) { return top + 2 + 2 * i; };
  auto beside_col = [&](int i) { return field_col + fields[i].width + 2; };
  auto beside_width = [&](int i) { return right - beside_col(i); };

  draw_box(left, top, right, bottom, qorn::frame2, kDialogFrame, kDialog, title, kDialogFrame);
  std::vector<std::vector<char>> buffers(fields.size());
  for (int i = 0; i < n; ++i) {
    Field& f = fields[i];
    buffers[i].assign(static_cast<std::size_t>(f.width) + 1, '\0');
    std::strncpy(buffers[i].data(), f.value.c_str(), static_cast<std::size_t>(f.width));
    put_text(label_col, field_row(i), f.label, kDialog);
    put_text(field_col, field_row(i), f.value, kField, f.width);
    detail::show_beside(f, f.value, beside_col(i), field_row(i), beside_width(i));
  }
  put_text(label_col, keys_row, "Enter next field, runs on the last   Tab Up Down move   Esc back",
           kDialog, right - label_col);

  qorn::pc::textattr(kField);
  void (*saved_hook)() = qorn::_idle_get;
  qorn::_idle_get = detail::on_idle;
  int at = 0;
  bool confirmed = false;
  for (;;) {
    Field& f = fields[at];
    detail::active = {buffers[at].data(), &f,
                      beside_col(at),     field_row(at),
                      beside_width(at),   detail::trimmed(buffers[at].data())};
    std::int16_t options = 0x02 | 0x04 | 0x80 | (f.insert ? 0x01 : 0);
    std::int16_t key =
        qorn::getget(static_cast<std::int16_t>(field_col), static_cast<std::int16_t>(field_row(at)),
                     buffers[at].data(), f.width, f.picture, 5, exits, options);
    f.value = detail::trimmed(buffers[at].data());
    put_text(label_col, message_row, "", kDialog, right - label_col);
    if (key == keys::Esc) break;
    if (key == keys::Tab || key == keys::Down || (key == keys::Enter && at < n - 1)) {
      at = (at + 1) % n;
      continue;
    }
    if (key == keys::ShiftTab || key == keys::Up) {
      at = (at + n - 1) % n;
      continue;
    }
    // Enter on the last field: every field is checked, the first wrong one is edited again.
    int wrong = -1;
    std::string message;
    for (int i = 0; i < n && wrong < 0; ++i) {
      fields[i].value = detail::trimmed(buffers[i].data());
      if (fields[i].check) message = fields[i].check(fields[i].value);
      if (!message.empty()) wrong = i;
    }
    if (wrong < 0) {
      confirmed = true;
      break;
    }
    put_text(label_col, message_row, " " + message, kError, right - label_col);
    at = wrong;
  }
  qorn::_idle_get = saved_hook;
  detail::active = {};
  qorn::cursor_off();
  return confirmed;
}

}  // namespace launcher
