/*
 * Checks that CopyPicture and SaveToPng give exactly the pixels the screen shows, with the
 * crosshairs drawn or left out as asked. ChartWithCrossHairs paints once with no crosshair
 * visible, which gives the bare picture, and ShowCrossHairs then puts two crosshairs on top, which
 * gives the shown picture. The tests compare copies and reloaded PNG files with these two
 * pictures. They also check that a chart partly hidden by its parent still yields the whole
 * picture, and that an unpainted chart or an unwritable path raises.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "tests/chart/PaintFixture.h"
#include "tests/support/PngFile.h"

namespace vexa {
namespace {

using test::PlainChart;
using test::TPaintProbe;
using testing::PixelRows;

// 120 x 60, margins 10, a blue diagonal over the lime chart area, painted once; crosshair 1 (red,
// both lines) crosses the diagonal and crosshair 2's cross box reaches over the left margin.
std::unique_ptr<TPaintProbe> ChartWithCrossHairs() {
  auto chart = PlainChart(120, 60, {10, 10, 10, 10});
  chart->Scale1X().SetRangeHigh(100);
  chart->Scale1Y().SetRangeHigh(40);
  chart->SetChartColor(clLime);
  chart->SetDataColor(clBlue);
  chart->MoveTo(0.0, 0.0);
  chart->DrawTo(100.0, 40.0);
  // Every crosshair is put on layer 1, so the positions set in ShowCrossHairs are read in X 0 ...
  // 100 and Y 0 ... 40.
  for (int32_t i = 1; i <= kCrossHairCount; ++i) chart->CrossHair(i)->SetLayer(1);
  chart->Paint();
  return chart;
}

void ShowCrossHairs(TPaintProbe& chart) {
  chart.SetCrossHairAttr(1, clRed, chBoth, psSolid, 1);
  chart.SetCrossHairPos(1, 50, 20);
  chart.SetCrossHairAttr(2, clFuchsia, chCrossBox, psSolid, 3);
  chart.SetCrossHairPos(2, 2, 30);
}

std::string TempPng(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / ("vexa_picture_" + name + ".png")).string();
}

TEST(PlotraPictureTest, CopiesAndSavesWhatTheScreenShowsWithOrWithoutTheCrossHairs) {
  auto chart = ChartWithCrossHairs();
  TBitmap bare;
  bare.Assign(chart->Screen());
  ShowCrossHairs(*chart);
  // Without a visible difference the two cases below would compare equal bitmaps and could not
  // tell the options apart.
  ASSERT_NE(PixelRows(chart->Screen()), PixelRows(bare));
  TBitmap shown;
  shown.Assign(chart->Screen());

  struct Case {
    TPictureCrossHairs cross_hairs;
    const TBitmap& expected;
  };
  for (const Case& c : {Case{pcWithCrossHairs, shown}, Case{pcWithoutCrossHairs, bare}}) {
    SCOPED_TRACE(static_cast<int>(c.cross_hairs));
    TBitmap copy;
    chart->CopyPicture(copy, c.cross_hairs);
    EXPECT_EQ(PixelRows(copy), PixelRows(c.expected));
    const std::string path = TempPng("saved");
    chart->SaveToPng(path, c.cross_hairs);
    TBitmap file;
    LoadPngFile(file, path);
    EXPECT_EQ(PixelRows(file), PixelRows(c.expected));
    std::filesystem::remove(path);
  }
  // Leaving them out of a copy leaves them on the screen.
  EXPECT_EQ(PixelRows(chart->Screen()), PixelRows(shown));
  // Moving a crosshair after copies were made must still leave a copy without crosshairs equal to
  // the bare picture, with no trace of the old or new position.
  chart->SetCrossHairPos(1, 30, 10);
  TBitmap moved;
  chart->CopyPicture(moved, pcWithoutCrossHairs);
  EXPECT_EQ(PixelRows(moved), PixelRows(bare));
}

// A parent that shows only part of the chart cuts its surface, not its picture.
TEST(PlotraPictureTest, AChartCutByItsParentGivesItsWholePicture) {
  auto whole = ChartWithCrossHairs();
  ShowCrossHairs(*whole);
  TCustomControl parent(nullptr);
  parent.SetBounds(0, 0, 60, 30);
  auto cut = ChartWithCrossHairs();
  cut->SetParent(&parent);
  // Shifted up and left inside a 60 x 30 parent, so only part of the 120 x 60 chart is visible;
  // the assertion below checks the screen was cut to 60 pixels.
  cut->SetBounds(-30, -20, 120, 60);
  cut->Paint();
  ShowCrossHairs(*cut);
  ASSERT_EQ(cut->Screen().Width(), 60);
  for (const TPictureCrossHairs cross_hairs : {pcWithCrossHairs, pcWithoutCrossHairs}) {
    TBitmap expected;
    whole->CopyPicture(expected, cross_hairs);
    TBitmap copy;
    cut->CopyPicture(copy, cross_hairs);
    EXPECT_EQ(PixelRows(copy), PixelRows(expected)) << static_cast<int>(cross_hairs);
  }
}

TEST(PlotraPictureTest, RefusesBeforeTheFirstPaintAndNamesThePathOfAFailedWrite) {
  auto unpainted = PlainChart(40, 30);
  TBitmap copy;
  EXPECT_THROW(unpainted->CopyPicture(copy), EInvalidGraphic);
  EXPECT_THROW(unpainted->SaveToPng(TempPng("unpainted")), EInvalidGraphic);

  auto chart = ChartWithCrossHairs();
  // The folder does not exist under the temporary directory, so the write fails.
  const std::string missing = TempPng("no-such-folder/picture");
  try {
    chart->SaveToPng(missing);
    FAIL() << "saved into a missing folder";
  } catch (const EFileError& error) {
    // The message names the full path followed by the system's error text.
    EXPECT_EQ(std::string(error.what()), "Cannot write " + missing + ": No such file or directory");
  }
}

}  // namespace
}  // namespace vexa
