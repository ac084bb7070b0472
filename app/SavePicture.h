#pragma once
// The chart's picture for the user: saved as a PNG file chosen in the save dialog, or put on the
// clipboard. Both leave out the crosshair, which marks the pointer and belongs in the picture no
// more than the pointer itself does. A failure shows a message box with the path and the reason
// and changes nothing else.
#include <string>

namespace vexa {

class TCustomPlotra;

// `file_name` is the name the dialog suggests; it becomes the path chosen.
void SaveChartPicture(TCustomPlotra& chart, std::string& file_name);
void CopyChartPicture(TCustomPlotra& chart);

}  // namespace vexa
