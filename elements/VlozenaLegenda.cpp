/*
 * Shows the project's plant list as a table on the plan, split into parts that each have their own
 * position and height. `PripravLegendu` builds the rows, and `RozvrhniAVykresli` lets them flow
 * from part to part, either only measuring or also drawing. `SpocitaneHodnotyPro` remembers the
 * document operation the layout was made for, so a changed document gets new rows and a measuring
 * pass before it is drawn. `ObsahSloupcu` lists the visible columns and has to be rebuilt by
 * `PripravObsahSloupcu` whenever their order or selection changes. Part positions are relative to
 * the element, with y growing upwards.
 */
#include "elements/VlozenaLegenda.h"

#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "core/Obdelnik.h"
#include "core/PoleZaznamu.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "platform/Vyjimky.h"
#include "resources/CaraBgra.h"

#include <algorithm>
#include <cmath>

namespace {

// Consulted when a legend is constructed. The title it selects is then stored as ordinary text and
// does not follow a later change of the setting.
Boolean Slovensky() { return Konfigurace().JazykSestavy == 1; }

// The smallest stored part: three doubles.
constexpr int64_t VelikostCasti = 3 * sizeof(Double);

// Always throws, so the reading code after a call can rely on the count being within its limits.
void NeplatnyPocet(const QString& aCeho, Integer aPocet) {
  throw EReadError(QCoreApplication::translate("VlozenaLegenda", "Seznam rostlin v projektu je poškozený (%1: %2).")
                       .arg(aCeho)
                       .arg(aPocet));
}

}  // namespace

tVlozenaLegenda::tVlozenaLegenda(iDokumentPrvku* pr)
    : tPrvekPudorysu(pr),
      Casti(1),
      PolozkyPismo(PismoNeboArial(Konfigurace().PismoText)),
      HlavniNadpisText(Slovensky() ? QStringLiteral("Zoznam rastlín") : tr("Seznam rostlin")),  // NOI18N: Slovak
      HlavniNadpisPismo(PolozkyPismo),
      ZkratkaKusu(tr("ks")) {
  // Column kinds are numbered from 1, so index 0 of the column arrays is not a column.
  for (int d = 1; d <= PocetSloupcuLegendy; ++d) NadpisySloupcu[static_cast<size_t>(d)] = NadpisSloupceLegendy(d);
  PripravObsahSloupcu();
}

// The prepared rows belong to this legend alone: a copy builds its own.
tVlozenaLegenda::tVlozenaLegenda(const tVlozenaLegenda& a)
    : tPrvekPudorysu(a),
      Casti(a.Casti),
      SpocitaneHodnotyPro(a.SpocitaneHodnotyPro),
      PolozkyPismo(a.PolozkyPismo),
      PolozkyVelikostPisma(a.PolozkyVelikostPisma),
      PolozkyRadkovaniProcent(a.PolozkyRadkovaniProcent),
      HlavniNadpisText(a.HlavniNadpisText),
      HlavniNadpisPismo(a.HlavniNadpisPismo),
      HlavniNadpisVelikostPisma(a.HlavniNadpisVelikostPisma),
      HlavniNadpisMezeraPod(a.HlavniNadpisMezeraPod),
      PozadiBarvaBgra(a.PozadiBarvaBgra),
      VnejsiOkrajBarvaBgra(a.VnejsiOkrajBarvaBgra),
      VnejsiOkrajSirka(a.VnejsiOkrajSirka),
      Natoceni(a.Natoceni),
      SirkySloupcu(a.SirkySloupcu),
      NadpisySloupcu(a.NadpisySloupcu),
      ZarovnaniSloupcu(a.ZarovnaniSloupcu),
      PovoleneSloupce(a.PovoleneSloupce),
      PoradiSloupcu(a.PoradiSloupcu),
      RostlinyVLegende(a.RostlinyVLegende),
      ZahrnoutIVykacene(a.ZahrnoutIVykacene),
      ZahrnoutKategorie(a.ZahrnoutKategorie),
      TisknoutNazvyKategorii(a.TisknoutNazvyKategorii),
      TisknoutRamecky(a.TisknoutRamecky),
      TisknoutNadpisySloupcu(a.TisknoutNadpisySloupcu),
      TisknoutZkratkyKusu(a.TisknoutZkratkyKusu),
      ZkratkaKusu(a.ZkratkaKusu),
      PotlacitNulove(a.PotlacitNulove) {
  // The list of visible columns is not copied but derived again from the copied order and
  // selection. `fLeg` starts empty, so the copy's first `PripravLegendu` builds rows even though
  // the copied operation number may still be current.
  PripravObsahSloupcu();
}

tVlozenaLegenda::~tVlozenaLegenda() = default;

std::unique_ptr<tObjektTV> tVlozenaLegenda::Klonuj() const { return std::make_unique<tVlozenaLegenda>(*this); }

// One template serves both `Put` and `Get`: each `p(...)` call writes or reads its fields, so the
// order of the calls is the file format. A new field needs a version gate such as `p.Od`,
// otherwise older files would be read out of step.
template <class P>
void tVlozenaLegenda::Pole(P& p) {
  TStream& s = p.Proud();
  Integer n = PocetCasti();
  p(n);
  if (p.Cte()) {
    // The limits are checked before the list is sized, so a damaged count cannot cause a huge
    // allocation.
    if (n < 1 || n > MaxCastiLegendy) NeplatnyPocet(QCoreApplication::translate("tVlozenaLegenda", "počet částí"), n);
    // Each part takes three doubles, 24 bytes, so a count of 10 requires 240 more bytes in the
    // stream.
    s.OverZbyvajici(n, VelikostCasti);
    Casti.assign(static_cast<size_t>(n), {});
  }
  for (tVlozenaLegendaCast& c : Casti) p(c.Vyska, c.PoziceX, c.PoziceY);
  p(PolozkyPismo, PolozkyVelikostPisma, PolozkyRadkovaniProcent, HlavniNadpisText, HlavniNadpisPismo,
    HlavniNadpisVelikostPisma, HlavniNadpisMezeraPod);
  // Older files knew only an opaque white background or none.
  p.OdJinak(6001, PozadiBarvaBgra, [](TStream& s) { return s.ReadValue<uint8_t>() ? 0xFFFFFFFFu : 0u; });
  p.Od(6001, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
  p(Natoceni);
  // Columns beyond the six known kinds are read and dropped.
  Integer sloupcu = PocetSloupcuLegendy;
  // When reading, the count from the file replaces the six set above, and the loops below follow
  // it.
  p(sloupcu);
  if (p.Cte() && (sloupcu < 0 || sloupcu > 1000))
    NeplatnyPocet(QCoreApplication::translate("tVlozenaLegenda", "počet sloupců"), sloupcu);
  // The arrays are stored one after another, each with `sloupcu` values. With a count of 8, values
  // 7 and 8 are read into a temporary to keep the stream in step. With a count of 4, columns 5 and
  // 6 keep the values they had.
  const auto sloupce = [&](auto& aPole) {
    for (Integer i = 1; i <= sloupcu; ++i) {
      auto hodnota = i <= PocetSloupcuLegendy ? aPole[static_cast<size_t>(i)] : typename std::decay_t<decltype(aPole)>::value_type{};
      p(hodnota);
      if (i <= PocetSloupcuLegendy) aPole[static_cast<size_t>(i)] = hodnota;
    }
  };
  sloupce(SirkySloupcu);
  sloupce(NadpisySloupcu);
  sloupce(ZarovnaniSloupcu);
  sloupce(PovoleneSloupce);
  sloupce(PoradiSloupcu);
  p(RostlinyVLegende, ZahrnoutIVykacene);
  // Categories follow the same rule as the columns, but are numbered from 0.
  Integer kategorii = PocetKategoriiLegendy;
  p(kategorii);
  if (p.Cte() && (kategorii < 0 || kategorii > 1000))
    NeplatnyPocet(QCoreApplication::translate("tVlozenaLegenda", "počet kategorií"), kategorii);
  for (Integer i = 0; i < kategorii; ++i) {
    Boolean b = i < PocetKategoriiLegendy ? ZahrnoutKategorie[static_cast<size_t>(i)] : false;
    p(b);
    if (i < PocetKategoriiLegendy) ZahrnoutKategorie[static_cast<size_t>(i)] = b;
  }
  p(TisknoutNazvyKategorii, TisknoutRamecky, TisknoutNadpisySloupcu, TisknoutZkratkyKusu, ZkratkaKusu);
  p.Od(6074, PotlacitNulove);
}

void tVlozenaLegenda::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tVlozenaLegenda::Get(TStream& s) {
  // Rows prepared for the previous settings must not survive the load.
  ZrusPripravenouLegendu();
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
  // A plant selection beyond the known values falls back to all plants.
  if (RostlinyVLegende > rvlPracovni) RostlinyVLegende = rvlVsechny;
  // Forgetting the measured heights and the operation number makes the next drawing measure the
  // loaded settings afresh.
  VymazSpocitaneHodnoty();
  PripravObsahSloupcu();
}

// The count is held between 1 and `MaxCastiLegendy`. Removing parts cuts them from the end, and
// their rows flow into the parts that remain.
void tVlozenaLegenda::SetPocetCasti(Integer aPocet) {
  aPocet = std::clamp(aPocet, 1, MaxCastiLegendy);
  if (aPocet == PocetCasti()) return;
  if (aPocet < PocetCasti()) {
    Casti.resize(static_cast<size_t>(aPocet));
    return;
  }
  tVlozenaLegendaCast vzor;
  vzor.Vyska = 200;
  vzor.PoziceY = -210;
  vzor.PoziceX = 0;
  // A new part takes its height and vertical position from the last one and stands 210 further
  // right: growing from one part at 0 to three puts the others at 210 and 420.
  if (!Casti.empty()) vzor = Casti.back();
  while (PocetCasti() < aPocet) {
    vzor.PoziceX += 210;
    // The copied part may have been measured already. The value -1 marks the new one as not
    // measured, and no background is painted for it until it is.
    vzor.SpocitanaVyska = -1;
    Casti.push_back(vzor);
  }
}

// Adds up the visible columns only, so it relies on `ObsahSloupcu` being up to date. With no
// visible column the width is 0.
Double tVlozenaLegenda::Sirka() const {
  Double w = 0;
  for (Integer i = 1; i <= PocetSloupcu; ++i) w += SirkySloupcu[static_cast<size_t>(ObsahSloupcu[static_cast<size_t>(i)])];
  return w;
}

// Packs the visible kinds to the front in their chosen order. If the order starts 2, 1, 3 and kind
// 1 is switched off, position 1 holds kind 2 and position 2 holds kind 3. The rest stays 0.
void tVlozenaLegenda::PripravObsahSloupcu() {
  ObsahSloupcu.fill(0);
  PocetSloupcu = 0;
  for (size_t i = 1; i <= PocetSloupcuLegendy; ++i) {
    const Integer druh = PoradiSloupcu[i];
    // The order may come from a file, so a kind outside 1 to 6 is passed over before it is used as
    // an index.
    if (druh >= 1 && druh <= PocetSloupcuLegendy && PovoleneSloupce[static_cast<size_t>(druh)])
      ObsahSloupcu[static_cast<size_t>(++PocetSloupcu)] = druh;
  }
}

void tVlozenaLegenda::PripravLegendu(iDokumentPrvku& aProjekt, const tViditelnostVrstev* aViditelnost,
                                     Boolean aVynutit) {
  // Numbering updates the plants' labels, this legend among them: before it is built.
  if (aVynutit || !fLeg) aProjekt.OcislujNoveRostliny();
  if (aVynutit) fLeg.reset();
  // Prepared rows are kept until they are dropped or a rebuild is forced. A change to the settings
  // copied below therefore has no effect on the rows before that.
  if (fLeg) return;
  fLeg = std::make_unique<tLegenda>();
  // The settings have to be in place before `Sestav`, which builds the rows. Entries 4, 5 and 6
  // are the columns of new, existing and total counts.
  fLeg->Rostliny = RostlinyVLegende;
  fLeg->Vykacene = ZahrnoutIVykacene;
  fLeg->TisknoutNove = PovoleneSloupce[4];
  fLeg->TisknoutStavajici = PovoleneSloupce[5];
  fLeg->TisknoutCelkem = PovoleneSloupce[6];
  fLeg->PotlacitNulove = PotlacitNulove;
  fLeg->Sestav(aProjekt, aViditelnost);
}

void tVlozenaLegenda::VymazSpocitaneHodnoty() {
  for (tVlozenaLegendaCast& c : Casti) c.VymazSpocitaneHodnoty();
  SpocitaneHodnotyPro = -1;
}

QString tVlozenaLegenda::TextBunky(const tRadekLegendyObj& r, Integer aDruh, Boolean aZkratky) const {
  // The unit follows the number after a space, as in "12 ks", and is left out when it is switched
  // off or empty.
  const auto kusy = [&](int64_t n) {
    QString t = QString::number(n);
    if (TisknoutZkratkyKusu && !ZkratkaKusu.isEmpty()) t += u' ' + ZkratkaKusu;
    return t;
  };
  switch (aDruh) {
    case 1: return r.CisloNeboZkratka(aZkratky);
    case 2: return r.Lat;
    case 3: return r.Ces;
    case 4: return kusy(r.Nove);
    case 5: return kusy(r.Stavajici);
    // The total is computed here, so it always agrees with the two counts beside it.
    case 6: return kusy(r.Nove + r.Stavajici);
    default: return {};
  }
}

// Measuring and drawing share this one walk so that they cannot disagree. Without drawing, `c`
// stays null and nothing is painted, but `Rozvrh` and the parts' heights are still filled in.
// Without a document the function returns with an empty layout.
void tVlozenaLegenda::RozvrhniAVykresli(tPlatno* Kde, Boolean aKreslit, Double ax, Double ay) {
  Rozvrh.clear();
  iDokumentPrvku* pr = Rodic() ? Rodic()->DokumentPrvku() : nullptr;
  if (!pr || (aKreslit && !Kde)) return;
  const iRozvrzeniPrvku* rozvrzeni = RozvrzeniPrvku(*this);
  tUniCanvas* c = aKreslit ? Kde->UniCanvas : nullptr;
  if (c) {
    UniBarvaBgra(*Kde, 49, nullptr, 0);
    c->Brush.SetStyle(bsClear);
    Kde->UseWide(2);
  }
  // The rows are rebuilt when the document has moved on since the last layout. After a measuring
  // pass the numbers normally match, so the drawing pass reuses the same rows.
  PripravLegendu(*pr, rozvrzeni ? rozvrzeni->DejViditelneVrstvy() : nullptr,
                 SpocitaneHodnotyPro != pr->DejCisloPosledniOperace());
  const std::vector<tRadekLegendyObj>& radky = fLeg->Radky;
  const Integer pocetRadku = static_cast<Integer>(radky.size());
  const tCislovaniRostlin* cislovani = pr->DejCislovani();
  const Boolean poSkupinach = cislovani && cislovani->PoSkupinach;
  const Boolean zkratky = cislovani && cislovani->PouzivatZkratky;
  const Double W = Sirka();
  // `h` is the row height and `v` half of the extra spacing. A text size of 4 with spacing 150
  // gives h = 6 and v = 1, so the text has 1 free above and below it.
  const Double h = PolozkyVelikostPisma * PolozkyRadkovaniProcent / 100;
  const Double v = (PolozkyRadkovaniProcent - 100) / 2 * PolozkyVelikostPisma / 100;
  // The side padding never drops below a fifth of the text size: at spacing 100, where `v` is 0, a
  // size of 4 still gets 0.8.
  const Double pad = 2 * std::max(v, PolozkyVelikostPisma / 10);
  // Read after `UniBarvaBgra` has set up the pen, so the texts take the colour of the lines.
  const TColor barva = c ? c->XXPen.Color() : 0;
  const Boolean ramecky = c && TisknoutRamecky;

  const auto text = [&](Double x, Double y, Double w, Double vyska, Double velikost, Byte zarovnani,
                        const QString& pismo, Boolean tucne, const QString& t, Boolean oriznout) {
    if (!c || t.isEmpty()) return;
    auto l = c->CreateTextLayout(x, y, w, vyska, velikost, 0, zarovnani, 0, pismo, tucne, false, false, false, t,
                                 oriznout, zlNezalamovat, 1);
    if (l) c->DrawTextLayout(l.get(), barva, 1);
  };
  // The row index lives outside the loop over the parts, so each part goes on where the previous
  // one stopped.
  Integer j = 0;
  Boolean hlavniVytisten = false;
  for (Integer k = 0; k < PocetCasti(); ++k) {
    tVlozenaLegendaCast& cast = Casti[static_cast<size_t>(k)];
    // The last part takes all the remaining rows, even beyond its set height, so no row is lost.
    const Boolean posledni = k == PocetCasti() - 1;
    const Double x0 = cast.PoziceX + ax, y0 = cast.PoziceY + ay, b = y0 - cast.Vyska;
    Double y = y0;
    // Both memories start anew in each part, so its first row repeats the column headings and the
    // category name.
    Integer predchozi = -1;
    Boolean nadpisySloupcu = false;
    // The top of the open frame block; none while not open.
    Boolean blok = false;
    Double blokY = 0;
    const auto caraH = [&](Double yy) {
      if (ramecky) c->Line(x0, yy, x0 + W, yy);
    };
    // A block is a stretch of rows whose vertical lines are drawn in one go when it closes.
    // Opening one that is already open does nothing, so every row may call this.
    const auto otevriBlok = [&] {
      if (blok) return;
      caraH(y);
      blok = true;
      blokY = y;
    };
    // Draws the vertical lines from the block's top down to the current `y`: just the two outer
    // edges for a category heading, otherwise the left edge and the right edge of every column. A
    // block of no height draws none.
    const auto zavriBlok = [&](Boolean aJenOkraje) {
      if (blok && ramecky && blokY != y) {
        c->Line(x0, blokY, x0, y);
        if (aJenOkraje) {
          c->Line(x0 + W, blokY, x0 + W, y);
        } else {
          Double x = x0;
          for (Integer i = 1; i <= PocetSloupcu; ++i) {
            x += SirkySloupcu[static_cast<size_t>(ObsahSloupcu[static_cast<size_t>(i)])];
            c->Line(x, blokY, x, y);
          }
        }
      }
      blok = false;
    };
    // The background must lie under the text, so it is painted first with the height known from an
    // earlier pass. Parts that are not measured or hold no rows are skipped.
    if (c && cast.SpocitanaVyska > 0) {
      const auto vypln = [&](TAlphaColor aBarva, auto aKresli) {
        c->Brush.SetColor(ZamenBarvuBgraSPozadim(aBarva, Kde->Pozadi));
        c->Brush.SetStyle(bsSolid);
        const TPenStyle styl = c->XXPen.Style();
        c->XXPen.SetStyle(psClear);
        // A selected legend gets its background at half opacity. The opacity and pen style are put
        // back afterwards, because the lines and texts that follow use the same canvas.
        const Single kryti = Sel ? c->OpacityMultiply(0.5f) : c->Opacity();
        aKresli();
        c->SetOpacity(kryti);
        c->XXPen.SetStyle(styl);
        c->Brush.SetStyle(bsClear);
      };
      if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0)
        vypln(VnejsiOkrajBarvaBgra, [&] {
          const Double o = VnejsiOkrajSirka;
          KresliOkrajeObdelniku(Kde, x0, y0, W, cast.SpocitanaVyska, o, o, o, o, 0);
        });
      // The top byte of the colour is its opacity: 0xFFFFFFFF gives 255 and is painted, 0 means no
      // background.
      if ((PozadiBarvaBgra >> 24) != 0)
        vypln(PozadiBarvaBgra, [&] { c->FillRectangle(x0, y0, x0 + W, y0 - cast.SpocitanaVyska); });
    }
    // The body runs once even when no row is left, so an empty list still gets its main heading.
    for (;;) {
      const Boolean jeRadek = j < pocetRadku;
      // A plant that is not found keeps -1. It then passes the category filter and starts no
      // category heading.
      Integer kat = -1;
      if (jeRadek)
        if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(radky[static_cast<size_t>(j)].Rost, pr->DejDrevinyMale())
                                        : nullptr)
          kat = d->DejKategorii();
      // A row of an excluded category takes no space and leaves no entry in the layout.
      if (kat >= 0 && kat < PocetKategoriiLegendy && !ZahrnoutKategorie[static_cast<size_t>(kat)]) {
        if (++j >= pocetRadku) break;
        continue;
      }
      const Boolean hlavni = !hlavniVytisten && !HlavniNadpisText.isEmpty();
      const Boolean sloupce = TisknoutNadpisySloupcu && !nadpisySloupcu && jeRadek;
      // A row of no category starts no heading.
      const Boolean kategorie = TisknoutNazvyKategorii && poSkupinach && kat >= 0 && kat != predchozi;
      // Headings are counted together with the row they introduce, so none is left alone at the
      // bottom of a part. With h = 6, a main heading of 8 and a gap of 2, a first row with both
      // other headings needs 10 + 6 + 6 + 6 = 28.
      const Double potreba = (hlavni ? HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod : 0) + (sloupce ? h : 0) +
                             (kategorie ? h : 0) + (jeRadek ? h : 0);
      // Leaving here does not advance `j` or mark a heading as printed, so the next part tries the
      // same row with all its headings. A part too low for that stays empty.
      if (!posledni && b > y - potreba) break;
      if (hlavni) {
        Rozvrh.push_back({tPolozkaRozvrhuLegendy::dHlavniNadpis, k, j, y});
        text(x0, y, W, HlavniNadpisVelikostPisma, HlavniNadpisVelikostPisma, 0, HlavniNadpisPismo, false,
             HlavniNadpisText, false);
        y -= HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod;
        // The main heading appears once in the whole legend, unlike the column headings.
        hlavniVytisten = true;
        caraH(y);
        // The block is opened by hand because its top line has just been drawn; `otevriBlok` would
        // draw it again.
        blok = true;
        blokY = y;
      }
      // Headings and rows use the same cell walk, so they share positions, alignment and clipping
      // to the column.
      const auto bunky = [&](auto aText) {
        Double x = 0;
        for (Integer i = 1; i <= PocetSloupcu; ++i) {
          const Integer druh = ObsahSloupcu[static_cast<size_t>(i)];
          const Double w = SirkySloupcu[static_cast<size_t>(druh)];
          text(x0 + x + pad, y - v, w - 2 * pad, PolozkyVelikostPisma, PolozkyVelikostPisma,
               ZarovnaniSloupcu[static_cast<size_t>(druh)], PolozkyPismo, false, aText(druh), true);
          x += w;
        }
      };
      if (sloupce) {
        Rozvrh.push_back({tPolozkaRozvrhuLegendy::dNadpisySloupcu, k, j, y});
        otevriBlok();
        bunky([&](Integer druh) { return NadpisySloupcu[static_cast<size_t>(druh)]; });
        y -= h;
        caraH(y);
        nadpisySloupcu = true;
      }
      if (kategorie) {
        Rozvrh.push_back({tPolozkaRozvrhuLegendy::dKategorie, k, j, y});
        predchozi = kat;
        // The column lines end above the category name, which spans the full width in a block of
        // its own. That block is closed straight after the text, and the row that follows opens a
        // new one with column lines.
        zavriBlok(false);
        caraH(y);
        blok = true;
        blokY = y;
        text(x0 + pad, y - v, W - 2 * pad, PolozkyVelikostPisma, PolozkyVelikostPisma, 0, PolozkyPismo, true,
             NazevKategorieRostlin(kat), true);
        y -= h;
        zavriBlok(true);
      }
      if (jeRadek) {
        Rozvrh.push_back({tPolozkaRozvrhuLegendy::dRadek, k, j, y});
        otevriBlok();
        const tRadekLegendyObj& r = radky[static_cast<size_t>(j)];
        bunky([&](Integer druh) { return TextBunky(r, druh, zkratky); });
        y -= h;
        caraH(y);
      }
      if (++j >= pocetRadku) break;
    }
    zavriBlok(false);
    // Only the height really used is kept. It is 0 for a part that received nothing.
    cast.SpocitanaVyska = y0 - y;
  }
  if (c) Kde->UseWide(0);
  SpocitaneHodnotyPro = pr->DejCisloPosledniOperace();
}

void tVlozenaLegenda::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const iDokumentPrvku* pr = Rodic() ? Rodic()->DokumentPrvku() : nullptr;
  // The backgrounds need the heights the rows take.
  if (pr && SpocitaneHodnotyPro != pr->DejCisloPosledniOperace()) RozvrhniAVykresli(&Kde, false, ax, ay);
  RozvrhniAVykresli(&Kde, true, ax, ay);
  // The rest marks a selected legend. The outlines use each part's set height, not the measured
  // one, so they show the space the user gave it.
  if (!Sel) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 49, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const Single kryti = c.OpacityMultiply(0.25f);
  const Double W = Sirka();
  for (const tVlozenaLegendaCast& cast : Casti)
    c.Rectangle(ax + cast.PoziceX, ay + cast.PoziceY, ax + cast.PoziceX + W, ay + cast.PoziceY - cast.Vyska);
  c.SetOpacity(kryti);
  tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Returns the squared distance to the nearest part's edge: 3 units away gives 9. The huge value
// for a legend without parts keeps it from being picked.
Double tVlozenaLegenda::HowFar(Double ax, Double ay) {
  if (Casti.empty()) return 1e40;
  const Double W = Sirka();
  Double nejmensi = 1e300;
  for (const tVlozenaLegendaCast& c : Casti) {
    const Double x1 = X + c.PoziceX, y1 = Y + c.PoziceY;
    nejmensi = std::min(nejmensi, VzdalenostOdHranyObdelniku(x1, y1, x1 + W, y1 - c.Vyska, ax, ay));
  }
  return nejmensi * nejmensi;
}

// Each part is a line of points: 0 is the top left corner, 1 the bottom left, and from 2 on the
// right edge of each visible column. Four columns give six points. A part that does not exist
// gives -1.
Integer tVlozenaLegenda::DejPocetBodu(SmallInt cara) const {
  return cara >= 0 && cara < PocetCasti() ? PocetSloupcu + 2 : -1;
}

// In the first part the column points sit below the main heading, level with the top of the table.
Double tVlozenaLegenda::VrchUchopuSloupcu(Integer aCast) const {
  const Double y = Casti[static_cast<size_t>(aCast)].PoziceY;
  return aCast == 0 && !HlavniNadpisText.isEmpty() ? y - (HlavniNadpisVelikostPisma + HlavniNadpisMezeraPod) : y;
}

tBodCary tVlozenaLegenda::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara < 0 || cara >= PocetCasti()) return {};
  const tVlozenaLegendaCast& c = Casti[static_cast<size_t>(cara)];
  if (poradi == 0) return {{c.PoziceX, c.PoziceY, 0}, 1};
  if (poradi == 1) return {{c.PoziceX, c.PoziceY - c.Vyska, 0}, 1};
  Double x = c.PoziceX;
  // Point 3 adds the first two columns. A number past the last column stops at the right edge of
  // the table.
  for (Integer i = 1; i <= std::min(poradi - 1, PocetSloupcu); ++i)
    x += SirkySloupcu[static_cast<size_t>(ObsahSloupcu[static_cast<size_t>(i)])];
  return {{x, VrchUchopuSloupcu(cara), 0}, 1};
}

void tVlozenaLegenda::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  if (Cara < 0 || Cara >= PocetCasti()) return;
  tVlozenaLegendaCast& c = Casti[static_cast<size_t>(Cara)];
  if (Poradi == 0) {
    c.PoziceX = NewW.xx;
    c.PoziceY = NewW.yy;
  } else if (Poradi == 1) {
    // y grows upwards, so the height is the top minus the dragged point. It stays at least 1 even
    // when the point is dragged above the top.
    c.Vyska = std::max(c.PoziceY - NewW.yy, 1.0);
  } else if (Poradi >= 2 && Poradi <= PocetSloupcu + 1) {
    // The column's left edge is the part's edge plus the columns before it. With widths 20 and 50
    // and the part at 0, dragging point 3 to 80 starts from 20 and makes the second column 60
    // wide.
    Double zacatek = c.PoziceX;
    for (Integer i = 1; i < Poradi - 1; ++i) zacatek += SirkySloupcu[static_cast<size_t>(ObsahSloupcu[static_cast<size_t>(i)])];
    // The width is shared by every part.
    SirkySloupcu[static_cast<size_t>(ObsahSloupcu[static_cast<size_t>(Poradi - 1)])] = std::max(NewW.xx - zacatek, 1.0);
  }
}

Word tVlozenaLegenda::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 70;
    info->Info1 = HlavniNadpisText;
  }
  return kpVlozenaLegenda;
}

// After a point has been moved, the element's position is brought back to the first part's corner
// without anything shifting on the plan. With X = 100 and parts at 5 and 215, X becomes 105 and
// the parts 0 and 210.
void tVlozenaLegenda::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  if (TypZmeny != chPresunBodu || Casti.empty() || ObnovujeSe()) return;
  // The offsets are copied first, because the loop sets the first part's own position to 0.
  const Double px = Casti[0].PoziceX, py = Casti[0].PoziceY;
  X += px;
  Y += py;
  for (tVlozenaLegendaCast& c : Casti) {
    c.PoziceX -= px;
    c.PoziceY -= py;
  }
}

void tVlozenaLegenda::PripravObalku() {
  Obalka.NastavPrazdnouObalku(X, Y);
  PripravObalkuZBodu();
  // Two opposite corners per part are enough, as each part is an upright rectangle of the common
  // width.
  const Double W = Sirka();
  for (const tVlozenaLegendaCast& c : Casti) {
    Obalka.ZvetsiOBod(X + c.PoziceX, Y + c.PoziceY);
    Obalka.ZvetsiOBod(X + c.PoziceX + W, Y + c.PoziceY - c.Vyska);
  }
}
