#include "gl3d/TvaryVdf.h"

#include "platform/Proud.h"

#include <algorithm>

namespace {

void Hlavicka(TStream& s, Byte aTyp, Word aDelka, Byte aPocet = 0) {
  s.WriteValue<Byte>(aTyp);
  s.WriteValue<Word>(aDelka);
  s.WriteValue<Byte>(aPocet);
  s.WriteValue<Byte>(0);
}

}  // namespace

void PridejPolygonVdf(tVDFtvar& aTvar, Byte aKod, const std::vector<std::pair<SmallInt, SmallInt>>& aBody) {
  const Word n = Word(aBody.size());
  const Byte hlavicka[8] = {Byte(n & 0xFF), Byte(n >> 8), 0, 0, 0, 0, aKod, 0};
  aTvar.Data.insert(aTvar.Data.end(), hlavicka, hlavicka + 8);
  for (const auto& [x, y] : aBody) {
    const Byte v[5] = {0, Byte(x & 0xFF), Byte((x >> 8) & 0xFF), Byte(y & 0xFF), Byte((y >> 8) & 0xFF)};
    aTvar.Data.insert(aTvar.Data.end(), v, v + 5);
  }
  ++aTvar.Hlavicka.PocetPolygonu;
  aTvar.Hlavicka.PocetBodu = Word(aTvar.Hlavicka.PocetBodu + n);
}

void ZapisVdf(TStream& s, const tVDFtvar& aTvar) {
  const Byte nuly[10] = {};
  s.WriteBuffer(nuly, sizeof(nuly));
  const tVdfHlavickaCelkova& h = aTvar.Hlavicka;
  Hlavicka(s, 1, 16);
  for (Word w : {h.sx, h.sy, h.stredx, h.stredy, h.PocetPolygonu, h.PocetBodu}) s.WriteValue<Word>(w);
  s.WriteBuffer(h.rez.data(), 4);
  Hlavicka(s, 2, Word(aTvar.PocetKodu * 7), aTvar.PocetKodu);
  for (int i = 0; i < aTvar.PocetKodu; ++i) {
    const tVDF_kod& k = aTvar.Kody[size_t(i)];
    for (Byte b : {k.fix, k.barva, k.r, k.g, k.b, k.pat, k.obrys}) s.WriteValue<Byte>(b);
  }
  Hlavicka(s, 3, 24);
  for (SmallInt p : aTvar.Pasy) s.WriteValue<SmallInt>(p);
  Hlavicka(s, 4, 6);
  for (SmallInt v : {aTvar.koruna.y1, aTvar.koruna.y2, aTvar.koruna.polomer}) s.WriteValue<SmallInt>(v);
  // The polygon data in pieces a chunk can hold.
  for (size_t pos = 0; pos < aTvar.Data.size();) {
    const size_t kus = std::min<size_t>(aTvar.Data.size() - pos, 60000);
    Hlavicka(s, 5, Word(kus));
    s.WriteBuffer(aTvar.Data.data() + pos, int64_t(kus));
    pos += kus;
  }
  Hlavicka(s, 255, 0);
}
