/*
 * Edits the size, height above ground, picture and display flags of all the selected
 * tVlozenyObrazek3D elements at once. Nastav shows the values the elements share, and OKClick
 * writes back the numbers that are filled in, so an empty box leaves each element its own value.
 * The natural size of the chosen picture, kept in OrigSirkaM and OrigVyskaM, links the two size
 * boxes: ZobrazPuvodniRozmery sets it, and ZmenaRozmeru uses its ratio while the user types.
 */
#include "editors/oVlozenyObrazek3D.h"

#include "canvas/Obrazek.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/VlozeneObrazky.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "elements/VlozenyObrazek3D.h"
#include "resources/VlozeneObrazkyDat.h"

#include <QGridLayout>
#include <QLabel>

TVlozenyObrazek3DForm::TVlozenyObrazek3DForm(QWidget* aParent)
    : TVecForm(tr("Obrázek v prostorovém zobrazení"), aParent) {
  NastavKontextNapovedy(*this, 439);
  const auto edit = [this](const char* aJmeno, Boolean aJenCteni = false) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    e->setReadOnly(aJenCteni);
    // A read-only box would still take the focus, so it is also left out of the Tab order.
    if (aJenCteni) e->setFocusPolicy(Qt::NoFocus);
    return e;
  };
  const auto zaskrtavatko = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  eSirka = edit("eSirka");
  eVyska = edit("eVyska");
  ePuvodniSirka = edit("ePuvodniSirka", true);
  ePuvodniVyska = edit("ePuvodniVyska", true);
  eZachovatProporce = zaskrtavatko("eZachovatProporce", tr("Zachovat původní proporce obrázku"));
  eNadZemi = edit("eNadZemi");
  frObrazek = new TfrVlozenyObrazekFrame(pHlavni);
  frObrazek->setObjectName(QStringLiteral("frObrazek"));
  ePotlacitPudorysPriTisku =
      zaskrtavatko("ePotlacitPudorysPriTisku", tr("Při tisku vynechat půdorysnou značku tohoto obrázku"));
  eOtacetKPozorovateli = zaskrtavatko("eOtacetKPozorovateli", tr("Otáčet obrázek směrem k pozorovateli"));
  eNezobrazovatPresOdklon = edit("eNezobrazovatPresOdklon");

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  // The picture frame stands in column 2 beside the first six rows; r is not advanced, because the
  // heading shares row 0.
  m->addWidget(frObrazek, r, 2, 6, 1);
  m->addWidget(new QLabel(tr("Rozměry obrázku [m]:"), pHlavni), r++, 0, 1, 2);
  for (const auto& [popisek, e] : {std::pair{tr("Šířka:"), eSirka},
                                   {tr("Výška:"), eVyska},
                                   {tr("Původní šířka:"), ePuvodniSirka},
                                   {tr("Původní výška:"), ePuvodniVyska}}) {
    m->addWidget(new QLabel(popisek, pHlavni), r, 0);
    m->addWidget(e, r++, 1);
  }
  m->addWidget(eZachovatProporce, r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("Nad terénem:"), pHlavni), r, 0);
  m->addWidget(eNadZemi, r++, 1);
  m->addWidget(new QLabel(tr("V půdorysu:"), pHlavni), r++, 0, 1, 3);
  m->addWidget(ePotlacitPudorysPriTisku, r++, 0, 1, 3);
  m->addWidget(new QLabel(tr("Ve 3D:"), pHlavni), r++, 0, 1, 3);
  m->addWidget(eOtacetKPozorovateli, r++, 0, 1, 3);
  m->addWidget(new QLabel(tr("Nezobrazovat, pokud je odklon větší než [°]:"), pHlavni), r, 0, 1, 2);
  m->addWidget(eNezobrazovatPresOdklon, r++, 2);

  // Picking a picture replaces the entered sizes with its natural ones, which the true asks for.
  frObrazek->Vybral = [this] { ZobrazPuvodniRozmery(true); };
  // textEdited comes only from the user's typing, not from setText, so filling one box does not
  // set off the other. The ratio is worked out at each edit; when the natural size is 0 it is
  // meaningless, but ZmenaRozmeru returns before using it.
  connect(eVyska, &QLineEdit::textEdited, this, [this] { ZmenaRozmeru(eVyska, eSirka, OrigSirkaM / OrigVyskaM); });
  connect(eSirka, &QLineEdit::textEdited, this, [this] { ZmenaRozmeru(eSirka, eVyska, OrigVyskaM / OrigSirkaM); });
}

void TVlozenyObrazek3DForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tVlozenyObrazek3D> h(*this);
  if (!h.Prvni()) return;
  // The sizes show only when every element agrees and they are not 0.
  const auto rozmer = [&](QLineEdit* e, auto pole) {
    h.Cislo(e, pole);
    // A shared size of 0 is shown as an empty box, which lets ZobrazPuvodniRozmery offer the
    // natural size when the dialog appears.
    if (h.Shodne(pole) && pole(*h.Prvni()) == 0) e->clear();
  };
  rozmer(eVyska, [](auto& p) { return p.Vyska; });
  rozmer(eSirka, [](auto& p) { return p.Sirka; });
  h.Cislo(eNadZemi, [](auto& p) { return p.NadZemi; });
  h.Cislo(eNezobrazovatPresOdklon, [](auto& p) { return p.NezobrazovatPresOdklon; });
  h.Zaskrtni(eZachovatProporce, [](auto& p) { return p.ZachovatProporce; });
  h.Zaskrtni(ePotlacitPudorysPriTisku, [](auto& p) { return p.PotlacitPudorysPriTisku; });
  h.Zaskrtni(eOtacetKPozorovateli, [](auto& p) { return p.OtacetKPozorovateli; });
  // Elements with different pictures give -1, so the frame is not set to the picture of just one
  // of them.
  frObrazek->Nastav(h.Shodne([](auto& p) { return p.ObrazekInterniId; }) ? h.Prvni()->ObrazekInterniId : -1);
}

void TVlozenyObrazek3DForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  ZobrazPuvodniRozmery(false);
}

void TVlozenyObrazek3DForm::ZobrazPuvodniRozmery(Boolean aVybral) {
  // Reset before the early returns: without a known picture both sizes stay 0, and that switches
  // off the proportional change in ZmenaRozmeru.
  OrigVyskaM = OrigSirkaM = 0;
  ePuvodniSirka->clear();
  ePuvodniVyska->clear();
  if (frObrazek->VybraneID() <= 0) return;
  const auto* polozka = VlozeneObrazkyDat::KnihovnaVlozenychObrazku().NajdiPodleID(frObrazek->VybraneID());
  if (!polozka) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // A file that cannot be loaded has no size: the natural size is then square.
  const tObrazek obrazek(polozka->Soubor, false, 0, 0, false, 0, 255, false, 0);
  OrigVyskaM = polozka->DoporucenaVelikost();
  // The recommended size is the height, and the width follows from the pixels: 2 m and a picture
  // of 600 by 800 give 2 * 600 / 800 = 1.5 m.
  OrigSirkaM = obrazek.Height() != 0 ? OrigVyskaM * obrazek.Width() / obrazek.Height() : OrigVyskaM;
  ePuvodniSirka->setText(Format(QStringLiteral("%.3f"), {OrigSirkaM}));
  ePuvodniVyska->setText(Format(QStringLiteral("%.3f"), {OrigVyskaM}));
  // When the dialog is merely shown, the natural size goes in only if both boxes are empty; a
  // single filled one keeps both as they are.
  if (aVybral || (!JeZadano(eSirka) && !JeZadano(eVyska))) {
    Programove = true;
    eSirka->setText(ePuvodniSirka->text());
    eVyska->setText(ePuvodniVyska->text());
    Programove = false;
  }
  NastavKurzorObrazovky(kurzor);
}

void TVlozenyObrazek3DForm::ZmenaRozmeru(QLineEdit* aZmeneny, QLineEdit* aDruhy, Double aPomer) {
  // The comparisons are written as negated so that a NaN size is refused too. A partly checked
  // box, as opposed to a checked one, does not keep the proportions.
  if (Programove || !(OrigVyskaM > 0) || !(OrigSirkaM > 0) || !JeZadano(aZmeneny) ||
      eZachovatProporce->checkState() != Qt::Checked)
    return;
  Double hodnota;
  try {
    hodnota = DesetinneCisloZEditu(aZmeneny);
  } catch (const Exception&) {
    // Half-typed text: the other box keeps its value until the text is a number.
    return;
  }
  Programove = true;
  // For a natural size of 1.5 by 2 m, typing the height 3 comes with the ratio 0.75 and puts 2.250
  // into the width.
  aDruhy->setText(Format(QStringLiteral("%.3f"), {hodnota * aPomer}));
  Programove = false;
}

void TVlozenyObrazek3DForm::OKClick() {
  // All four numbers are read before any element is touched, so a bad entry raises while the
  // elements are still unchanged.
  const Double vyska = DesetinneCisloZEditu(eVyska), sirka = DesetinneCisloZEditu(eSirka),
               nadZemi = DesetinneCisloZEditu(eNadZemi), odklon = DesetinneCisloZEditu(eNezobrazovatPresOdklon);
  const tSmiseneHodnoty<tVlozenyObrazek3D> h(*this);
  try {
    for (tVlozenyObrazek3D* p : h.Prvky) {
      if (JeZadano(eVyska)) p->Vyska = vyska;
      if (JeZadano(eSirka)) p->Sirka = sirka;
      if (JeZadano(eNadZemi)) p->NadZemi = nadZemi;
      if (JeZadano(eNezobrazovatPresOdklon)) p->NezobrazovatPresOdklon = odklon;
      PrevezmiZaskrtnuti(eZachovatProporce, p->ZachovatProporce);
      PrevezmiZaskrtnuti(ePotlacitPudorysPriTisku, p->PotlacitPudorysPriTisku);
      PrevezmiZaskrtnuti(eOtacetKPozorovateli, p->OtacetKPozorovateli);
      // Without a chosen picture each element keeps the one it has.
      if (frObrazek->VybraneID() > 0) p->ObrazekInterniId = frObrazek->VybraneID();
      p->UvolniObrazek();
    }
  } catch (...) {
    // Elements earlier in the loop may already be changed, so the change is reported even when a
    // later one fails.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
