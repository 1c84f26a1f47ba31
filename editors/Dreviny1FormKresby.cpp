// The painted boxes of the plant record editor: crown outlines, the growth curve, the
// monthly colour strips, the old drawing's preview and a perennial's colour mix, with
// the crown editor and the enlarged drawing they open.
#include "editors/Dreviny1Form.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include "canvas/Kresleni2DNahoda.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/DrevinaVdfNahled.h"
#include "editors/DrevinyFrm2Form.h"
#include "editors/DrevinyRustForm.h"
#include "editors/DrevinyTvarForm.h"
#include "editors/VzhledForm.h"
#include "editors/HodnotyDrevinyVEditech.h"
#include "gl3d/GlCanvas.h"
#include "gl3d/TvaryVdf.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/VzhledVelkyForm.h"

#include <cmath>

// Foliage and flowers share 100 percent for intensities from -40 to 60; beyond that the clamps
// hold both parts within 0 to 100. At intensity 10 the foliage has 50, split into 46 and 4 for the
// lighter shade, and the flowers have 50. At 60 the foliage drops to 0 and the flowers take 100.
tMixTrvalky MixBarevTrvalky(Byte aOlisteni, const std::array<Byte, 5>& aBarvy, bool aKombinovat, Integer aIntenzita,
                            Byte aAktTrvBarva) {
  const double a = std::clamp(60 - aIntenzita, 0, 100);
  const Integer b = std::clamp(aIntenzita + 40, 0, 100);
  tMixTrvalky mix;
  mix.Barvy = {DejBarvuPalety(aOlisteni), DejBarvuPalety(SvetlejsiBarvaPalety(aOlisteni))};
  mix.Podily = {static_cast<Byte>(std::nearbyint(a * 0.92)), static_cast<Byte>(std::nearbyint(a * 0.08))};
  if (aKombinovat) {
    const auto pocet = static_cast<Integer>(std::count_if(aBarvy.begin(), aBarvy.end(), [](Byte c) { return c != 0; }));
    for (Byte c : aBarvy) {
      mix.Barvy.push_back(DejBarvuPalety(c));
      // Unused swatches get the share 0 but stay in the list, so that both vectors keep the same
      // length. The test also guards the division: pocet is 0 only when no swatch is used.
      // Division is whole: 50 among three colours gives 16 each.
      mix.Podily.push_back(static_cast<Byte>(c != 0 ? b / pocet : 0));
    }
  } else {
    // Without mixing a single flower colour shows: the swatch changed last if it is one of 1 to 4
    // and in use, otherwise swatch 0. With swatches 7, 0, 9, 0, 0, a last change of 2 gives 9 and
    // a last change of 1 gives 7.
    const Byte kvet = aAktTrvBarva >= 1 && aAktTrvBarva <= 4 && aBarvy[aAktTrvBarva] != 0 ? aBarvy[aAktTrvBarva] : aBarvy[0];
    mix.Barvy.push_back(DejBarvuPalety(kvet));
    mix.Podily.push_back(static_cast<Byte>(b));
  }
  return mix;
}

void TDreviny1Form::PripojKresby() {
  // The painters keep references into w, not copies. That works because w is a member that Nastav
  // and aVratitZmenyExecute assign into, so its address stays and the panels show the new record
  // without being wired again.
  const auto koruna = [](tKresliciPanel* aPanel, const tTvar& aTvar) {
    return [aPanel, &aTvar](QPainter& g) {
      g.fillRect(aPanel->rect(), Qt::white);
      KresliObrysKoruny(aTvar, 0, 0, aPanel->width() - 1, aPanel->height() - 1, 2, 4, g);
    };
  };
  pxKoruna0->Kresli = koruna(pxKoruna0, w.Cha.Koruna0);
  pxKoruna1->Kresli = koruna(pxKoruna1, w.Cha.Koruna);
  pxKoruna0->PriKliknuti = [this] { UpravKorunu(false); };
  pxKoruna1->PriKliknuti = [this] { UpravKorunu(true); };
  pxRust->Kresli = [this](QPainter& g) {
    g.fillRect(pxRust->rect(), Qt::white);
    // The line keeps its thickness across screen densities: 1.4 rounds to 1 pixel at 96 dpi, 2.8
    // to 3 at 192 dpi.
    g.setPen(QPen(Qt::black, std::round(logicalDpiX() * 1.4 / 96)));
    KresliRustovouKrivku(w.Cha.Rust, g, pxRust->rect(), 2, 7, BezBarvyPalety, stari);
  };
  // Taken by reference to an array of twelve, which fixes the length at compile time and lets the
  // strip read the current colours in w.
  const auto pruh = [](tKresliciPanel* aPanel, const Byte(&aBarvy)[12]) {
    return [aPanel, &aBarvy](QPainter& g) {
      g.fillRect(aPanel->rect(), aPanel->palette().window());
      KresliBarvyMesicu(g, aPanel->rect().adjusted(0, 0, -1, -1), aBarvy);
    };
  };
  pxList->Kresli = pruh(pxList, w.Cha.kListy);
  pxKvet->Kresli = pruh(pxKvet, w.Cha.kKvety);
  pxPlod->Kresli = pruh(pxPlod, w.Cha.kPlody);
  pxMesice->Kresli = [this](QPainter& g) {
    g.fillRect(pxMesice->rect(), pxMesice->palette().window());
    KresliCislaMesicu(g, pxMesice->rect().adjusted(0, 0, -1, -1));
  };
  pxRust->PriKliknuti = [this] { UpravRust(); };
  for (tKresliciPanel* p : {pxList, pxKvet, pxPlod}) p->PriKliknuti = [this] { UpravBarvy(); };
  pxTvar->Kresli = [this](QPainter& g) { KresliStarouKresbu(g); };
  pxTvar->PriKliknuti = [this] { VyberStarouKresbu(); };
  pxTvar->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* oddelovac = new QAction(pxTvar);
  oddelovac->setSeparator(true);
  pxTvar->addActions({aStaraKresbaVybrat, oddelovac, aStaraKresbaVelkeOkno, aStaraKresbaOdstranit});
  pxVse->Kresli = [this](QPainter& g) { KresliMix(g); };

  zKura->OnChange = [this] {
    // While ZobrazDrevinu fills the controls the change is not the user's, and writing it back to
    // w would be premature.
    if (Nastavuje) return;
    w.Cha.Kura = zKura->Barva();
    PrekresliKresbyDreviny();
  };
  // Typing only redraws, and a half-typed number falls back to w without a message. The value is
  // taken into w when the edit is left, where a bad number is reported.
  for (QLineEdit* e : {zVyska, zSirka}) connect(e, &QLineEdit::textChanged, this, [this] { PrekresliKresbyDreviny(); });
  for (QLineEdit* e : {zVyska, zSirka, zVek, eTrvVyskaOd, eTrvVyskaDo, eTrvKsMOd, eTrvKsMDo})
    connect(e, &QLineEdit::editingFinished, this, SHlasenimChyb([this] { PrevezmiRozmery(); }));
}

void TDreviny1Form::PrevezmiRozmery() {
  if (!JeDrevina || Nastavuje || !fNastaveno) return;
  // The age must be in w before the curve's ages are computed from it. A bad number throws at its
  // own edit, and the values after it keep what w had.
  w.Cha.Vek = PrevezmiCeleCislo(zVek, true);
  const tVekyRustoveKrivky nove = DejVekyRustoveKrivky(w);
  if (nove != stari) {
    stari = nove;
    pxRust->update();
  }
  w.Cha.Vyska = PrevezmiMetry(zVyska, true, 0);
  w.Cha.Sirka = PrevezmiMetry(zSirka, true, 0);
}

void TDreviny1Form::UpravKorunu(bool aDospela) {
  TDrevinyTvarForm editor(this);
  tTvar& upravovany = aDospela ? w.Cha.Koruna : w.Cha.Koruna0;
  // Nothing is copied back after OK, so the result has to reach w through the reference passed
  // here. The other crown and the sizes go along with it.
  editor.NASTAV(upravovany, aDospela ? w.Cha.Koruna0 : w.Cha.Koruna, w.Cha.Vyska, w.Cha.Sirka);
  if (editor.ShowModal() != mrOk) return;
  (aDospela ? pxKoruna1 : pxKoruna0)->update();
  // The old drawing's preview is built from the adult crown, so a change of the young one needs no
  // redraw there.
  if (aDospela) PrekresliKresbyDreviny();
}

void TDreviny1Form::UpravRust() {
  // Brings the typed age and sizes into w first, since the growth editor starts from them; a bad
  // number throws here and the editor does not open.
  PrevezmiRozmery();
  TDrevinyRustForm editor(this);
  editor.NASTAV(w.Cha.Rust, w.Cha.Vyska, w.Cha.Sirka, w.Cha.Vek, stari);
  if (editor.ShowModal() == mrOk) pxRust->update();
}

void TDreviny1Form::UpravBarvy() {
  TDrevinyFrm2Form dialog(this);
  {
    tPresypaciHodiny hodiny;
    // The dialog works on w itself, which is why only repainting follows OK. The drawings are
    // included, as the old one takes a leaf colour from these months.
    dialog.Nastav(w);
  }
  if (dialog.ShowModal() != mrOk) return;
  for (QWidget* p : {pxList, pxKvet, pxPlod}) p->update();
  PrekresliKresbyDreviny();
}

void TDreviny1Form::VyberStarouKresbu() {
  const tDrevina c = DejZobrazenou();
  TVzhledForm vyber(this);
  // The chooser gets the plant as the controls show it, with the sizes divided by 100: 350 becomes
  // 3.5.
  vyber.Nastav(c.Tva.Letni3D, c.Cha.Koruna, static_cast<Single>(c.Cha.Sirka / 100.0),
               static_cast<Single>(c.Cha.Vyska / 100.0), c.Cha.kListy[5], c.Cha.Kura);
  if (vyber.ShowModal() != mrOk) return;
  // Only the low byte fits the record's field, and only w changes until a save.
  w.Tva.Letni3D = static_cast<Byte>(vyber.vyb_id & 0xFF);
  pxTvar->update();
}

// Needed when w was replaced as a whole. It covers the boxes of both kinds of plant, since the
// painters themselves return early where the kind does not match.
void TDreviny1Form::PrekresliObrazky() {
  for (QWidget* p : {pxKoruna0, pxKoruna1, pxRust, pxList, pxKvet, pxPlod, pxVse}) p->update();
  PrekresliKresbyDreviny();
  PrekresliTrvalky();
}

// The old drawing is merely queued for the next paint, while the new drawing's picture is made
// again right away.
void TDreviny1Form::PrekresliKresbyDreviny() {
  pxTvar->update();
  ObnovNovouKresbu();
}

tDrevina TDreviny1Form::DejZobrazenou() {
  tDrevina c = w;
  try {
    PrevezmiZmeny(c);
  } catch (const Exception&) {
    // PrevezmiZmeny may have filled part of c before it threw, so the mixture is replaced by the
    // whole of w. The exception stops here because callers paint or react to typing, where an
    // unfinished number is normal.
    c = w;
  }
  return c;
}

void TDreviny1Form::KresliStarouKresbu(QPainter& aCanvas) {
  aCanvas.fillRect(pxTvar->rect(), Qt::white);
  if (!fNastaveno || fBezOpenGl) return;
  const tDrevina c = DejZobrazenou();
  // Index 5 is the sixth month, so the leaves take their June colour. The canvas and its size are
  // members, kept between paints instead of being local to this one.
  tDrevinaVdfNahledDataObj nahled(VDFtvary().DejTvar(c.Tva.Letni3D), c.Cha.Koruna, static_cast<Single>(c.Cha.Sirka / 100.0),
                                  static_cast<Single>(c.Cha.Vyska / 100.0), c.Cha.kListy[5], c.Cha.Kura);
  // Without OpenGL the preview tells its failure in a message and gives up. The message is
  // shown while the panel paints, and its box repaints the panel beneath it: the panel
  // stays blank from the first try on, so the failure is told once and not again at
  // every paint.
  fBezOpenGl = true;
  try {
    nahled.ZobrazNahled(aCanvas, pxTvar->rect(), 0xFFFFFFFF, GlPlatnoDreviny, GlPlatnoDrevinySirka, GlPlatnoDrevinyVyska);
  } catch (const EAbort&) {
    return;
  }
  // Reached only when the preview was painted; an exception of whatever kind leaves the flag set
  // and later paints stop after the white background.
  fBezOpenGl = false;
}

void TDreviny1Form::aStaraKresbaVelkeOknoExecute() {
  // The number is read from w because the choosers write it there directly; without a shape no
  // window opens.
  tVDFtvar* tvar = VDFtvary().DejTvar(w.Tva.Letni3D);
  if (!tvar) return;
  const tDrevina c = DejZobrazenou();
  UkazVelkyNahled(tvar, c.Cha.Koruna, c.Cha.Sirka / 100.0, c.Cha.Vyska / 100.0, c.Cha.kListy[5], c.Cha.Kura, this);
}

void TDreviny1Form::aStaraKresbaOdstranitExecute() {
  w.Tva.Letni3D = 0;
  pxTvar->update();
}

void TDreviny1Form::KresliMix(QPainter& aCanvas) {
  std::array<Byte, 5> barvy{};
  for (size_t i = 0; i < barvy.size(); ++i) barvy[i] = eTrvBarva[i]->Barva();
  const tMixTrvalky mix = MixBarevTrvalky(eTrvBarvaOlisteni->Barva(), barvy, eTrvKombinovatBarvy->isChecked(),
                                          eTrvKvetyIntenzita->value(), AktTrvBarva);
  // No value passes from this call to the next one, so the pattern relies on the palette prepared
  // here; keep the two together and in this order.
  PripravPaletuZPodilu(mix.Barvy, mix.Podily);
  KresliNahodnyVzorek(aCanvas, pxVse->rect());
}
