/*
 * Tests the change notification, defaults, layer range handling and Assign of the crosshair, the
 * date-time label format and the text label. Notifications attaches a ChangeLog handler, runs one
 * change and detaches the handler again. It returns how many OnChange calls came with the object
 * itself as sender. Some setters notify only on a real change and others on every call, and the
 * tests fix which is which. They also fix how out-of-range layers are clamped or ignored and how
 * captions are cleaned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/CrossHair.h"
#include "base/DTLabel.h"
#include "base/TextLabel.h"
#include "platform/Exceptions.h"

namespace vexa {
namespace {

// Counts OnChange calls and checks that the sender is the object itself.
struct ChangeLog {
  TObject* expected_sender = nullptr;
  int count = 0;
  // The lambda captures this, so it must not run after the ChangeLog is gone; Notifications clears
  // OnChange before its log leaves scope.
  TNotifyEvent Handler() {
    return [this](TObject* sender) {
      EXPECT_EQ(sender, expected_sender);
      ++count;
    };
  }
};

template <typename T>
int Notifications(T& object, const std::function<void(T&)>& change) {
  // Aggregate initialisation sets expected_sender to the object, so a handler called with any
  // other sender fails the test.
  ChangeLog log{&object};
  object.OnChange = log.Handler();
  change(object);
  object.OnChange = nullptr;
  return log.count;
}

TEST(DTLabel, NewObjectIsZeroAndSettersNotifyAsDocumented) {
  TDTLabel l;
  EXPECT_EQ(l.TimeFormat(), tfHHMMSS);
  EXPECT_EQ(l.DateSeparator(), '\0');
  EXPECT_EQ(l.TimeSeparator(), '\0');
  EXPECT_EQ(l.YearLength(), ylNone);
  EXPECT_FALSE(l.MonthName());
  EXPECT_EQ(l.DateOrder(), doMMDDYY);
  EXPECT_EQ(l.DateForTime(), dtNone);

  // Store-and-notify-when-different setters.
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetDateSeparator('/'); }), 1);
  // The second identical call sends nothing, so each setter in this group compares with the stored
  // value before notifying.
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetDateSeparator('/'); }), 0);
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetTimeSeparator(':'); o.SetTimeSeparator(':'); }), 1);
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetYearLength(ylYYYY); o.SetYearLength(ylYYYY); }), 1);
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetMonthName(true); o.SetMonthName(true); }), 1);
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetDateForTime(dtAllTicks); o.SetDateForTime(dtAllTicks); }), 1);
  // Always-notify setters.
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetTimeFormat(tfHHMMSS); o.SetTimeFormat(tfHHMMSS); }), 2);
  EXPECT_EQ(Notifications<TDTLabel>(l, [](TDTLabel& o) { o.SetDateOrder(doMMDDYY); }), 1);
  EXPECT_EQ(l.DateSeparator(), '/');
  EXPECT_EQ(l.TimeSeparator(), ':');
  EXPECT_EQ(l.YearLength(), ylYYYY);
  EXPECT_TRUE(l.MonthName());
  EXPECT_EQ(l.DateForTime(), dtAllTicks);
}

TEST(CrossHair, SettersClampLayerAndNotify) {
  TCrossHair c;
  EXPECT_EQ(c.Layer(), 0);
  EXPECT_EQ(c.LineWid(), 0);
  EXPECT_EQ(c.Color(), 0);
  // Each pair is the given layer and the stored layer: values below 1 become 1 and values above 16
  // become 16. Every set notifies even when the stored layer does not change, as for -5 right
  // after 0.
  const std::pair<int32_t, int32_t> layers[] = {{0, 1}, {-5, 1}, {17, 16}, {1, 1}, {16, 16}, {7, 7}};
  for (const auto& [given, stored] : layers) {
    EXPECT_EQ(Notifications<TCrossHair>(c, [given](TCrossHair& o) { o.SetLayer(given); }), 1) << given;
    EXPECT_EQ(c.Layer(), stored) << given;
  }
  // Every plain setter notifies, also with an unchanged value.
  EXPECT_EQ(Notifications<TCrossHair>(c, [](TCrossHair& o) {
              o.SetPosX(1.5);
              o.SetPosY(-2.5);
              o.SetColor(clRed);
              o.SetMode(chBoth);
              o.SetLineType(psDot);
              o.SetLineWid(3);
              o.SetLineWid(3);
            }),
            7);
  EXPECT_EQ(c.PosX(), 1.5);
  EXPECT_EQ(c.PosY(), -2.5);
  EXPECT_EQ(c.Mode(), chBoth);
  EXPECT_EQ(c.LineType(), psDot);
}

TEST(CrossHair, SetPosXYNotifiesOnceAndOnlyOnAMove) {
  TCrossHair c;
  // This call is made before any handler is attached, so it is not counted. Repeating the same
  // point sends nothing, and moving both coordinates at once sends one notification.
  c.SetPosXY(3, 4);
  EXPECT_EQ(Notifications<TCrossHair>(c, [](TCrossHair& o) { o.SetPosXY(3, 4); }), 0);
  EXPECT_EQ(Notifications<TCrossHair>(c, [](TCrossHair& o) { o.SetPosXY(3, 5); }), 1);
  EXPECT_EQ(Notifications<TCrossHair>(c, [](TCrossHair& o) { o.SetPosXY(6, 7); }), 1);
  EXPECT_EQ(c.PosX(), 6);
  EXPECT_EQ(c.PosY(), 7);
}

TEST(TextLabel, DefaultsOfANewLabel) {
  TTextLabel l;
  EXPECT_EQ(l.PosX(), 100.0);
  EXPECT_EQ(l.PosY(), 10.0);
  EXPECT_EQ(l.Layer(), 1);
  EXPECT_EQ(l.ShadowDx(), 0);
  EXPECT_EQ(l.ShadowDy(), 0);
  EXPECT_EQ(l.ColorShadow(), 0x808080);
  EXPECT_EQ(l.Alignment(), taCenter);
  EXPECT_EQ(l.VerticalAlignment(), vaBottom);
  EXPECT_EQ(l.AttachToData(), tlamNone);
  EXPECT_EQ(l.ColorBkg(), 0xC0C0C0);
  EXPECT_EQ(l.ColorBorder(), clBlack);
  EXPECT_FALSE(l.Transparent());
  EXPECT_EQ(l.Caption(), "");
  EXPECT_EQ(l.Mode(), tlsimple);
  EXPECT_TRUE(l.Visible());
}

TEST(TextLabel, LayerOutsideRangeIsIgnoredSilently) {
  TTextLabel l;
  l.SetLayer(5);
  for (int32_t bad : {0, 17, -1}) {
    // Unlike the crosshair, which clamps, the text label drops layers outside 1 to 16 without
    // notifying and keeps 5.
    EXPECT_EQ(Notifications<TTextLabel>(l, [bad](TTextLabel& o) { o.SetLayer(bad); }), 0) << bad;
    EXPECT_EQ(l.Layer(), 5);
  }
  EXPECT_EQ(Notifications<TTextLabel>(l, [](TTextLabel& o) { o.SetLayer(16); }), 1);
  EXPECT_EQ(l.Layer(), 16);
}

TEST(TextLabel, CaptionControlCharactersBecomeSpacesExceptLineFeed) {
  // Control characters below 0x20 other than line feed become single spaces, so CR LF turns into a
  // space and a line feed; 0x7F and 0xE9 pass through. The three-argument string keeps the
  // embedded NUL, which a plain literal would cut off.
  const std::pair<std::string, std::string> cases[] = {
      {"a\tb\nc", "a b\nc"}, {"x\r\ny", "x \ny"}, {std::string("n\0u", 3), "n u"},
      {"\x1F\x7F\xE9", " \x7F\xE9"}, {"", ""},
  };
  TTextLabel l;
  for (const auto& [given, stored] : cases) {
    // Each case changes the caption from the previous one, so one notification is expected every
    // time.
    EXPECT_EQ(Notifications<TTextLabel>(l, [&given](TTextLabel& o) { o.SetCaption(given); }), 1);
    EXPECT_EQ(l.Caption(), stored);
  }
}

TEST(TextLabel, EverySetterNotifies) {
  TTextLabel l;
  TFont font;
  font.SetName("Arial");
  font.SetHeight(-20);
  EXPECT_EQ(Notifications<TTextLabel>(l, [&font](TTextLabel& o) {
              o.SetPosX(1);
              o.SetPosY(2);
              o.SetAttachToData(tlamBoth);
              o.SetAlignment(taLeftJustify);
              o.SetVerticalAlignment(vaTop);
              o.SetColorBkg(clRed);
              o.SetColorBorder(clBlue);
              o.SetColorShadow(clLime);
              o.SetShadowDx(3);
              o.SetShadowDy(4);
              o.SetTransparent(true);
              o.SetMode(tlBox);
              o.SetVisible(false);
              o.SetFont(font);
            }),
            14);
  EXPECT_EQ(l.Font().Name(), "Arial");
  EXPECT_EQ(l.Font().Height(), -20);
  // The label keeps its own font holding the copied values, not a reference to the font passed in.
  EXPECT_NE(&l.Font(), &font);
}

// Assign copies every field and the handler without notifying; other classes fail.
TEST(SettingsAssign, CopiesFieldsAndHandlerWithoutNotifying) {
  int b_changes = 0;
  TCrossHair a, b;
  b.SetPosXY(1, 2);
  b.SetColor(clRed);
  b.SetMode(chCrossBox);
  b.SetLineType(psDash);
  b.SetLineWid(2);
  b.SetLayer(9);
  b.OnChange = [&b_changes](TObject*) { ++b_changes; };
  // A count of zero shows that copying B's handler into A does not call it during Assign.
  a.Assign(&b);
  EXPECT_EQ(b_changes, 0);
  EXPECT_EQ(a.PosX(), 1);
  EXPECT_EQ(a.PosY(), 2);
  EXPECT_EQ(a.Color(), clRed);
  EXPECT_EQ(a.Mode(), chCrossBox);
  EXPECT_EQ(a.LineType(), psDash);
  EXPECT_EQ(a.LineWid(), 2);
  EXPECT_EQ(a.Layer(), 9);
  a.SetLineWid(1);  // A's handler is now B's.
  EXPECT_EQ(b_changes, 1);

  TDTLabel d1, d2;
  d2.SetDateSeparator('.');
  d2.SetTimeFormat(tfAMPM);
  d2.SetYearLength(ylYY);
  d2.SetMonthName(true);
  d2.SetDateOrder(doYYMMDD);
  d2.SetDateForTime(dtOnePerDay);
  d2.SetTimeSeparator('h');
  d1.Assign(&d2);
  EXPECT_EQ(d1.DateSeparator(), '.');
  EXPECT_EQ(d1.TimeSeparator(), 'h');
  EXPECT_EQ(d1.TimeFormat(), tfAMPM);
  EXPECT_EQ(d1.YearLength(), ylYY);
  EXPECT_TRUE(d1.MonthName());
  EXPECT_EQ(d1.DateOrder(), doYYMMDD);
  EXPECT_EQ(d1.DateForTime(), dtOnePerDay);

  TTextLabel t1, t2;
  t2.SetCaption("two\nlines");
  t2.SetLayer(3);
  t2.SetMode(tlShadow);
  t2.SetVisible(false);
  // Font() gives a font that can be changed here, so the height goes into t2 without a label
  // setter.
  t2.Font().SetHeight(-30);
  t1.Assign(&t2);
  EXPECT_EQ(t1.Caption(), "two\nlines");
  EXPECT_EQ(t1.Layer(), 3);
  EXPECT_EQ(t1.Mode(), tlShadow);
  EXPECT_FALSE(t1.Visible());
  EXPECT_EQ(t1.Font().Height(), -30);
  // Assign copies the font's values into t1's own font rather than sharing t2's.
  EXPECT_NE(&t1.Font(), &t2.Font());
}

TEST(SettingsAssign, OtherClassesRaiseTheConversionError) {
  TCrossHair c;
  TDTLabel d;
  TTextLabel t;
  EXPECT_THROW(c.Assign(&d), EConvertError);
  EXPECT_THROW(d.Assign(&t), EConvertError);
  EXPECT_THROW(t.Assign(&c), EConvertError);
  // A null source raises the same error as a source of the wrong class.
  EXPECT_THROW(t.Assign(nullptr), EConvertError);
  try {
    c.Assign(&t);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    // The message names the source class first, then the target class.
    EXPECT_STREQ(e.what(), "Cannot assign a TTextLabel to a TCrossHair.");
  }
}

}  // namespace
}  // namespace vexa
