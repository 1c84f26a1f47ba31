// A small off-screen frame for the GL tests: 64 × 64 pixels, a projection that maps
// 0..1 on both axes onto the frame, cleared to black.
#pragma once

#include "core/Typy.h"
#include "gl3d/KontextGl.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

class GlSnimek : public ::testing::Test {
public:
  // A unit square (0, 0)–(1, 1) in the plane z = 0.
  static void Ctverec();
  // Cleared, looking down on the plan rectangle (x1, y1)–(x2, y2): GL points (x, h, −y)
  // show at plan (x, y), the height h goes into the frame.
  static void PohledShora(Double x1, Double y1, Double x2, Double y2);

protected:
  void SetUp() override;
  // The frame read back, upright; saved under the test's name when TVL_GL_SNIMKY names a folder.
  QImage Snimek(bool aStencilProPruhlednost = false);
  std::unique_ptr<tObjektOpengl> Gl;
  static constexpr int Velikost = 64;
};
