// The launcher's output box: a program's output in a frame over the screen, scrolled with
// Up, Down, PgUp, PgDn, Home, End (and Left, Right for long lines) until Esc.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <qorn/console.h>
#include <qorn/keys.h>

#include "screen.h"

namespace launcher {

// The text as lines: tabs expanded to every eighth column, carriage returns dropped, and no
// empty last line for a text that ends with a line feed.
inline std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c == '\t') {
      lines.back().append(8 - lines.back().size() % 8, ' ');
    } else if (c != '\r') {
      lines.back() += c;
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

class OutputView {
 public:
  static constexpr int kLeft = 1, kTop = 1, kRight = kScreenCols, kBottom = kScreenRows - 1;
  static constexpr int kRows = kBottom - kTop - 1;  // lines shown at once
  static constexpr int kCols = kRight - kLeft - 1;  // columns shown at once
  static constexpr int kSideStep = 20;              // columns a Left or Right moves

  OutputView(std::string title, std::string_view text)
      : title_(std::move(title)), lines_(split_lines(text)) {
    for (const std::string& line : lines_)
      widest_ = std::max(widest_, static_cast<int>(line.size()));
    if (lines_.empty()) lines_.push_back("(no output)");
  }

  // Shows the box and handles keys until Esc.
  void run() {
    draw_box(kLeft, kTop, kRight, kBottom, qorn::frame1, kViewFrame, kViewText, title_, kHeading);
    for (;;) {
      draw();
      if (!handle(qorn::inkey(1))) return;
    }
  }

  int first_line() const { return top_; }

 private:
  int last_top() const { return std::max(0, static_cast<int>(lines_.size()) - kRows); }
  int last_shift() const { return std::max(0, (widest_ - kCols + kSideStep - 1) / kSideStep); }

  // False for Esc; every other key moves the view, or nothing.
  bool handle(int key) {
    switch (key) {
      case qorn::keys::Esc:
        return false;
      case qorn::keys::Up:
        top_ -= 1;
        break;
      case qorn::keys::Down:
        top_ += 1;
        break;
      case qorn::keys::PgUp:
        top_ -= kRows;
        break;
      case qorn::keys::PgDn:
        top_ += kRows;
        break;
      case qorn::keys::Home:
        top_ = 0;
        shift_ = 0;
        break;
      case qorn::keys::End:
        top_ = last_top();
        break;
      case qorn::keys::Left:
        shift_ -= 1;
        break;
      case qorn::keys::Right:
        shift_ += 1;
        break;
      default:
        break;
    }
    top_ = std::clamp(top_, 0, last_top());
    shift_ = std::clamp(shift_, 0, last_shift());
    return true;
  }

  void draw() const {
    const std::size_t from = static_cast<std::size_t>(shift_ * kSideStep);
    for (int i = 0; i < kRows; ++i) {
      std::size_t index = static_cast<std::size_t>(top_ + i);
      std::string_view line;
      if (index < lines_.size()) line = lines_[index];
      line = from < line.size() ? line.substr(from) : std::string_view();
      put_text(kLeft + 1, kTop + 1 + i, line, kViewText, kCols);
    }
    int shown_to = std::min(static_cast<int>(lines_.size()), top_ + kRows);
    const int count = static_cast<int>(lines_.size());
    char where[64], short_where[64];
    std::snprintf(where, sizeof where, "lines %d-%d of %d ", top_ + 1, shown_to, count);
    std::snprintf(short_where, sizeof short_where, "%d-%d/%d ", top_ + 1, shown_to, count);
    std::string keys = " Up Down PgUp PgDn Home End scroll";
    if (widest_ > kCols) keys += "  Left Right";
    keys += "   Esc back";
    std::string short_keys =
        std::string(" Up Dn PgUp PgDn Home End") + (widest_ > kCols ? " Left Right" : "") + "  Esc";
    // The legend and the line counter never overlap: shorter forms of both as needed.
    std::string_view counter = where;
    if (keys.size() + 1 + counter.size() > kScreenCols) counter = short_where;
    if (keys.size() + 1 + counter.size() > kScreenCols) keys = short_keys;
    put_text(1, kScreenRows, keys, kKeysRow, kScreenCols);
    put_text(kScreenCols - static_cast<int>(counter.size()) + 1, kScreenRows, counter, kKeysRow);
  }

  std::string title_;
  std::vector<std::string> lines_;
  int widest_ = 0;
  int top_ = 0;
  int shift_ = 0;
};

}  // namespace launcher
