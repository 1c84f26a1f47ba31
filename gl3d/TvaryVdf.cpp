/*
 * Loads outline drawings of woody plants, turns them into triangles once, and redraws them
 * stretched to the proportions of each plant. The catalogue reads its list and loads each file;
 * the chunks fill the tables and raw polygons, the width bands are expanded, and the tessellator's
 * callbacks then write one packed byte stream, glData. That order is fixed, because the callbacks
 * divide by the band widths. For drawing, NastavTvarKorunyVdf stores the plant's widths and
 * colours in the shared shape and KresliVdfTvar_GL replays the stream at once, before another
 * plant can overwrite them.
 */
#include "gl3d/TvaryVdf.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Zpravy.h"
#include "gl3d/BarvyGl.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFile>
#include <QStringConverter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <QCoreApplication>

namespace {

using tGluVolani = void(GLAPIENTRY*)();

// One byte for the band and two 4-byte floats for x and y. The callbacks that write the stream and
// the drawing loop that reads it must agree on this.
constexpr int VelikostVrcholuGl = 9;

Exception Poskozeny(const QString& aSoubor) {
  return Exception(Format(QCoreApplication::translate("TvaryVdf", "Soubor s tvarem dřeviny %s je zřejmě poškozen."), {aSoubor}));
}

// Copies byte by byte because the values lie at odd offsets, where a direct pointer cast would not
// be valid. The caller checks that enough bytes remain.
template <class T>
T Cti(const Byte* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

template <class T>
void Zapis(std::vector<Byte>& aCil, T v) {
  const auto* p = reinterpret_cast<const Byte*>(&v);
  aCil.insert(aCil.end(), p, p + sizeof(T));
}

// What the tessellator's callbacks of one shape share.
struct tTriangulace {
  tVDFtvar& Tvar;
  // Numbered from 1; the entry in Kody is at Kod - 1.
  Byte Kod = 0;
  // An offset and not a pointer, since glData may move in memory as it grows.
  size_t Hlavicka = 0;
  Word Pocet = 0;
  // The tessellator keeps pointers to these points, and a deque does not move its elements when
  // one is added at the end; a vector could.
  std::deque<std::array<GLdouble, 3>> Spojene;
};

// Opens a primitive with a 4-byte header: GL type, vertex count in two bytes, and code. The count
// is still unknown and is filled in by Konec. One polygon may produce several such primitives.
void GLAPIENTRY Zacatek(GLenum aTyp, void* d) {
  auto& t = *static_cast<tTriangulace*>(d);
  t.Hlavicka = t.Tvar.glData.size();
  t.Pocet = 0;
  t.Tvar.glData.insert(t.Tvar.glData.end(), {Byte(aTyp), 0, 0, t.Kod});
}

void GLAPIENTRY Vrchol(void* v, void* d) {
  auto& t = *static_cast<tTriangulace*>(d);
  const auto* p = static_cast<const GLdouble*>(v);
  // A placeholder for the band. The raw coordinates that follow are replaced by Konec as well,
  // once the primitive is complete.
  t.Tvar.glData.push_back(0);
  Zapis<Single>(t.Tvar.glData, Single(p[0]));
  Zapis<Single>(t.Tvar.glData, Single(p[1]));
  ++t.Pocet;
}

// Called where edges of an outline cross or points coincide. Without this callback the tessellator
// would give up on such a polygon with an error.
void GLAPIENTRY Spoj(GLdouble aSouradnice[3], void*[4], GLfloat[4], void** aVysledek, void* d) {
  auto& t = *static_cast<tTriangulace*>(d);
  t.Spojene.push_back({aSouradnice[0], aSouradnice[1], aSouradnice[2]});
  *aVysledek = t.Spojene.back().data();
}

// Raster coordinates become band, x relative to the band's half-width and relative height.
void GLAPIENTRY Konec(void* d) {
  auto& t = *static_cast<tTriangulace*>(d);
  tVDFtvar& tvar = t.Tvar;
  std::memcpy(&tvar.glData[t.Hlavicka + 1], &t.Pocet, 2);
  const Byte fix = tvar.Kody[size_t(t.Kod - 1)].fix;
  const tVDF_koruna& k = tvar.koruna;
  for (Word i = 0; i < t.Pocet; ++i) {
    Byte* v = &tvar.glData[t.Hlavicka + 4 + size_t(i) * VelikostVrcholuGl];
    const Single x = Cti<Single>(v + 1), y = Cti<Single>(v + 5);
    int pas;
    // Raster y grows downwards, so this is the part below the crown, with one width band for codes
    // under 5 and another for the rest. Inside the crown the height is cut into 120 bands: y1 = 0
    // and y2 = 239 put y = 120 into band 60. The + 1 in the divisor avoids a division by zero.
    if (y >= k.y2)
      pas = fix < 5 ? 120 : 121;
    else if (y < k.y1)
      pas = 0;
    else
      pas = int(std::trunc((y - k.y1) * 120 / (k.y2 - k.y1 + 1)));
    // A band of no width keeps its vertices on the axis.
    const Integer ddd = tvar.TrPasy[size_t(pas)].ddd;
    // With the axis at 100 and a half-width of 40, x = 120 becomes 0.5. Drawing multiplies it by
    // the real width of the same band. The relative height is 1 at the top row and 0 at y = sy.
    const Single relX = ddd != 0 ? (x - tvar.Hlavicka.stredx) / Single(ddd) : 0;
    const Single relY = 1 - y / tvar.Hlavicka.sy;
    v[0] = Byte(pas);
    std::memcpy(v + 1, &relX, 4);
    std::memcpy(v + 5, &relY, 4);
  }
  // Counts the finished primitives, not the polygons of the file; the drawing derives its depth
  // step from it.
  ++tvar.glPocetPolygonu;
}

}  // namespace

void tVDFtvar::LOADFROMFILE(const QString& aSoubor) {
  TFileStream s(aSoubor, TFileStream::fmOpenRead);
  Nacti(s, aSoubor);
}

void tVDFtvar::Nacti(TStream& s, const QString& aSoubor) {
  try {
    s.Seek(10, TSeekOrigin::soCurrent);
    Kody = {};
    bool hlavicka = false;
    size_t zapsano = 0;
    for (;;) {
      // Each chunk starts with five bytes: type, two bytes of length, a count and one byte that is
      // ignored. Type 255 ends the file.
      const Byte typ = s.ReadValue<Byte>();
      const Word delka = s.ReadValue<Word>();
      const Byte pocet = s.ReadValue<Byte>();
      s.ReadValue<Byte>();
      if (typ == 255) break;
      switch (typ) {
        case 1: {
          Byte b[16];
          NactiBlok(s, b, sizeof(b), delka);
          Hlavicka = {Cti<Word>(b), Cti<Word>(b + 2), Cti<Word>(b + 4), Cti<Word>(b + 6), Cti<Word>(b + 8),
                      Cti<Word>(b + 10), {b[12], b[13], b[14], b[15]}};
          // Eight bytes for each polygon's header and five for each point: 2 polygons with 10
          // points take 66 bytes. This size is also the limit for the type 5 chunks.
          Data.assign(size_t(Hlavicka.PocetPolygonu) * 8 + size_t(Hlavicka.PocetBodu) * 5, 0);
          zapsano = 0;
          hlavicka = true;
          break;
        }
        case 2: {
          Byte b[30 * 7];
          NactiBlok(s, b, sizeof(b), delka);
          PocetKodu = pocet;
          for (size_t i = 0; i < Kody.size(); ++i) {
            const Byte* p = b + i * 7;
            Kody[i] = {p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
          }
          break;
        }
        case 3: {
          Byte b[24];
          NactiBlok(s, b, sizeof(b), delka);
          for (size_t i = 0; i < Pasy.size(); ++i) Pasy[i] = Cti<SmallInt>(b + 2 * i);
          break;
        }
        case 4: {
          Byte b[6];
          NactiBlok(s, b, sizeof(b), delka);
          koruna = {Cti<SmallInt>(b), Cti<SmallInt>(b + 2), Cti<SmallInt>(b + 4)};
          break;
        }
        case 5:
          // Polygon data may come in several chunks, each appended after the last. They need the
          // header chunk first, because it sets the size of the buffer.
          if (!hlavicka || zapsano + delka > Data.size()) throw Poskozeny(aSoubor);
          s.ReadBuffer(Data.data() + zapsano, delka);
          zapsano += delka;
          break;
        default:
          break;
      }
    }
  } catch (const EReadError&) {
    // The file ends inside a chunk or before its end mark.
    throw Poskozeny(aSoubor);
  }
  // Must precede PrevedNaGl, where Konec divides by the expanded widths.
  EXPANDPASY();
  try {
    PrevedNaGl();
  } catch (const EReadError&) {
    // PrevedNaGl reports bad data without a text; the message with the file name is made here.
    throw Poskozeny(aSoubor);
  }
}

// Interpolates 12 steps between each two of the first 11 widths, in whole numbers with the
// fraction cut off: from 0 to 30, step 5 gives 12 and step 6 gives 15. Bands 120 and 121 serve the
// part below the crown.
void tVDFtvar::EXPANDPASY() {
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 12; ++k) TrPasy[size_t(12 * i + k)].ddd = Pasy[i] + (k * (Pasy[i + 1] - Pasy[i])) / 12;
  TrPasy[120].ddd = Pasy[10];
  TrPasy[121].ddd = Pasy[11];
}

void tVDFtvar::PrevedNaGl() {
  glPocetPolygonu = 0;
  glData.clear();
  // Check the whole polygon data first, so that a bad polygon leaves no half shape.
  struct tPolygon {
    size_t Zacatek;
    Word Pocet;
    Byte Kod;
  };
  std::vector<tPolygon> polygony;
  size_t pos = 0;
  for (Word p = 0; p < Hlavicka.PocetPolygonu; ++p) {
    if (pos + 8 > Data.size()) throw EReadError(QString());
    const Word n = Cti<Word>(&Data[pos]);
    const Byte kod = Data[pos + 6];
    // The limits are checked before any point is read. The code indexes Kody from 1, so 0 is
    // refused too, except in a polygon without points, which is not drawn.
    if (n > MaxBoduPolygonu || pos + 8 + size_t(n) * 5 > Data.size() || (n > 0 && (kod < 1 || kod > Kody.size())))
      throw EReadError(QString());
    polygony.push_back({pos + 8, n, kod});
    pos += 8 + size_t(n) * 5;
  }
  // Konec divides by sy.
  if (!polygony.empty() && Hlavicka.sy == 0) throw EReadError(QString());

  tTriangulace t{*this};
  std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), gluDeleteTess);
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<tGluVolani>(Zacatek));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<tGluVolani>(Vrchol));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<tGluVolani>(Spoj));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<tGluVolani>(Konec));
  std::vector<std::array<GLdouble, 3>> body;
  for (const tPolygon& p : polygony) {
    // Fewer than three points enclose no area.
    if (p.Pocet < 3) continue;
    t.Kod = p.Kod;
    body.clear();
    for (Word i = 0; i < p.Pocet; ++i) {
      const Byte* v = &Data[p.Zacatek + size_t(i) * 5];
      body.push_back({GLdouble(Cti<SmallInt>(v + 1)), GLdouble(Cti<SmallInt>(v + 3)), 0});
    }
    gluTessBeginPolygon(tess.get(), &t);
    gluTessBeginContour(tess.get());
    // The tessellator keeps the pointers until gluTessEndPolygon, so all the points are collected
    // first; adding one during this loop could move the others.
    for (auto& b : body) gluTessVertex(tess.get(), b.data(), b.data());
    gluTessEndContour(tess.get());
    gluTessEndPolygon(tess.get());
  }
}

// ---- the catalogue

void tVDFtvary::Pridej(Integer i, std::unique_ptr<tVDFtvar> co) {
  // The number must fit the 16-bit id. A refused shape is destroyed on return, and an accepted one
  // replaces any earlier shape of the same number.
  if (i < 0 || i > 0xFFFF || !co) return;
  co->id = Word(i);
  if (size_t(i) >= fTvary.size()) fTvary.resize(size_t(i) + 1);
  fTvary[size_t(i)] = std::move(co);
}

// Gives nullptr for a number out of range or not filled. The shape stays owned by the catalogue,
// so the pointer ends when the number is filled again.
tVDFtvar* tVDFtvary::DejTvar(Integer i) const {
  return i >= 0 && size_t(i) < fTvary.size() ? fTvary[size_t(i)].get() : nullptr;
}

void tVDFtvary::Nacti(const QString& aSlozka) {
  const QString seznam = aSlozka + QStringLiteral("TVARY.DAT");
  QFile f(seznam);
  if (!f.open(QIODevice::ReadOnly)) {
    ZobrazZpravu(
        Format(QCoreApplication::translate("TvaryVdf", "Nemohu otevřít soubor %s - tvary dřevin pro 3D zobrazení nebudou načteny."), {seznam}));
    return;
  }
  const QByteArray bajty = f.readAll();
  const auto kodovani = QStringConverter::encodingForData(bajty);
  // Text whose Unicode encoding is not recognised from its first bytes goes through PrevedZ1250.
  const QString text = kodovani ? QStringDecoder(*kodovani).decode(bajty) : PrevedZ1250(bajty.constData(), bajty.size());
  for (QString radek : text.split(QLatin1Char('\n'))) {
    // Everything after a semicolon is dropped. The line "smrk 12 ; note" gives the name SMRK and
    // the number 12.
    radek = radek.section(QLatin1Char(';'), 0, 0).trimmed().toUpper();
    if (radek.isEmpty()) continue;
    const QString nazev = radek.section(QLatin1Char(' '), 0, 0);
    const QString cislo = radek.mid(nazev.size()).trimmed().section(QLatin1Char(' '), 0, 0);
    int32_t i = 0;
    try {
      i = StrToInt(cislo);
    } catch (const EConvertError& e) {
      ZobrazZpravu(e.Message);
    }
    auto tvar = std::make_unique<tVDFtvar>();
    try {
      // The shape enters the catalogue only after a complete load, so a damaged file is reported
      // and the remaining lines are still read.
      tvar->LOADFROMFILE(aSlozka + nazev + QStringLiteral(".VDF"));
      Pridej(i, std::move(tvar));
    } catch (const Exception& e) {
      ZobrazZpravu(e.Message);
    }
  }
}

tVDFtvary& VDFtvary() {
  static tVDFtvary tvary;
  return tvary;
}

// ---- drawing

std::array<Byte, 6> NaplnTabulkuBarevKoruny(Byte L, Byte T) {
  const TColor c = StandardniPaleta[L];
  // Brings each component to a level from 0 to 5 for the 6 × 6 × 6 colour cube that starts at
  // palette index 16. The cube gives two darker shades and one lighter shade of the leaf colour: a
  // component of 128 is level 3 and yields levels 1, 2 and 4.
  const int q[3] = {((c & 0xFF) * 6) >> 8, (((c >> 8) & 0xFF) * 6) >> 8, (((c >> 16) & 0xFF) * 6) >> 8};
  auto krychle = [&](auto aUroven) { return Byte(16 + 36 * aUroven(q[0]) + 6 * aUroven(q[1]) + aUroven(q[2])); };
  return {krychle([](int v) { return v / 3; }), krychle([](int v) { return (2 * v + 1) / 3; }), L,
          krychle([](int v) { return std::min(5, 3 * v / 2); }), T, 8};
}

void KresliVdfTvar_GL(const tPlatno& Kde, const tVDFtvar& aTvar, Single c0, Single c1, Single c2, Single c3, Single H) {
  glPushMatrix();
  glPushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  // The relative height of the crown's lower edge: y2 = 150 in a picture 200 high gives 0.25.
  const Single u = 1 - Single(aTvar.koruna.y2) / aTvar.Hlavicka.sy;
  Single krok = 0;
  if (Kde.Dratene3D_obrysy) {
    glDepthFunc(GL_LESS);
    glTranslatef(0, 0, -0.05f);
  } else {
    glDepthFunc(GL_LEQUAL);
    // Later polygons lie a little in front of earlier ones.
    if (aTvar.glPocetPolygonu > 0) krok = 0.2f / Single(aTvar.glPocetPolygonu);
  }
  int predchozi = -1;
  const std::vector<Byte>& d = aTvar.glData;
  for (size_t pos = 0; pos + 4 <= d.size();) {
    const GLenum typ = d[pos];
    const Word n = Cti<Word>(&d[pos + 1]);
    const tVDF_kod& kod = aTvar.Kody[size_t(d[pos + 3] - 1)];
    // Code 0 carries its own palette index; the others take the plant's colours from CTab, with
    // values above 6 treated as 6.
    const int index = kod.fix == 0 ? kod.barva : aTvar.CTab[size_t(std::min<int>(kod.fix, 6) - 1)];
    // In the outline mode the colour set by the caller stays in use.
    if (!Kde.Dratene3D_obrysy && index != predchozi) {
      GlBarvaBgr(Kde, StandardniPaleta[size_t(index)]);
      predchozi = index;
    }
    // Has to stand before glBegin, because the matrix may not change inside a primitive.
    glTranslatef(0, 0, krok);
    glBegin(typ);
    pos += 4;
    for (Word i = 0; i < n; ++i, pos += VelikostVrcholuGl) {
      const Byte pas = d[pos];
      const Single x = Cti<Single>(&d[pos + 1]), v = Cti<Single>(&d[pos + 5]);
      Single y;
      // The crown part is scaled by c0 and hangs from the top H. Below its edge at H - c2, codes
      // from 5 up are stretched by c1 to reach the ground, while the lower codes use c3.
      if (v > u)
        y = H - c0 + v * c0;
      else if (kod.fix >= 5)
        y = H - c2 + (v - u) * c1;
      else
        y = H - c2 + (v - u) * c3;
      glVertex3f(x * aTvar.glTrPasy[pas], y, 0);
    }
    glEnd();
  }
  glPopAttrib();
  glPopMatrix();
}

// The two heights are percentages measured from the top of the drawing. With 20 and 60, H = 8, y2
// = 160 and sy = 200, the crown takes c2 = 4, c0 is 5 and c1 is 20. The foot then lies at 8 - 4 -
// 0.2 × 20 = 0. The smaller factor, 5, keeps foliage under the crown's edge from being stretched
// like the trunk: its lowest point lies at 3.
void NastavTvarKorunyVdf(const tPlatno& Kde, tVDFtvar* aTvar, const std::array<Single, tVDFtvar::PocetPasu>& aPasy,
                         Integer aPrvniVyska, Integer aPosledniVyska, Single H, Byte BarvaListu, Byte BarvaKmene) {
  if (!aTvar) return;
  const Single e = Single(aPrvniVyska), m = Single(aPosledniVyska);
  const Single y2 = aTvar->koruna.y2, sy = aTvar->Hlavicka.sy;
  // An outline without height or a drawing without a crown has nothing to show.
  if (e >= 100 || y2 <= 0 || sy <= 0) return;
  aTvar->glTrPasy = aPasy;
  aTvar->glVyska = H;
  const Single c2 = H * (m - e) / (100 - e);
  const Single c0 = c2 / (y2 / sy);
  // A picture that ends with the crown has nothing below it, and the general formula would divide
  // by zero.
  const Single c1 = sy == y2 ? c0 : H * (100 - m) / (100 - e) / ((sy - y2) / sy);
  aTvar->CTab = NaplnTabulkuBarevKoruny(BarvaListu, BarvaKmene);
  KresliVdfTvar_GL(Kde, *aTvar, c0, c1, c2, std::min(c0, c1), H);
}
