/*
 * Embeds a TCheckBox in a plain Qt window through TVexaWidget: the control takes the widget's size
 * at once and again after each resize, the screen shows what the widget's root form composes, and
 * clicks and keys reach the box. Without a TQtHost the widget cannot be made at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>

#include "XServer.h"
#include "platform/Exceptions.h"
#include "platform/StdCtrls.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/VexaWidget.h"

namespace vexa {
namespace {

using test::ScreenShowsForm;
using test::WaitUntil;
using test::XDoTool;
using test::XDoToolMoveTo;

TEST(VexaWidget, HostsAControlInsideAQtWindow) {
  TQtHost host;
  QWidget top;
  top.setGeometry(50, 50, 300, 200);
  new QLabel("Embedded check box:", &top);
  auto* widget = new TVexaWidget(&top);
  widget->setGeometry(10, 40, 200, 100);
  auto* box = new TCheckBox(nullptr);
  box->SetCaption("Embedded");
  widget->SetControl(box);
  top.show();
  top.activateWindow();
  // The control already fills the widget before the window is shown.
  EXPECT_EQ(box->BoundsRect(), Rect(0, 0, 200, 100));
  ASSERT_TRUE(WaitUntil([&] { return ScreenShowsForm(*widget, widget->Root()); }));

  // Near the left edge and halfway down the 100-pixel widget.
  std::vector<std::string> click = XDoToolMoveTo(*widget, 6, 50);
  click.insert(click.end(), {"click", "1"});
  ASSERT_TRUE(XDoTool(click));
  ASSERT_TRUE(WaitUntil([&] { return box->Checked(); }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*widget, widget->Root()); }));
  ASSERT_TRUE(XDoTool({"key", "space"}));
  EXPECT_TRUE(WaitUntil([&] { return !box->Checked(); }));

  widget->resize(150, 80);
  EXPECT_EQ(box->BoundsRect(), Rect(0, 0, 150, 80));
  EXPECT_TRUE(WaitUntil([&] { return ScreenShowsForm(*widget, widget->Root()); }));
}

// No TQtHost exists here, so the constructor throws.
TEST(VexaWidget, NeedsTheQtHost) { EXPECT_THROW({ TVexaWidget widget; }, Exception); }

}  // namespace
}  // namespace vexa
