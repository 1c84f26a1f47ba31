/*
 * Lets the user edit one solitary flower or a whole selection in a single dialog, built on the
 * shared perennial form. Nastav compares the elements and leaves a box empty where they differ;
 * OKClick reads all controls first and then writes only the filled ones into each element, so
 * empty means "keep". ZobrazTaxon fills a row of sample colours from the databank, and a click on
 * a sample, caught in eventFilter, copies it to the swatch that is really stored.
 */
#include "editors/oKvetina.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "editors/frKoty.h"
#include "editors/frMulcovani.h"
#include "elements/Kvetina.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Values outside the range go to the nearest limit: 7.2 becomes 5 and -1 becomes 0. Zero passes
// unchanged, which matters because it asks for the automatic width.
Double OmezPrumerKvetiny(Double aHodnota) { return std::clamp(aHodnota, 0.0, 5.0); }

namespace {

// The swatch is created without a parent; the layout it is added to hands it to its group box,
// which then owns it. Every swatch is switched with PrepniDoBgra here because the form reads and
// writes colours through the Bgra methods.
tBarva* Vzorek(const QString& aJmeno, const QString& aCaption, Boolean aBezBarvy) {
  auto* b = new tBarva;
  b->setObjectName(aJmeno);
  b->NastavCaption(aCaption);
  b->SmiBezBarvy = aBezBarvy;
  b->PrepniDoBgra();
  return b;
}

}  // namespace

TKvetinaForm::TKvetinaForm(QWidget* aParent) : TTrvalkaForm(tr("Soliterní květina"), tr("&Výška květiny:"), aParent) {
  NastavKontextNapovedy(*this, 254);
  // The pages are those of the flower bed.
  NastavKontextyStranek(*Pages, {227, 228, 344, 229, 230, 346, 462});
  ePrumerRostliny = new QLineEdit;
  ePrumerRostliny->setObjectName(QStringLiteral("ePrumerRostliny"));
  ePrumerRostliny->setToolTip(
      tr("Jestliže zapíšete 0, šířka se dopočítá automaticky podle počtu kusů "
         "vysazovaných na 1 metr čtvereční."));
  auto* f = new QFormLayout;
  f->addRow(tr("Šířka květiny:"), ePrumerRostliny);
  f->addRow(new QLabel(tr("(0 = šířka automaticky)")));
  Obecne->addLayout(f);

  eListy0 = Vzorek(QStringLiteral("eListy0"), tr("Barva &%1").arg(1), true);
  eBarvaListu = Vzorek(QStringLiteral("eBarvaListu"), tr("Barva olistění"), true);
  eBarvaKvetu = Vzorek(QStringLiteral("eBarvaKvetu"), tr("Barva květů"), true);
  auto* listy = new QGroupBox(tr("Barva olistění:"));
  auto* gl = new QGridLayout(listy);
  gl->addWidget(new QLabel(tr("Dle db.:")), 0, 0);
  gl->addWidget(eListy0, 0, 1);
  gl->addWidget(eBarvaListu, 1, 0, 1, 2);
  auto* kvety = new QGroupBox(tr("Barva květů:"));
  auto* gk = new QGridLayout(kvety);
  gk->addWidget(new QLabel(tr("Dle db.:")), 0, 0);
  // The object name counts from 0 and the caption from 1, while column 0 holds the label: k = 2
  // gives "eKvety2", the caption number 3 and column 3.
  for (size_t k = 0; k < 5; ++k) {
    eKvety[k] = Vzorek(QStringLiteral("eKvety%1").arg(k), tr("Barva &%1").arg(k + 1), true);
    gk->addWidget(eKvety[k], 0, static_cast<int>(k) + 1);
  }
  gk->addWidget(eBarvaKvetu, 1, 0, 1, 6);
  for (tBarva* b : {eListy0, eKvety[0], eKvety[1], eKvety[2], eKvety[3], eKvety[4]}) {
    b->setToolTip(tr("Klepnutím barvu použijete"));
    // The databank's swatches are samples: a click copies, never opens the picker.
    b->installEventFilter(this);
  }
  Obecne->addWidget(listy);
  Obecne->addWidget(kvety);
  Obecne->addStretch(1);
  eKotaVzdyDovnitr = new QCheckBox(tr("Kóta vždy uvnitř značky"));
  eKotaVzdyDovnitr->setObjectName(QStringLiteral("eKotaVzdyDovnitr"));
  eKotaVzdyDovnitr->setToolTip(
      tr("Zapněte, pokud chcete kótu zobrazit vždy uvnitř značky rostliny, i "
         "když se do značky nevejde"));
  // The page is found by its position among the pages made by the base form, and it must already
  // have a layout. Reordering the pages there would move this box or leave no layout to add it to.
  Pages->widget(2)->layout()->addWidget(eKotaVzdyDovnitr);
  frMulc->eMulcovaniPolomer->setEnabled(true);
}

TKvetinaForm::~TKvetinaForm() = default;

// Both press and release on a sample are consumed, so the swatch itself sees neither; the copy
// happens on release, with whichever button. Other kinds of event go on to the base form.
bool TKvetinaForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() != QEvent::MouseButtonRelease && aUdalost->type() != QEvent::MouseButtonPress)
    return TTrvalkaForm::eventFilter(aObjekt, aUdalost);
  if (aUdalost->type() == QEvent::MouseButtonRelease) {
    if (aObjekt == eListy0)
      eListy0Click();
    else
      for (size_t k = 0; k < 5; ++k)
        if (aObjekt == eKvety[k]) eKvetyClick(k);
  }
  return aObjekt == eListy0 || std::find(eKvety.begin(), eKvety.end(), aObjekt) != eKvety.end();
}

// A sample without a colour is ignored, so clicking it can't wipe the colour already chosen.
void TKvetinaForm::eListy0Click() {
  if (!eListy0->JeBezBarvy()) eBarvaListu->NastavBarvaBgra(eListy0->BarvaBgra());
}

void TKvetinaForm::eKvetyClick(size_t k) {
  if (!eKvety[k]->JeBezBarvy()) eBarvaKvetu->NastavBarvaBgra(eKvety[k]->BarvaBgra());
}

// The cast is unchecked: the selection must hold flowers only, and aIndex must lie within 0 ...
// Pocet() - 1.
tKvetina* TKvetinaForm::Kvetina(Integer aIndex) const { return static_cast<tKvetina*>(Prvek(aIndex)); }

// The samples change only when a taxon is set and found in the databank; otherwise the method
// returns before touching them. Without a project the search gets a null second list.
void TKvetinaForm::ZobrazTaxon() {
  TTrvalkaForm::ZobrazTaxon();
  if (RostlinaPracovni->Rost < 0 || !Dreviny) return;
  const tDrevina* d = Dreviny->RStrom_P(RostlinaPracovni->Rost, Projekt() ? Projekt()->DrevinyMale.get() : nullptr);
  if (!d) return;
  eListy0->NastavBarvaBgra(BarvaIndexuDb(d->TrvCha.BarvaOlisteni));
  for (size_t k = 0; k < 5; ++k) eKvety[k]->NastavBarvaBgra(BarvaIndexuDb(d->TrvCha.KvetyBarvy[k]));
}

// b starts as a copy of the first element a and takes over any value that differs from a. Widths
// 0.3, 0.5, 0.3 leave b at 0.5: the third equals a and so doesn't hide the earlier difference.
// Afterwards a field is common exactly when a and b agree.
void TKvetinaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  frMulc->Init(Projekt());
  const tKvetina& a = *Kvetina(0);
  const std::unique_ptr<tObjektTV> kopie = a.Klonuj();
  tKvetina& b = static_cast<tKvetina&>(*kopie);
  for (Integer i = 1; i < Pocet(); ++i) {
    const tKvetina& e = *Kvetina(i);
    if (!(e.NadTerenem == a.NadTerenem)) b.NadTerenem = e.NadTerenem;
    if (e.BarvaKvetuBgra != a.BarvaKvetuBgra) b.BarvaKvetuBgra = e.BarvaKvetuBgra;
    if (e.BarvaListuBgra != a.BarvaListuBgra) b.BarvaListuBgra = e.BarvaListuBgra;
    if (e.Stalezeleny != a.Stalezeleny) b.Stalezeleny = e.Stalezeleny;
    if (!(e.PrumerRostliny == a.PrumerRostliny)) b.PrumerRostliny = e.PrumerRostliny;
    b.r->Kombinuj(*a.r, *e.r);
    b.Srafovani->Kombinuj(*a.Srafovani, *e.Srafovani);
  }
  NastavSpolecne(*a.r, *b.r, a.NadTerenem, b.NadTerenem, a.Stalezeleny, b.Stalezeleny, *a.Srafovani, *b.Srafovani);
  ePrumerRostliny->setText(a.PrumerRostliny == b.PrumerRostliny ? FloatToStr(a.PrumerRostliny) : QString());
  NastavBarvuVice(eBarvaListu, a.BarvaListuBgra, b.BarvaListuBgra);
  NastavBarvuVice(eBarvaKvetu, a.BarvaKvetuBgra, b.BarvaKvetuBgra);
  // The third, grey state is allowed only for a selection; OKClick takes it as "leave each element
  // as it is".
  PovolSedeCheckBoxy({eKotaVzdyDovnitr}, Pocet() > 1);
  NastavCheckBoxVice(eKotaVzdyDovnitr, a.r->KotaVzdyDovnitr, b.r->KotaVzdyDovnitr);
  frKoty->PovolAkce();
  aSrafovaniPodleBarvyKvetu->setEnabled(Pocet() == 1);
  ZjistiDuplicituInvKodu();
}

// Only the first leaf and first flower colour of the proposal are used, as the flower has one of
// each. Flower index 0 gives colour 0, the value DejHlavniBarvuKvetu returns for a swatch without
// colour.
void TKvetinaForm::PouzijNavrh(const tNavrhTrvalky& n) {
  eBarvaListu->NastavBarvaBgra(n.BarvyListu[0]);
  eBarvaKvetu->NastavBarvaBgra(n.IndexyKvetu[0] == 0 ? 0 : n.BarvyKvetu[0]);
}

TAlphaColor TKvetinaForm::DejHlavniBarvuKvetu() const { return eBarvaKvetu->JeBezBarvy() ? 0 : eBarvaKvetu->BarvaBgra(); }

// The checks that can return early stand before the first write, so a return leaves the elements
// untouched and the dialog open.
void TKvetinaForm::OKClick() {
  if (!OverDuplicituInvKodu()) return;
  tRostlinaObj n;
  Double nadTerenem = 0;
  PrevezmiSpolecne(n, nadTerenem);
  const Double prumer = OmezPrumerKvetiny(DesetinneCisloZEditu(ePrumerRostliny));
  // Asked only for a single flower with a mulch thickness but radius 0. Only the answer 0
  // continues to the writing.
  if (Pocet() == 1 && n.MulcovaniTloustka != 0 && n.MulcovaniPolomer == 0 &&
      OtazkaAnoNe(tr("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který "
                     "bude mulčováním vyplněn.\n\nChcete údaje opravit?")) != 0)
    return;
  // The destructor calls Zmenil on leaving the method, even when a write throws halfway through
  // the selection. It is declared after the early returns so that those report no change. On the
  // normal path it runs after UkonciOK, so the form must still exist then.
  struct tKonec {
    TKvetinaForm& f;
    ~tKonec() { f.Zmenil(); }
  } konec{*this};
  for (Integer i = 0; i < Pocet(); ++i) {
    tKvetina& e = *Kvetina(i);
    ZapisSpolecne(*e.r, n, e.NadTerenem, nadTerenem, e.Stalezeleny, *e.Srafovani);
    if (!frMulc->eMulcovaniPolomer->text().isEmpty()) e.r->MulcovaniPolomer = n.MulcovaniPolomer;
    if (!eBarvaKvetu->JeBezBarvy()) e.BarvaKvetuBgra = eBarvaKvetu->BarvaBgra();
    if (!eBarvaListu->JeBezBarvy()) e.BarvaListuBgra = eBarvaListu->BarvaBgra();
    if (eKotaVzdyDovnitr->checkState() != Qt::PartiallyChecked) e.r->KotaVzdyDovnitr = eKotaVzdyDovnitr->isChecked();
    // The text is tested, not the number, because a typed 0 is a valid entry and must be stored.
    if (!ePrumerRostliny->text().isEmpty()) e.PrumerRostliny = prumer;
  }
  UkonciOK();
}
