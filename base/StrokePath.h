#pragma once
// A path of separate strokes: MoveTo the first point and LineTo each further one, so every
// segment leaves out its end point and a dash pattern restarts at each vertex.
#include <initializer_list>

#include "platform/Canvas.h"

namespace vexa {

inline void StrokePath(TCanvas& canvas, TPoint origin, std::initializer_list<TPoint> offsets) {
  const TPoint* p = offsets.begin();
  canvas.MoveTo(origin.X + p->X, origin.Y + p->Y);
  for (++p; p != offsets.end(); ++p) canvas.LineTo(origin.X + p->X, origin.Y + p->Y);
}

}  // namespace vexa
