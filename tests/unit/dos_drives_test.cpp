/*
 * Checks the DOS drive emulation. set_drive_table reads ';'-separated entries of a drive letter,
 * '=', a host directory and an optional ':' media byte. getdisk, setdisk, getcurdir, dos_chdir,
 * getfat, findfirst, findnext and the DTA then answer against that table. Each test builds files
 * under the DosTree fixture's root through dir, file and host, then installs a table before its
 * calls. Rejected entries are named on stderr, and their number is set_drive_table's result.
 */
#include <gtest/gtest.h>
#include <qorn/pc/dos.h>

#include <unistd.h>
#include <filesystem>

#include <set>
#include <string>
#include <vector>

#include "dos_test_tree.h"

namespace {

using namespace qorn::pc;

std::vector<std::string> find_all(const char* path, int attrib) {
  std::vector<std::string> names;
  ffblk f{};
  // One ffblk carries the search state from findfirst through every findnext until a nonzero
  // result.
  for (int r = findfirst(path, &f, attrib); r == 0; r = findnext(&f)) names.push_back(f.ff_name);
  return names;
}

using DosDrives = DosTree;

TEST_F(DosDrives, DefaultCIsTheHostRootAtTheWorkingDirectory) {
  set_drive_table("");
  // getdisk counts from 0 (C is 2), while getcurdir and getfat count from 1, with 0 meaning the
  // current drive.
  EXPECT_EQ(getdisk(), 2);
  char dir[4096];
  ASSERT_EQ(getcurdir(3, dir, sizeof dir), 0);
  // The expected directory is the working path without its leading '/', written with backslashes.
  std::string expected = std::filesystem::current_path().string().substr(1);
  for (char& c : expected)
    if (c == '/') c = '\\';
  EXPECT_EQ(dir, expected);
  fatinfo fi{};
  getfat(3, &fi);
  EXPECT_EQ(fi.fi_fatid, 0xF8);
  EXPECT_NE(fi.fi_sclus, 0xFF);
  getfat(1, &fi);
  EXPECT_EQ(fi.fi_sclus, 0xFF);  // A: is not mapped
}

TEST_F(DosDrives, MappedDrivesWithMediaBytes) {
  dir("floppy/DATA");
  dir("disk");
  // Blanks around '=' and a lowercase letter are accepted, and D has no media byte, so it gets
  // 0xF8 as checked below.
  std::string spec = "A=" + host("floppy") + ":F0; D = " + host("disk") + ";c=" + host();
  EXPECT_EQ(set_drive_table(spec.c_str()), 0);
  fatinfo fi{};
  getfat(1, &fi);
  EXPECT_EQ(fi.fi_fatid, 0xF0);
  getfat(4, &fi);
  EXPECT_EQ(fi.fi_fatid, 0xF8);
  getfat(2, &fi);
  EXPECT_EQ(fi.fi_sclus, 0xFF);
  char dir[80] = "junk";
  // An unmapped drive yields -1 and an empty buffer; 27 lies past the last letter.
  EXPECT_EQ(getcurdir(2, dir), -1);
  EXPECT_STREQ(dir, "");
  EXPECT_EQ(getcurdir(27, dir), -1);
  EXPECT_EQ(getcurdir(1, dir), 0);
  EXPECT_STREQ(dir, "");  // a drive starts at its root when the working directory is elsewhere
  // A mapped directory that was removed answers as a drive without a medium.
  std::filesystem::remove_all(root / "disk");
  getfat(4, &fi);
  EXPECT_EQ(fi.fi_sclus, 0xFF);
  EXPECT_EQ(findfirst("D:*.*", nullptr, 0), -1);
  ffblk f{};
  EXPECT_EQ(findfirst("D:*.*", &f, 0x37), -1);
}

TEST_F(DosDrives, EntriesThatAreNoDirectoryOrRepeatedAreNamed) {
  dir("ok");
  file("ok/in-ok.txt");
  file("a;b:c/in-abc.txt");
  file("plain");
  std::string spec = "D=" + host("plain") + ";E=/dev/null;F=" + host("ok") +
                     ":F0:F8;G=" + host("ok") + ";G=/tmp;H=" + host("a\\;b\\:c") + ":F9";
  testing::internal::CaptureStderr();
  // Four entries are rejected, one for each message checked below.
  EXPECT_EQ(set_drive_table(spec.c_str()), 4);
  std::string err = testing::internal::GetCapturedStderr();
  for (const char* reason : {"is a file, not a directory", "is a device or special file",
                             "one media byte at most", "G: is mapped by an earlier entry"})
    EXPECT_NE(err.find(reason), std::string::npos) << reason << " in " << err;
  fatinfo fi{};
  for (int drive : {4, 5, 6}) {
    getfat(static_cast<std::uint8_t>(drive), &fi);
    EXPECT_EQ(fi.fi_sclus, 0xFF) << drive;
  }
  // The first G= counts; H's directory holds ';' and ':', written "\\;" and "\\:".
  ffblk f{};
  EXPECT_EQ(findfirst("G:\\in-ok.txt", &f, 0x37), 0);
  EXPECT_EQ(findfirst("H:\\in-abc.txt", &f, 0x37), 0);
  getfat(8, &fi);
  EXPECT_EQ(fi.fi_fatid, 0xF9);
}

TEST_F(DosDrives, BadEntriesAreNamedAndSkipped) {
  dir("ok");
  // Five entries are rejected: no '=', a digit for a letter, a media byte that is not hex, an
  // empty path, and E0. Only G is installed.
  std::string spec = "Q;1=/tmp;B=/tmp:ZZ;E=;F=/tmp:E0;G=" + host("ok") + ":F9";
  testing::internal::CaptureStderr();
  EXPECT_EQ(set_drive_table(spec.c_str()), 5);
  std::string err = testing::internal::GetCapturedStderr();
  for (const char* entry : {"'Q'", "'1=/tmp'", "'B=/tmp:ZZ'", "'E='", "'F=/tmp:E0'"})
    EXPECT_NE(err.find(entry), std::string::npos) << entry << " in " << err;
  EXPECT_NE(err.find("QORN_DRIVES"), std::string::npos);
  fatinfo fi{};
  getfat(2, &fi);
  EXPECT_EQ(fi.fi_sclus, 0xFF);  // nothing guessed for B
  getfat(7, &fi);
  EXPECT_EQ(fi.fi_fatid, 0xF9);
}

TEST_F(DosDrives, ChdirAndSetdiskFindNamesWithoutRegardToCase) {
  dir("WORK/SUB");
  dir("Other");
  std::string spec = "C=" + host() + ";A=" + host("Other");
  set_drive_table(spec.c_str());
  // Names match regardless of case, and getcurdir then gives the host spelling.
  EXPECT_EQ(dos_chdir("\\work\\sub"), 0);
  char dir[80];
  getcurdir(0, dir);
  EXPECT_STREQ(dir, "WORK\\SUB");
  EXPECT_EQ(dos_chdir(".."), 0);
  getcurdir(3, dir);
  EXPECT_STREQ(dir, "WORK");
  EXPECT_EQ(dos_chdir("..\\..\\..\\.."), 0);  // never above the root
  getcurdir(3, dir);
  EXPECT_STREQ(dir, "");
  EXPECT_EQ(dos_chdir("nowhere"), -1);
  EXPECT_EQ(dos_chdir("B:\\"), -1);
  setdisk(0);
  EXPECT_EQ(getdisk(), 0);
  // setdisk to an unmapped drive leaves the current drive where it was.
  setdisk(1);  // B: names no drive
  EXPECT_EQ(getdisk(), 0);
  // A cut directory: the sized form never writes past its buffer.
  dos_chdir("C:\\WORK\\SUB");
  char small[6] = "xxxxx";
  // With a size of 5, "WORK\\SUB" is cut to four characters and a terminator.
  EXPECT_EQ(getcurdir(3, small, 5), 0);
  EXPECT_STREQ(small, "WORK");
}

TEST_F(DosDrives, WildcardsFollowTheDosRules) {
  for (const char* name :
       {"FILE.TXT", "file1.txt", "FILE12.TXT", "readme", "a.b.c", "report-2024.text", ".hidden"})
    file(name);
  dir("SUBDIR");
  dir("dir.ext");
  std::string spec = "C=" + host();
  set_drive_table(spec.c_str());
  struct Case {
    const char* pattern;
    int attrib;
    std::vector<std::string> found;
  };
  for (const Case& c : {
           // The expected lists are in byte order, so uppercase names come first. A pattern
           // without a dot matches only names without an extension, which is why "f*" finds
           // nothing.
           Case{"*.*",
                0,
                {".hidden", "FILE.TXT", "FILE12.TXT", "a.b.c", "file1.txt", "readme",
                 "report-2024.text"}},
           Case{"*", 0, {"readme"}},
           Case{"*", 0x10, {"SUBDIR", "readme"}},
           Case{"*.*",
                0x10,
                {".hidden", "FILE.TXT", "FILE12.TXT", "SUBDIR", "a.b.c", "dir.ext", "file1.txt",
                 "readme", "report-2024.text"}},
           Case{"file?.txt", 0, {"FILE.TXT", "file1.txt"}},
           Case{"FILE??.TXT", 0, {"FILE.TXT", "FILE12.TXT", "file1.txt"}},
           Case{"*.TXT", 0, {"FILE.TXT", "FILE12.TXT", "file1.txt"}},
           Case{"*.c", 0, {"a.b.c"}},
           Case{"a.b.*", 0, {"a.b.c"}},
           Case{"*.tex*", 0, {"report-2024.text"}},
           Case{"report-*.text", 0, {"report-2024.text"}},
           Case{"r*", 0, {"readme"}},
           Case{"f*", 0, {}},
           Case{"file.txt", 0, {"FILE.TXT"}},
           Case{"subdir", 0, {}},
           Case{"subdir", 0x10, {"SUBDIR"}},
           Case{"*.*", 0x08, {}},
       }) {
    // Directories appear only when the attribute asks for 0x10.
    EXPECT_EQ(find_all(c.pattern, c.attrib), c.found) << c.pattern << " " << c.attrib;
  }
}

TEST_F(DosDrives, EntriesCarryAttributesSizesAndTheDta) {
  file("data.bin", "12345");
  file("locked.txt");
  std::filesystem::permissions(root / "locked.txt", std::filesystem::perms::owner_read);
  dir("SUB");
  std::string spec = "C=" + host();
  set_drive_table(spec.c_str());
  ffblk f{};
  ASSERT_EQ(findfirst("\\DATA.BIN", &f, 0), 0);
  EXPECT_EQ(f.ff_attrib, FA_ARCH);
  EXPECT_EQ(f.ff_fsize, 5);
  // The year field above bit 9 counts from 1980, so it must be at least 40.
  EXPECT_GE(f.ff_fdate >> 9, 2020 - 1980);
  // The ffblk passed to findfirst becomes the DTA.
  EXPECT_EQ(getdta(), reinterpret_cast<char*>(&f));
  ASSERT_EQ(findfirst("C:locked.txt", &f, 0), 0);
  EXPECT_EQ(f.ff_attrib, FA_RDONLY);
  ASSERT_EQ(findfirst("C:\\SUB", &f, FA_DIREC), 0);
  EXPECT_EQ(f.ff_attrib, FA_DIREC);
  // "." and ".." are entries of a subdirectory, not of the root.
  EXPECT_EQ(find_all("SUB\\*.*", FA_DIREC), (std::vector<std::string>{".", ".."}));
  EXPECT_EQ(find_all("\\.", FA_DIREC), std::vector<std::string>{});
  char mine[128];
  setdta(mine);
  EXPECT_EQ(getdta(), mine);
  // A path that ends at a directory gives no name to match, and findnext then fails as well.
  EXPECT_EQ(findfirst("C:\\", &f, 0x37), -1);  // no name to look for
  EXPECT_EQ(findnext(&f), -1);
}

TEST_F(DosDrives, HostTextNamesAreShownInTheCodePage) {
  file("caf\xC3\xA9.txt");   // UTF-8 e acute: code page 437 has it as 82h
  file("\xE6\x97\xA5.txt");  // a character the code page lacks: kept as it stands
  dir("\xC3\x9C"
      "ber");  // U with diaeresis, 9Ah
  std::string spec = "C=" + host();
  set_drive_table(spec.c_str());
  // Names are shown in the code page, while a character it lacks keeps its host bytes.
  EXPECT_EQ(find_all("*.txt", 0), (std::vector<std::string>{"caf\x82.txt", "\xE6\x97\xA5.txt"}));
  EXPECT_EQ(find_all("CAF\x82.TXT", 0), std::vector<std::string>{"caf\x82.txt"});
  EXPECT_EQ(find_all("\xE6\x97\xA5.txt", 0), std::vector<std::string>{"\xE6\x97\xA5.txt"});
  // A code-page byte in the path finds the host directory named with the matching UTF-8 character.
  ASSERT_EQ(dos_chdir("\\\x9A"
                      "ber"),
            0);
  char dir[80];
  getcurdir(3, dir);
  EXPECT_STREQ(dir,
               "\x9A"
               "ber");
}

TEST_F(DosDrives, UnreadableDanglingAndStrangeNamesNeverFail) {
  dir("closed");
  file("closed/inside.txt");
  std::filesystem::create_symlink(root / "nothing-there", root / "dangling");
  file(std::string("caf\xE9.txt"));  // not UTF-8
  std::string spec = "C=" + host();
  set_drive_table(spec.c_str());
  std::filesystem::permissions(root / "closed", std::filesystem::perms::none);
  // A process running as root ignores the permission change, so the empty result is only expected
  // otherwise.
  if (::geteuid() != 0) {
    EXPECT_EQ(find_all("\\closed\\*.*", 0), std::vector<std::string>{});
  }
  // A file taken for a directory cannot be read as one.
  EXPECT_EQ(find_all("\\closed\\inside.txt\\*.*", 0x37), std::vector<std::string>{});
  ffblk f{};
  // A dangling link is still listed and reports a size of 0.
  ASSERT_EQ(findfirst("dangling", &f, 0), 0);
  EXPECT_EQ(f.ff_fsize, 0);
  std::set<std::string> all;
  for (const std::string& n : find_all("*.*", 0x37)) all.insert(n);
  EXPECT_TRUE(all.count("caf\xE9.txt"));
  EXPECT_TRUE(all.count("dangling"));
}

}  // namespace
