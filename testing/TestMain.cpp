// Shared main of every test program: one QApplication for the whole run, so forms,
// painting and OpenGL run for real under Xvfb.
#include "testing/TestSupport.h"

#include "platform/Aplikace.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Without an X display (a developer's shell) fall back to the offscreen platform.
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  TTvlApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("TVL"));
  QApplication::setApplicationName(QStringLiteral("tvl-tests"));
  PripravTestovaciProstredi();
  return RUN_ALL_TESTS();
}
