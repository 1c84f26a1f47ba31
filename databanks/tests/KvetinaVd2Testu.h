// A small VD2 flower drawing for the tests of the choosers, the record editor and the 3D
// beds: one primitive in the leaf colour (a triangle unless told), written to a file.
#pragma once

#include "databanks/Vdf2Kresba.h"
#include "platform/Proud.h"

#include <GL/gl.h>
#include <QString>
#include <initializer_list>

inline void ZapisKvetinuVd2(const QString& aSoubor, int32_t aPrimitiv = GL_TRIANGLE_FAN,
                            std::initializer_list<float> aBody = {-0.5F, 0.0F, 0.5F, 0.0F, 0.0F, 1.0F}) {
  tVdf2Kresba k;
  k.TvarOlisteni = std::make_unique<tVdf2Tvar>();
  TMemoryStream g;
  g.WriteValue<int32_t>(0);
  g.WriteValue<int32_t>(aPrimitiv);
  g.WriteValue<int32_t>(static_cast<int32_t>(aBody.size() / 2));
  for (float f : aBody) g.WriteValue(f);
  g.WriteValue<int32_t>(-1);
  g.WriteValue<int32_t>(-1);
  k.TvarOlisteni->Barvy[0].SvgCast = 1;
  k.TvarOlisteni->Data = g.DejByteArray();
  TMemoryStream s;
  k.SaveToStream(s);
  s.SaveToFile(aSoubor);
}
