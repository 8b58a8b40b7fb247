// The one-line field editor: pictures, insert and overwrite, word movement, undo, alignment.
#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/keys.h>
#include <qorn/pc/conio.h>

#include <cstring>

namespace qorn {
namespace {

// Parsed from the picture string: cls is the class letter, upper forces lower-case letters up, and
// punctuation also admits punctuation. Later picture characters replace cls, so the last class
// letter wins, while upper and punctuation only ever turn on.
struct Picture {
  char cls = 'X';
  bool upper = false;
  bool punctuation = false;
};

// False for a character outside the picture table.
bool read_picture(const char* picture, Picture& p) {
  // A null picture is accepted and leaves the default class 'X', which admits any character.
  if (!picture) return true;
  for (const char* c = picture; *c; ++c) {
    switch (*c) {
      case 'X':
        p.cls = 'X';
        break;
      case '!':
        p.cls = 'X';
        p.upper = true;
        break;
      case '9':
        p.cls = '9';
        break;
      case 'A':
        p.cls = 'A';
        p.upper = true;
        break;
      case 'a':
        p.cls = 'A';
        break;
      case 'N':
        p.cls = 'N';
        p.upper = true;
        break;
      case 'n':
        p.cls = 'N';
        break;
      case 'H':
        p.cls = 'H';
        p.upper = true;
        break;
      case 'h':
        p.cls = 'H';
        break;
      case 'D':
      case 'd':
        p.cls = 'D';
        break;
      case 'F':
        p.cls = 'F';
        p.upper = true;
        break;
      case 'f':
        p.cls = 'F';
        break;
      case 'P':
        p.cls = 'P';
        p.upper = true;
        break;
      case 'p':
        p.cls = 'P';
        break;
      // '#' admits digits plus punctuation.
      case '#':
        p.cls = '9';
        p.punctuation = true;
        break;
      case '.':
        p.punctuation = true;
        break;
      default:
        return false;
    }
  }
  return true;
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
bool is_letter(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_hex(int c) {
  return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Letters and digits count as word characters for the Ctrl-arrow movement.
bool is_word(char c) {
  return is_letter(c) || is_digit(c);
}
bool is_punctuation(int c) {
  return c > 32 && c < 127 && !is_letter(c) && !is_digit(c);
}

// Class 'X' falls to the default and admits everything; the punctuation flag widens every class.
// The key arrives already upper-cased when upper is set.
bool fits_class(const Picture& p, int c) {
  bool ok = true;
  switch (p.cls) {
    case '9':
      ok = is_digit(c);
      break;
    case 'A':
      ok = is_letter(c);
      break;
    case 'N':
      ok = is_letter(c) || is_digit(c);
      break;
    case 'H':
      ok = is_hex(c);
      break;
    case 'D':
      ok = isdate(c);
      break;
    case 'F':
      ok = isfilename(c);
      break;
    case 'P':
      ok = ispathname(c);
      break;
    default:
      break;
  }
  return ok || (p.punctuation && is_punctuation(c));
}

// Edits field_ in place over exactly width_ cells. pos_ stays within 0 to width_ - 1, and saved_
// holds the text as it was on entry for Alt-U.
class FieldEditor {
 public:
  FieldEditor(int column, int row, char* field, int width, int options)
      : column_(column), row_(row), field_(field), width_(width), options_(options) {}

  int run(const Picture& picture, int nexits, const std::int16_t* exits);

 private:
  int column_, row_;
  char* field_;
  int width_;
  // Bits: 0x01 start in insert mode, 0x02 trim right, 0x04 trim left, 0x08 beep at the edges, 0x30
  // alignment, 0x40 read with inkeydv, 0x80 call the idle hook.
  int options_;
  int pos_ = 0;
  bool redraw_ = true;
  char saved_[80] = {};

  void prepare();
  void go_to_cell(int offset);
  int poll_key();
  void beep_at_edge() {
    if (options_ & 0x08) beep();
  }
  // True when the key was one of the edit keys (Enter is not).
  bool edit_key(int key);
  void word_right();
  void word_left();
  void go_end();
  void finish();
};

void FieldEditor::prepare() {
  std::size_t len = std::strlen(field_);
  // The field is cut or space-padded to exactly width_, so every edit can rely on width_
  // characters and a terminator at field_[width_].
  if (len > static_cast<std::size_t>(width_))
    field_[width_] = '\0';
  else if (len < static_cast<std::size_t>(width_))
    strfill(field_ + len, ' ', static_cast<std::int16_t>(width_ - len));
  // The snapshot is taken after padding, so undo restores the padded text.
  std::memcpy(saved_, field_, static_cast<std::size_t>(width_) + 1);
  _insertmode = (options_ & 0x01) ? 1 : 0;
  setcursor(_insertmode ? _cursorinsert : _cursoroverwrite);
}

// Places the cursor on a cell of the field; a cell past the window's right edge lies on the
// following row, where the console wrote it.
void FieldEditor::go_to_cell(int offset) {
  pc::text_info ti{};
  pc::gettextinfo(&ti);
  int window_width = ti.winright - ti.winleft + 1;
  int x = column_ - 1 + offset;
  // With a window 80 wide, column 75 and offset 10, x is 84 and the cursor goes to column 5 of the
  // next row.
  pc::gotoxy(x % window_width + 1, row_ + x / window_width);
}

int FieldEditor::poll_key() {
  for (;;) {
    // When bit 0x80 is set, the idle hook runs on every poll, including the poll that returns a
    // key; zero keys are never returned.
    int key = (options_ & 0x40) ? inkeydv(0) : inkey(0);
    if ((options_ & 0x80) && _idle_get) _idle_get();
    if (key != 0) return key;
  }
}

// Skips the rest of the current word, then the gap after it. In "ab cd" from 0 it lands on 3; if
// the scan reaches the end, the cursor stays put.
void FieldEditor::word_right() {
  if (pos_ >= width_ - 1) return;
  int i = pos_ + 1;
  while (i < width_ && is_word(field_[i])) ++i;
  while (i < width_ && !is_word(field_[i])) ++i;
  if (i < width_) pos_ = i;
}

// Skips back over the gap, then over the word, and lands on the word's first character; with no
// word to the left the cursor stays put.
void FieldEditor::word_left() {
  if (pos_ <= 0) return;
  int i = pos_ - 1;
  while (i >= 0 && !is_word(field_[i])) --i;
  if (i < 0) return;
  while (i >= 0 && is_word(field_[i])) --i;
  pos_ = i + 1;
}

// An occupied last cell keeps the cursor there; otherwise it goes just past the last non-space, or
// to 0 for an all-blank field.
void FieldEditor::go_end() {
  pos_ = width_ - 1;
  if (field_[pos_] != ' ') return;
  while (pos_ > 0 && field_[pos_ - 1] == ' ') --pos_;
}

bool FieldEditor::edit_key(int key) {
  switch (key) {
    case keys::Backspace:
      if (pos_ > 0) {
        // Shifting the tail left pads the end with a space, so the field keeps its width.
        strshleft(field_ + pos_ - 1, 1);
        --pos_;
        redraw_ = true;
      } else {
        beep_at_edge();
      }
      return true;
    case keys::Del:
      strshleft(field_ + pos_, 1);
      redraw_ = true;
      return true;
    case keys::ctrl('y'):
      strfill(field_, ' ', static_cast<std::int16_t>(width_));
      pos_ = 0;
      redraw_ = true;
      return true;
    case keys::alt('y'):
      strfill(field_ + pos_, ' ', static_cast<std::int16_t>(width_ - pos_));
      redraw_ = true;
      return true;
    case keys::alt('u'):
      // Alt-U copies the entry snapshot back, terminator included.
      std::memcpy(field_, saved_, static_cast<std::size_t>(width_) + 1);
      redraw_ = true;
      return true;
    case keys::Left:
      if (pos_ > 0)
        --pos_;
      else
        beep_at_edge();
      return true;
    case keys::Right:
      if (pos_ < width_ - 1)
        ++pos_;
      else
        beep_at_edge();
      return true;
    case keys::Home:
      pos_ = 0;
      return true;
    case keys::End:
      go_end();
      return true;
    case keys::Ins:
      _insertmode = _insertmode ? 0 : 1;
      // The mode flips first; cursor_flip then picks the shape from the one now shown.
      cursor_flip(_cursorinsert, _cursoroverwrite);
      return true;
    case keys::CtrlLeft:
      word_left();
      return true;
    case keys::CtrlRight:
      word_right();
      return true;
    default:
      return false;
  }
}

// Trims as asked and shows the text in its alignment. The padding is counted rather than
// measured with wherex, so a field that wraps past the window's edge ends as well.
void FieldEditor::finish() {
  // Trimming can shorten the text, so its length is measured again after it.
  if (options_ & 0x04) ltrim(field_);
  if (options_ & 0x02) rtrim(field_);
  int length = static_cast<int>(std::strlen(field_));
  int room = width_ > length ? width_ - length : 0;
  int lead = 0;
  // 0x10 right-aligns and 0x30 centres; anything else leaves the text on the left. Width 10 with
  // length 4 centred gives 3 leading and 3 trailing spaces.
  switch (options_ & 0x30) {
    case 0x10:
      lead = room;
      break;
    case 0x30:
      lead = room / 2;
      break;
    default:
      break;
  }
  pc::gotoxy(column_, row_);
  for (int i = 0; i < lead; ++i) pc::putch(' ');
  pc::cputs(field_);
  for (int i = lead + length; i < width_; ++i) pc::putch(' ');
}

// Keys are tried in order: Enter, then edit keys, then exit keys, then printable characters. An
// exit key that is also an edit key is therefore never returned.
int FieldEditor::run(const Picture& picture, int nexits, const std::int16_t* exits) {
  prepare();
  int key = 0;
  for (;;) {
    if (redraw_) {
      cursor_off();
      pc::gotoxy(column_, row_);
      pc::cputs(field_);
      redraw_ = false;
      cursor_on();
    }
    go_to_cell(pos_);
    key = poll_key();
    if (key == keys::Enter) break;
    if (edit_key(key)) continue;
    bool exit_key = false;
    for (int i = 0; exits && i < nexits; ++i)
      if (exits[i] == key) exit_key = true;
    if (exit_key) break;
    // Only printable ASCII is ever typed into the field.
    if (key < 32 || key > 126) continue;
    if (picture.upper && key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (!fits_class(picture, key)) continue;
    // On the last cell nothing is shifted, so each key overwrites that cell and the cursor stays
    // there.
    if (pos_ < width_ - 1 && _insertmode) strshright(field_ + pos_, 1);
    field_[pos_] = static_cast<char>(key);
    if (pos_ < width_ - 1) ++pos_;
    redraw_ = true;
  }
  finish();
  // Returns the key that ended editing, either Enter or one of the exit keys.
  return key;
}

}  // namespace

std::int16_t getget(std::int16_t column, std::int16_t row, char* field, std::int16_t width,
                    const char* picture, std::int16_t nexits, const std::int16_t* exits,
                    std::int16_t options) {
  // Returns -1 for a null field or a width outside 1 to 79, the most saved_ can hold with its
  // terminator, and -2 for a picture character outside the table.
  if (width < 1 || width > 79 || !field) return -1;
  Picture p;
  if (!read_picture(picture, p)) return -2;
  FieldEditor editor(column, row, field, width, options);
  return static_cast<std::int16_t>(editor.run(p, nexits, exits));
}

}  // namespace qorn
