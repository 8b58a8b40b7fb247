// The terminal input parser fed arbitrary bytes in arbitrary pieces.
//
// The first input byte chooses where the rest is cut into reads. The same bytes are also
// fed in one read: a parser is a function of the bytes alone, so both must give the same
// events, as long as no sequence runs past the length at which the parser gives up on it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "pc/backend/input_parser.h"

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;

// A read of 1 to 16 bytes, chosen by a small generator seeded from the input.
class Splitter {
 public:
  explicit Splitter(std::uint8_t seed) : state_(seed * 2654435761u + 1) {}
  std::size_t next_piece() {
    state_ = state_ * 1103515245u + 12345u;
    return 1 + ((state_ >> 16) & 15);
  }
  bool coin() {
    state_ = state_ * 1103515245u + 12345u;
    return ((state_ >> 16) & 7) == 0;
  }

 private:
  std::uint32_t state_;
};

bool same(const InputEvent& a, const InputEvent& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == InputEvent::Kind::key) return a.bios_word == b.bios_word;
  return a.mouse.col == b.mouse.col && a.mouse.row == b.mouse.row &&
         a.mouse.buttons == b.mouse.buttons;
}

void check_event(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::key) {
    if (event.bios_word == 0) std::abort();  // 0 is no key: it must never be queued
  } else {
    if (event.mouse.col < 0 || event.mouse.row < 0 || event.mouse.buttons > 7) std::abort();
  }
}

// Each read in its own heap block of exactly its size, as a read() into a buffer would not be.
void feed_exact(InputParser& parser, const std::uint8_t* bytes, std::size_t count) {
  qorn::fuzz::ExactBlock block(count);
  std::memcpy(block.data(), bytes, count);
  parser.feed(reinterpret_cast<const char*>(block.data()), count);
}

void drain(InputParser& parser, std::vector<InputEvent>& out) {
  InputEvent event;
  while (parser.next(event)) {
    check_event(event);
    out.push_back(event);
  }
}

// Feeds the bytes in the splitter's pieces, taking the events after each; with
// `time_out_sometimes` a read may also time out (flush) after a piece.
void feed_in_pieces(InputParser& parser, const std::uint8_t* bytes, std::size_t count,
                    Splitter& splitter, bool time_out_sometimes, std::vector<InputEvent>& out) {
  for (std::size_t at = 0; at < count;) {
    std::size_t piece = splitter.next_piece();
    if (piece > count - at) piece = count - at;
    feed_exact(parser, bytes + at, piece);
    if (time_out_sometimes && splitter.coin()) parser.flush();
    at += piece;
    drain(parser, out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::ByteReader input(data, size);
  Splitter splitter(input.take());
  const std::uint8_t* bytes = input.rest();
  std::size_t count = input.rest_size();

  InputParser pieces;
  std::vector<InputEvent> from_pieces;
  feed_in_pieces(pieces, bytes, count, splitter, false, from_pieces);
  pieces.flush();
  if (pieces.has_partial()) std::abort();
  drain(pieces, from_pieces);

  InputParser whole;
  std::vector<InputEvent> from_whole;
  if (count > 0) feed_exact(whole, bytes, count);
  whole.flush();
  drain(whole, from_whole);

  // Longer input may hold a sequence that one way is given up on part-way, the other not.
  if (count <= InputParser::kMaxSequence + 2) {
    if (from_pieces.size() != from_whole.size()) std::abort();
    for (std::size_t i = 0; i < from_whole.size(); ++i)
      if (!same(from_pieces[i], from_whole[i])) std::abort();
  }

  // A read timing out in the middle of the input (flush) must leave the parser usable.
  InputParser timed_out;
  std::vector<InputEvent> ignored;
  feed_in_pieces(timed_out, bytes, count, splitter, true, ignored);
  timed_out.flush();
  drain(timed_out, ignored);
  return 0;
}
