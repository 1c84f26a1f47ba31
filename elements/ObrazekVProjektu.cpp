/*
 * Draws, hit-tests and edits a picture placed in a plan, kept as a box of Sirka by Vyska centred
 * on X, Y and turned by Uhel. The vertex and rectangle methods work in local coordinates, with the
 * centre at 0, 0, y upwards and no turn applied; the turn is added only on drawing or when moving
 * X and Y. With DodrzetProporce the picture may cover only part of the box, so both outlines
 * matter. A Windows Metafile is not drawn, only marked, until Oprav turns it into a raster. Each
 * locked picture has to be unlocked again, also on the paths that give up.
 */
#include "elements/ObrazekVProjektu.h"

#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/Metafile.h"
#include "canvas/MetafileUtil.h"
#include "canvas/Obrazek.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/CekaciHlaseni.h"
#include "core/Format.h"
#include "core/Obdelnik.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "core/Vzdalenosti.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "platform/Vyjimky.h"

#include <algorithm>
#include <cmath>

const char* const ZpravaNeprevedenyMetafile = QT_TRANSLATE_NOOP(
    "ObrazekVProjektu",
    "Vložený obrázek ve formátu Windows Metafile se nepodařilo převést do formátu JPG nebo PNG, zobrazuje se jen "
    "jeho místo.");

namespace {

// Lower limit for a side dragged by a corner or an edge midpoint: pulling it past the opposite
// side stops here, so the box cannot collapse or turn inside out.
constexpr Double MinRozmer = 0.01;

// BGRA to the colour reference the raster takes: red and blue swapped, alpha dropped.
TColor NaTColor(TAlphaColor c) { return TColor(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16)); }

}  // namespace

tObrazekVProjektu::tObrazekVProjektu(iDokumentPrvku* pr) : tPrvekPudorysu(pr), NovaBarvaBgra(StandardniPaletaBgra[68]) {}

// The order of these calls is the order of the fields in the stream, for writing and reading
// alike.
template <class P>
void tObrazekVProjektu::Pole(P& p) {
  p(Sirka, Vyska, KreslitRamecek);
  p.Od(4801, InverzeObrazovka, InverzeTiskarna, Prebarvit);
  // The outer test is needed because OdJinak alone would look for the older form in every version
  // below 5095, while streams before 4801 hold no colour at all. Versions 4801 to 5094 go through
  // NactiBarvuIndexem.
  if (p.Verze() >= 4801) p.OdJinak(5095, NovaBarvaBgra, NactiBarvuIndexem);
  p.Od(4801, JasMinimalni, JasMaximalni);
  p.Od(4802, ZadaneMeritko, ZadanaUprava);
  p(VlozenyObrazek);
  p.Od(4815, ZadanyBod1.xx, ZadanyBod1.yy, ZadanyBod2.xx, ZadanyBod2.yy, ZadanaDelka);
}

void tObrazekVProjektu::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tObrazekVProjektu::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tObrazekVProjektu::Klonuj() const { return std::make_unique<tObrazekVProjektu>(*this); }

// With aVlastniVelikost the target size stays unset, so the box does not stretch the raster;
// otherwise it is prepared for exactly Sirka by Vyska.
tPripravaObrazku tObrazekVProjektu::Priprava(Boolean aTisk, Boolean aVlastniVelikost) const {
  tPripravaObrazku p;
  if (!aVlastniVelikost) {
    p.SirkaNeproporcniho = Sirka;
    p.VyskaNeproporcniho = Vyska;
  }
  p.Invertovat = aTisk ? InverzeTiskarna : InverzeObrazovka;
  p.MinJas = JasMinimalni;
  p.MaxJas = JasMaximalni;
  p.Prebarvit = Prebarvit;
  p.NovaBarva = NaTColor(NovaBarvaBgra);
  p.Premultiply = true;
  return p;
}

void tObrazekVProjektu::PripravObrazekKZobrazeni() const {
  // The same settings as Zobraz asks for on screen, so that what is prepared here fits the later
  // drawing.
  if (VlozenyObrazek.TypVlozenehoObrazku() != tvoMetafile)
    VlozenyObrazek.PripravSCekanim(Priprava(false, VlozenyObrazek.DodrzetProporce));
}

// Gives the local rectangle of the picture, y1 being the bottom. It is the whole box unless
// DodrzetProporce is set. With aPodleRastru the ratio comes from the prepared raster, and a
// metafile or a raster that cannot be had leaves the whole box; without it the original dimensions
// are used and nothing is locked.
void tObrazekVProjektu::ObdelnikObrazku(Double& x1, Double& y1, Double& x2, Double& y2, Boolean aPodleRastru) const {
  x1 = -Sirka / 2;
  y1 = -Vyska / 2;
  x2 = Sirka / 2;
  y2 = Vyska / 2;
  if (!VlozenyObrazek.DodrzetProporce) return;
  Integer w = 0, h = 0;
  if (aPodleRastru) {
    if (VlozenyObrazek.TypVlozenehoObrazku() == tvoMetafile) return;
    tObrazek* o = VlozenyObrazek.DejObrazekAZamkni(false, nullptr, Priprava(false, true));
    if (o) {
      w = o->Width();
      h = o->Height();
    }
    // The size is copied before this; afterwards the pointer is only compared with null.
    VlozenyObrazek.OdemkniObrazek(o);
    if (!o) return;
  } else {
    VlozenyObrazek.DejPuvodniRozmery(w, h);
  }
  UpravObdelnikNaPomerStran(x1, y1, x2, y2, w, h, 1, 1);
}

void tObrazekVProjektu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double theta = Uhel + au;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 62, nullptr, 0);
  const Boolean metafile = VlozenyObrazek.TypVlozenehoObrazku() == tvoMetafile;
  tObrazek* obrazek = nullptr;
  if (!metafile)
    obrazek = VlozenyObrazek.DejObrazekAZamkni(false, Kde.ChybyPriVykreslovani.get(),
                                               Priprava(Kde.Tisk, VlozenyObrazek.DodrzetProporce));
  else if (Kde.ChybyPriVykreslovani)
    Kde.ChybyPriVykreslovani->PoznamenejChybu(
        QCoreApplication::translate("ObrazekVProjektu", ZpravaNeprevedenyMetafile));

  Double w = Sirka, h = Vyska;
  if (VlozenyObrazek.DodrzetProporce && obrazek) ZachovejPomerStran(w, h, obrazek->Width(), obrazek->Height());
  // Corners of a rectangle around the centre, turned by theta. The first is repeated as the fifth
  // so that the polyline closes.
  const auto obdelnik = [&](Double sw, Double sh) {
    tDoublePoint b[5] = {{ax - sw / 2, ay + sh / 2}, {ax + sw / 2, ay + sh / 2}, {ax + sw / 2, ay - sh / 2},
                         {ax - sw / 2, ay - sh / 2}, {ax - sw / 2, ay + sh / 2}};
    for (auto& bod : b) OtocBodKolemStredu(ax, ay, bod.x, bod.y, theta);
    return std::to_array(b);
  };

  // Noted before the unlock, since the outlines below depend on it.
  const Boolean nakreslen = obrazek != nullptr;
  if (obrazek) {
    // The image is placed by its top left corner, which must itself be turned around the centre
    // first.
    Double x1 = ax - w / 2, y1 = ay + h / 2;
    OtocBodKolemStredu(ax, ay, x1, y1, theta);
    const Single predchozi = c.OpacityMultiply(Sel ? Kryti / 2 : Kryti);
    c.DrawImage2(obrazek, x1, y1, w, h, theta);
    c.SetOpacity(predchozi);
  }
  VlozenyObrazek.OdemkniObrazek(obrazek);
  c.Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 62, nullptr, 0);

  // Outlines the full box of a selected element. Where the picture's own frame is drawn as well,
  // this one is half transparent to tell them apart.
  if (Sel && ((VlozenyObrazek.DodrzetProporce && nakreslen) || !KreslitRamecek)) {
    if (KreslitRamecek) c.SetOpacity(0.5f);
    const auto b = obdelnik(Sirka, Vyska);
    c.PolyLine(b.data(), 5);
    c.SetOpacity(1);
  }
  if (nakreslen && KreslitRamecek) {
    const auto b = obdelnik(w, h);
    c.PolyLine(b.data(), 5);
  }
  // With no picture to show, the diagonals of the box mark its place.
  if (!nakreslen && !Sel) {
    const auto b = obdelnik(Sirka, Vyska);
    c.Line(b[0].x, b[0].y, b[2].x, b[2].y);
    c.Line(b[1].x, b[1].y, b[3].x, b[3].y);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Smallest squared distance to the centre, the box edges and the picture's edges. The point is
// turned back by Uhel instead of turning the rectangles. For an unturned 4 by 2 box at 0, 0 the
// point 1, 0.5 is 1.25 from the centre but 0.25 from the top edge, so 0.25 is returned.
Double tObrazekVProjektu::HowFar(Double ax, Double ay) {
  Double nejmensi = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
  Double x = ax - X, y = ay - Y;
  OtocBod(x, y, -Uhel);
  const auto hrany = [&](Double x1, Double y1, Double x2, Double y2) {
    const Double rohy[5][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
      const Double d = VzdalenostBoduOdUsecky(rohy[i][0], rohy[i][1], rohy[i + 1][0], rohy[i + 1][1], x, y, vuObaKonce);
      nejmensi = std::min(nejmensi, d * d);
    }
  };
  hrany(-Sirka / 2, -Vyska / 2, Sirka / 2, Vyska / 2);
  if (VlozenyObrazek.DodrzetProporce) {
    Double x1, y1, x2, y2;
    ObdelnikObrazku(x1, y1, x2, y2, false);
    hrany(x1, y1, x2, y2);
  }
  return nejmensi;
}

Integer tObrazekVProjektu::DejPocetBodu(SmallInt cara) const {
  switch (cara) {
    case 0: case 2: return 4;
    case 1: return 2;
    default: return -1;
  }
}

// All three lines carry tcGeometrie; the corners add tcUzavrena and the edge midpoints
// tcBezDelekHran.
Integer tObrazekVProjektu::DejTypCary(SmallInt Cara) const {
  switch (Cara) {
    case 0: return 0x4009;
    case 1: return 0x4000;
    case 2: return 0x4800;
    default: return 0;
  }
}

tBodCary tObrazekVProjektu::DejBodCary(SmallInt cara, Integer poradi) const {
  const Double s = Sirka / 2, v = Vyska / 2;
  tBodCary b;
  b.kat = 1;
  if (cara == 0 && poradi >= 0 && poradi < 4) {
    const Double rohy[4][2] = {{-s, v}, {s, v}, {s, -v}, {-s, -v}};
    b.v.xx = rohy[poradi][0];
    b.v.yy = rohy[poradi][1];
  } else if (cara == 2 && poradi >= 0 && poradi < 4) {
    const Double stredy[4][2] = {{0, v}, {s, 0}, {0, -v}, {-s, 0}};
    b.v.xx = stredy[poradi][0];
    b.v.yy = stredy[poradi][1];
  } else if (cara == 1 && (poradi == 0 || poradi == 1)) {
    const tBod& f = poradi == 0 ? ZadanyBod1 : ZadanyBod2;
    Double x1, y1, x2, y2;
    ObdelnikObrazku(x1, y1, x2, y2, true);
    // y1 is the bottom here: the fractions run down from the top.
    b.v.xx = x1 + (x2 - x1) * f.xx;
    b.v.yy = y2 - (y2 - y1) * f.yy;
  }
  return b;
}

// NewW is in local coordinates. Dragging a corner or midpoint keeps the opposite side in place by
// moving the centre half the growth: with Sirka 4, pulling the right side to x = 3 gives width 5
// and a shift of 0.5, so the left side stays at -2.
void tObrazekVProjektu::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  const Double x = NewW.xx, y = NewW.yy;
  Double noveS = Sirka, noveV = Vyska, posunX = 0, posunY = 0;
  if (Cara == 0 && Poradi >= 0 && Poradi < 4) {
    const Boolean vpravo = Poradi == 1 || Poradi == 2, nahore = Poradi == 0 || Poradi == 1;
    noveS = std::max(vpravo ? x + Sirka / 2 : Sirka / 2 - x, MinRozmer);
    noveV = std::max(nahore ? y + Vyska / 2 : Vyska / 2 - y, MinRozmer);
    posunX = (noveS - Sirka) / 2 * (vpravo ? 1 : -1);
    posunY = (noveV - Vyska) / 2 * (nahore ? 1 : -1);
  } else if (Cara == 2 && Poradi >= 0 && Poradi < 4) {
    switch (Poradi) {
      case 0: noveV = std::max(y + Vyska / 2, MinRozmer); posunY = (noveV - Vyska) / 2; break;
      case 1: noveS = std::max(x + Sirka / 2, MinRozmer); posunX = (noveS - Sirka) / 2; break;
      case 2: noveV = std::max(Vyska / 2 - y, MinRozmer); posunY = -(noveV - Vyska) / 2; break;
      case 3: noveS = std::max(Sirka / 2 - x, MinRozmer); posunX = -(noveS - Sirka) / 2; break;
    }
  } else if (Cara == 1 && (Poradi == 0 || Poradi == 1)) {
    // Dragging one of the two points turns and scales the whole picture about the other. Points 2
    // apart pulled to 3 apart scale a 4 by 2 box to 6 by 3.
    const tBodCary jiny = DejBodCary(1, 1 - Poradi), puvodni = DejBodCary(1, Poradi);
    const Double gx = puvodni.v.xx - jiny.v.xx, gy = puvodni.v.yy - jiny.v.yy;
    const Double lx = x - jiny.v.xx, ly = y - jiny.v.yy;
    const Double g = std::hypot(gx, gy), l = std::hypot(lx, ly);
    // Points that nearly coincide give no direction and no usable ratio, so nothing changes.
    if (g <= 1e-4 || l <= 1e-4) return;
    // Must be taken before Uhel changes, as it depends on the old turn and position.
    const tBod pozadovany = DejAbsSouradnice(x, y);
    ZadanaDelka = l;
    Uhel += std::atan2(ly, lx) - std::atan2(gy, gx);
    Sirka *= l / g;
    Vyska *= l / g;
    // Turning and scaling act about the centre, so the dragged point has drifted; moving X and Y
    // by the difference puts it on the wanted place and the other point back on its own.
    const tBod ted = DejAbsBodCary(1, Poradi);
    X += pozadovany.xx - ted.xx;
    Y += pozadovany.yy - ted.yy;
    return;
  } else {
    return;
  }
  // The shift was found along the box's own axes and has to be turned into the plan's before it is
  // added to X and Y.
  OtocBod(posunX, posunY, Uhel);
  Sirka = noveS;
  Vyska = noveV;
  X += posunX;
  Y += posunY;
}

Word tObrazekVProjektu::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 11;
    // The same category that Zobraz passes to UniBarvaBgra.
    info->KKat = 62;
    info->Info1 = Format(tr("Vložený obrázek (šířka %.2n, výška %.2n)"), {Sirka, Vyska});
    info->Info2 = VlozenyObrazek.Soubor();
  }
  return kpObrazekVProjektu;
}

void tObrazekVProjektu::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  // Only widens, so it has to follow the base call.
  PripravObalkuZBodu();
}

// Converts a metafile to a raster, after which Zobraz can draw it and a further call finds nothing
// to convert. Opravil is only ever set, once the new data are in place.
void tObrazekVProjektu::Oprav(Boolean& Opravil, Boolean&) {
  if (VlozenyObrazek.AktualizovanPriCteni())
    ZobrazZpravu(Format(tr("Vložený obrázek byl aktualizován ze souboru %s."), {VlozenyObrazek.Soubor()}));
  if (VlozenyObrazek.TypVlozenehoObrazku() != tvoMetafile) return;
  TMetafile* m = VlozenyObrazek.DejMetafileAZamkni();
  if (!m) return;
  tZakodovanyObrazek obrazek;
  {
    const std::shared_ptr<void> hlaseni = ZobrazCekaciHlaseni(
        tr("Prosím počkejte, probíhá převod vloženého obrázku z formátu Windows Metafile do formátu JPG nebo PNG..."));
    try {
      Integer w, h;
      const Integer zw = VlozenyObrazek.ZadanaPuvodniSirka(), zh = VlozenyObrazek.ZadanaPuvodniVyska();
      // The stored size is in hundredths of a millimetre, 21000 being 210 mm; it is used only when
      // both sides are given.
      if (zw >= 1 && zh >= 1)
        SpoctiVelikostMetafileZMm(*m, 300, zw / 100.0, zh / 100.0, 8000, w, h);
      else
        SpoctiVelikostMetafile(*m, 300, 8000, w, h);
      obrazek = MetafileNaMensiObrazek(*m, w, h);
    } catch (const Exception&) {
      // A failed conversion leaves empty data, so the metafile is still unlocked below and the
      // element keeps it unchanged.
      obrazek = {};
    }
  }
  VlozenyObrazek.OdemkniMetafile(m);
  if (obrazek.Data.isEmpty()) return;
  VlozenyObrazek.NastavRawData(tvoRastr, std::vector<uint8_t>(obrazek.Data.begin(), obrazek.Data.end()));
  Opravil = true;
}
