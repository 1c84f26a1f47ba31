// The commands of the wall-object editor: new objects and presets, removing, the
// clipboard and the archive, dragging in the side preview, and moving, stretching and
// centring against the neighbours and the ends of the side.
#include "editors/ObjektNaZdiForm.h"

#include "canvas/Platno.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/SchrankaProudy.h"
#include "core/Zpravy.h"
#include "editors/ObjektyNaZdiArchiv.h"
#include "editors/frNahled.h"
#include "elements/StavProgramu.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Marked for translation here and passed through tr() where shown, so one text serves the new,
// paste and archive commands.
constexpr const char* TextZaobleni =
    QT_TRANSLATE_NOOP("TObjektNaZdiForm", "K této straně není možné objekty připojit (kvůli zaoblení).");
constexpr const char* TextNeniMisto = QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Pro posun objektu není volné místo.");

// Lengths of the placing commands in whole ten-thousandths of a metre.
using tDelka = int64_t;
// Rounding to whole units lets edges that meet compare as equal, which sums of Doubles do not
// guarantee: 0.1 + 0.2 and 0.3 both give 3000.
tDelka Pevne(Double d) { return static_cast<tDelka>(std::nearbyint(d * 10000)); }
Double Metry(tDelka d) { return static_cast<Double>(d) / 10000; }

// An object seen along one axis: 0 along the side, 1 up.
struct tOsa {
  Integer Osa;
  tDelka Poloha(const tObjektNaZdi& o) const { return Pevne(Osa == 0 ? o.LevyDolniX : o.LevyDolniY); }
  tDelka Krok(const tObjektNaZdi& o) const { return Pevne(Osa == 0 ? o.KrokX : o.KrokY); }
  Integer Pocet(const tObjektNaZdi& o) const { return Osa == 0 ? o.PocetX : o.PocetY; }
  // The outer size, against which neighbours and the ends of the side are measured; NastavRozmer
  // writes the inner Sirka or Vyska instead.
  tDelka Rozmer(const tObjektNaZdi& o) const { return Pevne(Osa == 0 ? o.SirkaObjektuCelkem() : o.VyskaObjektuCelkem()); }
  // Both frame widths along the axis, subtracted from an outer size before it goes to
  // NastavRozmer.
  tDelka Ram(const tObjektNaZdi& o) const {
    return Pevne(Osa == 0 ? o.RamSirkaVlevo + o.RamSirkaVpravo : o.RamSirkaDole + o.RamSirkaNahore);
  }
  void NastavPolohu(tObjektNaZdi& o, tDelka d) const { (Osa == 0 ? o.LevyDolniX : o.LevyDolniY) = Metry(d); }
  void NastavRozmer(tObjektNaZdi& o, tDelka d) const { (Osa == 0 ? o.Sirka : o.Vyska) = Metry(d); }
  tOsa Kolmo() const { return {1 - Osa}; }
};

}  // namespace

// ---- presets and new objects

void TObjektNaZdiForm::NastavOkno(tObjektNaZdi& o) {
  PracObjektyNaZdi.ZmenNazevPodleDruhu(&o, 0);
  o.Sirka = 1.2, o.Vyska = 1.4;
  // Only raises the object: one standing at 0 goes to 0.8, one at 1.5 stays there.
  o.LevyDolniY = std::max(o.LevyDolniY, 0.8);
  o.VyplnMaterial->SetBarva(152, 0, 0);
  o.RamTloustka = 0.01, o.VnitrekHloubka = 0.15;
  // Undoes the hatching that NastavDvere sets when a door is turned into a window. Only that exact
  // pair is cleared, so hatching in another colour survives.
  if (o.VnitrekMaterialDole->Srafy == 1 && o.VnitrekMaterialDole->Barva2Bgra == 0) o.VnitrekMaterialDole->Srafy = 0;
  o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0.08;
  o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
  o.PrickyPocetSvislych = 1, o.PrickyPocetVodorovnych = 0;
  o.PudorysZnazornit = zopAutomaticky;
}

void TObjektNaZdiForm::NastavDvere(tObjektNaZdi& o) {
  PracObjektyNaZdi.ZmenNazevPodleDruhu(&o, 1);
  // Unlike the window preset, this one drops the earlier height above the ground, so a former
  // window comes down to 0.
  o.Sirka = 1.0, o.Vyska = 2.0, o.LevyDolniY = 0;
  o.VyplnMaterial->SetBarva(179, 0, 0);
  o.RamTloustka = 0.01, o.VnitrekHloubka = 0.15;
  o.VnitrekMaterialDole->Barva2Bgra = 0, o.VnitrekMaterialDole->Srafy = 1;
  o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
  o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
  o.PrickyPocetSvislych = 0, o.PrickyPocetVodorovnych = 0;
  o.PudorysZnazornit = zopAutomaticky;
}

// Size and position are left as they are, so a window changed to a band covers the same place,
// only without frame and depth.
void TObjektNaZdiForm::NastavPruh(tObjektNaZdi& o) {
  PracObjektyNaZdi.ZmenNazevPodleDruhu(&o, 2);
  o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = 0;
  o.VnitrekHloubka = 0;
  o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
  o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
  o.PrickyPocetSvislych = 0, o.PrickyPocetVodorovnych = 0;
  o.PudorysZnazornit = zopNezobrazit;
}

void TObjektNaZdiForm::VyberPosledniRadek() {
  // The list is refilled first, because the new object has no row until then; the last row is
  // taken to be the new one.
  NaplnSeznamObjektu();
  eObjekty->setCurrentRow(eObjekty->count() - 1);
  VyberObjektZeSeznamu();
  Pages->setCurrentIndex(0);
  eNazev->selectAll();
  NastavFokusBezChyby(eNazev);
}

void TObjektNaZdiForm::PripojNovy(std::unique_ptr<tObjektNaZdi> o, Integer aDruh) {
  // The plain pointer is kept because the move below empties o, and the undo needs to name the
  // object.
  tObjektNaZdi* novy = o.get();
  PracObjektyNaZdi.Pridej(std::move(o), aDruh);
  try {
    VyberPosledniRadek();
  } catch (...) {
    // Adding is all or nothing. AktObjekt may already point at the new object, so it is cleared
    // before Vyjmi hands the object back and the unused result destroys it. The rows are then
    // refilled, since one of them may hold its address, and the error goes on to the caller.
    AktObjekt = nullptr;
    PracObjektyNaZdi.Vyjmi(novy);
    NaplnSeznamObjektu();
    throw;
  }
}

void TObjektNaZdiForm::NovyObjekt(Integer aDruh) {
  // The side is tested before anything is changed, so a refusal leaves the current object and the
  // list as they were.
  if (!VybranyBodLze) ZobrazZpravuAPrerus(tr(TextZaobleni));
  UkonciUpravyObjektu();
  auto o = std::make_unique<tObjektNaZdi>();
  o->Bod = VybranyBod;
  // Kinds other than 1 and 2 get the window preset.
  if (aDruh == 1)
    NastavDvere(*o);
  else if (aDruh == 2)
    NastavPruh(*o);
  else
    NastavOkno(*o);
  PripojNovy(std::move(o), aDruh);
}

void TObjektNaZdiForm::ZmenNaPredvolbu(Integer aDruh) {
  tObjektNaZdi* o = VybranyObjekt();
  if (!o) return;
  // Indexed directly by aDruh, which must therefore be 0, 1 or 2.
  static const char* const otazky[3] = {
      QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Opravdu chcete nastavit standardní parametry pro okno?"),
      QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Opravdu chcete nastavit standardní parametry pro dveře?"),
      QT_TRANSLATE_NOOP("TObjektNaZdiForm",
                        "Opravdu chcete nastavit standardní parametry pro pruh materiálu na fasádě?")};
  if (OtazkaAnoNe(tr(otazky[aDruh])) != 1) return;
  if (aDruh == 1)
    NastavDvere(*o);
  else if (aDruh == 2)
    NastavPruh(*o);
  else
    NastavOkno(*o);
  // The boxes still show the old values: the preset replaces them.
  AktObjekt = nullptr;
  VyberObjektZeSeznamu();
  AktualizujAkce();
}

void TObjektNaZdiForm::Odstranit() {
  tObjektNaZdi* o = VybranyObjekt();
  if (!o || OtazkaAnoNe(tr("Opravdu chcete odstranit označený objekt?")) != 1) return;
  OdeberObjekt(o);
}

void TObjektNaZdiForm::OdeberObjekt(tObjektNaZdi* o) {
  // Cleared before the removal so that nothing run by the refill can use the removed object as the
  // current one.
  AktObjekt = nullptr;
  // Holding the object until the end of the method keeps the addresses in the old rows valid while
  // the list is being refilled.
  const std::unique_ptr<tObjektNaZdi> pryc = PracObjektyNaZdi.Vyjmi(o);
  // The list keeps its position: the next line becomes current.
  NaplnSeznamObjektu();
  VyberObjektZeSeznamu();
  AktualizujAkce();
}

// ---- clipboard and archive

void TObjektNaZdiForm::Kopirovat() {
  if (!VybranyObjekt()) return;
  // Finishing the edits may disturb the selection, so the row is remembered and chosen again; the
  // copy then comes from the line the user had marked.
  const int radek = eObjekty->currentRow();
  UkonciUpravyObjektu();
  eObjekty->setCurrentRow(radek);
  VyberObjektZeSeznamu();
  if (AktObjekt) {
    TMemoryStream s;
    // The clipboard block is the object's own stream form, the one Vlozit reads back with Get.
    AktObjekt->Put(s);
    ZkopirujProudDoSchranky(CFObjektyNaZdi, s);
  }
  AktualizujAkce();
}

void TObjektNaZdiForm::Vyjmout() {
  if (!VybranyObjekt()) return;
  // Copying comes first, while the object still exists. It may reselect the row, so the selected
  // object is asked for again afterwards. No question is put, unlike in Odstranit.
  Kopirovat();
  OdeberObjekt(VybranyObjekt());
}

void TObjektNaZdiForm::Vlozit() {
  if (!VybranyBodLze) ZobrazZpravuAPrerus(tr(TextZaobleni));
  TMemoryStream s;
  if (!NactiZeSchranky(CFObjektyNaZdi, s)) return;
  // The stream has just been filled, so it is rewound before reading.
  s.SetPosition(0);
  // A damaged block raises here, before anything joins the list.
  auto o = std::make_unique<tObjektNaZdi>();
  o->Get(s);
  // The pasted object joins the side chosen now, not the one it was copied from.
  o->Bod = VybranyBod;
  AktObjekt = nullptr;
  PripojNovy(std::move(o), 0);
}

void TObjektNaZdiForm::ZArchivu() {
  if (!VybranyBodLze) ZobrazZpravuAPrerus(tr(TextZaobleni));
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // Its destructor puts the cursor back on each way out: cancelling, success or an exception.
  struct tObnovaKurzoru {
    TKurzor k;
    ~tObnovaKurzoru() { NastavKurzorObrazovky(k); }
  } obnova{kurzor};
  TObjektyNaZdiArchivFrmForm okno(this);
  const tObjektyNaZdiArchiv& archiv = ArchivObjektuNaZdi();
  // The index is checked against the archive because it is used below without a further test.
  if (SpustModalne(okno) != mrOk || okno.vyb_Index < 0 || okno.vyb_Index >= archiv.Count()) return;
  UkonciUpravyObjektu();
  TMemoryStream s;
  // Writing the item to a stream and reading it into a new object gives an independent copy, so
  // later edits do not reach the archive.
  archiv.Polozky[size_t(okno.vyb_Index)]->fObjektNaZdi.Put(s);
  s.SetPosition(0);
  auto o = std::make_unique<tObjektNaZdi>();
  o->Get(s);
  o->Nazev = NazevZArchivu(o->Nazev);
  // The archived side and position are dropped in favour of the chosen side and a fixed starting
  // place.
  o->Bod = VybranyBod, o->LevyDolniX = 1.0, o->LevyDolniY = 0.8;
  PripojNovy(std::move(o), -1);
}

void TObjektNaZdiForm::AktualizujAkce() {
  const Boolean akt = AktObjekt != nullptr;
  for (const char* a : {"aKopirovat", "aVyjmout", "aOdstranitObj", "aOkno", "aDvere", "aPruh", "aUpravitRozmerDoprava",
                        "aUpravitRozmerDoleva", "aUpravitRozmerNahoru", "aUpravitRozmerDolu", "aZarovnatDoprava",
                        "aZarovnatDoleva", "aZarovnatNahoru", "aZarovnatDolu"})
    DejAkci(a)->setEnabled(akt);
  // Pasting needs both a usable side and our format on the clipboard.
  DejAkci("aVlozit")->setEnabled(VybranyBodLze && SchrankaMaFormat(CFObjektyNaZdi));
  for (const char* a : {"aNoveOkno", "aNoveDvere", "aNovyPruh"}) DejAkci(a)->setEnabled(VybranyBodLze);
}

// ---- the side preview and the mouse

tObjektNaZdi* TObjektNaZdiForm::NajdiObjektVBode(Double x, Double y) const {
  // Goes through each copy of each object on the chosen side, edges included. The first match in
  // list order wins where objects overlap. With start 1, step 1.5, outer width 1.2 and two copies,
  // the spans are 1 to 2.2 and 2.5 to 3.7, so x = 2.3 misses.
  const tDelka px = Pevne(x), py = Pevne(y);
  const tOsa vodorovne{0}, svisle{1};
  for (const auto& o : PracObjektyNaZdi.Objekty) {
    if (o->Bod != VybranyBod) continue;
    for (Integer i = 0; i < o->PocetX; ++i)
      for (Integer j = 0; j < o->PocetY; ++j) {
        const tDelka l = vodorovne.Poloha(*o) + i * vodorovne.Krok(*o), d = svisle.Poloha(*o) + j * svisle.Krok(*o);
        if (l <= px && px <= l + vodorovne.Rozmer(*o) && d <= py && py <= d + svisle.Rozmer(*o)) return o.get();
      }
  }
  return nullptr;
}

void TObjektNaZdiForm::StranaStisk(Qt::MouseButton aTlacitko, const QPoint& aBod) {
  if (aTlacitko == Qt::LeftButton && AktObjekt) {
    // A left press takes hold of the current object wherever the pointer is; choosing another
    // object is the right button's task.
    StranaStisknuto = true;
    StranaStisklX = aBod.x(), StranaStisklY = aBod.y();
    // Typed values are taken over first, so the drag starts from the position in the boxes and not
    // from an older one.
    PrevezmiZmeny();
    StranaStisklObjPuvodniX = AktObjekt->LevyDolniX, StranaStisklObjPuvodniY = AktObjekt->LevyDolniY;
    frNahledStrana->Platno.TransPrjXy(aBod.x(), aBod.y(), StranaStisklObjX, StranaStisklObjY);
    StranaTahne = false;
  } else if (aTlacitko == Qt::RightButton) {
    Double x = 0, y = 0;
    frNahledStrana->Platno.TransPrjXy(aBod.x(), aBod.y(), x, y);
    // Looked up before the edits are finished. Afterwards the pointer is only tested for null and
    // compared with the rows' addresses.
    const tObjektNaZdi* o = NajdiObjektVBode(x, y);
    UkonciUpravyObjektu();
    // Cleared first, so a right click on an empty place leaves no object selected.
    eObjekty->setCurrentRow(-1);
    for (int r = 0; o && r < eObjekty->count(); ++r)
      if (eObjekty->item(r)->data(Qt::UserRole).value<void*>() == o) eObjekty->setCurrentRow(r);
    VyberObjektZeSeznamu();
    frNahledStrana->PaintBox->setCursor(AktObjekt ? Qt::SizeAllCursor : Qt::ArrowCursor);
    AktualizujAkce();
  }
}

void TObjektNaZdiForm::StranaPohyb(Qt::MouseButtons aTlacitka, const QPoint& aBod) {
  frNahledStrana->PaintBox->setCursor(AktObjekt ? Qt::SizeAllCursor : Qt::ArrowCursor);
  if (!(aTlacitka & Qt::LeftButton) || !AktObjekt || !StranaStisknuto) return;
  // Up to 4 pixels on both axes count as a plain click. Once passed, the limit no longer applies,
  // so the object can be dragged back to where it began.
  if (!StranaTahne && std::abs(aBod.x() - StranaStisklX) <= 4 && std::abs(aBod.y() - StranaStisklY) <= 4) return;
  StranaTahne = true;
  Double x = 0, y = 0;
  frNahledStrana->Platno.TransPrjXy(aBod.x(), aBod.y(), x, y);
  // The shift is measured from the press, not from the last move, so rounding to one decimal does
  // not add up. An object at 1.0 pressed at 2.30 and dragged to 2.74 gives 1.44, shown as 1.4.
  Cislo("eLevyDolniX")->setText(Format(QStringLiteral("%.1f"), {x - StranaStisklObjX + StranaStisklObjPuvodniX}));
  Cislo("eLevyDolniY")->setText(Format(QStringLiteral("%.1f"), {y - StranaStisklObjY + StranaStisklObjPuvodniY}));
  PrevezmiZmeny();
}

// StranaTahne may stay set; the next left press resets it.
void TObjektNaZdiForm::StranaUvolneni() { StranaStisknuto = false; }

// ---- moving, stretching and centring

void TObjektNaZdiForm::RoztahniNeboPosun(Integer aOsa, Boolean aKladne, Boolean aRoztahnout) {
  tObjektNaZdi* A = AktObjekt;
  if (!VybranyObjekt() || !A) return;
  // The boxes may hold newer values than the object, and everything below computes from the
  // object.
  UlozDoObjektu(A);
  const tOsa osa{aOsa}, kolmo = osa.Kolmo();
  const tDelka L = Pevne(aOsa == 0 ? DelkaStrany : VyskaStran);
  const tDelka W = osa.Rozmer(*A), krok = osa.Krok(*A), poloha = osa.Poloha(*A);
  // The nearest edges of other objects on the side whose rows overlap the band b..c:
  // Q the nearest start at or after x, P the nearest end at or before it.
  const auto sousede = [&](tDelka x, tDelka b, tDelka c, tDelka& P, tDelka& Q) {
    // Limits of a million metres stand for "no neighbour" and lose to the side's own ends in the
    // minimum below.
    P = -10000LL * 1000000, Q = 10000LL * 1000000;
    for (const auto& B : PracObjektyNaZdi.Objekty) {
      if (B.get() == A || B->Bod != VybranyBod) continue;
      for (Integer j = 0; j < kolmo.Pocet(*B); ++j) {
        const tDelka spodek = kolmo.Poloha(*B) + j * kolmo.Krok(*B), vrch = spodek + kolmo.Rozmer(*B);
        // Strict comparison: an object that only touches the band does not block. With a band of
        // 8000..22000, a neighbour reaching from 0 to 8000 is skipped.
        if (!(spodek < c && b < vrch)) continue;
        for (Integer i = 0; i < osa.Pocet(*B); ++i) {
          const tDelka l = osa.Poloha(*B) + i * osa.Krok(*B), r = l + osa.Rozmer(*B);
          // An edge lying exactly at x counts and leaves no gap. A copy that spans x counts for
          // neither P nor Q.
          if (l >= x && l < Q) Q = l;
          if (r <= x && r > P) P = r;
        }
      }
    }
  };
  const tDelka f = osa.Ram(*A);
  const QString textRozmeru = aOsa == 0 ? tr("Objekt není možné roztáhnout - šířka by vyšla menší než 0.")
                                        : tr("Objekt není možné roztáhnout - výška by vyšla menší než 0.");
  if (aKladne) {
    if (poloha >= L) return;
    // From here b is the free length from a copy's start towards the end of the side, the least
    // over all copies, since they move or grow together.
    tDelka b = L - poloha;
    // When stretching, a copy may not grow past the start of the next one, which lies one step
    // further.
    if (aRoztahnout && osa.Pocet(*A) >= 2) b = std::min(krok, b);
    for (Integer j = 0; j < kolmo.Pocet(*A); ++j) {
      const tDelka b0 = kolmo.Poloha(*A) + j * kolmo.Krok(*A), c0 = b0 + kolmo.Rozmer(*A);
      for (Integer i = 0; i < osa.Pocet(*A); ++i) {
        const tDelka x = poloha + i * krok;
        if (x >= L) break;
        tDelka P, Q;
        sousede(x, b0, c0, P, Q);
        b = std::min({b, L - x, Q - x});
      }
    }
    if (!aRoztahnout) {
      if (b < W) return ZobrazZpravu(tr(TextNeniMisto));
      // The object's far edge lands on the obstacle. With start 10000, size 12000 and a neighbour
      // at 50000, b is 40000 and the new start 38000.
      osa.NastavPolohu(*A, poloha + b - W);
    } else {
      // The free length includes the frame, so it must at least hold the frame; the rest becomes
      // the inner size.
      if (b < f) return ZobrazZpravu(textRozmeru);
      osa.NastavRozmer(*A, b - f);
    }
  } else {
    // The mirror image of the branch above: a is the free length measured back from a copy's far
    // end, starting with the last copy.
    tDelka a = poloha + W + (osa.Pocet(*A) - 1) * krok;
    if (a <= 0) return;
    if (aRoztahnout && osa.Pocet(*A) > 1) a = std::min(krok, a);
    for (Integer j = 0; j < kolmo.Pocet(*A); ++j) {
      const tDelka b0 = kolmo.Poloha(*A) + j * kolmo.Krok(*A), c0 = b0 + kolmo.Rozmer(*A);
      for (Integer i = osa.Pocet(*A) - 1; i >= 0; --i) {
        const tDelka h = poloha + i * krok + W;
        if (h < 1) break;
        tDelka P, Q;
        sousede(h, b0, c0, P, Q);
        // h alone is the distance to the start of the side, h - P the distance to the nearest
        // neighbour's end.
        a = std::min({a, h, h - P});
      }
    }
    // The free length beyond the present size, which is how far the start moves back. With start
    // 50000, size 12000 and a neighbour ending at 20000, a is 42000, b is 30000 and the new start
    // 20000.
    const tDelka b = a - W;
    if (!aRoztahnout) {
      if (b < 0) return ZobrazZpravu(tr(TextNeniMisto));
      osa.NastavPolohu(*A, poloha - b);
    } else {
      if (a < f) return ZobrazZpravu(textRozmeru);
      osa.NastavRozmer(*A, a - f);
      // Stretching backwards moves the start as well, so the far edge stays in place.
      osa.NastavPolohu(*A, poloha - b);
    }
  }
  // The boxes must show the new values, or the next UlozDoObjektu would write the old ones back.
  ZobrazObjekt(A);
}

void TObjektNaZdiForm::ZarovnatNaStred(Integer aOsa) {
  tObjektNaZdi* A = AktObjekt;
  if (!VybranyObjekt() || !A) return;
  UlozDoObjektu(A);
  // The span of all copies together, centred as one block; neighbours are not considered. Three
  // copies 1.2 wide with step 2 span 5.2, so on a side of 10 they start at 2.4.
  const Double e = aOsa == 0 ? A->SirkaObjektuCelkem() + (A->PocetX - 1) * A->KrokX
                             : A->VyskaObjektuCelkem() + (A->PocetY - 1) * A->KrokY;
  const Double mez = aOsa == 0 ? DelkaStrany : VyskaStran;
  Double& poloha = aOsa == 0 ? A->LevyDolniX : A->LevyDolniY;
  // A block longer than the side starts at 0 instead of a negative position.
  poloha = e > mez ? 0 : std::nearbyint((mez - e) / 2 * 10000) / 10000;
  ZobrazObjekt(A);
}
