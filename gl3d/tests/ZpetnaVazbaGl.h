// The polygons a piece of 3D drawing sends, read back through GL feedback in GL axes
// (plan x, height, minus plan y): what is drawn where and at which height, without pixels.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

struct tVrcholZpetneVazby {
  double x, vyska, z;
};
using tPolygonZpetneVazby = std::vector<tVrcholZpetneVazby>;
using tUsekZpetneVazby = std::array<tVrcholZpetneVazby, 2>;

// Seen from above (surfaces facing up pass the culling; upright ones come out with no plan
// area) or, with aZepredu, from the front; the scene must lie within ±4 in plan and ±100
// in height. Needs a current GL context with a 64 × 64 viewport. With aUseky also the
// line segments.
inline std::vector<tPolygonZpetneVazby> PolygonyZpetneVazby(const std::function<void()>& aKresleni,
                                                            bool aZepredu = false,
                                                            std::vector<tUsekZpetneVazby>* aUseky = nullptr) {
  std::vector<GLfloat> b(1 << 18);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-4, 4, -4, 4, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (!aZepredu) glRotatef(90, 1, 0, 0);
  glDisable(GL_CULL_FACE);
  glFeedbackBuffer(GLsizei(b.size()), GL_3D, b.data());
  glRenderMode(GL_FEEDBACK);
  aKresleni();
  const GLint n = glRenderMode(GL_RENDER);
  EXPECT_GE(n, 0) << "feedback buffer too small";
  std::vector<tPolygonZpetneVazby> o;
  // Window x = 8 (x + 4); from above window y is plan y and the depth the height.
  auto vrchol = [aZepredu](const GLfloat* v) {
    const double wy = v[1] / 8.0 - 4, hloubka = 100 * (1 - 2.0 * v[2]);
    return aZepredu ? tVrcholZpetneVazby{v[0] / 8.0 - 4, wy, hloubka}
                    : tVrcholZpetneVazby{v[0] / 8.0 - 4, hloubka, -wy};
  };
  for (GLint i = 0; i < n;) {
    const GLfloat t = b[size_t(i)];
    if (t == GL_POLYGON_TOKEN) {
      const int k = int(b[size_t(i) + 1]);
      o.emplace_back();
      for (int j = 0; j < k; ++j) o.back().push_back(vrchol(&b[size_t(i) + 2 + 3 * size_t(j)]));
      i += 2 + 3 * k;
    } else if (t == GL_LINE_TOKEN || t == GL_LINE_RESET_TOKEN) {
      if (aUseky) aUseky->push_back({vrchol(&b[size_t(i) + 1]), vrchol(&b[size_t(i) + 4])});
      i += 7;
    } else if (t == GL_POINT_TOKEN) {
      i += 4;
    } else {
      ++i;
    }
  }
  return o;
}

// Plan area (x, −z) of the polygons together.
inline double PlochaZpetneVazby(const std::vector<tPolygonZpetneVazby>& aPolygony) {
  double s = 0;
  for (const tPolygonZpetneVazby& p : aPolygony)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += p[j].x * -p[i].z - p[i].x * -p[j].z;
  return std::abs(s) / 2;
}
