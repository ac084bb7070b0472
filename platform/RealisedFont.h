#pragma once
// One font face realised at one pixel size: its vertical metrics and the glyphs of the 256
// single-byte characters, rendered on first use and kept, so that drawing a label again costs no
// FreeType call.
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace vexa {

// Vertical metrics in device pixels; the *Top values count downwards from the cell's top row.
struct TFontMetrics {
  int32_t Ascent = 0;   // cell top to baseline
  int32_t Descent = 0;  // baseline to cell bottom
  int32_t EmPixels = 0;
  int32_t UnderlineTop = 0;
  int32_t UnderlineThickness = 1;
  int32_t StrikeOutTop = 0;
  int32_t StrikeOutThickness = 1;
  int32_t Height() const { return Ascent + Descent; }
};

// A glyph's 8-bit coverage bitmap placed relative to the pen position on the baseline.
struct TGlyph {
  int32_t Left = 0;  // pen position to the bitmap's first column
  int32_t Top = 0;   // baseline up to the bitmap's first row
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Advance = 0;
  size_t Offset = 0;  // first coverage byte in the font's glyph store
};

// Faces without a real bold or italic variant are emboldened or slanted when rendered.
struct TFontSynthesis {
  bool Embolden = false;
  bool Oblique = false;
  friend bool operator==(const TFontSynthesis&, const TFontSynthesis&) = default;
};

class TRealisedFont {
 public:
  // Takes ownership of `face`. `height` follows TFont::Height in device pixels: negative is the
  // em height, positive the cell height (ascent + descent).
  TRealisedFont(FT_FaceRec_* face, int32_t height, TFontSynthesis synthesis);
  ~TRealisedFont();
  TRealisedFont(const TRealisedFont&) = delete;
  TRealisedFont& operator=(const TRealisedFont&) = delete;

  const TFontMetrics& Metrics() const { return metrics_; }
  const TGlyph& Glyph(uint8_t ch) {
    if (!loaded_[ch]) Load(ch);
    return glyphs_[ch];
  }
  const uint8_t* Coverage(const TGlyph& glyph) const { return coverage_.data() + glyph.Offset; }
  // Sum of the advances, kerning left out so that widths of pieces add up.
  int32_t TextWidth(std::string_view text);

 private:
  void Load(uint8_t ch);
  void StoreBitmap(TGlyph& glyph);

  FT_FaceRec_* face_;
  TFontSynthesis synthesis_;
  TFontMetrics metrics_;
  std::array<TGlyph, 256> glyphs_{};
  std::bitset<256> loaded_;
  std::vector<uint8_t> coverage_;
};

}  // namespace vexa
