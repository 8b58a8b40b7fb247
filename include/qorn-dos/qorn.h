/* QORN for DOS programs: the library's functions, records and globals by the manual's names,
   for C (C99 and later) and C++ (C++11 and later). New C++ code may use <qorn.h> of the
   library's own include folder instead: the same library in namespace qorn.

   Types are the manual's: int where it says int (the library keeps the PC's 16-bit
   arithmetic inside, so values are narrowed to 16 bits and wrap as they did), long for its
   32-bit results, 16-bit globals as short. Texts and records that functions return come
   from malloc; the caller releases them with free. */
#ifndef QORN_DOS_QORN_H
#define QORN_DOS_QORN_H

#include "conio.h"
#include "dos.h"
#include "ibm.h"
#include "qorn_dos_base.h"

/* Declared first, so that C99's one-argument round() keeps its meaning beside the library's
   round(value, places). */
#include <math.h>
#include <stddef.h>

QORN_DOS_BEGIN

/* ===================== Dates ===================== */

/* The date record: yr the year less 1900, da 1..31, mo 0 (January) .. 11. */
typedef struct ddate {
  short yr;
  short da;
  short mo;
} ddate;

/* Day names (indexed by dayofweek, 0 Sunday), month names and their abbreviations. */
extern char* QORN_DOS_NAME(Days)[7] QORN_DOS_LINK(Days);
extern char* QORN_DOS_NAME(Months)[12] QORN_DOS_LINK(Months);
extern char* QORN_DOS_NAME(MonthAbbr)[12] QORN_DOS_LINK(MonthAbbr);
/* Days of a common year before month m (0-based); the last entry is the year's length. */
extern const short QORN_DOS_NAME(daylist)[13] QORN_DOS_LINK(daylist);

QORN_DOS_API unsigned char QORN_DOS_NAME(isleapyear)(int year) QORN_DOS_LINK(isleapyear);
QORN_DOS_API unsigned char QORN_DOS_NAME(valid_date)(int mo, int da, int yr)
    QORN_DOS_LINK(valid_date);
/* The month's full name (a static text), or NULL outside 0..11. */
QORN_DOS_API char* QORN_DOS_NAME(monthexpand)(int mo) QORN_DOS_LINK(monthexpand);

QORN_DOS_API ddate* QORN_DOS_NAME(strtoddate)(const char* s) QORN_DOS_LINK(strtoddate);
QORN_DOS_API char* QORN_DOS_NAME(ddatetostr)(const ddate* dd) QORN_DOS_LINK(ddatetostr);
QORN_DOS_API char* QORN_DOS_NAME(ddatetofull)(const ddate* dd) QORN_DOS_LINK(ddatetofull);
QORN_DOS_API char* QORN_DOS_NAME(ddatetoshort)(const ddate* dd) QORN_DOS_LINK(ddatetoshort);
QORN_DOS_API ddate* QORN_DOS_NAME(fulltoddate)(const char* s) QORN_DOS_LINK(fulltoddate);
QORN_DOS_API ddate* QORN_DOS_NAME(shorttoddate)(const char* s) QORN_DOS_LINK(shorttoddate);

QORN_DOS_API int QORN_DOS_NAME(dayofyear)(const ddate* dd) QORN_DOS_LINK(dayofyear);
QORN_DOS_API int QORN_DOS_NAME(daysleft)(const ddate* dd) QORN_DOS_LINK(daysleft);
/* Days from a to b: a 32-bit long, printed with %ld. */
QORN_DOS_API long QORN_DOS_NAME(diffddate)(const ddate* a, const ddate* b) QORN_DOS_LINK(diffddate);
QORN_DOS_API int QORN_DOS_NAME(dayofweek)(double jd) QORN_DOS_LINK(dayofweek);

QORN_DOS_API char* QORN_DOS_NAME(CaltoGreg)(double x) QORN_DOS_LINK(CaltoGreg);
QORN_DOS_API char* QORN_DOS_NAME(CaltoGregEuro)(double x) QORN_DOS_LINK(CaltoGregEuro);
QORN_DOS_API char* QORN_DOS_NAME(CaltoGregJap)(double x) QORN_DOS_LINK(CaltoGregJap);
QORN_DOS_API double QORN_DOS_NAME(CaltoJul)(double x) QORN_DOS_LINK(CaltoJul);
QORN_DOS_API double QORN_DOS_NAME(CaltoJulA)(double x) QORN_DOS_LINK(CaltoJulA);
QORN_DOS_API double QORN_DOS_NAME(CaltoJulB)(double x) QORN_DOS_LINK(CaltoJulB);
QORN_DOS_API double QORN_DOS_NAME(CaltoCalCent)(double x) QORN_DOS_LINK(CaltoCalCent);
QORN_DOS_API double QORN_DOS_NAME(CalCenttoCal)(double x) QORN_DOS_LINK(CalCenttoCal);
QORN_DOS_API double QORN_DOS_NAME(GregtoCal)(const char* s) QORN_DOS_LINK(GregtoCal);
QORN_DOS_API double QORN_DOS_NAME(GregEurotoCal)(const char* s) QORN_DOS_LINK(GregEurotoCal);
QORN_DOS_API double QORN_DOS_NAME(GregJaptoCal)(const char* s) QORN_DOS_LINK(GregJaptoCal);
QORN_DOS_API double QORN_DOS_NAME(GregtoCalCent)(const char* s) QORN_DOS_LINK(GregtoCalCent);
QORN_DOS_API double QORN_DOS_NAME(GregEurotoCalCent)(const char* s)
    QORN_DOS_LINK(GregEurotoCalCent);
QORN_DOS_API double QORN_DOS_NAME(GregJaptoCalCent)(const char* s) QORN_DOS_LINK(GregJaptoCalCent);

QORN_DOS_API double QORN_DOS_NAME(JultoCal)(double j) QORN_DOS_LINK(JultoCal);
QORN_DOS_API double QORN_DOS_NAME(JultoCalCent)(double j) QORN_DOS_LINK(JultoCalCent);
QORN_DOS_API char* QORN_DOS_NAME(JultoGreg)(double j) QORN_DOS_LINK(JultoGreg);
QORN_DOS_API char* QORN_DOS_NAME(JultoGregEuro)(double j) QORN_DOS_LINK(JultoGregEuro);
QORN_DOS_API char* QORN_DOS_NAME(JultoGregJap)(double j) QORN_DOS_LINK(JultoGregJap);
QORN_DOS_API ddate* QORN_DOS_NAME(Jultoddate)(double j) QORN_DOS_LINK(Jultoddate);
QORN_DOS_API double QORN_DOS_NAME(JulAtoCal)(double x) QORN_DOS_LINK(JulAtoCal);
QORN_DOS_API double QORN_DOS_NAME(JulAtoCalCent)(double x) QORN_DOS_LINK(JulAtoCalCent);
QORN_DOS_API char* QORN_DOS_NAME(JulAtoGreg)(double x) QORN_DOS_LINK(JulAtoGreg);
QORN_DOS_API char* QORN_DOS_NAME(JulAtoGregEuro)(double x) QORN_DOS_LINK(JulAtoGregEuro);
QORN_DOS_API char* QORN_DOS_NAME(JulAtoGregJap)(double x) QORN_DOS_LINK(JulAtoGregJap);
QORN_DOS_API ddate* QORN_DOS_NAME(JulAtoddate)(double x) QORN_DOS_LINK(JulAtoddate);
QORN_DOS_API double QORN_DOS_NAME(JulBtoCal)(double x) QORN_DOS_LINK(JulBtoCal);
QORN_DOS_API double QORN_DOS_NAME(JulBtoCalCent)(double x) QORN_DOS_LINK(JulBtoCalCent);
QORN_DOS_API char* QORN_DOS_NAME(JulBtoGreg)(double x) QORN_DOS_LINK(JulBtoGreg);
QORN_DOS_API char* QORN_DOS_NAME(JulBtoGregEuro)(double x) QORN_DOS_LINK(JulBtoGregEuro);
QORN_DOS_API char* QORN_DOS_NAME(JulBtoGregJap)(double x) QORN_DOS_LINK(JulBtoGregJap);
QORN_DOS_API ddate* QORN_DOS_NAME(JulBtoddate)(double x) QORN_DOS_LINK(JulBtoddate);

/* 1 when date points to a valid date of form code 1..11 (8 a struct date, 9 a ddate). */
QORN_DOS_API unsigned char QORN_DOS_NAME(isvaliddate)(const void* date, int code)
    QORN_DOS_LINK(isvaliddate);

/* ===================== Numbered date and time conversion ===================== */

/* A text destination of date_convert needs this many bytes, of time_convert the other. */
#define QORN_DATE_TEXT_SIZE 25
#define QORN_TIME_TEXT_SIZE 31
/* 1 when the destination was written, 0 (untouched) otherwise. Forms 9 and 7 take the DOS
   struct date and struct time. */
QORN_DOS_API unsigned char QORN_DOS_NAME(date_convert)(const void* source, void* destination,
                                                       int stype, int dtype)
    QORN_DOS_LINK(date_convert);
QORN_DOS_API unsigned char QORN_DOS_NAME(time_convert)(const void* source, void* destination,
                                                       int stype, int dtype)
    QORN_DOS_LINK(time_convert);

/* ===================== Finance and numbers ===================== */

QORN_DOS_API double QORN_DOS_NAME(straight_line_dep)(double cost, double salvage, int life)
    QORN_DOS_LINK(straight_line_dep);
QORN_DOS_API double QORN_DOS_NAME(sum_year_digits_dep)(double cost, double salvage, int life,
                                                       int period)
    QORN_DOS_LINK(sum_year_digits_dep);
QORN_DOS_API double QORN_DOS_NAME(double_decline_bal_dep)(double cost, int life, int period)
    QORN_DOS_LINK(double_decline_bal_dep);
QORN_DOS_API double QORN_DOS_NAME(depreciation)(double cost, double salvage, int life, int period,
                                                int method) QORN_DOS_LINK(depreciation);
QORN_DOS_API double QORN_DOS_NAME(accum_dep)(double cost, double salvage, int life, int period,
                                             int method) QORN_DOS_LINK(accum_dep);
QORN_DOS_API double QORN_DOS_NAME(PMT)(double amount, double rate, int periods) QORN_DOS_LINK(PMT);
QORN_DOS_API double QORN_DOS_NAME(PV)(double amount, double rate, int periods) QORN_DOS_LINK(PV);
QORN_DOS_API double QORN_DOS_NAME(PVa)(double payment, double rate, int periods) QORN_DOS_LINK(PVa);
QORN_DOS_API double QORN_DOS_NAME(FV)(double amount, double rate, int periods) QORN_DOS_LINK(FV);
QORN_DOS_API double QORN_DOS_NAME(FVa)(double payment, double rate, int periods) QORN_DOS_LINK(FVa);

/* round(value, places): linked as qorn_round; see the end of this header. */
QORN_DOS_API double qorn_round(double value, int places);
QORN_DOS_API double QORN_DOS_NAME(frac)(double x) QORN_DOS_LINK(frac);
QORN_DOS_API double QORN_DOS_NAME(factorial)(int n) QORN_DOS_LINK(factorial);
QORN_DOS_API int QORN_DOS_NAME(summation)(int n) QORN_DOS_LINK(summation);
/* values[1..n] (element 0 unused). */
QORN_DOS_API double QORN_DOS_NAME(average)(int n, const double* values) QORN_DOS_LINK(average);
QORN_DOS_API double QORN_DOS_NAME(variance)(int n, const double* values) QORN_DOS_LINK(variance);
QORN_DOS_API double QORN_DOS_NAME(stddev)(int n, const double* values) QORN_DOS_LINK(stddev);
QORN_DOS_API unsigned char QORN_DOS_NAME(bitrevb)(unsigned char value) QORN_DOS_LINK(bitrevb);
QORN_DOS_API unsigned short QORN_DOS_NAME(bitrevw)(unsigned short value) QORN_DOS_LINK(bitrevw);
QORN_DOS_API unsigned long QORN_DOS_NAME(bitrevl)(unsigned long value) QORN_DOS_LINK(bitrevl);

/* ===================== Cursor, screen state, display globals, keys ===================== */

typedef struct text_info TEXTSTATE;

/* Cursor shape word: start line high (bit 0x20 hides), end line low. */
QORN_DOS_API unsigned QORN_DOS_NAME(getcursor)(void) QORN_DOS_LINK(getcursor);
QORN_DOS_API void QORN_DOS_NAME(cursor_on)(void) QORN_DOS_LINK(cursor_on);
QORN_DOS_API void QORN_DOS_NAME(cursor_off)(void) QORN_DOS_LINK(cursor_off);
/* Column h, row v from 0 at the screen's top-left corner. */
QORN_DOS_API void QORN_DOS_NAME(gotohv)(int h, int v) QORN_DOS_LINK(gotohv);
QORN_DOS_API void QORN_DOS_NAME(settextinfo)(const TEXTSTATE* ts) QORN_DOS_LINK(settextinfo);

extern char QORN_DOS_NAME(frame0)[11] QORN_DOS_LINK(frame0);
extern char QORN_DOS_NAME(frame1)[11] QORN_DOS_LINK(frame1);
extern char QORN_DOS_NAME(frame2)[11] QORN_DOS_LINK(frame2);
extern char QORN_DOS_NAME(framebox)[11] QORN_DOS_LINK(framebox);
extern char QORN_DOS_NAME(frame11)[5] QORN_DOS_LINK(frame11);
extern char QORN_DOS_NAME(frame12)[6] QORN_DOS_LINK(frame12);
extern char QORN_DOS_NAME(frame21)[6] QORN_DOS_LINK(frame21);
extern char QORN_DOS_NAME(frame22)[5] QORN_DOS_LINK(frame22);
extern char QORN_DOS_NAME(emptystring)[16] QORN_DOS_LINK(emptystring);
extern short QORN_DOS_NAME(_shadowstyle) QORN_DOS_LINK(_shadowstyle);
extern unsigned char QORN_DOS_NAME(_shadowchar) QORN_DOS_LINK(_shadowchar);
extern unsigned char QORN_DOS_NAME(_shadowcolor) QORN_DOS_LINK(_shadowcolor);
extern unsigned short QORN_DOS_NAME(char_attribute) QORN_DOS_LINK(char_attribute);

/* Key codes: 0 none, 1-255 a character, 256 + scan code for a key without one. wait
   non-zero waits for a key. */
QORN_DOS_API int QORN_DOS_NAME(inkey)(int wait) QORN_DOS_LINK(inkey);
QORN_DOS_API int QORN_DOS_NAME(inkeyc)(int wait) QORN_DOS_LINK(inkeyc);
QORN_DOS_API int QORN_DOS_NAME(inkeydv)(int wait) QORN_DOS_LINK(inkeydv);
QORN_DOS_API int QORN_DOS_NAME(inkeycdv)(int wait) QORN_DOS_LINK(inkeycdv);
QORN_DOS_API int QORN_DOS_NAME(tocapkey)(int key) QORN_DOS_LINK(tocapkey);
QORN_DOS_API void QORN_DOS_NAME(DESQpause)(void) QORN_DOS_LINK(DESQpause);
extern unsigned char QORN_DOS_NAME(_dvmajor) QORN_DOS_LINK(_dvmajor);
extern unsigned char QORN_DOS_NAME(_dvminor) QORN_DOS_LINK(_dvminor);

/* ===================== Menus ===================== */

#define MENU_WRAP 0x0001
#define MENU_SKIP_UNAVAILABLE 0x0002
#define MENU_RESTORE_SCREEN 0x0004
#define MENU_KEEP_CURSOR 0x0008
#define MENU_CURSOR_ON 0x0010
#define MENU_ANY_CASE 0x0020
#define MENU_DESQVIEW 0x0040
#define MENU_IDLE_HOOK 0x0080
#define MENU_FREE_ON_CLOSE 0x2000
#define MENU_CLOSE_ON_ESCAPE 0x4000
#define MENU_CLOSE_ALWAYS 0x8000
#define MENU_ITEM_SELECTABLE 0x01
#define MENU_ITEM_UNAVAILABLE 0x02
#define MENU_ITEM_PLAIN 0x04

typedef struct LITEITEM LITEITEM;
struct LITEITEM {
  const char* text;
  short x, y; /* 1-based within the box */
  unsigned char flags;
  char hotchar;
  signed char hotpos;
  const char* message;
  short number;
  LITEITEM *next, *prev;
  LITEITEM *left, *right, *up, *down;
};
typedef struct LITEKEY LITEKEY;
struct LITEKEY {
  short key;
  LITEKEY* next;
};
typedef struct LITEBAR {
  unsigned char* saved;
  TEXTSTATE state;
  short left, top, right, bottom;
  short count;
  LITEITEM* first;
  LITEITEM* current;
  short msg_x, msg_y;
  unsigned char* image;
  LITEKEY* keys;
  unsigned short normal_attr, hot_attr, hilite_attr, unavail_attr, unavail_hilite_attr, msg_attr;
  unsigned short flags;
  unsigned char fresh;
} LITEBAR;

typedef struct POPITEM POPITEM;
struct POPITEM {
  char* text;
  short row;
  unsigned char flags;
  char hotchar;
  signed char hotpos;
  short number;
  POPITEM *next, *prev;
};
typedef struct POPUP {
  unsigned char* saved;
  TEXTSTATE state;
  short left, top, right, bottom;
  short count;
  POPITEM* first;
  POPITEM* current;
  unsigned char* image;
  unsigned short normal_attr, hot_attr, hilite_attr, unavail_attr, unavail_hilite_attr;
  unsigned short flags;
  unsigned char fresh;
} POPUP;

extern short QORN_DOS_NAME(litebarerrno) QORN_DOS_LINK(litebarerrno);
extern short QORN_DOS_NAME(popuperrno) QORN_DOS_LINK(popuperrno);
/* Called after every keyboard poll of a menu run under MENU_IDLE_HOOK (NULL: no call). */
extern int (*QORN_DOS_NAME(_idle_menu))(void) QORN_DOS_LINK(_idle_menu);

QORN_DOS_API unsigned char QORN_DOS_NAME(isHiliteable)(int itemflags, int menuflags)
    QORN_DOS_LINK(isHiliteable);

/* Every array has n elements; texts and messages are read, never written, and must outlive
   the menu (a NULL messages array: no item has a message). */
QORN_DOS_API LITEBAR* QORN_DOS_NAME(litebar_alloc)(
    int left, int top, int right, int bottom, const char* frame, const char* title, int placement,
    int n, QORN_DOS_TEXTS texts, const int* left_links, const int* right_links, const int* up_links,
    const int* down_links, const int* hot, const char* item_flags, const int* x_offsets,
    const int* y_offsets, QORN_DOS_TEXTS messages, int msg_x, int msg_y, int key_count,
    const int* exit_keys, int frame_attr, int title_attr, int normal_attr, int hot_attr,
    int hilite_attr, int unavail_attr, int unavail_hilite_attr, int text_attr, int msg_attr,
    int initial, int flags) QORN_DOS_LINK(litebar_alloc);
QORN_DOS_API int QORN_DOS_NAME(litebar_get)(LITEBAR* lb) QORN_DOS_LINK(litebar_get);
QORN_DOS_API void QORN_DOS_NAME(litebar_free)(LITEBAR* lb) QORN_DOS_LINK(litebar_free);
QORN_DOS_API int QORN_DOS_NAME(menu_litebar)(
    int left, int top, int right, int bottom, const char* frame, const char* title, int placement,
    int n, QORN_DOS_TEXTS texts, const int* left_links, const int* right_links, const int* up_links,
    const int* down_links, const int* hot, const char* item_flags, const int* x_offsets,
    const int* y_offsets, QORN_DOS_TEXTS messages, int msg_x, int msg_y, int key_count,
    const int* exit_keys, int frame_attr, int title_attr, int normal_attr, int hot_attr,
    int hilite_attr, int unavail_attr, int unavail_hilite_attr, int text_attr, int msg_attr,
    int initial, int flags) QORN_DOS_LINK(menu_litebar);
QORN_DOS_API void QORN_DOS_NAME(changelitebar)(LITEBAR* lb, LITEITEM* item)
    QORN_DOS_LINK(changelitebar);
QORN_DOS_API void QORN_DOS_NAME(liteunlite)(LITEBAR* lb) QORN_DOS_LINK(liteunlite);
QORN_DOS_API void QORN_DOS_NAME(litehilite)(LITEBAR* lb) QORN_DOS_LINK(litehilite);
QORN_DOS_API void QORN_DOS_NAME(litemessage)(LITEBAR* lb, int oldlen) QORN_DOS_LINK(litemessage);

/* texts, hot and item_flags have one element per interior row; the texts are copied. */
QORN_DOS_API POPUP* QORN_DOS_NAME(popup_alloc)(
    int left, int top, int right, int bottom, const char* frame, const char* title, int placement,
    QORN_DOS_TEXTS texts, const int* hot, const char* item_flags, int frame_attr, int title_attr,
    int normal_attr, int hot_attr, int hilite_attr, int unavail_attr, int unavail_hilite_attr,
    int text_attr, int initial, int flags) QORN_DOS_LINK(popup_alloc);
QORN_DOS_API int QORN_DOS_NAME(popup_get)(POPUP* pm) QORN_DOS_LINK(popup_get);
QORN_DOS_API void QORN_DOS_NAME(popup_free)(POPUP* pm) QORN_DOS_LINK(popup_free);
QORN_DOS_API void QORN_DOS_NAME(popup_restore)(POPUP* pm) QORN_DOS_LINK(popup_restore);
QORN_DOS_API int QORN_DOS_NAME(popup_setcurrent)(POPUP* pm, int number)
    QORN_DOS_LINK(popup_setcurrent);
QORN_DOS_API int QORN_DOS_NAME(menu_popup)(int left, int top, int right, int bottom,
                                           const char* frame, const char* title, int placement,
                                           QORN_DOS_TEXTS texts, const int* hot,
                                           const char* item_flags, int frame_attr, int title_attr,
                                           int normal_attr, int hot_attr, int hilite_attr,
                                           int unavail_attr, int unavail_hilite_attr, int text_attr,
                                           int initial, int flags) QORN_DOS_LINK(menu_popup);
QORN_DOS_API void QORN_DOS_NAME(popunlite)(POPUP* pm) QORN_DOS_LINK(popunlite);
QORN_DOS_API void QORN_DOS_NAME(pophilite)(POPUP* pm) QORN_DOS_LINK(pophilite);

/* ===================== Keyboard state, strings, the field editor ===================== */

extern unsigned char QORN_DOS_NAME(_insertmode) QORN_DOS_LINK(_insertmode);
/* Called by getget after every keyboard poll under its option 0x80 (NULL: no call). */
extern int (*QORN_DOS_NAME(_idle_get))(void) QORN_DOS_LINK(_idle_get);
extern short QORN_DOS_NAME(key_status) QORN_DOS_LINK(key_status);
extern unsigned char QORN_DOS_NAME(key_extended) QORN_DOS_LINK(key_extended);
extern unsigned short QORN_DOS_NAME(_cursorinsert) QORN_DOS_LINK(_cursorinsert);
extern unsigned short QORN_DOS_NAME(_cursoroverwrite) QORN_DOS_LINK(_cursoroverwrite);

QORN_DOS_API void QORN_DOS_NAME(InsLock)(int on) QORN_DOS_LINK(InsLock);
QORN_DOS_API void QORN_DOS_NAME(CapsLock)(int on) QORN_DOS_LINK(CapsLock);
QORN_DOS_API void QORN_DOS_NAME(NumLock)(int on) QORN_DOS_LINK(NumLock);
QORN_DOS_API void QORN_DOS_NAME(ScrollLock)(int on) QORN_DOS_LINK(ScrollLock);
QORN_DOS_API void QORN_DOS_NAME(keyclick)(int on) QORN_DOS_LINK(keyclick);
QORN_DOS_API void QORN_DOS_NAME(initkeyvars)(void) QORN_DOS_LINK(initkeyvars);
QORN_DOS_API void QORN_DOS_NAME(setcursor)(unsigned shape) QORN_DOS_LINK(setcursor);
QORN_DOS_API void QORN_DOS_NAME(cursor_flip)(unsigned first, unsigned second)
    QORN_DOS_LINK(cursor_flip);
QORN_DOS_API void QORN_DOS_NAME(beep)(void) QORN_DOS_LINK(beep);

QORN_DOS_API char* QORN_DOS_NAME(strfill)(char* s, int c, int n) QORN_DOS_LINK(strfill);
QORN_DOS_API char* QORN_DOS_NAME(strshleft)(char* s, int n) QORN_DOS_LINK(strshleft);
QORN_DOS_API char* QORN_DOS_NAME(strshright)(char* s, int n) QORN_DOS_LINK(strshright);
QORN_DOS_API char* QORN_DOS_NAME(ltrim)(char* s) QORN_DOS_LINK(ltrim);
QORN_DOS_API char* QORN_DOS_NAME(rtrim)(char* s) QORN_DOS_LINK(rtrim);

QORN_DOS_API unsigned char QORN_DOS_NAME(isdate)(int c) QORN_DOS_LINK(isdate);
QORN_DOS_API unsigned char QORN_DOS_NAME(ispathname)(int c) QORN_DOS_LINK(ispathname);
QORN_DOS_API unsigned char QORN_DOS_NAME(isfilename)(int c) QORN_DOS_LINK(isfilename);

/* Edits field (width + 1 bytes) at column, row of the text window; returns 13 or the exit
   key that ended the edit, -1 for a bad width or a null field, -2 for a bad picture. */
QORN_DOS_API int QORN_DOS_NAME(getget)(int column, int row, char* field, int width,
                                       const char* picture, int nexits, const int* exits,
                                       int options) QORN_DOS_LINK(getget);

/* ===================== File specifications and disks ===================== */

typedef struct fileparts {
  char drive;    /* the character before the colon, 0 when none */
  char path[81]; /* the directory with its last backslash */
  char name[13];
} fileparts;

QORN_DOS_API fileparts* QORN_DOS_NAME(parsefilename)(const char* spec) QORN_DOS_LINK(parsefilename);
/* spec (15 bytes hold any result) becomes its name pattern. */
QORN_DOS_API char* QORN_DOS_NAME(getfilespec)(char* spec) QORN_DOS_LINK(getfilespec);
QORN_DOS_API unsigned char QORN_DOS_NAME(isdir)(const char* path) QORN_DOS_LINK(isdir);
/* The full path of spec into out: at most 80 characters and the NUL, as the original wrote
   it (a longer path is cut), so out needs 81 bytes; expandfilespec_sized writes at most
   size - 1 characters and the NUL. Returns out. */
QORN_DOS_API char* QORN_DOS_NAME(expandfilespec)(const char* spec, char* out)
    QORN_DOS_LINK(expandfilespec);
QORN_DOS_API char* QORN_DOS_NAME(expandfilespec_sized)(const char* spec, char* out, size_t size)
    QORN_DOS_LINK(expandfilespec_sized);

/* The media byte of drive (0 current, 1 A...), MEDIA_INVALID for a drive that does not answer. */
QORN_DOS_API unsigned char QORN_DOS_NAME(disktype)(int drive) QORN_DOS_LINK(disktype);

/* ===================== Mouse ===================== */

extern short QORN_DOS_NAME(_mouse1) QORN_DOS_LINK(_mouse1);
extern short QORN_DOS_NAME(_mouse2) QORN_DOS_LINK(_mouse2);
extern short QORN_DOS_NAME(_mouse3) QORN_DOS_LINK(_mouse3);
extern short QORN_DOS_NAME(_mouse4) QORN_DOS_LINK(_mouse4);

QORN_DOS_API unsigned char QORN_DOS_NAME(ismouse)(void) QORN_DOS_LINK(ismouse);
QORN_DOS_API unsigned char QORN_DOS_NAME(MouseReset)(void) QORN_DOS_LINK(MouseReset);
QORN_DOS_API void QORN_DOS_NAME(MCursorOn)(void) QORN_DOS_LINK(MCursorOn);
QORN_DOS_API void QORN_DOS_NAME(MCursorOff)(void) QORN_DOS_LINK(MCursorOff);
QORN_DOS_API int QORN_DOS_NAME(MButtonStatus)(void) QORN_DOS_LINK(MButtonStatus);
QORN_DOS_API int QORN_DOS_NAME(MButtonPress)(int button) QORN_DOS_LINK(MButtonPress);
QORN_DOS_API int QORN_DOS_NAME(MButtonRelease)(int button) QORN_DOS_LINK(MButtonRelease);
QORN_DOS_API void QORN_DOS_NAME(MCursorRangex)(int min, int max) QORN_DOS_LINK(MCursorRangex);
QORN_DOS_API void QORN_DOS_NAME(MCursorRangey)(int min, int max) QORN_DOS_LINK(MCursorRangey);
/* masks: 16 screen-mask words then 16 cursor-mask words, each taken as 16 bits. A bitmap
   below is passed as bm[0], bm[1], bm + 2. A null masks changes nothing. */
QORN_DOS_API void QORN_DOS_NAME(MCursorGraphic)(int x, int y, const int* masks)
    QORN_DOS_LINK(MCursorGraphic);
QORN_DOS_API void QORN_DOS_NAME(MCursorText)(int type, int first, int second)
    QORN_DOS_LINK(MCursorText);
QORN_DOS_API int QORN_DOS_NAME(MMickeysMovedx)(void) QORN_DOS_LINK(MMickeysMovedx);
QORN_DOS_API void QORN_DOS_NAME(MSetRatio)(int horizontal, int vertical) QORN_DOS_LINK(MSetRatio);
QORN_DOS_API void QORN_DOS_NAME(MGetSensitivity)(void) QORN_DOS_LINK(MGetSensitivity);

/* The graphics cursors: hot spot x, y, then 16 screen-mask and 16 cursor-mask words. */
extern int QORN_DOS_NAME(_Bitmap_StandardCursor)[34] QORN_DOS_LINK(_Bitmap_StandardCursor);
extern int QORN_DOS_NAME(_Bitmap_UpArrow)[34] QORN_DOS_LINK(_Bitmap_UpArrow);
extern int QORN_DOS_NAME(_Bitmap_LeftArrow)[34] QORN_DOS_LINK(_Bitmap_LeftArrow);
extern int QORN_DOS_NAME(_Bitmap_CheckMark)[34] QORN_DOS_LINK(_Bitmap_CheckMark);
extern int QORN_DOS_NAME(_Bitmap_PointingHand)[34] QORN_DOS_LINK(_Bitmap_PointingHand);
extern int QORN_DOS_NAME(_Bitmap_DiagonalCross)[34] QORN_DOS_LINK(_Bitmap_DiagonalCross);
extern int QORN_DOS_NAME(_Bitmap_RectangularCross)[34] QORN_DOS_LINK(_Bitmap_RectangularCross);
extern int QORN_DOS_NAME(_Bitmap_Hourglass)[34] QORN_DOS_LINK(_Bitmap_Hourglass);

/* ===================== Video mode and version ===================== */

/* BIOS video mode 0, 1, 2, 3, 6 or 7; any other is ignored. */
QORN_DOS_API void QORN_DOS_NAME(set_mode)(int mode) QORN_DOS_LINK(set_mode);
extern const unsigned short QORN_DOS_NAME(_QORNversion) QORN_DOS_LINK(_QORNversion);
extern const unsigned char QORN_DOS_NAME(_QORNmajor) QORN_DOS_LINK(_QORNmajor);
extern const unsigned char QORN_DOS_NAME(_QORNminor) QORN_DOS_LINK(_QORNminor);
extern char* QORN_DOS_NAME(_QORNdate) QORN_DOS_LINK(_QORNdate);
extern char* QORN_DOS_NAME(_QORN) QORN_DOS_LINK(_QORN);

QORN_DOS_END

/* round: the library's round(value, places) beside C99's round(x). */
#ifndef QORN_DOS_IMPLEMENTATION
#ifdef __cplusplus
inline double round(double value, int places) {
  return qorn_round(value, places);
}
#else
#define QORN_DOS_THIRD(a, b, c, ...) c
#define round(...) QORN_DOS_THIRD(__VA_ARGS__, qorn_round, round, -)(__VA_ARGS__)
#endif
#endif

#endif
