// The Qt tests share one private X server and one QApplication.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "XServer.h"

namespace {

class TQtEnvironment : public ::testing::Environment {
 public:
  // The server starts first because DISPLAY must name it before QApplication opens its X
  // connection; xcb makes Qt use that display.
  void SetUp() override {
    server_ = std::make_unique<vexa::test::TXServer>();
    setenv("DISPLAY", server_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  // Reverse order: the application closes its display connection before the X server it talks to
  // is stopped.
  void TearDown() override {
    application_.reset();
    server_.reset();
  }

 private:
  // QApplication keeps references to argc and argv, so they live as members for as long as the
  // application does.
  int argc_ = 1;
  char name_[16] = "platform_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<vexa::test::TXServer> server_;
  std::unique_ptr<QApplication> application_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new TQtEnvironment);
  return RUN_ALL_TESTS();
}
