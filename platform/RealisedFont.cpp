/*
 * Realises a FreeType face at a pixel height and rasterises its glyphs per byte. The constructor
 * takes design metrics from the OS/2 table or the face fields, sets the character size, and
 * converts the metrics to pixel rows, keeping underline and strike-out inside the cell. Load maps
 * a byte through Windows-1252 to Unicode, applies oblique and embolden synthesis, records the
 * advance and renders. StoreBitmap then appends the coverage to the shared coverage_ buffer, and
 * the glyph keeps its offset. The object owns the face: the destructor releases it, and so does a
 * failing constructor before it throws.
 */
#include "platform/RealisedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/Numeric.h"

namespace vexa {
namespace {

// Font-unit metrics as the classic graphics interface uses them: the cell is the Windows ascent
// plus descent of the OS/2 table, so that line heights match the fonts these ones replace.
struct TDesignMetrics {
  // All values are in font design units.
  double Ascent = 0;
  double Descent = 0;
  double UnderlineCentre = 0;  // above the baseline, negative below
  double UnderlineThickness = 0;
  double StrikeOutTop = 0;  // above the baseline
  double StrikeOutThickness = 0;
};

TDesignMetrics DesignMetrics(const FT_FaceRec_& face) {
  TDesignMetrics m;
  const double em = face.units_per_EM;
  m.UnderlineCentre = face.underline_position;
  // When the face gives no thickness, a twentieth of the em is used: 102.4 units for a 2048-unit
  // em.
  m.UnderlineThickness = face.underline_thickness > 0 ? face.underline_thickness : em / 20;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(const_cast<FT_Face>(&face), FT_SFNT_OS2));
  // The OS/2 Windows metrics are used only when the table is present, its version is not 0xFFFF
  // and the cell is nonzero.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    m.Ascent = os2->usWinAscent;
    m.Descent = os2->usWinDescent;
    m.StrikeOutTop = os2->yStrikeoutPosition;
    m.StrikeOutThickness = os2->yStrikeoutSize > 0 ? os2->yStrikeoutSize : m.UnderlineThickness;
  } else {
    m.Ascent = face.ascender;
    // FreeType gives the descender as negative, so it is negated to make a positive depth.
    m.Descent = -face.descender;
    m.StrikeOutTop = em * 0.26;  // about half the x-height
    m.StrikeOutThickness = m.UnderlineThickness;
  }
  // Keeps the constructor's division by the cell height away from zero.
  if (m.Ascent + m.Descent <= 0) m.Ascent = em;
  return m;
}

// Pixel edges of scaled metrics round up, with a little slack for values that are whole in theory.
int32_t CeilPixels(double value) { return ToIntegral<int32_t>(std::ceil(value - 1e-4)); }

// At least one row: a design thickness of 100 at scale 0.002 rounds to 0, which is raised to 1.
int32_t Thickness(double design, double scale) { return std::max(1, RoundInt(design * scale)); }

// Keeps a line of `thickness` rows starting at `top` inside a cell of `height` rows.
int32_t InsideCell(int32_t top, int32_t thickness, int32_t height) {
  // When the thickness exceeds the cell height the upper bound becomes 0, so the line starts at
  // the top.
  return std::clamp(top, 0, std::max(0, height - thickness));
}

// With ppem 16 and an em of 2048, the scale is 0.0078125. An ascent of 1854 gives 14.48, which
// rounds up to 15 rows, and a descent of 434 gives 3.39, which becomes 4.
TFontMetrics PixelMetrics(const TDesignMetrics& d, double ppem, double units_per_em) {
  const double scale = ppem / units_per_em;
  TFontMetrics m;
  m.Ascent = CeilPixels(d.Ascent * scale);
  m.Descent = CeilPixels(d.Descent * scale);
  m.EmPixels = std::max(1, RoundInt(ppem));
  m.UnderlineThickness = Thickness(d.UnderlineThickness, scale);
  // The stored position is the line's centre, with positive values above the baseline. It is
  // subtracted from the ascent row, and half the thickness is taken off. A centre of -217 with
  // thickness 1 puts the top at 15 + 2 - 0 = 17.
  m.UnderlineTop = InsideCell(m.Ascent - RoundInt(d.UnderlineCentre * scale) - m.UnderlineThickness / 2,
                              m.UnderlineThickness, m.Height());
  m.StrikeOutThickness = Thickness(d.StrikeOutThickness, scale);
  m.StrikeOutTop = InsideCell(m.Ascent - RoundInt(d.StrikeOutTop * scale), m.StrikeOutThickness, m.Height());
  return m;
}

uint8_t CoverageAt(const FT_Bitmap& bitmap, const uint8_t* row, uint32_t x) {
  // Mono bitmaps hold 8 pixels per byte with the most significant bit first, and each becomes 0 or
  // 255.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
  if (bitmap.num_grays == 256 || bitmap.num_grays < 2) return row[x];
  // Other gray depths are stretched to 0..255: with 4 grays, a value of 2 becomes 170.
  return static_cast<uint8_t>(row[x] * 255 / (bitmap.num_grays - 1));
}

}  // namespace

TRealisedFont::TRealisedFont(FT_FaceRec_* face, int32_t height, TFontSynthesis synthesis)
    : face_(face), synthesis_(synthesis) {
  const TDesignMetrics design = DesignMetrics(*face_);
  const double units_per_em = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
  // A negative height asks for that many pixels per em. A positive one asks for a cell height: 19
  // pixels with an em of 2048 and a cell of 2288 units gives 17 ppem.
  const double ppem = height < 0 ? -static_cast<double>(height) : height * units_per_em / (design.Ascent + design.Descent);
  // The size is 26.6 fixed point at 72 dpi, so points equal pixels, with a floor of 1 pixel. The
  // face is freed here because the destructor does not run when a constructor throws.
  if (FT_Set_Char_Size(face_, 0, std::max<FT_F26Dot6>(64, Round(ppem * 64)), 72, 72) != 0) {
    const std::string family = face_->family_name != nullptr ? face_->family_name : "?";
    FT_Done_Face(face_);
    throw EInvalidGraphic("Font \"" + family + "\" cannot be scaled to " + std::to_string(height) + " pixels");
  }
  metrics_ = PixelMetrics(design, ppem, units_per_em);
}

TRealisedFont::~TRealisedFont() { FT_Done_Face(face_); }

int32_t TRealisedFont::TextWidth(std::string_view text) {
  int64_t width = 0;
  // The sum is kept in 64 bits and then clamped, so a long text cannot overflow int32_t.
  for (char c : text) width += Glyph(static_cast<uint8_t>(c)).Advance;
  return static_cast<int32_t>(std::min<int64_t>(width, std::numeric_limits<int32_t>::max()));
}

void TRealisedFont::Load(uint8_t ch) {
  // Marked before any failing step, so the mark holds even when loading or rendering fails.
  loaded_[ch] = true;
  TGlyph& glyph = glyphs_[ch];
  const FT_UInt index = FT_Get_Char_Index(face_, Windows1252ToUnicode(ch));
  if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0) return;  // an empty glyph
  FT_GlyphSlot slot = face_->glyph;
  // Synthesis changes the outline before rendering, and the advance is read afterwards so that
  // emboldening is included.
  if (synthesis_.Oblique) FT_GlyphSlot_Oblique(slot);
  if (synthesis_.Embolden) FT_GlyphSlot_Embolden(slot);
  // The advance is 26.6 fixed point, and adding 32 rounds to the nearest pixel: 600 becomes 632 >>
  // 6 = 9.
  glyph.Advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return;
  StoreBitmap(glyph);
}

void TRealisedFont::StoreBitmap(TGlyph& glyph) {
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Other pixel modes leave the glyph without a bitmap, though its advance is kept.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  glyph.Width = static_cast<int32_t>(bitmap.width);
  glyph.Height = static_cast<int32_t>(bitmap.rows);
  glyph.Offset = coverage_.size();
  // The multiplication is done in size_t so that width times rows cannot overflow 32 bits.
  coverage_.resize(glyph.Offset + size_t{bitmap.width} * bitmap.rows);
  uint8_t* out = coverage_.data() + glyph.Offset;
  const auto stride = static_cast<ptrdiff_t>(std::abs(bitmap.pitch));
  for (uint32_t y = 0; y < bitmap.rows; ++y) {
    // A negative pitch means the rows run bottom-up, so they are read in reverse and stored
    // top-down.
    const uint32_t source_row = bitmap.pitch >= 0 ? y : bitmap.rows - 1 - y;
    const uint8_t* row = bitmap.buffer + source_row * stride;
    for (uint32_t x = 0; x < bitmap.width; ++x) *out++ = CoverageAt(bitmap, row, x);
  }
}

}  // namespace vexa
