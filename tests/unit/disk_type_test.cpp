#include <gtest/gtest.h>
#include <qorn/disk.h>
#include <qorn/ibm.h>
#include <qorn/pc/dos.h>

#include <filesystem>
#include <string>

#include "dos_test_tree.h"

namespace {

using DiskType = DosTree;

TEST_F(DiskType, MediaBytesOfTheDriveTable) {
  dir("a");
  dir("d");
  dir("gone");
  std::string spec = "A=" + host("a") + ":F0;D=" + host("d") + ":FD;G=" + host("gone") + ":F9";
  ASSERT_EQ(qorn::pc::set_drive_table(spec.c_str()), 0);
  std::filesystem::remove(root / "gone");
  EXPECT_EQ(qorn::disktype(1), qorn::MEDIA_35_144M);
  EXPECT_EQ(qorn::disktype(2), qorn::MEDIA_INVALID);  // B names no drive
  EXPECT_EQ(qorn::disktype(3), qorn::MEDIA_FIXED);    // the default C:
  EXPECT_EQ(qorn::disktype(4), qorn::MEDIA_525_360K);
  EXPECT_EQ(qorn::disktype(7), 1);                  // a mapped directory that no longer exists
  EXPECT_EQ(qorn::disktype(0), qorn::MEDIA_FIXED);  // the current drive, C:
  qorn::pc::setdisk(0);
  EXPECT_EQ(qorn::disktype(0), 0xF0);
  EXPECT_EQ(qorn::disktype(27), 1);
  EXPECT_EQ(qorn::disktype(-1), 1);
}

}  // namespace
