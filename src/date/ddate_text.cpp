// The ddate record's three text forms, both ways.
#include <qorn/date.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/decimal.h"
#include "calendar/month_words.h"
#include "calendar/narrow16.h"
#include "date_support.h"

namespace qorn {
namespace {

using calendar::is_digit;
using calendar::narrow_long;
using date_support::new_ddate;
using date_support::read_number;
using date_support::read_number_at;

bool is_numeric_separator(char c) {
  return c == '-' || c == '/';
}

// The full year of a short one, in the 16-bit arithmetic of the record's fields.
int full_year(std::int16_t yr) {
  return narrow_long(yr + 1900).value;
}

// A new block of block_size bytes holding text; nullptr when it does not fit.
char* text_in_block(const char* text, std::size_t block_size) {
  std::size_t length = std::strlen(text);
  if (length >= block_size) return nullptr;
  char* block = static_cast<char*>(std::calloc(block_size, 1));
  if (block) std::memcpy(block, text, length);
  return block;
}

// "<month word> <day>, <year>", the month word matched against the full names or the
// abbreviations, compared whole and without regard to case.
ddate* read_month_text(const char* s, bool full_names) {
  if (!s) return nullptr;
  const char* space = std::strchr(s, ' ');
  if (!space) return nullptr;
  int month = calendar::find_month(s, static_cast<std::size_t>(space - s), full_names);
  if (month < 0) return nullptr;

  const char* p = space;
  while (*p && !is_digit(*p)) ++p;
  if (!*p) return nullptr;
  auto day = read_number(p);
  const char* comma = std::strchr(p, ',');
  if (!comma) return nullptr;
  const char* q = comma + 1;
  while (*q && !is_digit(*q)) ++q;
  if (!*q) return nullptr;
  auto year = read_number(q);
  if (!day.fits || !year.fits) return nullptr;
  return new_ddate(year.value - 1900, day.value, month);
}

}  // namespace

ddate* strtoddate(const char* s) {
  if (!s) return nullptr;
  std::size_t length = std::strlen(s);
  if (length < 6 || length > 8) return nullptr;
  if (!is_numeric_separator(s[2]) || !is_numeric_separator(s[5])) return nullptr;
  auto month = read_number_at(s, 0);
  auto day = read_number_at(s, 3);
  auto year = read_number_at(s, 6);
  if (!month.fits || !day.fits || !year.fits) return nullptr;
  if (month.value < -32767) return nullptr;  // month - 1 would leave 16 bits
  auto mo = static_cast<std::int16_t>(month.value - 1);
  if (!valid_date(mo, day.value, year.value)) return nullptr;
  return new_ddate(year.value, day.value, mo);
}

char* ddatetostr(const ddate* dd) {
  if (!dd) return nullptr;
  int month = dd->mo + 1;
  char text[48];
  std::snprintf(text, sizeof text, "%s%d-%s%d-%s%d", month < 10 ? "0" : "", month,
                dd->da < 10 ? "0" : "", dd->da, dd->yr < 10 ? "0" : "", dd->yr);
  return text_in_block(text, 9);
}

char* ddatetofull(const ddate* dd) {
  if (!dd) return nullptr;
  const char* name = monthexpand(dd->mo);
  if (!name) return nullptr;
  char text[48];
  std::snprintf(text, sizeof text, "%s %d, %d", name, dd->da, full_year(dd->yr));
  return text_in_block(text, 20);
}

char* ddatetoshort(const ddate* dd) {
  if (!dd) return nullptr;
  const char* name = monthexpand(dd->mo);
  if (!name) return nullptr;
  char text[48];
  std::snprintf(text, sizeof text, "%.3s %d, %d", name, dd->da, full_year(dd->yr));
  return text_in_block(text, 20);
}

ddate* fulltoddate(const char* s) {
  return read_month_text(s, true);
}

ddate* shorttoddate(const char* s) {
  return read_month_text(s, false);
}

}  // namespace qorn
