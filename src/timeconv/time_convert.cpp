// time_convert: read the source form into a working time, write it in the destination form.
#include <qorn/pc/dos.h>
#include <qorn/timeconv.h>

#include <cstring>

#include "timeconv/text_read.h"
#include "timeconv/text_write.h"
#include "timeconv/working_time.h"

namespace qorn {
namespace {

using timeconv_detail::working_time;

// The caller has checked the form number.
time_form_kind kind_of(std::int16_t form) {
  // Form 1 is entry 0 of time_forms.
  return time_forms[form - 1].kind;
}

void read_source(const void* source, std::int16_t form, working_time& t) {
  const time_form_kind kind = kind_of(form);
  if (kind == time_form_kind::time_record) {
    const auto* record = static_cast<const pc::time*>(source);
    t.minutes = record->ti_min;
    t.hours = record->ti_hour;
    t.hundredths = record->ti_hund;
    t.seconds = record->ti_sec;
  } else if (kind == time_form_kind::number) {
    double value;
    // Copied out with memcpy, so the source need not be aligned for a double.
    std::memcpy(&value, source, sizeof value);
    timeconv_detail::read_time_number(value, form, t);
  } else {
    timeconv_detail::read_time_text(static_cast<const char*>(source),
                                    timeconv_detail::layout_of(form), t);
  }
}

void write_destination(const working_time& t, std::int16_t form, void* destination) {
  const time_form_kind kind = kind_of(form);
  if (kind == time_form_kind::time_record) {
    auto* record = static_cast<pc::time*>(destination);
    // Each field is cut to 8 bits, so hours of 300 become 44; days has no place in the record and
    // is dropped.
    record->ti_min = static_cast<std::uint8_t>(t.minutes);
    record->ti_hour = static_cast<std::uint8_t>(t.hours);
    record->ti_hund = static_cast<std::uint8_t>(t.hundredths);
    record->ti_sec = static_cast<std::uint8_t>(t.seconds);
  } else if (kind == time_form_kind::number) {
    double value = timeconv_detail::time_number(t, form);
    std::memcpy(destination, &value, sizeof value);
  } else {
    timeconv_detail::write_time_text(t, timeconv_detail::layout_of(form),
                                     static_cast<char*>(destination));
  }
}

}  // namespace

std::uint8_t time_convert(const void* source, void* destination, std::int16_t stype,
                          std::int16_t dtype) {
  // Returns 0 for a null pointer or an unknown form. dtype is checked only after reading, so a bad
  // dtype leaves the destination untouched after the source has already been read.
  if (!source || !destination) return 0;
  // Zeroed so that every field a form does not carry, and every field a text stops short of, is 0.
  working_time t{};
  if (!find_time_form(stype)) return 0;
  read_source(source, stype, t);
  if (!find_time_form(dtype)) return 0;
  write_destination(t, dtype, destination);
  // 1 means both forms were known; how much of a text was read is not reported.
  return 1;
}

}  // namespace qorn
