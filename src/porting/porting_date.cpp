// The date library and the numbered date and time converters under the C names.
#include <qorn/date.h>
#include <qorn/dateconv.h>
#include <qorn/timeconv.h>

#include <cstddef>

#include "porting.h"

// The casts in in() and out() depend on these checks: the C ddate must match the library's in size
// and in where mo sits.
static_assert(sizeof(ddate) == sizeof(qorn::ddate));
static_assert(offsetof(ddate, mo) == offsetof(qorn::ddate, mo));
// A buffer sized by QORN_DATE_TEXT_SIZE or QORN_TIME_TEXT_SIZE then fits what the converters
// write.
static_assert(QORN_DATE_TEXT_SIZE == qorn::date_convert_text_size);
static_assert(QORN_TIME_TEXT_SIZE == qorn::TIME_TEXT_SIZE);

namespace {

// A null pointer stays null through the cast, so a null date reaches the library as null.
const qorn::ddate* in(const ddate* d) {
  return reinterpret_cast<const qorn::ddate*>(d);
}
// Turns the library's result back into the C type without copying it; the object stays the
// library's.
ddate* out(qorn::ddate* d) {
  return reinterpret_cast<ddate*>(d);
}

// The manual's tables are char *: writable copies of the library's names, so that a
// program that stores or even changes one touches nothing of the library.
char sunday[] = "Sunday", monday[] = "Monday", tuesday[] = "Tuesday", wednesday[] = "Wednesday",
     thursday[] = "Thursday", friday[] = "Friday", saturday[] = "Saturday";
char january[] = "January", february[] = "February", march[] = "March", april[] = "April",
     may[] = "May", june[] = "June", july[] = "July", august[] = "August",
     september[] = "September", october[] = "October", november[] = "November",
     december[] = "December";
// The abbreviation for May is may3, because the name may is already taken by the full month above.
char jan[] = "Jan", feb[] = "Feb", mar[] = "Mar", apr[] = "Apr", may3[] = "May", jun[] = "Jun",
     jul[] = "Jul", aug[] = "Aug", sep[] = "Sep", oct[] = "Oct", nov[] = "Nov", dec[] = "Dec";

}  // namespace

extern "C" {

// Index 0 is Sunday. Each entry points at one of the writable copies above, not at the library's
// own names.
QORN_API char* qorn_Days[7] = {sunday, monday, tuesday, wednesday, thursday, friday, saturday};
QORN_API char* qorn_Months[12] = {january, february, march,     april,   may,      june,
                                  july,    august,   september, october, november, december};
QORN_API char* qorn_MonthAbbr[12] = {jan, feb, mar, apr, may3, jun, jul, aug, sep, oct, nov, dec};

// The year is cut to 16 bits first, so 70000 is tested as 4464 (70000 - 65536).
unsigned char qorn_isleapyear(int year) {
  return qorn::isleapyear(static_cast<std::int16_t>(year));
}
unsigned char qorn_valid_date(int mo, int da, int yr) {
  return qorn::valid_date(static_cast<std::int16_t>(mo), static_cast<std::int16_t>(da),
                          static_cast<std::int16_t>(yr));
}
// The library is asked only whether the month exists; the name returned is from the writable
// table.
char* qorn_monthexpand(int mo) {
  // Outside 0..11 as the library answers (null); inside, the writable table's name.
  if (!qorn::monthexpand(static_cast<std::int16_t>(mo))) return nullptr;
  // The index is cut to 16 bits exactly as it was for the check, so the two always agree: 65537 is
  // checked as 1 and gives February. Only a month the library accepted reaches this line.
  return qorn_Months[static_cast<std::int16_t>(mo)];
}

// The parsed date is the library's object, returned as the C type.
ddate* qorn_strtoddate(const char* s) {
  return out(qorn::strtoddate(s));
}
char* qorn_ddatetostr(const ddate* dd) {
  // The returned text is the library's string, handed on as it stands.
  return qorn::ddatetostr(in(dd));
}
char* qorn_ddatetofull(const ddate* dd) {
  return qorn::ddatetofull(in(dd));
}
char* qorn_ddatetoshort(const ddate* dd) {
  return qorn::ddatetoshort(in(dd));
}
ddate* qorn_fulltoddate(const char* s) {
  return out(qorn::fulltoddate(s));
}
ddate* qorn_shorttoddate(const char* s) {
  return out(qorn::shorttoddate(s));
}

int qorn_dayofyear(const ddate* dd) {
  return qorn::dayofyear(in(dd));
}
int qorn_daysleft(const ddate* dd) {
  return qorn::daysleft(in(dd));
}
// The two dates are passed in the order given.
long qorn_diffddate(const ddate* a, const ddate* b) {
  return qorn::diffddate(in(a), in(b));
}
// The day number is passed as a double, with no narrowing.
int qorn_dayofweek(double jd) {
  return qorn::dayofweek(jd);
}

char* qorn_CaltoGreg(double x) {
  return qorn::CaltoGreg(x);
}
char* qorn_CaltoGregEuro(double x) {
  return qorn::CaltoGregEuro(x);
}
char* qorn_CaltoGregJap(double x) {
  return qorn::CaltoGregJap(x);
}
double qorn_CaltoJul(double x) {
  return qorn::CaltoJul(x);
}
double qorn_CaltoJulA(double x) {
  return qorn::CaltoJulA(x);
}
double qorn_CaltoJulB(double x) {
  return qorn::CaltoJulB(x);
}
double qorn_CaltoCalCent(double x) {
  return qorn::CaltoCalCent(x);
}
double qorn_CalCenttoCal(double x) {
  return qorn::CalCenttoCal(x);
}
// The string is handed on as it stands.
double qorn_GregtoCal(const char* s) {
  return qorn::GregtoCal(s);
}
double qorn_GregEurotoCal(const char* s) {
  return qorn::GregEurotoCal(s);
}
double qorn_GregJaptoCal(const char* s) {
  return qorn::GregJaptoCal(s);
}
double qorn_GregtoCalCent(const char* s) {
  return qorn::GregtoCalCent(s);
}
double qorn_GregEurotoCalCent(const char* s) {
  return qorn::GregEurotoCalCent(s);
}
double qorn_GregJaptoCalCent(const char* s) {
  return qorn::GregJaptoCalCent(s);
}

// The day number is passed as a double, with no narrowing.
double qorn_JultoCal(double j) {
  return qorn::JultoCal(j);
}
double qorn_JultoCalCent(double j) {
  return qorn::JultoCalCent(j);
}
char* qorn_JultoGreg(double j) {
  return qorn::JultoGreg(j);
}
char* qorn_JultoGregEuro(double j) {
  return qorn::JultoGregEuro(j);
}
char* qorn_JultoGregJap(double j) {
  return qorn::JultoGregJap(j);
}
// The result is the library's object, returned as the C type.
ddate* qorn_Jultoddate(double j) {
  return out(qorn::Jultoddate(j));
}
double qorn_JulAtoCal(double x) {
  return qorn::JulAtoCal(x);
}
double qorn_JulAtoCalCent(double x) {
  return qorn::JulAtoCalCent(x);
}
char* qorn_JulAtoGreg(double x) {
  return qorn::JulAtoGreg(x);
}
char* qorn_JulAtoGregEuro(double x) {
  return qorn::JulAtoGregEuro(x);
}
char* qorn_JulAtoGregJap(double x) {
  return qorn::JulAtoGregJap(x);
}
ddate* qorn_JulAtoddate(double x) {
  return out(qorn::JulAtoddate(x));
}
double qorn_JulBtoCal(double x) {
  return qorn::JulBtoCal(x);
}
double qorn_JulBtoCalCent(double x) {
  return qorn::JulBtoCalCent(x);
}
char* qorn_JulBtoGreg(double x) {
  return qorn::JulBtoGreg(x);
}
char* qorn_JulBtoGregEuro(double x) {
  return qorn::JulBtoGregEuro(x);
}
char* qorn_JulBtoGregJap(double x) {
  return qorn::JulBtoGregJap(x);
}
ddate* qorn_JulBtoddate(double x) {
  return out(qorn::JulBtoddate(x));
}

// The pointer is handed on untouched; code is cut to 16 bits and decides how the library reads it.
unsigned char qorn_isvaliddate(const void* date, int code) {
  return qorn::isvaliddate(date, static_cast<std::int16_t>(code));
}

// Both type codes are cut to 16 bits. A text destination sized by the C macros fits, as the checks
// at the top require.
unsigned char qorn_date_convert(const void* source, void* destination, int stype, int dtype) {
  return qorn::date_convert(source, destination, static_cast<std::int16_t>(stype),
                            static_cast<std::int16_t>(dtype));
}
// Both type codes are cut to 16 bits, as in date_convert.
unsigned char qorn_time_convert(const void* source, void* destination, int stype, int dtype) {
  return qorn::time_convert(source, destination, static_cast<std::int16_t>(stype),
                            static_cast<std::int16_t>(dtype));
}

}  // extern "C"
