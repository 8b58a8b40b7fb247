// The mouse functions under the C names, and the eight graphics cursors as the manual's int
// arrays: copies of the library's words, each widened to an int.
#include <qorn/mouse.h>

#include <algorithm>

#include "porting.h"

extern "C" {
QORN_API int qorn__Bitmap_StandardCursor[34];
QORN_API int qorn__Bitmap_UpArrow[34];
QORN_API int qorn__Bitmap_LeftArrow[34];
QORN_API int qorn__Bitmap_CheckMark[34];
QORN_API int qorn__Bitmap_PointingHand[34];
QORN_API int qorn__Bitmap_DiagonalCross[34];
QORN_API int qorn__Bitmap_RectangularCross[34];
QORN_API int qorn__Bitmap_Hourglass[34];
}

namespace {

// The library's bitmaps are constant data, ready before any program code runs, so they
// can be copied while the program starts.
bool copy_bitmaps() {
  std::copy_n(qorn::_Bitmap_StandardCursor, 34, qorn__Bitmap_StandardCursor);
  std::copy_n(qorn::_Bitmap_UpArrow, 34, qorn__Bitmap_UpArrow);
  std::copy_n(qorn::_Bitmap_LeftArrow, 34, qorn__Bitmap_LeftArrow);
  std::copy_n(qorn::_Bitmap_CheckMark, 34, qorn__Bitmap_CheckMark);
  std::copy_n(qorn::_Bitmap_PointingHand, 34, qorn__Bitmap_PointingHand);
  std::copy_n(qorn::_Bitmap_DiagonalCross, 34, qorn__Bitmap_DiagonalCross);
  std::copy_n(qorn::_Bitmap_RectangularCross, 34, qorn__Bitmap_RectangularCross);
  std::copy_n(qorn::_Bitmap_Hourglass, 34, qorn__Bitmap_Hourglass);
  return true;
}
[[maybe_unused]] const bool bitmaps_copied = copy_bitmaps();

std::int16_t i16(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

extern "C" {

unsigned char qorn_ismouse(void) {
  return qorn::ismouse();
}
unsigned char qorn_MouseReset(void) {
  return qorn::MouseReset();
}
void qorn_MCursorOn(void) {
  qorn::MCursorOn();
}
void qorn_MCursorOff(void) {
  qorn::MCursorOff();
}
int qorn_MButtonStatus(void) {
  return qorn::MButtonStatus();
}
int qorn_MButtonPress(int button) {
  return qorn::MButtonPress(i16(button));
}
int qorn_MButtonRelease(int button) {
  return qorn::MButtonRelease(i16(button));
}
void qorn_MCursorRangex(int min, int max) {
  qorn::MCursorRangex(i16(min), i16(max));
}
void qorn_MCursorRangey(int min, int max) {
  qorn::MCursorRangey(i16(min), i16(max));
}
void qorn_MCursorGraphic(int x, int y, const int* masks) {
  if (!masks) return qorn::MCursorGraphic(i16(x), i16(y), nullptr);
  std::vector<std::int16_t> words = qorn::porting::narrow16(masks, 32);
  qorn::MCursorGraphic(i16(x), i16(y), words.data());
}
void qorn_MCursorText(int type, int first, int second) {
  qorn::MCursorText(static_cast<char>(type), i16(first), i16(second));
}
int qorn_MMickeysMovedx(void) {
  return qorn::MMickeysMovedx();
}
void qorn_MSetRatio(int horizontal, int vertical) {
  qorn::MSetRatio(i16(horizontal), i16(vertical));
}
void qorn_MGetSensitivity(void) {
  qorn::MGetSensitivity();
}

}  // extern "C"
