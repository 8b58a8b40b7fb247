// A port's own file calls by their C library names, on DOS paths, once it asks for them.
#include <gtest/gtest.h>
#include <qorn/pc/dos.h>

#include <cerrno>
#include <string>

#include "dos_test_tree.h"

// Last: the names are macros from here on (in C++, after every standard header).
#define QORN_DOS_FILE_CALLS
#include <qorn/pc/dos_file_names.h>

namespace {

using DosFileNames = DosTree;

TEST_F(DosFileNames, TheCLibraryNamesTakeDosPaths) {
  dir("data");
  std::string spec = "D=" + host();
  ASSERT_EQ(qorn::pc::set_drive_table(spec.c_str()), 0);

  ASSERT_EQ(mkdir("D:\\DATA\\SUB"), 0);
  ASSERT_EQ(chdir("D:\\DATA\\SUB"), 0);
  FILE* file = fopen("D:LIST.TXT", "wt");  // in D:'s current directory
  ASSERT_NE(file, nullptr);
  std::fputs("one\n", file);
  std::fclose(file);
  struct stat st;  // the record keeps its name
  ASSERT_EQ(stat("D:\\DATA\\SUB\\list.txt", &st), 0);
  EXPECT_EQ(st.st_size, 4);
  EXPECT_EQ(access("D:\\DATA\\SUB\\LIST.TXT", 4), 0);
  ASSERT_EQ(rename("D:\\DATA\\SUB\\LIST.TXT", "D:\\DATA\\SUB\\LIST.BAK"), 0);
  int fd = open("D:\\DATA\\SUB\\LIST.BAK", O_RDONLY);
  ASSERT_GE(fd, 0);
  close(fd);
  fd = creat("D:\\DATA\\SUB\\NEW.DAT", S_IWRITE);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(unlink("D:\\DATA\\SUB\\NEW.DAT"), 0);
  EXPECT_EQ(remove("D:\\DATA\\SUB\\LIST.BAK"), 0);
  ASSERT_EQ(chdir("D:\\"), 0);
  EXPECT_EQ(rmdir("D:\\DATA\\SUB"), 0);
  EXPECT_EQ(fopen("D:\\..\\OUTSIDE.TXT", "w"), nullptr);
  EXPECT_EQ(errno, EACCES);
}

}  // namespace
