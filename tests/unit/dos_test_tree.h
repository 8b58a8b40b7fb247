// A temporary directory tree for the DOS drive tests, removed when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <qorn/pc/dos.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class DosTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X's in place, so pattern names the new directory only after a
    // non-null return, and root is copied from it afterwards.
    char pattern[] = "/tmp/qorn-dos-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override {
    // The drive table is emptied so the next test starts with no drive letters mapped.
    qorn::pc::set_drive_table("");
    std::error_code ec;
    // Owner rights come back first, so a file a test made read-only cannot stop remove_all;
    // failures land in ec.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root, ec);
  }
  void dir(const std::string& rel) { std::filesystem::create_directories(root / rel); }
  void file(const std::string& rel, const std::string& content = "") {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << content;
  }
  std::string host(const std::string& rel = "") const { return (root / rel).string(); }

  std::filesystem::path root;
};
