/*
 * Models a utility line: its stored fields, its plan drawing with a symbol for the kind, and the
 * tests against its protection zone. Drawing hands the line to a divider, which calls back for
 * every piece so that chosen pieces can carry the symbol. The zone tests take their vertices from
 * one helper, which comes back empty while the line is being deleted. Changes to the line make the
 * document check its elements again.
 */
#include "elements/IngSite.h"

#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/VlnLine.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/ProchazeniCar.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Integer TypCarySite = 0xF001;

// A small vector type that lets the symbols be written as offsets from the ends of a piece.
struct tV {
  Double x, y;
  tV operator+(tV b) const { return {x + b.x, y + b.y}; }
  tV operator-(tV b) const { return {x - b.x, y - b.y}; }
  tV operator*(Double k) const { return {x * k, y * k}; }
  tV operator/(Double k) const { return {x / k, y / k}; }
};

void Cara(tPlatno& Kde, std::initializer_list<tV> aBody) {
  std::vector<tDoublePoint> b;
  for (const tV& v : aBody) b.push_back({v.x, v.y});
  Kde.UniCanvas->PolyLine(b.data(), static_cast<Integer>(b.size()));
}

void UsekKrivky(tPlatno* Kde, void*, Integer, Double x1, Double y1, Double x2, Double y2) {
  Kde->UniCanvas->Line(x1, y1, x2, y2);
}

// P1 is the control point of the curve; the flattened segments are drawn straight away by
// UsekKrivky, which needs no Data.
void Krivka(tPlatno& Kde, tV P0, tV P1, tV P2) {
  RozlozBezierNaUsecky(&Kde, nullptr, 0, {P0.x, P0.y}, {P1.x, P1.y}, {P2.x, P2.y}, Kde.BezierNLQ1, UsekKrivky);
}

// One drawn piece of the line from S to E: every third of six (of eight overground)
// carries the symbol of the kind.
void KresliKusSite(tPlatno* Kde, void* Data, Integer Poradi, Double x1, Double y1, Double x2, Double y2) {
  const tIngSite& sit = *static_cast<const tIngSite*>(Data);
  // r and n are the two normals on opposite sides, as long as d itself, so a symbol grows with its
  // piece.
  const tV S{x1, y1}, E{x2, y2}, d = E - S, r{d.y, -d.x}, n{-d.y, d.x}, M = (S + E) / 2;
  const Integer perioda = sit.Nadzemni ? 8 : 6;
  // Symbols fall on pieces 3, 9, 15 underground and 3, 11, 19 overground. A kind without a case
  // below is drawn as a plain line.
  const Byte typ = Poradi > 0 && Poradi % perioda == 3 ? sit.Typ : 0;
  // The barbs start a fifth of the piece back from E and a fifth to either side; the shaft has to
  // be drawn by the caller.
  const auto sipka = [&] { Cara(*Kde, {E - d / 5 + r / 5, E, E - d / 5 + n / 5}); };
  switch (typ) {
    case 1:
      Cara(*Kde, {S, E});
      sipka();
      break;
    case 2:
      Cara(*Kde, {S, E});
      // These two curves flare out beyond E by a fifth of the piece, so the symbol reaches into
      // the next one.
      Krivka(*Kde, E + d / 5 + r / 5, E + r / 5, E);
      Krivka(*Kde, E, E + n / 5, E + d / 5 + n / 5);
      break;
    // A rectangular step beside the line: from (0, 0) to (3, 0) it runs through (1, 0), (1, -1),
    // (2, -1) and (2, 0).
    case 3: Cara(*Kde, {S, S + d / 3, S + d / 3 + r / 3, S + d * 2 / 3 + r / 3, S + d * 2 / 3, E}); break;
    case 4:
      Cara(*Kde, {S, S + d / 3, S + d / 3 + r / 3, S + d * 2 / 3, E});
      sipka();
      break;
    case 5:
      // Two arcs bent to opposite sides meet at the midpoint and form a wave.
      Krivka(*Kde, S, S + d / 4 + r / 4, M);
      Krivka(*Kde, M, S + d * 3 / 4 + n / 4, E);
      break;
    case 6:
      Cara(*Kde, {S, E});
      Cara(*Kde, {M + r / 4, M + n / 4});
      break;
    default: Cara(*Kde, {S, E}); break;
  }
}

}  // namespace

// The list is built on the first call, so the names stay in the language that was active then.
const QStringList& NazvyDruhuSiti() {
  static const QStringList nazvy = {QCoreApplication::translate("IngSite", "Vodovod"),
                                    QCoreApplication::translate("IngSite", "Kanalizace"),
                                    QCoreApplication::translate("IngSite", "Plynovod"),
                                    QCoreApplication::translate("IngSite", "Elektrické vedení"),
                                    QCoreApplication::translate("IngSite", "Sdělovací vedení"),
                                    QCoreApplication::translate("IngSite", "Teplovod"),
                                    QCoreApplication::translate("IngSite", "Drenážní potrubí")};
  return nazvy;
}

tIngSite::tIngSite(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

// The field order is the file layout, shared by Put and Get; the line scale is present from
// version 6072.
template <class P>
void tIngSite::Pole(P& p) {
  p(Typ, Nadzemni, StdOchrPasmo, OchrPasmo);
  p.Od(6072, MeritkoCar);
}

void tIngSite::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tIngSite::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tIngSite::Klonuj() const { return std::make_unique<tIngSite>(*this); }

void tIngSite::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
  VytvorCaru(2, v, TypCarySite);
}

void tIngSite::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Typ = ii.typ;
  // The byte exists from version 210 on; reading it from an older file would shift everything read
  // after it.
  if (ii.OpeningVer >= 210) Nadzemni = NactiStaryByte(s) != 0;
}

// Kinds 2 to 6 run on from 27 to 31, but 7 jumps to 67, so adding an offset would not do. Kind 1
// and unknown kinds share 26.
SmallInt tIngSite::Typ2Kategorie(Byte aTyp) {
  switch (aTyp) {
    case 2: return 27;
    case 3: return 28;
    case 4: return 29;
    case 5: return 30;
    case 6: return 31;
    case 7: return 67;
    default: return 26;
  }
}

Word tIngSite::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 6;
    info->KKat = Typ2Kategorie(Typ);
    info->Info1 = Format(tr("délka %.2f m"), {const_cast<tIngSite*>(this)->SpocitejDelku(false)});
  }
  return kpIngSite;
}

void tIngSite::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // Nothing has changed yet at the start of a change, so there is nothing to check again.
  if (TypZmeny == chZacinaMenit) return;
  // The flag has to be set before the check below, so that a line being deleted offers no vertices
  // to it. Any later change other than a deletion clears it again.
  ProbihaSmazani = TypZmeny == chMazani;
  if (iDokumentPrvku* pr = DejProjekt()) pr->ZkontrolujPrvkyVPasmech();
}

// The standard width comes from the document's table, or from a default-built one when there is no
// document; otherwise the line's own width applies.
Double tIngSite::OchrannePasmo(const iDokumentPrvku* aProjekt) const {
  if (StdOchrPasmo && aProjekt) return aProjekt->DejVykres().OchrannaPasma->DejSirkuPasma(Typ);
  if (StdOchrPasmo) return tOchrannaPasma().DejSirkuPasma(Typ);
  return OchrPasmo;
}

// An empty result makes the loops of both zone tests run zero times, so they report no violation.
std::vector<tBod> tIngSite::DejAbsVrcholyProPasmo() const {
  if (ProbihaSmazani || PocetCar() == 0 || DejPocetBodu(0) < 2) return {};
  std::vector<tBod> b;
  for (Integer i = 0; i < DejPocetBodu(0); ++i) b.push_back(DejAbsBodCary(0, i));
  return b;
}

// The edge of the zone counts as inside: with a width of 1.5, a point exactly 1.5 from a segment
// violates it.
Boolean tIngSite::PorusujeOchrannePasmo(iDokumentPrvku* aProjekt, Double aTestX, Double aTestY) const {
  const std::vector<tBod> b = DejAbsVrcholyProPasmo();
  const Double w = OchrannePasmo(aProjekt);
  for (size_t i = 1; i < b.size(); ++i)
    if (w >= std::fabs(VzdalenostBoduOdUsecky(b[i - 1].xx, b[i - 1].yy, b[i].xx, b[i].yy, aTestX, aTestY, vuObaKonce)))
      return true;
  return false;
}

// Tests every segment of the line against every segment of aCara until one pair is close enough: 3
// against 4 means up to 12 pairs. An aCara of a single point has no segment and gives false.
Boolean tIngSite::PorusujeOchrannePasmo(const iDokumentPrvku* aProjekt, const tArrayOfDoublePoint& aCara) const {
  const std::vector<tBod> b = DejAbsVrcholyProPasmo();
  const Double w = OchrannePasmo(aProjekt);
  for (size_t i = 1; i < b.size(); ++i)
    for (size_t j = 1; j < aCara.size(); ++j)
      if (VzdalenostUsecek(b[i - 1].xx, b[i - 1].yy, b[i].xx, b[i].yy, aCara[j - 1].x, aCara[j - 1].y, aCara[j].x,
                           aCara[j].y) <= w)
        return true;
  return false;
}

void tIngSite::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas || PocetCar() == 0) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, Typ2Kategorie(Typ), nullptr, 0);
  const tLomenaCara& cara = DejLomenouCaru(0);
  const Double uhel = Uhel + au;
  const auto naPlanu = [&](const tVrchol& v) {
    Double x = v.xx, y = v.yy;
    OtocBod(x, y, uhel);
    return tBod{ax + x, ay + y};
  };
  if (cara.PocetVrcholu() > 0) {
    // The clamp keeps the piece length between 0.07 and 700, so a zero scale cannot ask for pieces
    // of no length; a scale of 2 gives 1.4.
    const Double D = 0.7 * std::clamp(MeritkoCar, 0.1, 1000.0);
    const tBod start = naPlanu(cara.Vrcholy[0]);
    // The divider belongs to the canvas and is reused by later drawing, so Init has to set it up
    // afresh before the first LineTo.
    if (!Kde.VlnLine) Kde.VlnLine = std::make_unique<tVlnLine>();
    tVlnLine& vln = *Kde.VlnLine;
    // The element travels as the handler's Data, and KresliKusSite turns it back into a const
    // reference, so the const_cast leads to no change.
    vln.Init(&Kde, true, start.xx, start.yy, KresliKusSite, nullptr, false, !Nadzemni, true, D,
             cara.PocetVrcholu() - 1, const_cast<tIngSite*>(this));
    for (Integer i = 1; i < cara.PocetVrcholu(); ++i) {
      const tBod b = naPlanu(cara.Vrcholy[i]);
      vln.LineTo(b.xx, b.yy);
    }
  }
  const iDokumentPrvku* projekt = DokumentPrvku(Kde);
  // A canvas without an element document, such as a preview, draws no zone.
  if (projekt && projekt->DejVykres().OchrannaPasma->ZobrazitOchrannaPasma) {
    const Double w = OchrannePasmo(projekt);
    c.XXPen.SetStyle(psDash);
    c.Brush.SetStyle(bsClear);
    // The two signs put one dashed line on either side of the axis, at the zone's width.
    for (const Double posun : {w, -w})
      ProjdiCaru(&Kde, nullptr, 0, ax, ay, uhel, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, posun, false,
                 false, KresliUsek);
    // The pen goes back to solid so that the dashes do not carry over into the selected drawing
    // below.
    c.XXPen.SetStyle(psSolid);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
