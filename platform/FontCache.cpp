#include "platform/FontCache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <strings.h>
#include <utility>

#include "platform/Exceptions.h"

namespace vexa {
namespace {

// Lets BestMatch's patterns be destroyed on every path out of Match's loop, including each
// `continue`.
struct TPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

// Case-insensitive, so "courier new" and "Courier New" are the same family.
bool SameName(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// Free fonts with the metrics of the classic ones; any other name becomes Liberation Sans.
const char* MetricCompatible(const std::string& name) {
  static constexpr std::array<std::pair<const char*, const char*>, 6> kFamilies = {{
      {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
      {"Fixedsys", "Liberation Mono"},
  }};
  // The first entry whose classic name matches wins.
  for (const auto& [classic, free] : kFamilies) {
    if (SameName(name.c_str(), classic)) return free;
  }
  return "Liberation Sans";
}

// A font pattern can list several families under FC_FAMILY at indices 0, 1, …; the loop reads them
// until fontconfig reports no more.
bool HasFamily(FcPattern* font, const char* family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (SameName(reinterpret_cast<const char*>(value), family)) return true;
  }
  return false;
}

// FcFontMatch gives fontconfig's closest font, which may belong to another family, so Match checks
// the family afterwards. The two substitution calls fill in the defaults that matching needs,
// configuration rules first.
TPattern BestMatch(FcConfig* config, const char* family, bool bold, bool italic) {
  TPattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return TPattern(FcFontMatch(config, pattern.get(), &result));
}

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw EInvalidGraphic("The font renderer cannot be initialised");
  return library;
}

}  // namespace

// The destructor accepts a null config_.
TFontCache::TFontCache() : library_(NewLibrary()), config_(FcInitLoadConfigAndFonts()) {}

// A new, empty configuration holding only the fonts added from `font_dir`; the result of adding
// the directory is not checked.
TFontCache::TFontCache(const std::string& font_dir) : library_(NewLibrary()), config_(FcConfigCreate()) {
  FcConfigAppFontAddDir(config_, reinterpret_cast<const FcChar8*>(font_dir.c_str()));
}

TFontCache::~TFontCache() {
  fonts_.clear();  // the faces before their library
  FT_Done_FreeType(library_);
  if (config_ != nullptr) FcConfigDestroy(config_);
}

TFontCache& TFontCache::Default() {
  static TFontCache cache;
  return cache;
}

TRealisedFont& TFontCache::Realise(const std::string& name, TFontStyles style, int32_t height) {
  // Only bold and italic choose the face, so fsBold with fsUnderline and plain fsBold share one
  // cache entry.
  const uint32_t face_style = (style & TFontStyles{fsBold, fsItalic}).bits();
  // Height and style are compared before the name string. last_.Font stays valid because nothing
  // here removes entries from fonts_.
  if (last_.Font != nullptr && last_.Height == height && last_.Style == face_style && last_.Name == name) {
    return *last_.Font;
  }
  // The reference points into files_, and a std::map reference stays valid across later inserts.
  const TFaceFile& file = Resolve(name, style.contains(fsBold), style.contains(fsItalic));
  // The key is built from the file rather than the name, so two names that resolve to the same
  // file, synthesis and height share one face.
  const TSizeKey key{file.Path, file.Index, height, file.Synthesis.Embolden, file.Synthesis.Oblique};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    FT_Face face = nullptr;
    // On failure nothing is cached, so a later call tries to open the file again.
    if (FT_New_Face(library_, file.Path.c_str(), file.Index, &face) != 0) {
      throw EInvalidGraphic("Font file \"" + file.Path + "\" for font \"" + name + "\" cannot be opened");
    }
    it = fonts_.emplace(key, std::make_unique<TRealisedFont>(face, height, file.Synthesis)).first;
  }
  // Updated only after a successful lookup; a throw leaves the previous entry in place.
  last_ = {name, face_style, height, it->second.get()};
  return *it->second;
}

const TFontCache::TFaceFile& TFontCache::Resolve(const std::string& name, bool bold, bool italic) {
  // The '\0' separates the name from the two style letters, giving for example "Arial\0b-" for
  // bold upright Arial.
  const std::string key = name + '\0' + (bold ? 'b' : '-') + (italic ? 'i' : '-');
  auto it = files_.find(key);
  // If Match throws, nothing is inserted, and the next request searches again.
  if (it == files_.end()) it = files_.emplace(key, Match(name, bold, italic)).first;
  return it->second;
}

TFontCache::TFaceFile TFontCache::Match(const std::string& name, bool bold, bool italic) const {
  // The font itself when installed, else its free stand-in; any font at all as a last resort.
  const std::array<const char*, 4> candidates = {name.c_str(), MetricCompatible(name), "Liberation Sans",
                                                 "sans-serif"};
  for (const char* family : candidates) {
    TPattern font = BestMatch(config_, family, bold, italic);
    FcChar8* path = nullptr;
    // A candidate with no match or no file path is skipped.
    if (font == nullptr || FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) continue;
    // Every candidate but the last must really be the asked family, so a substitute fontconfig
    // picked for "Arial" gives way to the explicit chain; "sans-serif" accepts whatever comes
    // back.
    if (family != candidates.back() && !HasFamily(font.get(), family)) continue;
    TFaceFile file;
    file.Path = reinterpret_cast<const char*>(path);
    // FC_INDEX selects the face inside a collection file; if it is absent, Index stays 0.
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &file.Index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font.get(), FC_SLANT, 0, &slant);
    // Bold is synthesised only when the file is lighter than demibold. Italic is synthesised only
    // for an upright file, so an oblique file needs none.
    file.Synthesis.Embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
    file.Synthesis.Oblique = italic && slant == FC_SLANT_ROMAN;
    return file;
  }
  // Reached only when all four candidates fail.
  throw EInvalidGraphic("No font found for \"" + name + "\"");
}

}  // namespace vexa
