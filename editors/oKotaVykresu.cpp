/*
 * Builds the property dialog of the selected dimensions, fills it from them and writes it back.
 * The constructor creates and lays out the controls, and Nastav fills them through
 * tSmiseneHodnoty, which compares the selected dimensions. Nastav also remembers the shown prefix,
 * suffix and exact value, so that OKClick can tell an edited box from an untouched one. While the
 * dialog is open, eDruhChange keeps the unit in step with the kind, and PovolPresnouHodnotu
 * decides whether the exact value can be typed. OKClick parses the number boxes before it touches
 * a dimension, then takes a number or list choice just where one is given.
 */
#include "editors/oKotaVykresu.h"

#include "core/CislaZEditu.h"
#include "core/SeznamPisem.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/KotaVykresu.h"
#include "platform/KontextNapovedy.h"
#include "widgets/VyberCaryZakonceni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

TKotaVykresuForm::TKotaVykresuForm(QWidget* aParent) : TVecForm(tr("Kóta na výkrese"), aParent) {
  NastavKontextNapovedy(*this, 241);
  // The helpers create and name a control under pHlavni; its place in the grid comes later. Qt
  // tabs through widgets in the order of their creation by default, so moving a line among those
  // below can change the tab order without changing the layout.
  const auto edit = [this](const char* aJmeno, const QString& aTip = {}) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    if (!aTip.isEmpty()) e->setToolTip(aTip);
    return e;
  };
  const auto seznam = [this](const char* aJmeno, const QStringList& aPolozky) {
    auto* c = new QComboBox(pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->addItems(aPolozky);
    return c;
  };
  const auto box = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  // The list position is the stored kind: OKClick casts the index straight to Druh, and the dk
  // constants are compared with it. A new or moved item therefore has to agree with those
  // constants.
  eDruh = seznam("eDruh", {tr("šikmá"), tr("vodorovná"), tr("svislá"), tr("jednoduchá"), tr("souřadnice X"),
                           tr("souřadnice Y"), tr("souřadnice X a Y"), tr("výška relativní (Z)"), tr("sklon svahu (%)"),
                           tr("souřadnice JTSK"), tr("výška nadmořská")});
  eDruh->setToolTip(
      tr("Jednoduchá kóta neobsahuje žádné vynášecí čáry. Vodorovná a svislá neměří přímou vzdálenost bodů, ale jen "
         "vzdálenost ve vodorovném resp. svislém směru."));
  ePocetDesetinnychMist = edit("ePocetDesetinnychMist");
  ePonechatKoncoveNuly = box("ePonechatKoncoveNuly", tr("Ponechat koncové &nuly"));
  ePonechatKoncoveNuly->setToolTip(
      tr("Zapněte, pokud chcete v číselném údaji ponechat všechny nuly za desetinným oddělovačem"));
  // The index is stored as Jednotka, and eDruhChange relies on two positions by number: 0 is the
  // metre and 5 is percent.
  eJednotka = seznam("eJednotka", {tr("m - metr"), tr("km - kilometr"), tr("dm - decimetr"), tr("cm - centimetr"),
                                   tr("mm - milimetr"), tr("% - procenta")});
  eJednotka->setToolTip(tr("Jednotka, ve které se má údaj vyjádřit"));
  eHodnota = edit("eHodnota", tr("Zapsáním hodnoty můžete upravit velikost či umístění kóty (podle druhu kóty)"));
  eUvadetJednotku = box("eUvadetJednotku", tr("Uvádět jednotku"));
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  eVelikostPisma = edit("eVelikostPisma");
  ePredponaTextu = edit("ePredponaTextu", tr("Text, který bude vytištěn před číselným údajem kóty"));
  ePriponaTextu = edit("ePriponaTextu", tr("Text, který bude vytištěn za číselným údajem kóty"));
  eOdsazeniTextu = edit("eOdsazeniTextu", tr("Mezera mezi textem a kótovací čarou; 0 = žádná mezera"));
  // The positions of both alignment lists are stored as Byte values, so their order is part of the
  // data as well; 0 here is the manual placement.
  eZarovnaniHorizontalni =
      seznam("eZarovnaniHorizontalni", {tr("- ručně -"), tr("doleva"), tr("na střed"), tr("doprava")});
  eZarovnaniVertikalni = seznam("eZarovnaniVertikalni", {tr("nad čarou"), tr("pod čarou")});
  frSipka1 = new TfrZakonceniCary(pHlavni);
  frSipka1->setObjectName(QStringLiteral("frSipka1"));
  frSipka2 = new TfrZakonceniCary(pHlavni);
  frSipka2->setObjectName(QStringLiteral("frSipka2"));
  eVelikostSipky = edit("eVelikostSipky");
  const QString tipVynaseci = tr("U jednoduché kóty se vynášecí čáry neuplatní");
  eVynaseciCara1 = box("eVynaseciCara1", tr("1. vynášecí čára"));
  eVynaseciCara1->setToolTip(tipVynaseci);
  eVynaseciCara2 = box("eVynaseciCara2", tr("2. vynášecí čára"));
  eVynaseciCara2->setToolTip(tipVynaseci);
  eKotovaciCara = box("eKotovaciCara", tr("Kótovací čára"));
  ePresahVynaseciCary = edit("ePresahVynaseciCary", tr("O kolik budou vynášecí čáry přesahovat přes čáru kótovací"));
  eOdsazeniVynaseciCary = edit("eOdsazeniVynaseciCary",
                               tr("Jak daleko od zaměřených bodů budou vynášecí čáry začínat (0 = přesně v bodech)"));

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  // The row counter comes by reference and moves on after the control, which lets one helper fill
  // three grids with separate counters. A label or control made under pHlavni gets the group box
  // as its parent when it is added to the grid of that box.
  const auto radek = [&](QGridLayout* g, int& rr, const QString& aPopis, QWidget* aPrvek) {
    g->addWidget(new QLabel(aPopis, pHlavni), rr, 0);
    g->addWidget(aPrvek, rr++, 1);
  };
  radek(m, r, tr("&Druh kóty:"), eDruh);
  radek(m, r, tr("Počet desetinných &míst:"), ePocetDesetinnychMist);
  m->addWidget(ePonechatKoncoveNuly, r++, 1);
  radek(m, r, tr("Vyjádřit v jednotce:"), eJednotka);
  radek(m, r, tr("Př&esná hodnota:"), eHodnota);
  m->addWidget(eUvadetJednotku, r++, 1);
  auto* gText = new QGroupBox(tr("Text:"), pHlavni);
  auto* t = new QGridLayout(gText);
  int rt = 0;
  radek(t, rt, tr("&Písmo:"), ePismo);
  radek(t, rt, tr("&Velikost písma:"), eVelikostPisma);
  radek(t, rt, tr("Text před kótou:"), ePredponaTextu);
  radek(t, rt, tr("Text za kótou:"), ePriponaTextu);
  radek(t, rt, tr("Odsazení textu od kótovací čáry:"), eOdsazeniTextu);
  radek(t, rt, tr("Vodorovné umístění textu:"), eZarovnaniHorizontalni);
  radek(t, rt, tr("Svislé umístění textu:"), eZarovnaniVertikalni);
  m->addWidget(gText, r++, 0, 1, 2);
  // This group fills column 2 beside the rows counted in r, so it has to be added after them. Here
  // r has reached 7: six rows of the general settings and one for the text group.
  auto* gCary = new QGroupBox(tr("Čáry a hraniční značky:"), pHlavni);
  auto* c = new QGridLayout(gCary);
  int rc = 0;
  radek(c, rc, tr("1. značka:"), frSipka1);
  radek(c, rc, tr("2. značka:"), frSipka2);
  radek(c, rc, tr("&Velikost hraničních značek:"), eVelikostSipky);
  for (QCheckBox* b : {eVynaseciCara1, eVynaseciCara2, eKotovaciCara}) c->addWidget(b, rc++, 1);
  radek(c, rc, tr("Přesah vynášecích čár:"), ePresahVynaseciCary);
  radek(c, rc, tr("Odsazení vynášecích čar:"), eOdsazeniVynaseciCary);
  // Beside the rest, so that the dialog fits a laptop's screen.
  m->addWidget(gCary, 0, 2, r, 1, Qt::AlignTop);

  // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling the
  // dialog therefore never rewrites the unit of an existing dimension through eDruhChange.
  for (QComboBox* s : {eDruh, eZarovnaniHorizontalni, eZarovnaniVertikalni})
    connect(s, &QComboBox::activated, this, [this] { eDruhChange(); });
}

// The base class takes the selection first, because the helper h is built from this form. Without
// a dimension the function returns early and leaves the controls and the remembered texts as they
// were.
void TKotaVykresuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKotaVykresu> h(*this);
  const tKotaVykresu* a = h.Prvni();
  if (!a) return;
  h.Polozka(eDruh, [](auto& k) { return k.Druh; });
  h.Cislo(ePocetDesetinnychMist, [](auto& k) { return k.PocetDesetinnychMist; }, QStringLiteral("%d"));
  h.Zaskrtni(ePonechatKoncoveNuly, [](auto& k) { return k.PonechatKoncoveNuly; });
  h.Polozka(eJednotka, [](auto& k) { return k.Jednotka; });
  h.Zaskrtni(eUvadetJednotku, [](auto& k) { return k.UvadetJednotku; });
  h.TextCombo(ePismo, [](auto& k) { return k.Pismo; });
  h.Cislo(eVelikostPisma, [](auto& k) { return k.VelikostPisma; });
  h.Text(ePredponaTextu, [](auto& k) { return k.PredponaTextu; });
  h.Text(ePriponaTextu, [](auto& k) { return k.PriponaTextu; });
  h.Cislo(eOdsazeniTextu, [](auto& k) { return k.OdsazeniTextu; });
  h.Polozka(eZarovnaniHorizontalni, [](auto& k) { return k.ZarovnaniHorizontalni; });
  h.Polozka(eZarovnaniVertikalni, [](auto& k) { return k.ZarovnaniVertikalni; });
  // The end mark frames are filled through their inner list, whose index OKClick casts back to
  // tSipkaKoty.
  h.Polozka(frSipka1->eZakonceniCary, [](auto& k) { return k.Sipka1; });
  h.Polozka(frSipka2->eZakonceniCary, [](auto& k) { return k.Sipka2; });
  h.Cislo(eVelikostSipky, [](auto& k) { return k.VelikostSipky; });
  h.Zaskrtni(eVynaseciCara1, [](auto& k) { return k.VynaseciCara1; });
  h.Zaskrtni(eVynaseciCara2, [](auto& k) { return k.VynaseciCara2; });
  h.Zaskrtni(eKotovaciCara, [](auto& k) { return k.KotovaciCara; });
  h.Cislo(ePresahVynaseciCary, [](auto& k) { return k.PresahVynaseciCary; });
  h.Cislo(eOdsazeniVynaseciCary, [](auto& k) { return k.OdsazeniVynaseciCary; });
  // Measured values agree within a relative 1e-12.
  const Double v0 = a->HodnotaKoty(0, true);
  Boolean shodne = true;
  for (const tKotaVykresu* k : h.Prvky) {
    const Double v = k->HodnotaKoty(0, true);
    // The tolerance is relative to the smaller value but never below 1e-12, so that values near
    // zero can still agree. At 5000 it is 5e-9, while at 0.5 the relative part would be 5e-13 and
    // the floor of 1e-12 applies.
    shodne = shodne && std::fabs(v - v0) <= std::max(std::min(std::fabs(v), std::fabs(v0)) * 1e-12, 1e-12);
  }
  eHodnota->setText(shodne ? FloatToStr(v0) : QString());
  // The texts are read back from the boxes, so they are exactly what the user saw. An empty prefix
  // or suffix is a valid entry, which is why OKClick looks for a change and not for a filled box.
  oPredponaTextu = ePredponaTextu->text();
  oPriponaTextu = ePriponaTextu->text();
  oHodnotaPuvodni = eHodnota->text();
  PovolPresnouHodnotu();
}

// Nastav leaves before its own call when no dimension is selected, so the state of the exact value
// box is settled again here.
void TKotaVykresuForm::showEvent(QShowEvent* aUdalost) {
  PovolPresnouHodnotu();
  TVecForm::showEvent(aUdalost);
}

// An index of -1, no kind chosen, disables the box too. OKClick ignores the text of a disabled
// box, so this test also decides whether a typed value is used.
void TKotaVykresuForm::PovolPresnouHodnotu() {
  const int druh = eDruh->currentIndex();
  eHodnota->setEnabled(druh >= 0 && druh <= dkSouradniceY);
}

// Picking the slope sets percent and checks the unit box; going from there to kind 0 sets metres
// but leaves the box checked. A unit other than percent is kept, so millimetres survive a change
// from kind 0 to kind 1. Kinds after the slope leave the unit alone.
void TKotaVykresuForm::eDruhChange() {
  const int druh = eDruh->currentIndex();
  if (druh == dkSklonSvahu) {
    eJednotka->setCurrentIndex(5);
    eUvadetJednotku->setCheckState(Qt::Checked);
  } else if (druh >= 0 && druh < dkSklonSvahu && eJednotka->currentIndex() == 5) {
    eJednotka->setCurrentIndex(0);
  }
  PovolPresnouHodnotu();
}

// An exception from parsing leaves the selection unchanged and does not reach UkonciOK.
void TKotaVykresuForm::OKClick() {
  // Every number is read before any dimension changes.
  const Double hodnota = DesetinneCisloZEditu(eHodnota);
  const Double velikostPisma = DesetinneCisloZEditu(eVelikostPisma), velikostSipky = DesetinneCisloZEditu(eVelikostSipky);
  const Double presah = DesetinneCisloZEditu(ePresahVynaseciCary), odsazeni = DesetinneCisloZEditu(eOdsazeniVynaseciCary);
  const Double odsazeniTextu = DesetinneCisloZEditu(eOdsazeniTextu);
  // The 0 for an empty box is a mere placeholder, since the same JeZadano test guards the write
  // below.
  const Integer mist = JeZadano(ePocetDesetinnychMist) ? CeleCisloZEditu(ePocetDesetinnychMist, false) : 0;
  // An unchanged text does not count as a new value. Applying it again could shift a dimension by
  // the rounding of the displayed number.
  const Boolean novaHodnota = eHodnota->isEnabled() && JeZadano(eHodnota) && eHodnota->text() != oHodnotaPuvodni;
  const tSmiseneHodnoty<tKotaVykresu> h(*this);
  try {
    for (tKotaVykresu* k : h.Prvky) {
      // The kind is stored first because NastavKotuNaHodnotu below has to work with the kind just
      // chosen.
      if (eDruh->currentIndex() >= 0) k->Druh = static_cast<SmallInt>(eDruh->currentIndex());
      if (JeZadano(eVelikostPisma)) k->VelikostPisma = velikostPisma;
      if (!ePismo->currentText().isEmpty()) k->Pismo = ePismo->currentText();
      if (frSipka1->eZakonceniCary->currentIndex() >= 0)
        k->Sipka1 = static_cast<tSipkaKoty>(frSipka1->eZakonceniCary->currentIndex());
      if (frSipka2->eZakonceniCary->currentIndex() >= 0)
        k->Sipka2 = static_cast<tSipkaKoty>(frSipka2->eZakonceniCary->currentIndex());
      if (JeZadano(eVelikostSipky)) k->VelikostSipky = velikostSipky;
      PrevezmiZaskrtnuti(eVynaseciCara1, k->VynaseciCara1);
      PrevezmiZaskrtnuti(eVynaseciCara2, k->VynaseciCara2);
      PrevezmiZaskrtnuti(eKotovaciCara, k->KotovaciCara);
      if (JeZadano(ePresahVynaseciCary)) k->PresahVynaseciCary = presah;
      if (JeZadano(eOdsazeniVynaseciCary)) k->OdsazeniVynaseciCary = odsazeni;
      if (JeZadano(eOdsazeniTextu)) k->OdsazeniTextu = odsazeniTextu;
      // A prefix that the user cleared differs from the remembered one and is written as empty.
      // One left untouched keeps the separate text of each dimension.
      if (ePredponaTextu->text() != oPredponaTextu) k->PredponaTextu = ePredponaTextu->text();
      if (ePriponaTextu->text() != oPriponaTextu) k->PriponaTextu = ePriponaTextu->text();
      // Taken with the new kind and the unit the dimension had so far.
      if (novaHodnota) k->NastavKotuNaHodnotu(hodnota);
      if (JeZadano(ePocetDesetinnychMist)) k->PocetDesetinnychMist = static_cast<SmallInt>(mist);
      PrevezmiZaskrtnuti(ePonechatKoncoveNuly, k->PonechatKoncoveNuly);
      // This has to stay below NastavKotuNaHodnotu: if metres are stored and millimetres chosen,
      // the dimension still holds metres when the exact value is applied.
      if (eJednotka->currentIndex() >= 0) k->Jednotka = static_cast<SmallInt>(eJednotka->currentIndex());
      PrevezmiZaskrtnuti(eUvadetJednotku, k->UvadetJednotku);
      if (eZarovnaniHorizontalni->currentIndex() >= 0)
        k->ZarovnaniHorizontalni = static_cast<Byte>(eZarovnaniHorizontalni->currentIndex());
      if (eZarovnaniVertikalni->currentIndex() >= 0)
        k->ZarovnaniVertikalni = static_cast<Byte>(eZarovnaniVertikalni->currentIndex());
    }
  } catch (...) {
    // Dimensions earlier in the loop may already be changed when a later one fails, so the change
    // is announced before the exception goes on.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
