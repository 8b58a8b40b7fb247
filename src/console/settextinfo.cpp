// Bringing the console back to a recorded text state.
#include <qorn/console.h>

namespace qorn {

void settextinfo(const TEXTSTATE* ts) {
  if (!ts) return;
  TEXTSTATE now{};
  pc::gettextinfo(&now);
  // Each step compares with the state read on entry, not with what an earlier step left.
  if (ts->currmode != now.currmode) pc::textmode(ts->currmode);
  if (ts->winleft != now.winleft || ts->wintop != now.wintop || ts->winright != now.winright ||
      ts->winbottom != now.winbottom)
    pc::window(ts->winleft, ts->wintop, ts->winright, ts->winbottom);
  if (ts->attribute != now.attribute) pc::textattr(ts->attribute);
  if (ts->curx != now.curx || ts->cury != now.cury) pc::gotoxy(ts->curx, ts->cury);
}

}  // namespace qorn
