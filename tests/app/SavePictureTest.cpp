// Saving the chart's picture with Ctrl+S and copying it with Ctrl+C, through the headless host:
// the dialog's answers are scripted, message boxes and clipboard copies recorded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/platform/CanvasPicture.h"
#include "tests/support/PngFile.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testing::PixelRows;

// Reads the whole file byte for byte into a string, so a saved file can be compared with the text
// written before the save.
std::string Content(const fs::path& path) {
  std::ostringstream out;
  out << std::ifstream(path, std::ios::binary).rdbuf();
  return out.str();
}

class SavePictureTest : public ProgramTest {
 protected:
  void SetUp() override {
    // The folder name carries the process id, so test processes running side by side never share a
    // folder. Removing it first clears anything left by an earlier run, which the emptiness and
    // file-count checks depend on.
    folder_ = fs::path(::testing::TempDir()) / ("vexa_save_picture_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The program starts only once the folder exists. The pointer move that follows then puts the
    // crosshair on the screen.
    ProgramTest::SetUp();
    // The crosshair follows the pointer over the chart, so the screen shows it.
    MoveOverChart(200, 150);
  }
  void TearDown() override {
    // The program ends before its folder is removed.
    ProgramTest::TearDown();
    fs::remove_all(folder_);
  }

  void CtrlKey(char key) {
    // Ctrl is held for this one key only. The reset keeps later keys plain.
    host_.SetModifiers({ssCtrl});
    host_.Key(Form(), static_cast<uint16_t>(key));
    host_.SetModifiers({});
  }
  // The chart as the screen shows it, with or without the crosshair.
  std::vector<std::vector<uint32_t>> Picture(TPictureCrossHairs cross_hairs = pcWithoutCrossHairs) {
    // A fresh bitmap on each call. The default, without the crosshair, is what a saved or copied
    // picture must equal.
    TBitmap picture;
    Chart().CopyPicture(picture, cross_hairs);
    return PixelRows(picture);
  }
  static std::vector<std::vector<uint32_t>> PngPixels(const fs::path& path) {
    // Loads the saved file into rows of pixels, so it can be compared with Picture().
    TBitmap file;
    LoadPngFile(file, path.string());
    return PixelRows(file);
  }

  fs::path folder_;
};

TEST_F(SavePictureTest, CtrlSSavesTheChartWithoutTheCrossHairWhereverTheFocusIs) {
  TBitmap screen;
  // The screen is copied before any save, so the last check shows that saving drew nothing on it.
  screen.Assign(host_.Surface(Form()));
  const fs::path first = folder_ / "first.png";
  const fs::path second = folder_ / "second.png";
  // Each dialog answer is queued before the key that opens the dialog.
  host_.AnswerSaveFileDialog(first.string());
  CtrlKey('S');
  // The second save runs with the focus on the button: Ctrl+S works whatever control has the
  // focus.
  Form().ButDone->SetFocus();
  host_.AnswerSaveFileDialog(second.string());
  CtrlKey('S');

  ASSERT_EQ(host_.SaveFileDialogs().size(), 2U);
  const TSaveFileDialogOptions& dialog = host_.SaveFileDialogs()[0];
  EXPECT_EQ(dialog.Title, "Save the chart as a picture");
  EXPECT_EQ(dialog.FileName, "chart.png");
  EXPECT_EQ(dialog.Filter, "PNG images (*.png)");
  // The next dialog suggests the file chosen last.
  EXPECT_EQ(host_.SaveFileDialogs()[1].FileName, first.string());
  EXPECT_TRUE(host_.Messages().empty());
  for (const fs::path& file : {first, second}) EXPECT_EQ(PngPixels(file), Picture());
  // The crosshair really is on the chart, so the files' equality with the picture without it means
  // it was left out.
  EXPECT_NE(Picture(), Picture(pcWithCrossHairs));
  // Nothing on the screen changed.
  EXPECT_EQ(PixelRows(host_.Surface(Form())), PixelRows(screen));
}

TEST_F(SavePictureTest, CancelSavesNothingAndOtherKeysOpenNoDialog) {
  // A null answer cancels the dialog. Of the keys that follow, plain S, Ctrl+Shift+S, Ctrl+Shift+C
  // and plain C open no dialog and copy nothing.
  host_.AnswerSaveFileDialog(std::nullopt);
  CtrlKey('S');
  EXPECT_EQ(host_.SaveFileDialogs().size(), 1U);
  host_.Key(Form(), 'S');
  host_.SetModifiers({ssCtrl, ssShift});
  host_.Key(Form(), 'S');
  host_.Key(Form(), 'C');
  host_.SetModifiers({});
  host_.Key(Form(), 'C');
  EXPECT_EQ(host_.SaveFileDialogs().size(), 1U);
  EXPECT_EQ(host_.ClipboardBitmap(), nullptr);
  EXPECT_TRUE(fs::is_empty(folder_));
  EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(SavePictureTest, AFailedSaveSaysWhereAndWhyAndLosesNothing) {
  const fs::path existing = folder_ / "existing.png";
  // A file with known content, which a failed save over it must leave as it was.
  std::ofstream(existing) << "the good old picture";
  // A second file that must survive the attempt to save onto the folder itself.
  std::ofstream(folder_ / "kept.txt") << "kept";
  struct Case {
    std::string name;
    std::string path;
    std::set<std::string> reasons;  // what the system may answer
    std::function<bool()> intact;
    bool full_disk = false;
  };
  // Each case fails for its own system reason. Every reason text is one the system may give for
  // that case.
  const std::vector<Case> cases = {
      {"a directory", folder_.string(), {"Is a directory"}, [&] { return Content(folder_ / "kept.txt") == "kept"; }},
      {"a missing folder", (folder_ / "missing" / "chart.png").string(), {"No such file or directory"},
       [&] { return !fs::exists(folder_ / "missing"); }},
      {"a read-only folder", "/sys/chart.png", {"Permission denied", "Read-only file system"},
       [] { return !fs::exists("/sys/chart.png"); }},
      {"a full device", "/dev/full", {"No space left on device"}, [] { return fs::is_character_file("/dev/full"); }},
      {"a full disk", existing.string(), {"File too large"},
       [&] { return Content(existing) == "the good old picture"; }, true},
  };
  const int32_t items = Chart().ItemCount();
  const auto picture = Picture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.ClearMessages();
    host_.AnswerSaveFileDialog(c.path);
    {
      // The size limit holds only while the key is handled. Leaving the block lifts it before the
      // checks run.
      std::optional<test::TFileSizeLimit> limit;
      if (c.full_disk) limit.emplace();
      CtrlKey('S');
    }
    ASSERT_EQ(host_.Messages().size(), 1U);
    const TRecordedMessage& message = host_.Messages()[0];
    // The message names the path and then the system's reason after ": ".
    const std::string prefix = "Cannot write " + c.path + ": ";
    ASSERT_TRUE(message.Text.starts_with(prefix)) << message.Text;
    EXPECT_TRUE(c.reasons.contains(message.Text.substr(prefix.size()))) << message.Text;
    EXPECT_EQ(message.Caption, Application().Title());
    EXPECT_EQ(message.Flags, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(c.intact());
    EXPECT_EQ(Chart().ItemCount(), items);
    EXPECT_EQ(Picture(), picture);
  }
  // Only the two files written at the start remain: no failed save left a file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(SavePictureTest, CtrlCCopiesTheChartWithoutTheCrossHairWhereverTheFocusIs) {
  for (TWinControl* focus : {static_cast<TWinControl*>(&Chart()), static_cast<TWinControl*>(Form().CBMX)}) {
    focus->SetFocus();
    CtrlKey('C');
    ASSERT_NE(host_.ClipboardBitmap(), nullptr);
    EXPECT_EQ(host_.ClipboardBitmap()->Width(), Chart().Width());
    EXPECT_EQ(host_.ClipboardBitmap()->Height(), Chart().Height());
    // The clipboard holds the chart at its full size, without the crosshair.
    EXPECT_EQ(PixelRows(*host_.ClipboardBitmap()), Picture());
    // A pan changes the picture; the next copy has the new one.
    Pan(OnChart(200, 150), OnChart(150, 100));
    // The clipboard still holds the pixels from before the pan, so the copy does not follow the
    // chart's later changes.
    ASSERT_NE(PixelRows(*host_.ClipboardBitmap()), Picture());
  }
  EXPECT_TRUE(host_.Messages().empty());
}

}  // namespace
}  // namespace vexa
