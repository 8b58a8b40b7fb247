/*
 * Checks parsefilename, getfilespec, expandfilespec and isdir against tables of specs and expected
 * results. parsefilename hands back a heap fileparts that each case releases with std::free,
 * getfilespec rewrites the caller's buffer in place and returns it, and expandfilespec writes a
 * full drive, directory and pattern into an output buffer. The Expand fixture maps two drive
 * letters onto a temporary tree and sets each drive's current directory, which the relative specs
 * are resolved against.
 */
#include <gtest/gtest.h>
#include <qorn/filespec.h>
#include <qorn/pc/dos.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "dos_test_tree.h"

namespace {

using namespace qorn;

// One row: the spec, then the drive letter as typed (0 when none), the directory part ending in
// its backslash, and the name part.
struct ParseCase {
  const char* spec;
  char drive;
  const char* path;
  const char* name;
};

TEST(Filespec, ParsefilenameSplitsDrivePathAndName) {
  // Traced from the rows: "file.text" keeps only three extension characters, "ab*cd.txt" under a
  // directory drops what follows the star in the base name, but "ab*cd.text" with no directory is
  // kept whole; "." and ".." become directory parts.
  for (ParseCase c : {
           ParseCase{"", 0, "", ""},
           ParseCase{".", 0, ".", ""},
           ParseCase{"\\", 0, "\\", ""},
           ParseCase{"a", 0, "", "a"},
           ParseCase{"..", 0, "..\\", ""},
           ParseCase{"C:.", 'C', ".\\", ""},
           ParseCase{"c:", 'c', "", ""},
           ParseCase{"C:\\", 'C', "\\", ""},
           ParseCase{"\\dir\\file.text", 0, "\\dir\\", "file.tex"},
           ParseCase{"\\dir\\ab*cd.txt", 0, "\\dir\\", "ab*.txt"},
           ParseCase{"\\dir\\ab*", 0, "\\dir\\", "ab*"},
           ParseCase{"\\dir\\*.*", 0, "\\dir\\", "*.*"},
           ParseCase{"\\dir\\a.b*c", 0, "\\dir\\", "a.b*"},
           ParseCase{"ab*cd.text", 0, "", "ab*cd.text"},
           ParseCase{"a:x\\y\\z.c", 'a', "x\\y\\", "z.c"},
           ParseCase{"d:..", 'd', "..\\", ""},
       }) {
    fileparts* p = parsefilename(c.spec);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->drive, c.drive) << c.spec;
    EXPECT_STREQ(p->path, c.path) << c.spec;
    EXPECT_STREQ(p->name, c.name) << c.spec;
    std::free(p);
  }
}

TEST(Filespec, OverLongPartsAreCutToTheirFields) {
  // The directory part is cut to its first 80 characters and the 30-character name to its first
  // 12, the extension being lost.
  std::string long_path = "\\" + std::string(120, 'p') + "\\" + std::string(30, 'n') + ".txt";
  fileparts* p = parsefilename(long_path.c_str());
  EXPECT_EQ(std::string(p->path), long_path.substr(0, 80));
  EXPECT_EQ(std::string(p->name), std::string(12, 'n'));
  std::free(p);
  p = parsefilename("a-very-long-file-name.text");
  EXPECT_STREQ(p->name, "a-very-long-");
  std::free(p);
  // A null spec still yields an allocated record, with no drive and an empty path.
  p = parsefilename(nullptr);
  EXPECT_EQ(p->drive, 0);
  EXPECT_STREQ(p->path, "");
  std::free(p);
}

TEST(Filespec, GetfilespecMakesAPattern) {
  struct Case {
    const char* spec;
    const char* pattern;
  };
  // A name without a dot gets ".*" appended, a trailing backslash or an empty spec gives "*.*",
  // the drive and directory are dropped, and a long name is cut to 12 characters.
  for (Case c : {Case{"*", "*.*"}, Case{"ab*", "ab*.*"}, Case{"ab.*", "ab.*"}, Case{"*.*", "*.*"},
                 Case{"ab.c*", "ab.c*.*"}, Case{"C:\\dir\\", "*.*"}, Case{"", "*.*"},
                 Case{"x:\\d\\f.txt", "f.txt"}, Case{"a-very-long-file-name*", "a-very-long-"}}) {
    // 40 bytes hold the longest spec here and any pattern made from it.
    char buf[40];
    std::strcpy(buf, c.spec);
    EXPECT_EQ(getfilespec(buf), buf);
    EXPECT_STREQ(buf, c.pattern) << c.spec;
  }
  EXPECT_EQ(getfilespec(nullptr), nullptr);
}

// Drive C is the host "c" directory with current directory \WORK\SUB; drive A is "floppy" with
// current directory \DATA.
class Expand : public DosTree {
 protected:
  void SetUp() override {
    DosTree::SetUp();
    dir("c/WORK/SUB/docs");
    dir("c/WORK/SUB/sub2");
    file("c/WORK/SUB/report.txt");
    file("c/WORK/SUB/sub2/f.txt");
    dir("c/tmp");
    dir("floppy/DATA");
    std::string spec = "C=" + host("c") + ";A=" + host("floppy") + ":F0";
    ASSERT_EQ(pc::set_drive_table(spec.c_str()), 0);
    ASSERT_EQ(pc::dos_chdir("C:\\WORK\\SUB"), 0);
    ASSERT_EQ(pc::dos_chdir("A:\\DATA"), 0);
  }
  // 81 bytes: 80 characters and the terminator, the size the cut test below relies on.
  static std::string expanded(const char* spec) {
    char out[81];
    return expandfilespec(spec, out);
  }
};

TEST_F(Expand, TheWorkedTable) {
  struct Case {
    const char* spec;
    const char* out;
  };
  // A relative spec is joined to the drive's current directory; a name that is an existing
  // directory gets "\*.*" added. "a:" gives "A:\DATA\\*.*" because the separator is added after
  // the directory's own trailing backslash, and an unmapped letter contributes an empty directory.
  for (Case c : {
           Case{"", "C:\\WORK\\SUB\\*.*"},
           Case{"*", "C:\\WORK\\SUB\\*.*"},
           Case{"x*", "C:\\WORK\\SUB\\x*.*"},
           Case{"report.txt", "C:\\WORK\\SUB\\report.txt"},
           Case{"docs", "C:\\WORK\\SUB\\docs\\*.*"},
           Case{"sub2\\f.txt", "C:\\WORK\\SUB\\sub2\\f.txt"},
           Case{"\\tmp\\*.txt", "C:\\tmp\\*.txt"},
           Case{"a:", "A:\\DATA\\\\*.*"},
           Case{"c:docs", "C:\\WORK\\SUB\\docs\\*.*"},
           Case{"DOCS", "C:\\WORK\\SUB\\DOCS\\*.*"},
           Case{"\\work", "C:\\work\\*.*"},
           Case{"q:", "Q:\\\\*.*"},  // a letter that names no drive: an empty directory
           // The last name is turned into a pattern as getfilespec turns it.
           Case{"\\nope\\..", "C:\\nope\\*.*"},
           Case{"\\nope\\.", "C:\\nope\\*.*"},
           Case{"\\WORK\\a:b.c", "C:\\WORK\\b.c"},
           Case{"x:y*", "X:\\\\y*.*"},
           Case{"\\WORK\\..", "C:\\WORK\\..\\*.*"},  // a directory stays one
           Case{"long file name.text", "C:\\WORK\\SUB\\long file name.text"},
       }) {
    EXPECT_EQ(expanded(c.spec), c.out) << c.spec;
  }
  EXPECT_EQ(expandfilespec(nullptr, nullptr), nullptr);
}

// At the root the current directory is "\", so the added separator makes two backslashes after the
// drive.
TEST_F(Expand, AtTheRootTheBackslashesMeet) {
  pc::dos_chdir("\\");
  EXPECT_EQ(expanded(""), "C:\\\\*.*");
  EXPECT_EQ(expanded("x.c"), "C:\\\\x.c");
  EXPECT_EQ(expanded("tmp"), "C:\\\\tmp\\*.*");
}

// With the default size the result is cut to 80 characters; with size 8 only seven characters and
// the terminator are written, and small[8] keeps its 'Z'.
TEST_F(Expand, TheOutputIsCutToItsBuffer) {
  std::string deep = "\\" + std::string(200, 'd') + "\\*.*";
  char out[81];
  std::memset(out, 'Z', sizeof out);
  expandfilespec(deep.c_str(), out);
  EXPECT_EQ(std::string(out), ("C:" + deep).substr(0, 80));
  char small[10];
  std::memset(small, 'Z', sizeof small);
  expandfilespec("report.txt", small, 8);
  EXPECT_STREQ(small, "C:\\WORK");
  EXPECT_EQ(small[8], 'Z');
}

// A trailing backslash is accepted, names with wildcards, files, missing names, unmapped drives
// and null all give 0, and the caller's DTA is set back afterwards.
TEST_F(Expand, IsdirAsksTheDirectorySearchAndKeepsTheDta) {
  char dta[128];
  pc::setdta(dta);
  EXPECT_EQ(isdir("C:\\WORK\\"), 1);
  EXPECT_EQ(isdir("C:\\WORK"), 1);
  EXPECT_EQ(isdir("docs"), 1);
  EXPECT_EQ(isdir("report.txt"), 0);
  EXPECT_EQ(isdir("nothing"), 0);
  EXPECT_EQ(isdir("C:\\WO*"), 0);
  EXPECT_EQ(isdir("C:\\WORK\\SU?"), 0);
  EXPECT_EQ(isdir("B:\\"), 0);
  EXPECT_EQ(isdir(nullptr), 0);
  EXPECT_EQ(pc::getdta(), dta);
}

}  // namespace
