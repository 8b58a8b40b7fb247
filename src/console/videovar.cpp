// The display globals: frame strings, junction characters and shadow settings.
#include <qorn/console.h>

namespace qorn {

// Each frame string holds eight characters, a 0 at index 8 that ends them as a C string, and two
// more after it; frame0 is all spaces.
char frame0[11] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, ' ', ' '};
char frame1[11] = {'\xDA', '\xC4', '\xBF', '\xB3', '\xD9', '\xC4',
                   '\xC0', '\xB3', 0,      '\xB4', '\xC3'};
char frame2[11] = {'\xC9', '\xCD', '\xBB', '\xBA', '\xBC', '\xCD',
                   '\xC8', '\xBA', 0,      '\xB9', '\xCC'};
char framebox[11] = {'\xD5', '\xCD', '\xB8', '\xB3', '\xBE', '\xCD',
                     '\xD4', '\xB3', 0,      '\xB5', '\xC6'};

// The junction sets hold five or six characters with no terminator, so they must be read by index.
char frame11[5] = {'\xC2', '\xC3', '\xC1', '\xB4', '\xC5'};
char frame12[6] = {'\xD6', '\xC6', '\xD0', '\xB5', '\xD7', '\xD8'};
char frame21[6] = {'\xD1', '\xC7', '\xCF', '\xB6', '\xD8', '\xD7'};
char frame22[5] = {'\xCB', '\xCC', '\xCA', '\xB9', '\xCE'};

// Fifteen spaces and a terminator.
char emptystring[16] = "               ";

std::int16_t _shadowstyle = 28;
std::uint8_t _shadowchar = 0xB1;
std::uint8_t _shadowcolor = 0x08;
std::uint16_t char_attribute = 0;

}  // namespace qorn
