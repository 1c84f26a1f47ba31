/*
 * Draws perennials out of ellipses and strips and stores them as files, with a small alias file
 * for each perennial of the plant list. A painter is made for each shape of a drawing; it picks
 * positions from a generator started with the drawing's id and passes primitives to a builder,
 * which gathers the byte stream and the bounds. Drawing order is stacking order, so stalks come
 * before leaves and leaves before flowers. The list of kinds has a fixed order, from which the
 * lookup by type and height class computes its index.
 */
#include "tools/KresbyVd2.h"

#include "core/Nahoda.h"
#include "databanks/Vdf2Kresba.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "tools/VychoziDreviny.h"

#include <GL/gl.h>
#include <QDir>
#include <QFile>
#include <cmath>
#include <numbers>

namespace {

// The colour table every shipped drawing shares: what follows the leaf colour, what the
// flower colour, and fixed colours for flower centres and fruit.
enum tBarvaVd2 { bvTmavyList, bvSvetlyList, bvLodyha, bvKvet, bvStinKvetu, bvStredKvetu, bvPlod, PocetBarevVd2 };

// The position in the vector is the enumerator's value, which the groups of a shape store as their
// colour. A new colour needs both an enumerator before PocetBarevVd2 and a line here.
std::vector<tVdf2Barva> BarvyVd2() {
  std::vector<tVdf2Barva> b(PocetBarevVd2);
  auto nastav = [&](tBarvaVd2 i, Byte aCast, TColor aBarva, SmallInt aSytost, SmallInt aJas) {
    b[i].SvgCast = aCast;
    b[i].Barva = aBarva;
    b[i].ShiftSaturation = aSytost;
    b[i].ShiftValue = aJas;
  };
  nastav(bvTmavyList, 1, 0x206020, 0, -45);
  nastav(bvSvetlyList, 2, 0x40A040, -15, 15);
  nastav(bvLodyha, 1, 0x305030, -40, -60);
  nastav(bvKvet, 4, 0xC040C0, 0, 0);
  nastav(bvStinKvetu, 4, 0x802080, 0, -50);
  nastav(bvStredKvetu, 0, 0x20C0F0, 0, 0);
  nastav(bvPlod, 0, 0x204070, 0, 0);
  return b;
}

// Collects the groups of one shape: each part in its colour, back parts first.
class tStavitelVd2 {
public:
  // Opens a group: the colour index, then primitives, then -1. Primitives carry no colour of their
  // own, so this must come before the first Primitiv.
  void Barva(tBarvaVd2 aBarva) {
    Ukonci();
    fData.WriteValue<int32_t>(aBarva);
    fOtevrena = true;
  }
  // aBody holds x, y pairs, so its size must be even; a leaf of four corners is written as mode, 4
  // and eight floats. The bounds start at 0, so the box of a shape also takes in the plant's foot
  // at the origin.
  void Primitiv(GLenum aRezim, const std::vector<float>& aBody) {
    fData.WriteValue<int32_t>(int32_t(aRezim));
    fData.WriteValue<int32_t>(int32_t(aBody.size() / 2));
    for (float f : aBody) fData.WriteValue(f);
    for (size_t i = 0; i < aBody.size(); i += 2) {
      fMinX = std::min(fMinX, aBody[i]), fMaxX = std::max(fMaxX, aBody[i]);
      fMinY = std::min(fMinY, aBody[i + 1]), fMaxY = std::max(fMaxY, aBody[i + 1]);
    }
  }
  // An ellipse of radii rx, ry turned by u radians, as a polygon of aBodu corners: a leaf
  // or a petal is a few pixels in a bed of thousands, four corners give its pointed ends.
  void Elipsa(float x, float y, float rx, float ry, float u, int aBodu) {
    std::vector<float> b;
    for (int i = 0; i < aBodu; ++i) {
      // The first corner lies at angle 0, on the tip of rx. With four corners the others fall on
      // ry, -rx and -ry, which makes a rhombus with its points at the ends of the leaf.
      const float t = float(i * 2 * std::numbers::pi / aBodu);
      const float ex = rx * std::cos(t), ey = ry * std::sin(t);
      b.push_back(x + ex * std::cos(u) - ey * std::sin(u));
      b.push_back(y + ex * std::sin(u) + ey * std::cos(u));
    }
    Primitiv(GL_TRIANGLE_FAN, b);
  }
  void List(float x, float y, float rx, float ry, float u) { Elipsa(x, y, rx, ry, u, 4); }
  void Kulicka(float x, float y, float rx, float ry, float u = 0) { Elipsa(x, y, rx, ry, u, 6); }
  // A line of points as one strip w0 wide at its first point and w1 at its last.
  void Pruh(const std::vector<float>& aBody, float w0, float w1) {
    // Needs at least two points, since the width is spread over n - 1 steps.
    std::vector<float> b;
    const size_t n = aBody.size() / 2;
    for (size_t i = 0; i < n; ++i) {
      // The direction at a point is taken from its two neighbours, which smooths the bends; an end
      // point stands in for the neighbour it lacks.
      const size_t a = i ? i - 1 : 0, c = std::min(i + 1, n - 1);
      const float dx = aBody[2 * c] - aBody[2 * a], dy = aBody[2 * c + 1] - aBody[2 * a + 1];
      // w is half the width, as the strip reaches w to both sides: 0.025 to 0.002 gives 0.0125 at
      // the foot and 0.001 at the tip. The floor of 1e-6 avoids dividing by zero when neighbours
      // coincide.
      const float d = std::max(std::hypot(dx, dy), 1e-6F), w = (w0 + (w1 - w0) * float(i) / float(n - 1)) / 2;
      const float nx = -dy / d * w, ny = dx / d * w;
      // The two edges must alternate in the same order at every point, or the triangle strip would
      // cross itself.
      b.insert(b.end(), {aBody[2 * i] - nx, aBody[2 * i + 1] - ny, aBody[2 * i] + nx, aBody[2 * i + 1] + ny});
    }
    Primitiv(GL_TRIANGLE_STRIP, b);
  }
  // A stalk or blade from (x0, y0) to (x1, y1), w0 wide at its foot and w1 at its tip.
  void Pruh(float x0, float y0, float x1, float y1, float w0, float w1) { Pruh({x0, y0, x1, y1}, w0, w1); }
  // Ends the last group and then the list of groups with a second -1. Neither the stream nor the
  // bounds are reset, so a builder serves for one shape and this is its last call.
  std::unique_ptr<tVdf2Tvar> Tvar() {
    Ukonci();
    fData.WriteValue<int32_t>(-1);
    auto t = std::make_unique<tVdf2Tvar>();
    t->Barvy = BarvyVd2();
    t->Data = fData.DejByteArray();
    t->MinX = fMinX, t->MinY = fMinY, t->MaxX = fMaxX, t->MaxY = fMaxY;
    return t;
  }

private:
  // The flag keeps the first Barva from writing -1 where a colour index belongs, which is how the
  // end of the list is marked.
  void Ukonci() {
    if (fOtevrena) fData.WriteValue<int32_t>(-1);
    fOtevrena = false;
  }
  TMemoryStream fData;
  bool fOtevrena = false;
  float fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
};

enum class tCastKvetu { Olisteni, Poupe, Kvet, Plod };

// Paints one shape of one kind; the four shapes of a drawing differ only in fCast. All of them
// start the generator from the same id and ask it for the same numbers in the same order, so
// leaves and heads keep their places from foliage to fruit. Code that draws random numbers for
// just some of the shapes would break this.
class tMalirVd2 {
public:
  // fSirka is half the plant's width in units where the tallest parts reach about 1. Files are
  // stretched to no real height here, so low kinds get the wider 0.6 and tall ones the slender
  // 0.32.
  tMalirVd2(const tDruhKresbyVd2& aDruh, tCastKvetu aCast)
      : fDruh(aDruh), fCast(aCast), fGen(int32_t(aDruh.Id)), fSirka(aDruh.Trida == 0 ? 0.6F : aDruh.Trida == 1 ? 0.45F : 0.32F) {}

  std::unique_ptr<tVdf2Tvar> Nakresli() {
    switch (fDruh.Typ) {
      case 1: Trava(); break;
      case 2: Cibulovina(); break;
      case 3: Kapradina(); break;
      case 4: Bazinna(); break;
      case 5: Klas(); break;
      default: Trvalka(); break;
    }
    return fS.Tvar();
  }

private:
  float R() { return float(fGen.Random()); }
  // Stays within a..b as long as Random() yields 0..1.
  float Mezi(float a, float b) { return a + (b - a) * R(); }

  // Leaves in a mound up to aVyska, dark ones behind light ones.
  void Kupa(float aVyska, int aListu) {
    // aListu counts the leaves of one colour, so 32 draws 64.
    for (tBarvaVd2 barva : {bvTmavyList, bvSvetlyList}) {
      fS.Barva(barva);
      for (int i = 0; i < aListu; ++i) {
        // The ceiling is a parabola, full in the middle and 0 at the edges. With aVyska 0.6 and
        // fSirka 0.6, x = 0.3 gives 0.6 * 0.75 = 0.45, and the random factor puts the leaf between
        // 0.135 and 0.45.
        const float x = Mezi(-fSirka, fSirka), h = aVyska * (1 - (x / fSirka) * (x / fSirka)) * Mezi(0.3F, 1.0F);
        fS.List(x, h, Mezi(0.08F, 0.14F), Mezi(0.035F, 0.055F), Mezi(-1.2F, 1.2F));
      }
    }
  }
  // Stalks from the ground to the heads, then what the shape shows on them.
  void Stonky(const std::vector<std::pair<float, float>>& aHlavy, float aSirka) {
    if (fCast == tCastKvetu::Olisteni) return;
    fS.Barva(bvLodyha);
    // The foot stands at 0.3 of the head's x, so stalks spread from the middle: a head at 0.4 has
    // its foot at 0.12.
    for (const auto& [x, y] : aHlavy) fS.Pruh(x * 0.3F, 0, x, y, aSirka, aSirka * 0.6F);
  }
  void Hlavy(const std::vector<std::pair<float, float>>& aHlavy, float r) {
    switch (fCast) {
      case tCastKvetu::Olisteni: return;
      case tCastKvetu::Poupe:
        fS.Barva(bvStinKvetu);
        for (const auto& [x, y] : aHlavy) fS.Kulicka(x, y + r * 0.3F, r * 0.35F, r * 0.6F);
        return;
      case tCastKvetu::Kvet:
        fS.Barva(bvKvet);
        for (const auto& [x, y] : aHlavy)
          for (int k = 0; k < 6; ++k) {
            // Six petals at steps of 60 degrees. For r = 0.07 a petal's middle is 0.042 from the
            // centre and its half length 0.0385, so it spans 0.0035 to 0.0805.
            const float u = float(k * std::numbers::pi / 3);
            fS.List(x + std::cos(u) * r * 0.6F, y + std::sin(u) * r * 0.6F, r * 0.55F, r * 0.25F, u);
          }
        // Drawn after the petals, so that it covers the spot where they meet.
        fS.Barva(bvStredKvetu);
        for (const auto& [x, y] : aHlavy) fS.Kulicka(x, y, r * 0.3F, r * 0.3F);
        return;
      case tCastKvetu::Plod:
        fS.Barva(bvPlod);
        for (const auto& [x, y] : aHlavy) fS.Kulicka(x, y, r * 0.4F, r * 0.5F);
        return;
    }
  }
  // Called first by the kinds that flower, even for foliage that shows no heads: skipping it there
  // would shift the random numbers and move the leaves.
  std::vector<std::pair<float, float>> RozmistiHlavy(int aPocet, float aOd, float aDo) {
    std::vector<std::pair<float, float>> h;
    for (int i = 0; i < aPocet; ++i) h.push_back({Mezi(-fSirka * 0.8F, fSirka * 0.8F), Mezi(aOd, aDo)});
    return h;
  }

  void Trvalka() {
    const auto hlavy = RozmistiHlavy(9, 0.75F, 1.0F);
    Stonky(hlavy, 0.012F);
    Kupa(0.6F, 32);
    Hlavy(hlavy, 0.07F);
  }
  // Blades fanning from the ground; plumes on thin stalks.
  void Trava() {
    const auto hlavy = RozmistiHlavy(7, 0.85F, 1.0F);
    Stonky(hlavy, 0.008F);
    for (tBarvaVd2 barva : {bvTmavyList, bvSvetlyList}) {
      fS.Barva(barva);
      for (int i = 0; i < 45; ++i) {
        const float x = Mezi(-fSirka, fSirka);
        // The tips sink towards the sides, to half at the edge: 0.45..0.8 in the middle becomes
        // 0.225..0.4 at x = fSirka.
        fS.Pruh(Mezi(-0.05F, 0.05F), 0, x, Mezi(0.45F, 0.8F) * (1 - std::abs(x) / (2 * fSirka)), 0.025F, 0.002F);
      }
    }
    if (fCast == tCastKvetu::Olisteni) return;
    fS.Barva(fCast == tCastKvetu::Plod ? bvPlod : fCast == tCastKvetu::Poupe ? bvStinKvetu : bvKvet);
    // The middle lies 0.06 under the stalk's end and the half length is 0.09, so the plume hides
    // the end and rises about 0.03 above it.
    for (const auto& [x, y] : hlavy) fS.Kulicka(x, y - 0.06F, 0.025F, 0.09F, x * 0.3F);
  }
  // Strap leaves and a few tall stalks with cups.
  void Cibulovina() {
    const auto hlavy = RozmistiHlavy(3, 0.8F, 1.0F);
    Stonky(hlavy, 0.015F);
    for (tBarvaVd2 barva : {bvTmavyList, bvSvetlyList}) {
      fS.Barva(barva);
      for (int i = 0; i < 6; ++i) {
        const float x = Mezi(-fSirka, fSirka) * 0.8F;
        fS.Pruh(x * 0.2F, 0, x, Mezi(0.35F, 0.55F), 0.06F, 0.01F);
      }
    }
    // Only the open flower has the cup below; buds and fruit use the common heads, and foliage
    // draws nothing there.
    if (fCast != tCastKvetu::Kvet) return Hlavy(hlavy, 0.08F);
    fS.Barva(bvStinKvetu);
    for (const auto& [x, y] : hlavy) fS.Kulicka(x, y, 0.055F, 0.08F);
    fS.Barva(bvKvet);
    for (const auto& [x, y] : hlavy) {
      // The opposite turns lean the tops of both petals outwards over the darker cup.
      fS.List(x - 0.03F, y + 0.01F, 0.03F, 0.08F, 0.2F);
      fS.List(x + 0.03F, y + 0.01F, 0.03F, 0.08F, -0.2F);
    }
  }
  // Arching fronds of leaflets; a fern neither flowers nor fruits.
  void Kapradina() {
    for (tBarvaVd2 barva : {bvTmavyList, bvSvetlyList}) {
      fS.Barva(barva);
      for (int i = 0; i < 7; ++i) {
        const float smer = Mezi(-1.0F, 1.0F), vyska = Mezi(0.7F, 1.0F);
        std::vector<float> osa{0, 0};
        for (int k = 1; k <= 10; ++k) {
          const float t = k / 10.0F;
          // The frond rises, then bends over: y is about 0.98 of vyska at t = 0.6 and falls to 0.7
          // of it at the tip, t = 1.
          const float x = smer * fSirka * t, y = vyska * std::sin(t * 2.2F) / std::sin(2.2F) * (1 - 0.3F * t);
          osa.insert(osa.end(), {x, y});
        }
        fS.Pruh(osa, 0.012F, 0.01F);
        for (int k = 1; k <= 10; ++k) {
          // osa begins with the root, so index k is the point at t = k / 10 and the root bears no
          // leaflets. delka shrinks from 0.0744 at k = 1 to 0.024 at k = 10.
          const float x = osa[2 * size_t(k)], y = osa[2 * size_t(k) + 1], delka = 0.08F * (1 - k / 10.0F * 0.7F);
          fS.List(x - delka * 0.5F, y + 0.01F, delka * 0.6F, 0.012F, 0.5F);
          fS.List(x + delka * 0.5F, y + 0.01F, delka * 0.6F, 0.012F, -0.5F);
        }
      }
    }
  }
  // Swords of leaves and flowers standing among them.
  void Bazinna() {
    const auto hlavy = RozmistiHlavy(3, 0.7F, 0.95F);
    Stonky(hlavy, 0.014F);
    for (tBarvaVd2 barva : {bvTmavyList, bvSvetlyList}) {
      fS.Barva(barva);
      for (int i = 0; i < 9; ++i) {
        const float x = Mezi(-fSirka, fSirka) * 0.7F;
        fS.Pruh(x * 0.3F, 0, x, Mezi(0.7F, 1.0F), 0.05F, 0.004F);
      }
    }
    Hlavy(hlavy, 0.08F);
  }
  // A rosette under spikes of small flowers.
  void Klas() {
    const auto hlavy = RozmistiHlavy(4, 0.65F, 0.8F);
    Stonky(hlavy, 0.014F);
    Kupa(0.35F, 22);
    if (fCast == tCastKvetu::Olisteni) return;
    fS.Barva(fCast == tCastKvetu::Plod ? bvPlod : fCast == tCastKvetu::Poupe ? bvStinKvetu : bvKvet);
    // The spike grows upwards from the stalk's end, its last flower 7 * 0.035 = 0.245 higher,
    // which is why these heads are placed lower than those of other kinds.
    for (const auto& [x, y] : hlavy)
      for (int k = 0; k < 8; ++k) fS.List(x + (k % 2 ? 0.015F : -0.015F), y + k * 0.035F, 0.028F, 0.02F, 0);
  }

  // Held by reference: the kind must outlive the painter.
  const tDruhKresbyVd2& fDruh;
  tCastKvetu fCast;
  tGeneratorNahody fGen;
  float fSirka;
  tStavitelVd2 fS;
};

}  // namespace

// Three classes follow one another within each type, an order DruhKresbyVd2 relies on. The id
// packs both: type 1, class 2 gives 0x00100012. It also starts the generator, so a changed id
// changes the picture as well as the file name.
std::vector<tDruhKresbyVd2> DruhyKresebVd2() {
  const char* typy[] = {"trvalka", "tráva", "cibulovina", "kapradina", "vodní rostlina", "rostlina s klasy"};
  const char* tridy[] = {"nízká", "střední", "vysoká"};
  std::vector<tDruhKresbyVd2> d;
  for (Byte typ = 0; typ < 6; ++typ)
    for (Byte trida = 0; trida < 3; ++trida)
      d.push_back({typ, trida, 0x00100000u | Cardinal(typ) << 4 | trida,
                   QStringLiteral("%1, %2").arg(QString::fromUtf8(typy[typ]), QString::fromUtf8(tridy[trida]))});
  return d;
}

// The limits belong to the lower class: 30 gives 0, 31 and 80 give 1, 81 gives 2.
Byte TridaVyskyTrvalky(SmallInt aVyskaDoCm) { return aVyskaDoCm <= 30 ? 0 : aVyskaDoCm <= 80 ? 1 : 2; }

// The reference points into a list built at the first call and kept for the rest of the run.
// Values too high are cut to the last type or class; type 1, class 2 is entry 1 * 3 + 2 = 5.
const tDruhKresbyVd2& DruhKresbyVd2(Byte aTyp, Byte aTrida) {
  static const std::vector<tDruhKresbyVd2> druhy = DruhyKresebVd2();
  return druhy[size_t(std::min<Byte>(aTyp, 5)) * 3 + std::min<Byte>(aTrida, 2)];
}

std::unique_ptr<tVdf2Kresba> NakresliKresbuVd2(const tDruhKresbyVd2& aDruh) {
  auto k = std::make_unique<tVdf2Kresba>();
  k->TvarOlisteni = tMalirVd2(aDruh, tCastKvetu::Olisteni).Nakresli();
  // A fern shows its foliage in every month.
  if (aDruh.Typ == 3) return k;
  k->TvarPoupe = tMalirVd2(aDruh, tCastKvetu::Poupe).Nakresli();
  k->TvarKvet = tMalirVd2(aDruh, tCastKvetu::Kvet).Nakresli();
  k->TvarPlod = tMalirVd2(aDruh, tCastKvetu::Plod).Nakresli();
  return k;
}

Integer ZapisKresbyVd2(const std::vector<tVychoziDrevina>& aDreviny, const QString& aSlozka) {
  if (!QDir().mkpath(aSlozka)) throw EFOpenError(aSlozka + QStringLiteral(": the folder cannot be made"));
  for (const tDruhKresbyVd2& d : DruhyKresebVd2()) {
    TMemoryStream s;
    NakresliKresbuVd2(d)->SaveToStream(s);
    s.SaveToFile(aSlozka + KodKresbyVdf2(d.Id) + QStringLiteral(".vd2"));
  }
  Integer aliasu = 0;
  for (const tVychoziDrevina& v : aDreviny) {
    const tDrevina& d = v.Drevina;
    if (!d.JeTrvalka()) continue;
    const tDruhKresbyVd2& druh = DruhKresbyVd2(d.TrvCha.Typ, TridaVyskyTrvalky(d.TrvCha.VyskaDo));
    // Two numbers of four hex digits, each without its bit 15: Zadal 5 and Cislo 300 give
    // "0005012C" after toUpper.
    const QString kod = QStringLiteral("%1%2").arg(d.Zadal & 0x7FFF, 4, 16, QLatin1Char('0')).arg(d.Cislo & 0x7FFF, 4, 16, QLatin1Char('0'));
    QFile alias(aSlozka + kod.toUpper() + QStringLiteral("$.vd2"));
    // An alias holds nothing but the eight characters of the drawing's code; any other count
    // written raises the error.
    if (!alias.open(QIODevice::WriteOnly) || alias.write(KodKresbyVdf2(druh.Id).toLatin1()) != 8)
      throw EWriteError(alias.fileName() + QStringLiteral(": the alias cannot be written"));
    ++aliasu;
  }
  return aliasu;
}
