// Code page 437 for a terminal that is not UTF-8.
#include "pc/backend/narrow_glyphs.h"

namespace qorn::pc::detail {
namespace {

// B0h-DFh: shades, single and double box pieces, blocks. The double lines have no DEC
// glyph of their own and take the single one in the same place; blocks are not lines.
constexpr char kDecGraphics[] =
    "aaaxuuukkuxkjjjk"        // B0-BF: ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐
    "mvwtqnttmlvwtqnv"        // C0-CF: └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    "vwwmmllnnjl\0\0\0\0\0";  // D0-DF: ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀

// 00h-1Fh: the PC's pictures.
constexpr char kLowPictures[] = " @@****o#o#mfdd*><|!PS_|^v><L-^v";
// 80h-FFh.
constexpr char kHighHalf[] =
    "CueaaaaceeeiiiAA"   // 80-8F: ÇüéâäàåçêëèïîìÄÅ
    "EaAooouuyOUcLYPf"   // 90-9F: ÉæÆôöòûùÿÖÜ¢£¥₧ƒ
    "aiounNao?--%%!<>"   // A0-AF: áíóúñÑªº¿⌐¬½¼¡«»
    "###|++++++|+++++"   // B0-BF: the shades, then box pieces
    "++++-++++++++=++"   // C0-CF
    "+++++++++++#####"   // D0-DF
    "aBGpSsutFTOd8fen"   // E0-EF: αßΓπΣσµτΦΘΩδ∞φε∩
    "=+><()/~o..vn2# ";  // F0-FF: ≡±≥≤⌠⌡÷≈°∙·√ⁿ²■, no-break space

static_assert(sizeof kDecGraphics == 49 && sizeof kLowPictures == 33 && sizeof kHighHalf == 129);

}  // namespace

char dec_graphics_glyph(std::uint8_t byte) {
  if (byte < 0xB0 || byte > 0xDF) return 0;
  return kDecGraphics[byte - 0xB0];
}

char ascii_stand_in(std::uint8_t byte) {
  if (byte < 0x20) return kLowPictures[byte];
  if (byte == 0x7F) return '^';  // ⌂
  if (byte < 0x80) return static_cast<char>(byte);
  return kHighHalf[byte - 0x80];
}

}  // namespace qorn::pc::detail
