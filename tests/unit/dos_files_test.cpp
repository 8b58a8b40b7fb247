// The file calls by DOS path: host files found and made through the drive table, and the
// errno of each refusal.
#include <gtest/gtest.h>
#include <qorn/pc/dos.h>
#include <qorn/pc/dos_files.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dos_test_tree.h"

namespace {

using namespace qorn::pc;

std::string read_all(FILE* file) {
  std::string text;
  char buffer[256];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

std::string host_file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DosFiles : public DosTree {
 protected:
  void SetUp() override {
    DosTree::SetUp();
    file("reports/Q1.txt", "first quarter\n");
    file("reports/old/Q4.txt", "last year\n");
    file(
        "\xc3\x9c"
        "bersicht.txt",
        "overview\n");  // Übersicht.txt in UTF-8
    dir("empty");
    dir("other");
    std::string spec = "D=" + host() + ";E=" + host("other");
    ASSERT_EQ(set_drive_table(spec.c_str()), 0);
  }
};

TEST_F(DosFiles, AFileChosenThroughFindfirstOpensByItsDosPath) {
  ffblk found{};
  ASSERT_EQ(findfirst("D:\\REPORTS\\*.TXT", &found, 0), 0);
  std::string path = std::string("D:\\REPORTS\\") + found.ff_name;
  FILE* file = dos_fopen(path.c_str(), "rt");
  ASSERT_NE(file, nullptr) << path << ": " << std::strerror(errno);
  EXPECT_EQ(read_all(file), "first quarter\n");

  // As DOS matched names: without regard to case, relative to the current directory too.
  file = dos_fopen("d:\\reports\\old\\q4.TXT", "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(read_all(file), "last year\n");
  setdisk(3);
  ASSERT_EQ(dos_chdir_checked("D:\\REPORTS\\OLD"), 0);
  file = dos_fopen("..\\Q1.TXT", "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(read_all(file), "first quarter\n");
}

TEST_F(DosFiles, CodePage437NamesRoundTrip) {
  // The host's UTF-8 name is found by the code-page-437 name findfirst shows.
  ffblk found{};
  ASSERT_EQ(findfirst("D:\\*.TXT", &found, 0), 0);
  EXPECT_STREQ(found.ff_name,
               "\x9a"
               "bersicht.txt");
  FILE* file = dos_fopen((std::string("D:\\") + found.ff_name).c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(read_all(file), "overview\n");

  // A new name in code page 437 (0x84 is a-umlaut) is written in UTF-8 on the host ...
  file = dos_fopen("D:\\\x84RGER.TXT", "w");
  ASSERT_NE(file, nullptr);
  std::fputs("written", file);
  std::fclose(file);
  EXPECT_EQ(host_file_text(host("\xc3\xa4RGER.TXT")), "written");
  // ... and findfirst gives the same name back.
  ASSERT_EQ(findfirst("D:\\?RGER.TXT", &found, 0), 0);
  EXPECT_STREQ(found.ff_name, "\x84RGER.TXT");
  std::string host_path;
  ASSERT_TRUE(dos_host_path("D:\\\x84rger.txt", host_path));
  EXPECT_EQ(host_path, host("\xc3\xa4RGER.TXT"));
}

TEST_F(DosFiles, PathsThatCannotBeUsedAreRefusedWithDosErrno) {
  struct Case {
    const char* path;
    int error;
  } cases[] = {
      {"D:\\..\\etc\\passwd", EACCES},  // above the root
      {"D:\\REPORTS\\..\\..\\X.TXT", EACCES},
      {"D:..\\X.TXT", EACCES},  // from the current directory, the root
      {"B:\\X.TXT", ENOENT},    // no drive B:
      {"1:\\X.TXT", ENOENT},    // no drive letter
      {"D:\\MISSING.TXT", ENOENT},
      {"D:\\NODIR\\X.TXT", ENOENT},            // a directory on the way is missing
      {"D:\\REPORTS\\Q1.TXT\\X.TXT", ENOENT},  // ... or a file
      {"D:\\REPORTS\\*.TXT", ENOENT},          // wildcards name no file
      {"", ENOENT},
  };
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_EQ(dos_fopen(c.path, "r"), nullptr) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
  }
  // Nothing is made outside the drive either.
  EXPECT_EQ(dos_fopen("E:\\..\\ESCAPED.TXT", "w"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_FALSE(std::filesystem::exists(host("ESCAPED.TXT")));
  errno = 0;
  EXPECT_EQ(dos_fopen(nullptr, "r"), nullptr);
  EXPECT_EQ(errno, EINVAL);
}

TEST_F(DosFiles, DirectoriesMadeRemovedAndEntered) {
  EXPECT_EQ(dos_mkdir("D:\\NEWDIR"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(host("NEWDIR")));
  EXPECT_EQ(dos_mkdir("D:\\newdir"), -1);  // exists already, in another case
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_mkdir("D:\\NODIR\\SUB"), -1);
  EXPECT_EQ(errno, ENOENT);

  EXPECT_EQ(dos_rmdir("D:\\REPORTS"), -1);  // not empty
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_rmdir("D:\\"), -1);  // the root
  EXPECT_EQ(errno, EACCES);
  setdisk(3);
  ASSERT_EQ(dos_chdir_checked("\\EMPTY"), 0);
  EXPECT_EQ(dos_rmdir("D:\\EMPTY"), -1);  // the drive's current directory
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(qorn_dos_chdir(".."), 0);
  EXPECT_EQ(qorn_dos_chdir(".."), -1);  // the root has no parent
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(qorn_dos_chdir("NOWHERE"), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(dos_rmdir("D:\\EMPTY"), 0);
  EXPECT_FALSE(std::filesystem::exists(host("empty")));
  EXPECT_EQ(dos_rmdir("D:\\REPORTS\\Q1.TXT"), -1);  // a file
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(DosFiles, FilesRemovedAndRenamedAsDosDid) {
  file("keep.txt", "keep");
  file("readonly.txt", "ro");
  std::filesystem::permissions(host("readonly.txt"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
  EXPECT_EQ(dos_rename("D:\\REPORTS\\Q1.TXT", "D:\\KEEP.TXT"), -1);  // no replacing
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(host_file_text(host("keep.txt")), "keep");
  EXPECT_EQ(dos_rename("D:\\REPORTS\\Q1.TXT", "E:\\Q1.TXT"), -1);  // another drive
  EXPECT_EQ(errno, EXDEV);
  EXPECT_EQ(dos_rename("D:\\MISSING.TXT", "D:\\X.TXT"), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(dos_rename("D:\\REPORTS\\Q1.TXT", "D:\\REPORTS\\OLD\\Q1-1988.TXT"), 0);
  EXPECT_EQ(host_file_text(host("reports/old/Q1-1988.TXT")), "first quarter\n");

  EXPECT_EQ(dos_remove("D:\\READONLY.TXT"), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_fopen("D:\\READONLY.TXT", "a"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_open("D:\\READONLY.TXT", O_RDWR), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_remove("D:\\REPORTS"), -1);  // a directory
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_fopen("D:\\REPORTS", "r"), nullptr);  // a directory is no file
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(dos_open("D:\\REPORTS\\", O_RDONLY), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(qorn_dos_unlink("D:\\keep.TXT"), 0);
  EXPECT_FALSE(std::filesystem::exists(host("keep.txt")));
  EXPECT_EQ(dos_remove("D:\\KEEP.TXT"), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(DosFiles, OpenCreatAccessAndStat) {
  // DOS's permission is read-only or not: S_IWRITE alone still makes a readable file.
  int fd = qorn_dos_open("D:\\NEW.DAT", O_WRONLY | O_CREAT | O_EXCL, S_IWRITE);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "12345", 5), 5);
  ::close(fd);
  EXPECT_EQ(qorn_dos_open("D:\\NEW.DAT", O_WRONLY | O_CREAT | O_EXCL, S_IWRITE), -1);
  EXPECT_EQ(errno, EEXIST);
  struct stat st {};
  ASSERT_EQ(qorn_dos_stat("D:\\new.dat", &st), 0);
  EXPECT_EQ(st.st_size, 5);
  EXPECT_NE(st.st_mode & S_IRUSR, 0u);
  EXPECT_EQ(qorn_dos_access("D:\\NEW.DAT", 6), 0);
  EXPECT_EQ(qorn_dos_access("D:\\NONE.DAT", 0), -1);
  EXPECT_EQ(errno, ENOENT);
  ASSERT_EQ(qorn_dos_stat("D:\\REPORTS\\", &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  fd = qorn_dos_creat("D:\\RO.DAT", S_IREAD);  // a read-only file
  ASSERT_GE(fd, 0);
  ::close(fd);
  ffblk found{};
  ASSERT_EQ(findfirst("D:\\RO.DAT", &found, 0), 0);
  EXPECT_EQ(found.ff_attrib & FA_RDONLY, FA_RDONLY);

  char host_path[8];
  EXPECT_EQ(qorn_dos_host_path("D:\\NEW.DAT", host_path, sizeof host_path), -1);
  EXPECT_EQ(errno, ERANGE);
  char long_enough[4096];
  ASSERT_EQ(qorn_dos_host_path("D:\\NEW.DAT", long_enough, sizeof long_enough), 0);
  EXPECT_EQ(std::string(long_enough), host("NEW.DAT"));
}

}  // namespace
