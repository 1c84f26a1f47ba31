/*
 * Lays out, draws and edits a text in a rotated box, with an optional frame, background and leader
 * line. The box hangs from the element's point: locally x runs right from 0 to MaxSirka and y down
 * from 0 to -MaxVyska, and the leader's points use the same coordinates. Rozvrhni places the text
 * and records its real bounds in plan coordinates, which picking and the point queries then use.
 * Those bounds hold only until the next change, so editing and reading clear
 * HraniceTextuPripravena and the next layout fills them again.
 */
#include "elements/VolnyText.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "resources/CaraBgra.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {
// The copy kept by UlozMinulyText; null until its first call.
std::unique_ptr<tVolnyText> fMinulyText;
// One lock for all texts, held only while new bounds are written.
std::mutex ZamekHranicTextu;
}  // namespace

// The pointer is good only until the next UlozMinulyText, which replaces the object.
const tVolnyText* MinulyText() { return fMinulyText.get(); }

tVolnyText::tVolnyText(iDokumentPrvku* pr) : tPrvekPudorysu(pr), Pismo(PismoNeboArial(Konfigurace().PismoText)) {}

// The calls follow the stream byte by byte, so their order and version limits are the file format.
// A new field needs its own version limit.
template <class P>
void tVolnyText::Pole(P& p) {
  p(MaxSirka, MaxVyska, Text, Pismo, Velikost);
  if (p.Verze() >= 6076) {
    p(Zalomit, Oriznout);
  } else {
    // Older files hold one mode byte (2 wrap, 1 clip) and a byte nothing reads.
    Byte rezim = 0, nic = 0;
    p(rezim, nic);
    Zalomit = rezim == 2;
    Oriznout = rezim == 1;
  }
  p(Tucne, Kurziva, Podtrzene, Skrtnute, VsechnaVelka);
  p.PreskocDo(260, 1);
  p(ZarovnaniX);
  p.Od(6075, ZarovnaniY);
  p(Ramecek);
  if (p.Verze() >= 5071) {
    p(RamecekTesneKolemTextu, OdsazeniRameckuProcent);
  } else {
    // Set outright, so that an older file does not take over whatever the object held before
    // reading.
    RamecekTesneKolemTextu = false;
    OdsazeniRameckuProcent = 0;
  }
  p(Vynaseci);
  // The older form is a single byte: nonzero becomes the open arrow, zero no mark.
  p.OdJinak(5234, ZnackaNaKonciCary,
            [](TStream& s) { return s.ReadValue<Byte>() != 0 ? skSipkaStredniOtevrena : skNic; });
  p(SipkaX1, SipkaY1, SipkaX2, SipkaY2);
  p.Od(260, Radkovani);
  p.Od(3612, VelikostZnacky);
  if (p.Verze() >= 6014) {
    p(PozadiBarvaBgra);
  } else if (p.Verze() >= 5235) {
    // Versions 5235 to 6013 stored only whether there is a background; it becomes opaque white.
    // Zero leaves the colour untouched.
    Byte pozadi = 0;
    p(pozadi);
    if (pozadi != 0) PozadiBarvaBgra = 0xFFFFFFFFu;
  }
}

void tVolnyText::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tVolnyText::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
  HraniceTextuPripravena = false;
}

std::unique_ptr<tObjektTV> tVolnyText::Klonuj() const { return std::make_unique<tVolnyText>(*this); }

// Gets a layout for the current settings, moves it to its place by the alignment and gives the
// text's bounds. Null means there is nothing to draw. aPripravene tells whether aHranice was
// filled; without ready metrics it is left alone. The caller keeps aNove for as long as it uses
// the result, as the layout may belong to it.
tUniCanvasTextLayout* tVolnyText::Rozvrhni(tPlatno& Kde, Double ax, Double ay, Double au,
                                           std::unique_ptr<tUniCanvasTextLayout>& aNove, tDoublePoints4& aHranice,
                                           Boolean& aPripravene) {
  const Double th = Uhel + au;
  // The padding follows the font size: size 10 with 20 percent gives 2, and a box 200 wide leaves
  // 196 for the text. A padding larger than the box leaves 0, never a negative field.
  const Double pad = Velikost * OdsazeniRameckuProcent / 100;
  const Double w = std::max(MaxSirka - 2 * pad, 0.0), h = std::max(MaxVyska - 2 * pad, 0.0);
  const tParametryRozvrzeni parametry{.SirkaPole = w,
                                      .VyskaPole = h,
                                      .VelikostPisma = Velikost,
                                      .Uhel = th,
                                      .AlignX = ZarovnaniX,
                                      .AlignY = ZarovnaniY,
                                      .Pismo = Pismo,
                                      .Tucne = Tucne,
                                      .Kurziva = Kurziva,
                                      .Podtrzene = Podtrzene,
                                      .Skrtnute = Skrtnute,
                                      .Text = VsechnaVelka ? Text.toUpper() : Text,
                                      .Oriznout = Oriznout,
                                      .Zalamovani = Zalomit ? zlZalamovat : zlNezalamovat,
                                      .Radkovani = Radkovani / 100.0};
  tUniCanvasTextLayout* const layout = fRozvrzeni.Dej(Kde, parametry, aNove);
  aPripravene = false;
  if (!layout) return nullptr;
  // Metrics in world units relative to the anchor, y up.
  const tUniCanvasTextMetrics m = layout->GetMetrics();
  const Double vlevo = m.Left - layout->X1, nahore = m.Top - layout->Y1;
  // ox runs right and oy down from the box's corner. The codes differ by axis: for x, 1 is the
  // centre and 2 the right; for y, 1 is the bottom and 2 the centre. With a 200 × 50 box, padding
  // 2 and a 50 × 12 text starting at its anchor, x gives 75 or 148 and y gives 36 or 19.
  Double ox = pad, oy = pad;
  if (ZarovnaniX == 1 || ZarovnaniX == 2)
    ox = !m.Ready ? 0 : ZarovnaniX == 1 ? (MaxSirka - m.Width) / 2 - vlevo : MaxSirka - pad - m.Width - vlevo;
  if (ZarovnaniY == 1 || ZarovnaniY == 2)
    oy = !m.Ready ? 0 : ZarovnaniY == 1 ? MaxVyska - pad - m.Height + nahore : (MaxVyska - m.Height) / 2 + nahore;
  layout->MoveToWithRotation(ax, ay, ax + ox, ay - oy);

  aPripravene = m.Ready;
  if (m.Ready) {
    const auto otoc = [&](Double x, Double y) {
      OtocBod(x, y, th);
      return tDoublePoint{ax + x, ay + y};
    };
    // The text's box widened by the padding on each side, still unrotated. The centred text above
    // spans x from 73 to 127 and y from -17 to -33.
    const Double x1 = ox + vlevo - pad, y1 = -oy + nahore + pad;
    const Double x2 = x1 + m.Width + 2 * pad, y2 = y1 - m.Height - 2 * pad;
    aHranice = {otoc(x1, y1), otoc(x2, y1), otoc(x2, y2), otoc(x1, y2)};
  }
  // Bands of one picture painted side by side draw a text with the bounds it already has,
  // worked out before they began: only a change is written.
  if (HraniceTextuPripravena != aPripravene || (aPripravene && HraniceTextu != aHranice)) {
    const std::lock_guard zamek(ZamekHranicTextu);
    HraniceTextuPripravena = aPripravene;
    if (aPripravene) HraniceTextu = aHranice;
  }
  return layout;
}

namespace {
// An end mark reaches past the box; a layout made for nothing would cost more than the
// bands save.
Boolean TextDoPasu(const tPlatno& aKde, Boolean aVynaseci, tSipkaKoty aZnacka) {
  return !(aVynaseci && aZnacka != skNic) && aKde.UniCanvas->DrziRozvrzeniTextu();
}
}  // namespace

// Gives the height of the box's centre in the plan: a 200 × 50 box at Y 100 with no angle gives
// 75. aY is left alone when the answer is false.
Boolean tVolnyText::KresliSeVPasechNaVlaknech(const tPlatno& aKde, Double& aY) const {
  if (!TextDoPasu(aKde, Vynaseci, ZnackaNaKonciCary)) return false;
  Double x = MaxSirka / 2, y = -MaxVyska / 2;
  OtocBod(x, y, Uhel);
  aY = GetY() + y;
  return true;
}

// Finds the area the drawing will touch, so that bands outside it can skip the text. Laying out
// here also stores the bounds before the bands start. It refuses when the metrics are not ready,
// since the area would then be a guess.
Boolean tVolnyText::KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) {
  if (!TextDoPasu(aKde, Vynaseci, ZnackaNaKonciCary)) return false;
  std::unique_ptr<tUniCanvasTextLayout> nove;
  tDoublePoints4 hranice;
  Boolean pripravene = false;
  // The frame counts only where something is drawn along it or in it: a large frame around
  // a short text would have it painted in more bands than it touches.
  const Boolean ram = Sel || Ramecek || (PozadiBarvaBgra >> 24) != 0;
  // A selected text marks its leader's ends, shown or not.
  tObalka o = ObalkaRamuAVynaseci(ram, Vynaseci || Sel);
  if (tUniCanvasTextLayout* layout = Rozvrhni(aKde, GetX(), GetY(), 0, nove, hranice, pripravene)) {
    if (!pripravene) return false;
    // The bands that draw it draw its glyphs as this thread takes them.
    fRozvrzeni.PripravKresleni(aKde, *layout, nove, 1);
    // The glyphs' edges and accents may reach a little past the lines' boxes.
    const Double okraj = Velikost / 2;
    // The corners may be rotated, so each is widened in both axes and both directions; size 10
    // adds 5.
    for (const tDoublePoint& b : hranice) {
      o.ZvetsiOBod(b.x - okraj, b.y - okraj);
      o.ZvetsiOBod(b.x + okraj, b.y + okraj);
    }
  }
  aBox = {static_cast<Single>(o.x1), static_cast<Single>(o.y1), static_cast<Single>(o.x2), static_cast<Single>(o.y2)};
  return true;
}

// Draws from the back to the front: leader, background with frame, selection box, text. A
// background drawn later would cover the text.
void tVolnyText::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  const Double th = Uhel + au;
  UniBarvaBgra(Kde, 54, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  // Kept now for the text, which is drawn last.
  const TColor barva = c.XXPen.Color();
  const auto otoc = [&](Double x, Double y) {
    OtocBod(x, y, th);
    return tDoublePoint{ax + x, ay + y};
  };

  if (Vynaseci) {
    tDoublePoint p1 = otoc(SipkaX1, SipkaY1), p2 = otoc(SipkaX2, SipkaY2);
    if (ZnackaNaKonciCary != skNic) {
      // The mark reports how much of the line it takes up, and the line ends that much sooner: for
      // a line of length 10 and a shortening of 2, p2 moves 2 towards p1. Points that coincide
      // have no direction, and the division is skipped.
      Double zkraceni = 0;
      ZobrazZnackuNaKonciCary(Kde, ZnackaNaKonciCary, p2.x, p2.y, p1.x, p1.y, VelikostZnacky, zkraceni);
      const Double d = std::hypot(p1.x - p2.x, p1.y - p2.y);
      if (d > 0) {
        p2.x += (p1.x - p2.x) / d * zkraceni;
        p2.y += (p1.y - p2.y) / d * zkraceni;
      }
    }
    c.Line(p1.x, p1.y, p2.x, p2.y);
  }

  std::unique_ptr<tUniCanvasTextLayout> nove;
  tDoublePoints4 hranice;
  Boolean pripravene = false;
  tUniCanvasTextLayout* const layout = Rozvrhni(Kde, ax, ay, au, nove, hranice, pripravene);
  Boolean plnyObdelnik = false, tesnyPolygon = false;
  if (layout) {
    const Boolean sPozadim = (PozadiBarvaBgra >> 24) != 0;
    if (sPozadim || (Ramecek && RamecekTesneKolemTextu)) {
      // A tight frame needs the text's bounds; until they are known the whole box stands in for
      // it.
      tesnyPolygon = RamecekTesneKolemTextu && pripravene;
      plnyObdelnik = !tesnyPolygon;
      const tDoublePoints4 ramec = tesnyPolygon ? hranice
                                                : tDoublePoints4{otoc(0, 0), otoc(MaxSirka, 0),
                                                                 otoc(MaxSirka, -MaxVyska), otoc(0, -MaxVyska)};
      if (sPozadim) {
        c.Brush.SetColor(ZamenBarvuBgraSPozadim(PozadiBarvaBgra, Kde.Pozadi));
        c.Brush.SetStyle(bsSolid);
      }
      // The polygon always draws an outline with the pen, so a background without a frame hides
      // the pen for it.
      if (!Ramecek && !Sel) c.XXPen.SetStyle(psClear);
      c.Polygon(ramec.data(), 4);
      c.Brush.SetStyle(bsClear);
      c.XXPen.SetStyle(psSolid);
    }
  }

  // The whole box is outlined here unless the polygon above already did so. Beside a tight frame
  // it is drawn at half opacity, to tell the selection from the frame.
  if (!plnyObdelnik && (Sel || (Ramecek && !RamecekTesneKolemTextu))) {
    const Single kryti = tesnyPolygon ? c.OpacityMultiply(0.5f) : c.Opacity();
    const tDoublePoint ramec[5] = {otoc(0, 0), otoc(MaxSirka, 0), otoc(MaxSirka, -MaxVyska), otoc(0, -MaxVyska),
                                   otoc(0, 0)};
    c.PolyLine(ramec, 5);
    // The opacity goes back before the text is drawn, or the text would fade too.
    c.SetOpacity(kryti);
  }
  if (layout) c.DrawTextLayout(layout, barva, 1);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// The squared distance to the nearest outline, not to the area: the centre of a 200 × 50 box is 25
// from its edge and gives 625, unless the text's bounds or the leader are nearer. The point is
// turned back into the box's coordinates, but the bounds are in the plan's and take the original
// point; rotation keeps lengths, so the results compare.
Double tVolnyText::HowFar(Double ax, Double ay) {
  Double x = ax - X, y = ay - Y;
  OtocBod(x, y, -Uhel);
  const tDoublePoint r[4] = {{0, 0}, {MaxSirka, 0}, {MaxSirka, -MaxVyska}, {0, -MaxVyska}};
  Double nej = HowFarNic;
  for (Integer i = 0; i < 4; ++i) {
    const tDoublePoint &a = r[i], &b = r[(i + 1) % 4];
    nej = std::min(nej, CtverecVzdalenostiOdUsecky(a.x, a.y, b.x, b.y, x, y));
    if (HraniceTextuPripravena) {
      const tDoublePoint &c = HraniceTextu[static_cast<size_t>(i)], &d = HraniceTextu[static_cast<size_t>((i + 1) % 4)];
      nej = std::min(nej, CtverecVzdalenostiOdUsecky(c.x, c.y, d.x, d.y, ax, ay));
    }
  }
  if (Vynaseci) nej = std::min(nej, CtverecVzdalenostiOdUsecky(SipkaX1, SipkaY1, SipkaX2, SipkaY2, x, y));
  return nej;
}

Integer tVolnyText::DejPocetBodu(SmallInt cara) const {
  switch (cara) {
    case 0: return 4;
    case 1: return 2;
    case 2: return HraniceTextuPripravena ? 4 : -1;
    default: return -1;
  }
}

// Corners go from the element's point along the top and back along the bottom: for a 200 × 50 box
// (0, 0), (200, 0), (200, -50), (0, -50). Points are in the box's coordinates, so the stored
// bounds are turned back. An unknown line or point gives an empty value.
tBodCary tVolnyText::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara == 0 && poradi >= 0 && poradi < 4) {
    const Double x = poradi == 1 || poradi == 2 ? MaxSirka : 0, y = poradi >= 2 ? -MaxVyska : 0;
    return {{x, y, 0}, 1};
  }
  if (cara == 1 && (poradi == 0 || poradi == 1))
    return poradi == 0 ? tBodCary{{SipkaX1, SipkaY1, 0}, 1} : tBodCary{{SipkaX2, SipkaY2, 0}, 1};
  if (cara == 2 && HraniceTextuPripravena && poradi >= 0 && poradi < 4) {
    const tDoublePoint& b = HraniceTextu[static_cast<size_t>(poradi)];
    Double x = b.x - X, y = b.y - Y;
    OtocBod(x, y, -Uhel);
    return {{x, y, 0}, 2};
  }
  return {};
}

void tVolnyText::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  if (Cara == 0 && Poradi >= 0 && Poradi < 4) ZmenRoh(Poradi, NewW);
  if (Cara == 1 && (Poradi == 0 || Poradi == 1)) ZmenVynaseci(Poradi, ShiftState, NewW);
  HraniceTextuPripravena = false;
}

// Keeps the opposite corner in place. Dragging corner 0 of a 200 × 50 box by (10, -5) moves the
// origin by that much and leaves 190 × 45, so the far corner is still at (200, -50) measured from
// the old origin.
void tVolnyText::ZmenRoh(Integer Poradi, const tVrchol& NewW) {
  const tBodCary stary = DejBodCary(0, Poradi);
  const Double dx = NewW.xx - stary.v.xx, dy = NewW.yy - stary.v.yy;
  // Which way each corner moves the origin and the two sizes.
  Double posunX = 0, posunY = 0;
  switch (Poradi) {
    case 0:
      posunX = dx, posunY = dy;
      MaxSirka -= dx, MaxVyska += dy;
      break;
    case 1:
      posunY = dy;
      MaxSirka += dx, MaxVyska += dy;
      break;
    case 2:
      MaxSirka += dx, MaxVyska -= dy;
      break;
    default:
      posunX = dx;
      MaxSirka -= dx, MaxVyska -= dy;
      break;
  }
  MaxSirka = std::max(MaxSirka, 0.0);
  MaxVyska = std::max(MaxVyska, 0.0);
  // The shift was measured along the box's axes and must be turned before it is added to the plan
  // position.
  Double px = posunX, py = posunY;
  OtocBod(px, py, Uhel);
  X += px;
  Y += py;
  // The leader is stored relative to the origin. Its second point is moved back by the shift and
  // so stays on what it points at, while the first travels with the box.
  if (Vynaseci) {
    SipkaX2 -= posunX;
    SipkaY2 -= posunY;
  }
}

// Moves one end of the leader and, with a key held, adjusts the other. Shift takes precedence over
// Ctrl, which only levels the two ends in the box's own axes.
void tVolnyText::ZmenVynaseci(Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  Double &x = Poradi == 0 ? SipkaX1 : SipkaX2, &y = Poradi == 0 ? SipkaY1 : SipkaY2;
  Double &ox = Poradi == 0 ? SipkaX2 : SipkaX1, &oy = Poradi == 0 ? SipkaY2 : SipkaY1;
  x = NewW.xx;
  y = NewW.yy;
  if (ShiftState & Qt::ShiftModifier) {
    // The other point goes on the ray from beside the first line through the moved one.
    const Double q = Velikost * OdsazeniRameckuProcent / 100;
    // The pivot lies a quarter of the font size in from the padded edge, the right one for
    // right-aligned text, and half the size below the top: size 10 without padding gives (2.5,
    // -5).
    const Double r = Velikost / 4 + q;
    const Double rx = ZarovnaniX == 2 ? MaxSirka - r : r, ry = -Velikost / 2 - q;
    const Double vzdalenost = std::hypot(ox - rx, oy - ry), smer = std::hypot(x - rx, y - ry);
    // The other end keeps its distance from the pivot and only changes direction. A moved point
    // lying on the pivot gives no direction, so the other end stays.
    if (smer > 0) {
      ox = rx + (x - rx) / smer * vzdalenost;
      oy = ry + (y - ry) / smer * vzdalenost;
    }
  } else if (ShiftState & Qt::ControlModifier) {
    oy = y;
  }
}

Integer tVolnyText::DejTypCary(SmallInt Cara) const {
  switch (Cara) {
    case 0: return 0x4009;
    case 1: return 0x4001;
    case 2: return 0x0008;
    default: return 0;
  }
}

// Refused for the leader of text aligned left or right, whichever end is dragged; a centred text
// and the box allow it.
Boolean tVolnyText::PovolenoOrto(SmallInt Cara, Integer Poradi) const {
  return !(Cara == 1 && (ZarovnaniX == 0 || ZarovnaniX == 2));
}

Word tVolnyText::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = -1;
    QString t = Text;
    // Line breaks become spaces so that the description stays on one line.
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    info->Info1 = Format(tr("Text: %s"), {t});
  }
  return kpVolnyText;
}

void tVolnyText::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  // A new text put in a layout gets its own starting sizes, set before the base class handles the
  // change.
  if (TypZmeny == chNovy && RozvrzeniPrvku(*this)) {
    Velikost = 10;
    MaxSirka = 200;
    MaxVyska = 50;
    SipkaX1 = -2, SipkaY1 = 2;
    SipkaX2 = -20, SipkaY2 = 20;
    ZnackaNaKonciCary = skNic;
    VelikostZnacky = 5;
  }
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  // Cleared for each kind of change; the bounds are in plan coordinates, so even a plain move
  // outdates them.
  HraniceTextuPripravena = false;
}

// Starts as the element's point alone and grows by the parts asked for, so with neither part it is
// still a valid envelope.
tObalka tVolnyText::ObalkaRamuAVynaseci(Boolean aRam, Boolean aVynaseci) const {
  tObalka o;
  o.NastavPrazdnouObalku(X, Y);
  for (Integer i = 0; i < 4 && aRam; ++i) {
    const tBod b = DejAbsBodCary(0, i);
    o.ZvetsiOBod(b.xx, b.yy);
  }
  if (aVynaseci)
    for (Integer i = 0; i < 2; ++i) {
      const tBod b = DejAbsBodCary(1, i);
      o.ZvetsiOBod(b.xx, b.yy);
    }
  return o;
}

// The whole box counts here even when no frame is drawn, unlike the area for the bands.
void tVolnyText::PripravObalku() { Obalka = ObalkaRamuAVynaseci(true, Vynaseci); }

Boolean tVolnyText::VyhovujeHledani(const tNajitTextData& aHledani) {
  return aHledani.HledatText && aHledani.VyhovujeHledani(Text);
}

// Copies the look, the box's size and the leader. The text itself, its place and angle, and
// PozadiBarvaBgra stay the element's own.
void tVolnyText::PrevezmiFormat(const tVolnyText& z) {
  MaxSirka = z.MaxSirka, MaxVyska = z.MaxVyska;
  Pismo = z.Pismo;
  Velikost = z.Velikost;
  Tucne = z.Tucne, Kurziva = z.Kurziva, Podtrzene = z.Podtrzene, Skrtnute = z.Skrtnute;
  VsechnaVelka = z.VsechnaVelka, Zalomit = z.Zalomit, Oriznout = z.Oriznout;
  ZarovnaniX = z.ZarovnaniX, ZarovnaniY = z.ZarovnaniY;
  Ramecek = z.Ramecek, RamecekTesneKolemTextu = z.RamecekTesneKolemTextu;
  OdsazeniRameckuProcent = z.OdsazeniRameckuProcent;
  Vynaseci = z.Vynaseci;
  ZnackaNaKonciCary = z.ZnackaNaKonciCary;
  Radkovani = z.Radkovani;
  VelikostZnacky = z.VelikostZnacky;
  SipkaX1 = z.SipkaX1, SipkaY1 = z.SipkaY1, SipkaX2 = z.SipkaX2, SipkaY2 = z.SipkaY2;
}

// Keeps a separate copy, so later edits of this element do not change it.
void tVolnyText::UlozMinulyText() const {
  fMinulyText = std::make_unique<tVolnyText>(*this);
}
