/*
 * Reads and writes VD2 files and draws their shapes with OpenGL in colours shifted from a plant's
 * leaf and flower colours. tVdf2Kresba follows the file's directory to each shape, tVdf2Tvar reads
 * the colour table and the raw geometry, and Rozloz turns that geometry into vertices and index
 * runs. Drawing uses these runs, while saving writes the raw bytes back, so a change to Data shows
 * only after the shape is loaded again. tVdf2KresleniOpakovane borrows a shape's groups for
 * repeated drawing, so the shape must outlive it.
 */
#include "databanks/Vdf2Kresba.h"

#include "core/HsvUtil.h"
#include "platform/Proud.h"

#include <GL/gl.h>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <QCoreApplication>

namespace {

constexpr char HlavickaVdf2[4] = {'V', 'D', '2', 0x1A};
// The signature and six more bytes, which loading ignores and saving writes as zeros.
constexpr int DelkaHlavickyVdf2 = 10;
// Room for 32 offsets of four bytes, counted from the directory's own start; slots 1 to 4 hold the
// shapes.
constexpr int DelkaAdresareVdf2 = 128;
// Ends the primitives of a group and, in place of a colour index, the list of groups.
constexpr int32_t KonecVdf2 = -1;

// The modes glDrawArrays takes, GL_POINTS to GL_POLYGON.
bool PlatnyRezimVdf2(int32_t aRezim) { return aRezim >= 0 && aRezim <= 9; }

// What a primitive of mode aRezim is drawn as once joined with others.
GLenum DruhPrimitivu(int32_t aRezim) {
  // GL numbers the three line modes 1 to 3, just after GL_POINTS, so one comparison catches them
  // all.
  return aRezim == GL_POINTS ? GL_POINTS : aRezim <= GL_LINE_STRIP ? GL_LINES : GL_TRIANGLES;
}

// Appends the indexes drawing aPocet vertices from aPrvni in mode aRezim as separate
// triangles, lines or points, in the order and winding the mode gives.
void PridejIndexy(int32_t aRezim, uint32_t aPrvni, uint32_t aPocet, std::vector<uint32_t>& aIndexy) {
  auto pridej = [&](std::initializer_list<uint32_t> aKtere) {
    for (uint32_t i : aKtere) aIndexy.push_back(aPrvni + i);
  };
  // The conditions add to i instead of subtracting from aPocet, which is unsigned and would wrap
  // for short runs. Vertices left over at the end of an incomplete primitive are not drawn.
  switch (aRezim) {
    case GL_POINTS:
      for (uint32_t i = 0; i < aPocet; ++i) pridej({i});
      break;
    case GL_LINES:
      for (uint32_t i = 0; i + 1 < aPocet; i += 2) pridej({i, i + 1});
      break;
    case GL_LINE_LOOP:
    case GL_LINE_STRIP:
      for (uint32_t i = 0; i + 1 < aPocet; ++i) pridej({i, i + 1});
      if (aRezim == GL_LINE_LOOP && aPocet > 1) pridej({aPocet - 1, 0});
      break;
    case GL_TRIANGLES:
      for (uint32_t i = 0; i + 2 < aPocet; i += 3) pridej({i, i + 1, i + 2});
      break;
    case GL_TRIANGLE_STRIP:
      // Every second triangle swaps its first two vertices to keep the winding: four vertices give
      // 0 1 2 and 2 1 3.
      for (uint32_t i = 0; i + 2 < aPocet; ++i)
        if (i % 2 == 0)
          pridej({i, i + 1, i + 2});
        else
          pridej({i + 1, i, i + 2});
      break;
    case GL_QUADS:
      for (uint32_t i = 0; i + 3 < aPocet; i += 4) pridej({i, i + 1, i + 2, i, i + 2, i + 3});
      break;
    case GL_QUAD_STRIP:
      // A strip holds its vertices in pairs across it, so the quad's outline runs 0, 1, 3, 2 and
      // splits into 0 1 3 and 0 3 2.
      for (uint32_t i = 0; i + 3 < aPocet; i += 2) pridej({i, i + 1, i + 3, i, i + 3, i + 2});
      break;
    default:  // a fan or a convex polygon
      // Five vertices give 0 1 2, 0 2 3 and 0 3 4.
      for (uint32_t i = 1; i + 1 < aPocet; ++i) pridej({0, i, i + 1});
      break;
  }
}

// Takes the next value and moves aPozice past it. The copy by memcpy allows for values that are
// not aligned in the bytes.
template <typename T>
T PrectiZDat(const QByteArray& aData, qsizetype& aPozice) {
  if (aPozice + qsizetype(sizeof(T)) > aData.size()) throw eChybaVdf2();
  T v;
  std::memcpy(&v, aData.constData() + aPozice, sizeof v);
  aPozice += sizeof v;
  return v;
}

// What drawing a shape changes of the GL state, kept and given back around it.
constexpr GLbitfield AtributyVdf2 = GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT;

// The client part covers the vertex array's pointer and switch, so no pointer into a shape's
// vertices stays set after drawing.
struct tUlozeneAtributyVdf2 {
  tUlozeneAtributyVdf2() {
    glPushAttrib(AtributyVdf2);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  }
  ~tUlozeneAtributyVdf2() {
    glPopClientAttrib();
    glPopAttrib();
  }
};

}  // namespace

eChybaVdf2::eChybaVdf2()
    : Exception(QCoreApplication::translate(
          "Vdf2Kresba", "Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.")) {}

// The order and widths of the fields are the file format; Get must read them the same way.
void tVdf2Barva::Put(TStream& s) const {
  s.WriteValue(SvgCast);
  s.WriteValue(Barva);
  s.WriteValue(Zastoupeni);
  s.WriteValue<uint8_t>(ZakladniSlozkaCasti ? 1 : 0);
  s.WriteValue(Hue);
  s.WriteValue(Saturation);
  s.WriteValue(Value);
  s.WriteValue(ShiftHue);
  s.WriteValue(ShiftSaturation);
  s.WriteValue(ShiftValue);
}

void tVdf2Barva::Get(TStream& s) {
  SvgCast = s.ReadValue<Byte>();
  Barva = s.ReadValue<TColor>();
  Zastoupeni = s.ReadValue<Double>();
  ZakladniSlozkaCasti = s.ReadValue<uint8_t>() != 0;
  Hue = s.ReadValue<Word>();
  Saturation = s.ReadValue<Byte>();
  Value = s.ReadValue<Byte>();
  ShiftHue = s.ReadValue<Word>();
  ShiftSaturation = s.ReadValue<SmallInt>();
  ShiftValue = s.ReadValue<SmallInt>();
}

TColor PosunutaBarvaVdf2(const tVdf2Barva& aBarva, TColor aBarvaListu, TColor aBarvaKvetu) {
  if (aBarva.SvgCast != 1 && aBarva.SvgCast != 2 && aBarva.SvgCast != 4) return aBarva.Barva;
  const tHsvPixel zaklad = PrevedRgbNaHsv(aBarva.SvgCast == 4 ? aBarvaKvetu : aBarvaListu);
  // The hue is a circle of 65536 steps and wraps by the cast: 60000 + 10000 gives 4464. Saturation
  // and value stop at their limits instead: 200 + 100 gives 255.
  const uint16_t h = uint16_t(HsvH(zaklad) + aBarva.ShiftHue);
  const uint8_t s = uint8_t(std::clamp(HsvS(zaklad) + aBarva.ShiftSaturation, 0, 255));
  const uint8_t v = uint8_t(std::clamp(HsvV(zaklad) + aBarva.ShiftValue, 0, 255));
  return PrevedHsvNaRgb(SlozHsv(h, s, v));
}

tVdf2Tvar::tVdf2Tvar() : Barvy(1) {}

void tVdf2Tvar::LoadFromStream(TStream& s) {
  const int32_t pocet = s.ReadValue<int32_t>();
  if (pocet < 0) throw eChybaVdf2();
  // 24 is the size of one colour in the stream, as tVdf2Barva::Get reads it, and must change with
  // that layout.
  s.OverZbyvajici(pocet, 24);
  Barvy.assign(size_t(pocet), {});
  for (tVdf2Barva& b : Barvy) b.Get(s);
  MinX = s.ReadValue<Single>();
  MinY = s.ReadValue<Single>();
  MaxX = s.ReadValue<Single>();
  MaxY = s.ReadValue<Single>();
  const int32_t velikost = s.ReadValue<int32_t>();
  Data.clear();
  // A size of zero or less leaves Data empty, and Rozloz then makes no groups.
  if (velikost > 0) {
    s.OverZbyvajici(velikost);
    Data.resize(velikost);
    s.ReadBuffer(Data.data(), velikost);
  }
  Rozloz();
}

// A group is a colour index, its primitives (mode, vertex count, x and y as floats) and a
// terminator; one more terminator ends the geometry. One triangle thus takes 4 + 4 + 4 + 24 + 4 +
// 4 = 44 bytes.
void tVdf2Tvar::Rozloz() {
  fSkupiny.clear();
  fVrcholy.clear();
  if (Data.isEmpty()) return;
  qsizetype i = 0;
  for (;;) {
    const int32_t barva = PrectiZDat<int32_t>(Data, i);
    if (barva == KonecVdf2) break;
    if (barva < 0 || barva >= int32_t(Barvy.size())) throw eChybaVdf2();
    tSkupina skupina{barva, {}};
    for (;;) {
      const int32_t rezim = PrectiZDat<int32_t>(Data, i);
      if (rezim == KonecVdf2) break;
      const int32_t pocet = PrectiZDat<int32_t>(Data, i);
      // A vertex takes 8 bytes. The count is checked against the bytes left before the vertices
      // are allocated, so a damaged count cannot ask for a huge block.
      if (!PlatnyRezimVdf2(rezim) || pocet < 0 || qsizetype(pocet) * 8 > Data.size() - i) throw eChybaVdf2();
      const uint32_t prvni = uint32_t(fVrcholy.size() / 2);
      const size_t od = fVrcholy.size();
      fVrcholy.resize(od + size_t(pocet) * 2);
      // An empty run with no vertices yet leaves the data pointer null, which memcpy must not get.
      if (pocet > 0) std::memcpy(fVrcholy.data() + od, Data.constData() + i, size_t(pocet) * 8);
      i += qsizetype(pocet) * 8;
      // A primitive of the kind the last run draws joins it, so the group keeps its order.
      const GLenum druh = DruhPrimitivu(rezim);
      // A strip followed by quads shares one run of triangles; a line between them would start a
      // new run, and the quads after it a third.
      if (skupina.Davky.empty() || skupina.Davky.back().Rezim != druh) skupina.Davky.push_back({druh, prvni, prvni, {}});
      tDavka& davka = skupina.Davky.back();
      const size_t predtim = davka.Indexy.size();
      PridejIndexy(rezim, prvni, uint32_t(pocet), davka.Indexy);
      // Vertices are only appended, so the newest primitive sets the upper bound and Od stays the
      // lower one. A primitive too short to draw anything adds no indexes, and a run opened just
      // for it is removed again.
      if (davka.Indexy.size() > predtim) davka.Do = prvni + uint32_t(pocet) - 1;
      else if (davka.Indexy.empty()) skupina.Davky.pop_back();
    }
    fSkupiny.push_back(std::move(skupina));
  }
}

// Writes Data as it was read, not the joined runs, so the original primitives are kept.
void tVdf2Tvar::SaveToStream(TStream& s) const {
  s.WriteValue<int32_t>(int32_t(Barvy.size()));
  for (const tVdf2Barva& b : Barvy) b.Put(s);
  for (Single v : {MinX, MinY, MaxX, MaxY}) s.WriteValue(v);
  s.WriteValue<int32_t>(int32_t(Data.size()));
  s.WriteBuffer(Data.constData(), Data.size());
}

// Without lighting the colour from glColor3ub is drawn as it is, and without culling a shape shows
// from both sides.
void tVdf2Tvar::NastavStavGl() {
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  // The shape's parts lie in one plane: later groups cover earlier ones.
  glDepthFunc(GL_LEQUAL);
}

void tVdf2Tvar::NastavVrcholyGl() const {
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, fVrcholy.data());
}

// The indexes count from the start of fVrcholy, so NastavVrcholyGl must have set the array first.
void tVdf2Tvar::KresliSkupinuGl(size_t aSkupina) const {
  for (const tDavka& d : fSkupiny[aSkupina].Davky)
    glDrawRangeElements(d.Rezim, d.Od, d.Do, GLsizei(d.Indexy.size()), GL_UNSIGNED_INT, d.Indexy.data());
}

void tVdf2Tvar::KresliSkupinyGl(TColor aBarvaListu, TColor aBarvaKvetu, Boolean aNastavovatBarvu, uint32_t aSeznamy) const {
  for (size_t g = 0; g < fSkupiny.size(); ++g) {
    if (aNastavovatBarvu) {
      const TColor c = PosunutaBarvaVdf2(Barvy[size_t(fSkupiny[g].Barva)], aBarvaListu, aBarvaKvetu);
      // TColor holds red in its lowest byte, then green and blue.
      glColor3ub(GLubyte(c & 0xFF), GLubyte((c >> 8) & 0xFF), GLubyte((c >> 16) & 0xFF));
    }
    // List aSeznamy + g belongs to group g; 0 is never a valid list name and so can mean drawing
    // directly.
    if (aSeznamy)
      glCallList(GLuint(aSeznamy + g));
    else
      KresliSkupinuGl(g);
  }
}

void tVdf2Tvar::GlVykresli(TColor aBarvaListu, TColor aBarvaKvetu, Boolean aNastavovatBarvu) const {
  if (fSkupiny.empty()) return;
  const tUlozeneAtributyVdf2 atributy;
  NastavStavGl();
  NastavVrcholyGl();
  KresliSkupinyGl(aBarvaListu, aBarvaKvetu, aNastavovatBarvu, 0);
}

void tVdf2Tvar::GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu, Boolean aNastavovatBarvu) const {
  GlVykresli(PrevedBgraNaBarvu(aBarvaListu), PrevedBgraNaBarvu(aBarvaKvetu), aNastavovatBarvu);
}

// A shape without groups is treated like none: fTvar stays null, nothing is pushed, and the
// destructor pops nothing.
tVdf2KresleniOpakovane::tVdf2KresleniOpakovane(const tVdf2Tvar* aTvar) : fTvar(aTvar && !aTvar->fSkupiny.empty() ? aTvar : nullptr) {
  if (!fTvar) return;
  glPushAttrib(AtributyVdf2);
  tVdf2Tvar::NastavStavGl();
  // Lists cannot be compiled inside a list being compiled; then each plant draws directly.
  GLint kompilovany = 0;
  glGetIntegerv(GL_LIST_INDEX, &kompilovany);
  if (kompilovany) return;
  const GLsizei pocet = GLsizei(fTvar->fSkupiny.size());
  fSeznamy = glGenLists(pocet);
  if (!fSeznamy) return;
  // The array is needed only while compiling, because a display list takes a copy of the vertices
  // it draws. The client state can therefore be given back at once.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  fTvar->NastavVrcholyGl();
  for (GLsizei g = 0; g < pocet; ++g) {
    glNewList(fSeznamy + GLuint(g), GL_COMPILE);
    fTvar->KresliSkupinuGl(size_t(g));
    glEndList();
  }
  glPopClientAttrib();
}

tVdf2KresleniOpakovane::~tVdf2KresleniOpakovane() {
  if (!fTvar) return;
  // Needs the context the lists were made in. The attributes pushed by the constructor stay on the
  // stack until here, so pushes made in between must be popped first.
  if (fSeznamy) glDeleteLists(fSeznamy, GLsizei(fTvar->fSkupiny.size()));
  glPopAttrib();
}

void tVdf2KresleniOpakovane::GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu) const {
  if (!fTvar) return;
  // Without lists each call sets the vertex array and saves the state for itself.
  if (!fSeznamy) return fTvar->GlVykresliBgra(aBarvaListu, aBarvaKvetu, true);
  fTvar->KresliSkupinyGl(PrevedBgraNaBarvu(aBarvaListu), PrevedBgraNaBarvu(aBarvaKvetu), true, fSeznamy);
}

void tVdf2Kresba::Clear() {
  TvarOlisteni.reset();
  TvarPoupe.reset();
  TvarKvet.reset();
  TvarPlod.reset();
}

// Shapes are read one by one into their members, so an error part way leaves those already read in
// place.
void tVdf2Kresba::LoadFromStream(TStream& s) {
  Clear();
  char hlavicka[DelkaHlavickyVdf2];
  if (s.Read(hlavicka, DelkaHlavickyVdf2) < DelkaHlavickyVdf2) throw eChybaVdf2();
  if (std::memcmp(hlavicka, HlavickaVdf2, sizeof HlavickaVdf2) != 0) throw eChybaVdf2();
  const int64_t p = s.Position();
  int32_t adresar[DelkaAdresareVdf2 / 4];
  if (s.Read(adresar, DelkaAdresareVdf2) < DelkaAdresareVdf2) throw eChybaVdf2();
  // The order gives the directory slots 1 to 4 and must match SaveToStream.
  std::unique_ptr<tVdf2Tvar>* tvary[] = {&TvarOlisteni, &TvarPoupe, &TvarKvet, &TvarPlod};
  for (int i = 0; i < 4; ++i) {
    const int32_t pozice = qFromLittleEndian(adresar[i + 1]);
    // An offset below 1 marks a shape the drawing does not have.
    if (pozice < 1) continue;
    if (p + pozice > s.Size()) throw eChybaVdf2();
    auto tvar = std::make_unique<tVdf2Tvar>();
    s.SetPosition(p + pozice);
    try {
      tvar->LoadFromStream(s);
    } catch (const EReadError&) {
      // A shape cut short by the end of the file is reported as a damaged drawing, like the other
      // format errors.
      throw eChybaVdf2();
    }
    *tvary[i] = std::move(tvar);
  }
}

void tVdf2Kresba::SaveToStream(TStream& s) const {
  s.WriteBuffer(HlavickaVdf2, sizeof HlavickaVdf2);
  const char zbytek[DelkaHlavickyVdf2 - 4] = {};
  s.WriteBuffer(zbytek, sizeof zbytek);
  const int64_t p = s.Position();
  // Written empty to hold the place, then filled in once the offsets are known. The first shape
  // present gets 128, as it follows the directory directly.
  int32_t adresar[DelkaAdresareVdf2 / 4] = {};
  s.WriteBuffer(adresar, sizeof adresar);
  const tVdf2Tvar* tvary[] = {TvarOlisteni.get(), TvarPoupe.get(), TvarKvet.get(), TvarPlod.get()};
  for (int i = 0; i < 4; ++i) {
    if (!tvary[i]) continue;
    adresar[i + 1] = int32_t(s.Position() - p);
    tvary[i]->SaveToStream(s);
  }
  const int64_t konec = s.Position();
  s.SetPosition(p);
  for (int32_t v : adresar) s.WriteValue(v);
  // Returns to the end, so that the caller can go on writing after the drawing.
  s.SetPosition(konec);
}

// A missing bud, flower or fruit falls back to the foliage, which may itself be null.
const tVdf2Tvar* tVdf2Kresba::DejTvar(Integer aSlozeneCasti) const {
  switch (aSlozeneCasti) {
    case SvgSlozeneOlisteni: return TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaPoupe: return TvarPoupe ? TvarPoupe.get() : TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaKvet: return TvarKvet ? TvarKvet.get() : TvarOlisteni.get();
    case SvgSlozeneOlisteniLodyhaPlod: return TvarPlod ? TvarPlod.get() : TvarOlisteni.get();
    default: return nullptr;
  }
}

void tVdf2Kresba::GlVykresli(Integer aSlozeneCasti, Byte aBarvaListu, Byte aBarvaKvetu, Boolean aNastavovatBarvu) const {
  if (const tVdf2Tvar* t = DejTvar(aSlozeneCasti))
    t->GlVykresli(StandardniPaleta[aBarvaListu], StandardniPaleta[aBarvaKvetu], aNastavovatBarvu);
}

void tVdf2Kresba::GlVykresliBgra(Integer aSlozeneCasti, TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu,
                                 Boolean aNastavovatBarvu) const {
  if (const tVdf2Tvar* t = DejTvar(aSlozeneCasti)) t->GlVykresliBgra(aBarvaListu, aBarvaKvetu, aNastavovatBarvu);
}

std::unique_ptr<tVdf2Kresba> NactiKresbuVdf2(const QString& aSoubor) {
  TFileStream s(aSoubor, TFileStream::fmOpenRead);
  auto k = std::make_unique<tVdf2Kresba>();
  k->LoadFromStream(s);
  return k;
}

// Padded with zeros on the left: 0x1F gives "0000001F".
QString KodKresbyVdf2(Cardinal aId) { return QStringLiteral("%1").arg(aId, 8, 16, QLatin1Char('0')).toUpper(); }
