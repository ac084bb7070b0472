/*
 * Tests WriteFileReplacing against real files in a temporary folder that belongs to one process. A
 * write through a symbolic link replaces the whole content of the link's target, keeps the
 * target's permissions and leaves the link in place. A write that fails under a file-size limit
 * throws EFileError with the system's message, and it leaves the old file and no other folder
 * entry behind. Character devices are written in place rather than replaced, and an empty path
 * throws. The helpers turn text into a byte span, read a file back whole, and list a folder's
 * entry names, so stray files show up.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/FileWrite.h"
#include "tests/support/FileSizeLimit.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// Views the characters as bytes without copying. The span lives only as long as the text it points
// into. Each caller passes a literal or a temporary string that lasts until the end of the
// WriteFileReplacing call.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Content(const fs::path& path) {
  std::ostringstream out;
  // Streams the whole file buffer into the string. If the file cannot be opened, nothing is
  // extracted and the result is an empty string rather than an exception.
  out << std::ifstream(path, std::ios::binary).rdbuf();
  return out.str();
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  // Collects only the file names, sorted by the set, so comparing with an expected set catches any
  // temporary left next to the target.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A fresh folder of its own, removed at the end.
class FileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs of the test binary out of each other's folders.
    // remove_all first clears anything a crashed earlier run left behind.
    folder_ = fs::path(::testing::TempDir()) / ("vexa_filewrite_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(FileWriteTest, ReplacesTheWholeContentKeepingPermissionsAndLinks) {
  const fs::path file = folder_ / "picture.png";
  const fs::path link = folder_ / "link.png";
  std::ofstream(file) << "a longer old content";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link target is just the file name, a relative path, so the link resolves inside the
  // folder.
  fs::create_symlink(file.filename(), link);

  // The write must follow the link. The link stays a link, and the new three-byte content replaces
  // all of the longer old content, with no tail of it left.
  WriteFileReplacing(link.string(), BytesOf("new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Content(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A path that does not exist yet is created with the given content.
  WriteFileReplacing((folder_ / "fresh.png").string(), BytesOf("fresh"));
  EXPECT_EQ(Content(folder_ / "fresh.png"), "fresh");
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"fresh.png", "link.png", "picture.png"}));
}

TEST_F(FileWriteTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path file = folder_ / "picture.png";
  std::ofstream(file) << "good old picture";
  std::string message;
  try {
    // While full_disk is in scope, the 4096-byte write fails with 'File too large', as the
    // expected message below shows.
    test::TFileSizeLimit full_disk;
    WriteFileReplacing(file.string(), BytesOf(std::string(4096, 'x')));
  } catch (const EFileError& error) {
    message = error.what();
  }
  // The message is 'Cannot write', then the path as passed in, then the system's error text.
  EXPECT_EQ(message, "Cannot write " + file.string() + ": File too large");
  EXPECT_EQ(Content(file), "good old picture");
  // Only the original name is left, so no temporary file from the failed write remains in the
  // folder.
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"picture.png"}));
}

TEST_F(FileWriteTest, DevicesAreWrittenInPlaceAndStay) {
  // /dev/null takes any write. Afterwards it must still be the character device, not a regular
  // file put in its place.
  WriteFileReplacing("/dev/null", BytesOf("gone"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  try {
    // /dev/full refuses every write with 'No space left on device', so reaching the next line
    // means the call did not throw.
    WriteFileReplacing("/dev/full", BytesOf("no room"));
    ADD_FAILURE() << "a write to /dev/full succeeded";
  } catch (const EFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot write /dev/full: No space left on device");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_THROW(WriteFileReplacing("", BytesOf("x")), EFileError);
}

}  // namespace
}  // namespace vexa
