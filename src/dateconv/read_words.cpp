// Reading the texts that carry a month word: "Mar 7, 1988", "March 07, 1988",
// "07-Mar-88", "7 Mar 1988" and their kin.
#include "calendar/decimal.h"
#include "calendar/month_words.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {
namespace {

// The first decimal digit at or after p, or nullptr when the text ends first.
const char* next_digit(const char* p) {
  while (*p && !calendar::is_digit(*p)) ++p;
  return *p ? p : nullptr;
}

}  // namespace

// The month word runs up to the first blank; the day is the first number after the blank
// and the year the first number after the next comma.
bool read_month_first(const char* text, bool full_names, workdate* date) {
  const char* blank = text;
  while (*blank && *blank != ' ') ++blank;
  if (!*blank) return false;
  int month = calendar::find_month(text, static_cast<std::size_t>(blank - text), full_names);
  if (month < 0) return false;

  const char* p = next_digit(blank);
  if (!p) return false;
  calendar::number_at day = calendar::read_digits(p);
  p = day.end;
  while (*p && *p != ',') ++p;
  if (!*p) return false;
  p = next_digit(p + 1);
  if (!p) return false;
  std::int16_t year = calendar::read_digits(p).value;

  date->month = static_cast<std::int16_t>(month + 1);
  date->day = day.value;
  date->year = static_cast<std::int16_t>(year - 1900);
  return true;
}

// The day leads; one separator character follows its digits, then the three letters of
// the month, then, anywhere after them, the year.
bool read_day_first(const char* text, bool full_year, workdate* date) {
  for (int i = 0; i < 7; ++i)
    if (!text[i]) return false;
  calendar::number_at day = calendar::atol16(text);
  const char* p = day.end;
  // p is at the separator; the month word is the three characters after it, all of
  // which must be there.
  if (!p[0] || !p[1] || !p[2] || !p[3]) return false;
  int month = calendar::find_month(p + 1, 3, false);
  if (month < 0) return false;
  p = next_digit(p + 4);
  if (!p) return false;
  std::int16_t year = calendar::read_digits(p).value;

  date->month = static_cast<std::int16_t>(month + 1);
  date->day = day.value;
  date->year = full_year ? static_cast<std::int16_t>(year - 1900) : year;
  return true;
}

}  // namespace qorn::dateconv
