// parsefilename, getfilespec, isdir and expandfilespec on arbitrary texts, over drives mapped
// to a small temporary tree (C: its root, D: a folder inside it, current directory below).
//
// Beyond crashes it checks what the header promises: the record's fields end inside their
// arrays, a pattern fits 15 bytes, an expansion fits the size it was given and starts with
// a drive and a colon.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <qorn/filespec.h>
#include <qorn/pc/dos.h>

#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

std::string tree;

void remove_tree() {
  std::error_code ec;
  fs::remove_all(tree, ec);
}

// The tree: dirs "work\sub", "docs", "Mixed Case", files with and without extensions.
void make_tree() {
  char pattern[] = "/tmp/qorn-filespec-fuzz-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  tree = pattern;
  std::atexit(remove_tree);
  for (const char* dir : {"work/sub/deeper", "docs", "Mixed Case", "d/inner"})
    fs::create_directories(fs::path(tree) / dir);
  for (const char* file : {"work/report.txt", "work/sub/f.c", "work/README", "docs/a.b.c",
                           "d/x.txt", "Mixed Case/Long File Name.text"})
    std::ofstream(fs::path(tree) / file) << "x";
  std::string table = "C=" + tree + ";D=" + tree + "/d";
  if (qorn::pc::set_drive_table(table.c_str()) != 0) std::abort();
  if (qorn::pc::dos_chdir("C:\\work\\sub") != 0) std::abort();
}

void check_parts(const qorn::fileparts* parts) {
  if (!parts) std::abort();
  if (!std::memchr(parts->path, 0, sizeof parts->path)) std::abort();
  if (!std::memchr(parts->name, 0, sizeof parts->name)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  make_tree();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::ByteReader input(data, size);
  const std::size_t out_size = 1 + input.take() % 128;  // 1..128 bytes for the expansion
  qorn::fuzz::ExactText spec(input.rest(), input.rest_size());

  qorn::fileparts* parts = qorn::parsefilename(spec.c_str());
  check_parts(parts);
  std::free(parts);

  // getfilespec writes its pattern over the text: a block of the text's size, and at least
  // the 15 bytes any pattern needs.
  const std::size_t pattern_size = spec.length() + 1 > 15 ? spec.length() + 1 : 15;
  qorn::fuzz::ExactBlock pattern(pattern_size);
  std::memcpy(pattern.data(), spec.c_str(), spec.length() + 1);
  char* text = reinterpret_cast<char*>(pattern.data());
  if (qorn::getfilespec(text) != text) std::abort();
  if (std::strlen(text) > 14) std::abort();

  (void)qorn::isdir(spec.c_str());

  qorn::fuzz::ExactBlock out(out_size);
  char* expanded = reinterpret_cast<char*>(out.data());
  if (qorn::expandfilespec(spec.c_str(), expanded, out_size) != expanded) std::abort();
  const std::size_t n = strnlen(expanded, out_size);
  if (n == out_size) std::abort();  // no terminator inside the block
  if (n >= 2 && expanded[1] != ':') std::abort();

  // The two-argument form writes at most 81 bytes.
  qorn::fuzz::ExactBlock out81(81);
  qorn::expandfilespec(spec.c_str(), reinterpret_cast<char*>(out81.data()));
  return 0;
}
