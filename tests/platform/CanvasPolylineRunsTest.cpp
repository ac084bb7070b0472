// Solid polylines merge the segments that stay in one pixel column into one run per column. They
// must give exactly the pixels of drawing segment by segment, which stays the reference here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasRaster.h"
#include "tests/platform/CanvasPicture.h"

namespace vexa {
namespace {

using testing::InkedPixels;
using testing::RowMajor;

// The path drawn one 1-pixel segment after the other with the plain line walk.
void DrawSegmentBySegment(TCanvas& canvas, std::span<const TPoint> points) {
  // Draws the same path through raster::StrokePath with the canvas's own surface and stroke
  // settings, mapping each point through raster::ToDevice so the origin applies as it does for
  // Polyline.
  raster::StrokePath(
      raster::SurfaceOf(canvas), raster::StrokeOf(canvas), points.size(),
      [&](size_t i) { return raster::ToDevice(canvas, points[i]); }, false);
}

TEST(CanvasPolylineRuns, ChainsInOneColumnLeaveOutOnlyTheEndPointNotPassedBefore) {
  struct ChainCase {
    std::vector<TPoint> path;
    std::vector<TPoint> pixels;
  };
  // Each case lists the expected pixels in path order. In the third, (2, 1) to (2, 5) to (2, 3)
  // inks rows 1 to 4 going down and rows 5 to 4 coming back, so the final end point (2, 3) shows
  // only because it was passed earlier. A path that never moves inks nothing.
  const ChainCase cases[] = {
      {{{2, 1}, {2, 5}}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {{{2, 5}, {2, 1}, {2, 1}}, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {{{2, 1}, {2, 5}, {2, 3}}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {{{2, 3}, {2, 1}, {2, 5}, {2, 5}, {2, 2}}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {{{2, 3}, {2, 3}, {2, 3}}, {}},
      {{{2, 2}, {2, 4}, {2, 2}, {2, 4}}, {{2, 2}, {2, 3}, {2, 4}}},
      {{{2, 2}, {2, 4}, {4, 4}, {4, 1}}, {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}},
      {{{1, 0}, {1, 2}, {1, 1}, {3, 1}, {3, 5}, {3, 4}},
       {{1, 0}, {1, 1}, {1, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.path));
    TBitmap bmp(6, 7);
    bmp.Canvas().Polyline(c.path);
    // InkedPixels returns pixels in row-major order, so the expected list is sorted the same way
    // before comparing.
    EXPECT_EQ(InkedPixels(bmp), RowMajor(c.pixels));
  }
}

// How the next point of a random path is chosen.
enum TMove : uint8_t { mvRepeat, mvSameColumn, mvNextColumn, mvNear, mvLongFlat, mvLongSteep, mvFar, kMoves };

// A probability mix over the moves: discrete_distribution picks each move in proportion to its
// weight, so a move with weight zero never occurs.
struct TMix {
  const char* name;
  std::array<int, kMoves> weights;  // by TMove
};

class TRandomPaths {
 public:
  explicit TRandomPaths(uint64_t seed) : random_(seed) {}

  int32_t Uniform(int64_t lo, int64_t hi) {
    return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(lo, hi)(random_));
  }

  // A path of 2 to 400 points that starts within three pixels of the bitmap, with each later point
  // chosen from the previous one by a randomly drawn move.
  std::vector<TPoint> Path(const TMix& mix, int32_t width, int32_t height) {
    std::discrete_distribution<int> move(mix.weights.begin(), mix.weights.end());
    std::vector<TPoint> path{Inside(width, height)};
    const auto length = Uniform(2, 400);
    while (std::ssize(path) < length) {
      path.push_back(Next(path.back(), static_cast<TMove>(move(random_)), width, height));
    }
    return path;
  }

 private:
  TPoint Inside(int32_t width, int32_t height) { return {Uniform(-3, width + 2), Uniform(-3, height + 2)}; }

  TPoint Next(TPoint p, TMove move, int32_t width, int32_t height) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Picks a value within `reach` of v, clamped to the int32 range. The sums are done in int64,
    // so v at the largest int32 with reach 5000 gives a range ending at that largest value instead
    // of overflowing.
    const auto near = [&](int32_t v, int64_t reach) {
      return Uniform(std::max(kMin, v - reach), std::min(kMax, v + reach));
    };
    switch (move) {
      case mvRepeat:
        return p;
      case mvSameColumn:
        return {p.X, Uniform(-3, height + 2)};
      case mvNextColumn:
        return {near(p.X, 2), Uniform(-3, height + 2)};
      case mvNear:
        // Goes up to twice the bitmap size beyond each edge, for example x from -20 to 30 for
        // width 10.
        return {Uniform(-2 * width, 3 * width), Uniform(-2 * height, 3 * height)};
      case mvLongFlat:
        return {near(p.X, 5000), near(p.Y, 3)};
      case mvLongSteep:
        return {near(p.X, 3), near(p.Y, 5000)};
      case mvFar:  // anywhere in the 32-bit plane, now and then back inside
        return Uniform(0, 3) == 0 ? Inside(width, height) : TPoint{Uniform(kMin, kMax), Uniform(kMin, kMax)};
      // kMoves only counts the moves. The weights array has one entry per move, so kMoves is never
      // drawn, and this case leaves p as it is.
      case kMoves:
        break;
    }
    return p;
  }

  std::mt19937_64 random_;
};

TEST(CanvasPolylineRuns, RandomPathsGiveExactlyThePixelsOfTheSegmentBySegmentWalk) {
  //                                                 repeat same next near flat steep far
  const TMix mixes[] = {
      {"dense columns", {1, 40, 4, 0, 0, 0, 0}},
      {"repeated points", {10, 6, 4, 1, 0, 0, 0}},
      {"long steep and flat segments", {1, 3, 1, 2, 3, 3, 0}},
      {"far outside", {2, 6, 1, 2, 1, 1, 4}},
      {"every kind", {1, 1, 1, 1, 1, 1, 1}},
  };
  constexpr int kPathsPerMix = 20000;
  // A fixed seed makes every run draw the same paths. One generator serves all mixes in turn, so a
  // path's values depend on the mixes drawn before it.
  TRandomPaths paths(20240611);
  for (const TMix& mix : mixes) {
    SCOPED_TRACE(mix.name);
    int64_t differing = 0;
    for (int n = 0; n < kPathsPerMix; ++n) {
      const int32_t width = paths.Uniform(1, 32);
      const int32_t height = paths.Uniform(1, 24);
      const std::vector<TPoint> path = paths.Path(mix, width, height);
      const TPoint origin{paths.Uniform(-4, 4), paths.Uniform(-4, 4)};
      // The clip rectangle is drawn every time, used or not, so the random sequence does not
      // depend on the coin. Its corners may come out reversed or empty.
      const bool clipped = paths.Uniform(0, 1) == 0;
      const TRect clip{paths.Uniform(-2, width), paths.Uniform(-2, height), paths.Uniform(0, width + 2),
                       paths.Uniform(0, height + 2)};
      TBitmap runs(width, height);
      TBitmap walk(width, height);
      for (TBitmap* bmp : {&runs, &walk}) {
        bmp->Canvas().SetOrigin(origin);
        if (clipped) bmp->Canvas().SetClipRect(clip);
      }
      runs.Canvas().Polyline(path);
      DrawSegmentBySegment(walk.Canvas(), path);
      const TBitmap& drawn = runs;
      const TBitmap& expected = walk;
      // Compares raw pixel words, so a difference in any bit counts, not only in the colour class
      // a picture shows.
      for (int64_t i = 0; i < int64_t{width} * height; ++i) differing += drawn.Bits()[i] != expected.Bits()[i];
      // Stops the whole test at the first differing path and reports the path, origin, clip flag
      // and size needed to redraw it.
      if (differing != 0) {
        ADD_FAILURE() << "path " << n << " " << ::testing::PrintToString(path) << " origin " << origin.X << ", "
                      << origin.Y << (clipped ? " clipped" : "") << " size " << width << " x " << height;
        return;
      }
    }
  }
}

}  // namespace
}  // namespace vexa
