#pragma once
// Finds font files through fontconfig and keeps every face realised at a pixel size, so that a
// font is looked up, opened and scaled once per program run.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Graphics.h"
#include "platform/RealisedFont.h"

struct FT_LibraryRec_;
struct _FcConfig;

namespace vexa {

class TFontCache {
 public:
  // Uses the system's font configuration.
  TFontCache();
  // Searches only the fonts in `font_dir` (an application's own fonts, or none at all).
  explicit TFontCache(const std::string& font_dir);
  ~TFontCache();
  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;

  // The cache the canvases draw with.
  static TFontCache& Default();

  // The face named `name` with `style` at `height` device pixels (negative: em height, positive:
  // cell height). Names that are not installed, such as the classic "MS Sans Serif", "Arial" and
  // "System", fall back to metric-compatible free fonts. Raises EInvalidGraphic naming the font
  // when no font at all can be found or opened.
  TRealisedFont& Realise(const std::string& name, TFontStyles style, int32_t height);

 private:
  struct TFaceFile {
    std::string Path;
    int32_t Index = 0;
    TFontSynthesis Synthesis;
  };
  // (file, face index, height, embolden, oblique)
  using TSizeKey = std::tuple<std::string, int32_t, int32_t, bool, bool>;

  const TFaceFile& Resolve(const std::string& name, bool bold, bool italic);
  TFaceFile Match(const std::string& name, bool bold, bool italic) const;

  FT_LibraryRec_* library_ = nullptr;
  _FcConfig* config_ = nullptr;
  std::map<std::string, TFaceFile> files_;  // by name and style
  std::map<TSizeKey, std::unique_ptr<TRealisedFont>> fonts_;
  // The last request, since text is mostly drawn in runs of one font.
  struct {
    std::string Name;
    uint32_t Style = 0;
    int32_t Height = 0;
    TRealisedFont* Font = nullptr;
  } last_;
};

}  // namespace vexa
