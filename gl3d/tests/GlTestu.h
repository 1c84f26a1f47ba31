// A small off-screen frame for the GL tests: 64 × 64 pixels, a projection that maps
// 0..1 on both axes onto the frame, cleared to black.
#pragma once

#include "gl3d/KontextGl.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

class GlSnimek : public ::testing::Test {
public:
  // A unit square (0, 0)–(1, 1) in the plane z = 0.
  static void Ctverec();

protected:
  void SetUp() override;
  // The frame read back, upright; saved under the test's name when TVL_GL_SNIMKY names a folder.
  QImage Snimek(bool aStencilProPruhlednost = false);
  std::unique_ptr<tObjektOpengl> Gl;
  static constexpr int Velikost = 64;
};
