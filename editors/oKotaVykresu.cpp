#include "editors/oKotaVykresu.h"

#include "core/CislaZEditu.h"
#include "core/SeznamPisem.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/KotaVykresu.h"
#include "widgets/VyberCaryZakonceni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

TKotaVykresuForm::TKotaVykresuForm(QWidget* aParent) : TVecForm(QStringLiteral("Kóta na výkrese"), aParent) {
  const auto edit = [this](const char* aJmeno, const char* aTip = nullptr) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    if (aTip) e->setToolTip(QString::fromUtf8(aTip));
    return e;
  };
  const auto seznam = [this](const char* aJmeno, std::initializer_list<const char*> aPolozky) {
    auto* c = new QComboBox(pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    for (const char* p : aPolozky) c->addItem(QString::fromUtf8(p));
    return c;
  };
  const auto box = [this](const char* aJmeno, const char* aText) {
    auto* c = new QCheckBox(QString::fromUtf8(aText), pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  eDruh = seznam("eDruh", {"šikmá", "vodorovná", "svislá", "jednoduchá", "souřadnice X", "souřadnice Y", "souřadnice X a Y",
                           "výška relativní (Z)", "sklon svahu (%)", "souřadnice JTSK", "výška nadmořská"});
  eDruh->setToolTip(QStringLiteral(
      "Jednoduchá kóta neobsahuje žádné vynášecí čáry. Vodorovná a svislá neměří přímou vzdálenost bodů, ale jen "
      "vzdálenost ve vodorovném resp. svislém směru."));
  ePocetDesetinnychMist = edit("ePocetDesetinnychMist");
  ePonechatKoncoveNuly = box("ePonechatKoncoveNuly", "Ponechat koncové &nuly");
  ePonechatKoncoveNuly->setToolTip(
      QStringLiteral("Zapněte, pokud chcete v číselném údaji ponechat všechny nuly za desetinným oddělovačem"));
  eJednotka = seznam("eJednotka", {"m - metr", "km - kilometr", "dm - decimetr", "cm - centimetr", "mm - milimetr",
                                   "% - procenta"});
  eJednotka->setToolTip(QStringLiteral("Jednotka, ve které se má údaj vyjádřit"));
  eHodnota = edit("eHodnota", "Zapsáním hodnoty můžete upravit velikost či umístění kóty (podle druhu kóty)");
  eUvadetJednotku = box("eUvadetJednotku", "Uvádět jednotku");
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  eVelikostPisma = edit("eVelikostPisma");
  ePredponaTextu = edit("ePredponaTextu", "Text, který bude vytištěn před číselným údajem kóty");
  ePriponaTextu = edit("ePriponaTextu", "Text, který bude vytištěn za číselným údajem kóty");
  eOdsazeniTextu = edit("eOdsazeniTextu", "Mezera mezi textem a kótovací čarou; 0 = žádná mezera");
  eZarovnaniHorizontalni = seznam("eZarovnaniHorizontalni", {"- ručně -", "doleva", "na střed", "doprava"});
  eZarovnaniVertikalni = seznam("eZarovnaniVertikalni", {"nad čarou", "pod čarou"});
  frSipka1 = new TfrZakonceniCary(pHlavni);
  frSipka1->setObjectName(QStringLiteral("frSipka1"));
  frSipka2 = new TfrZakonceniCary(pHlavni);
  frSipka2->setObjectName(QStringLiteral("frSipka2"));
  eVelikostSipky = edit("eVelikostSipky");
  const char* tipVynaseci = "U jednoduché kóty se vynášecí čáry neuplatní";
  eVynaseciCara1 = box("eVynaseciCara1", "1. vynášecí čára");
  eVynaseciCara1->setToolTip(QString::fromUtf8(tipVynaseci));
  eVynaseciCara2 = box("eVynaseciCara2", "2. vynášecí čára");
  eVynaseciCara2->setToolTip(QString::fromUtf8(tipVynaseci));
  eKotovaciCara = box("eKotovaciCara", "Kótovací čára");
  ePresahVynaseciCary = edit("ePresahVynaseciCary", "O kolik budou vynášecí čáry přesahovat přes čáru kótovací");
  eOdsazeniVynaseciCary = edit("eOdsazeniVynaseciCary",
                               "Jak daleko od zaměřených bodů budou vynášecí čáry začínat (0 = přesně v bodech)");

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  const auto radek = [&](QGridLayout* g, int& rr, const char* aPopis, QWidget* aPrvek) {
    g->addWidget(new QLabel(QString::fromUtf8(aPopis), pHlavni), rr, 0);
    g->addWidget(aPrvek, rr++, 1);
  };
  radek(m, r, "&Druh kóty:", eDruh);
  radek(m, r, "Počet desetinných &míst:", ePocetDesetinnychMist);
  m->addWidget(ePonechatKoncoveNuly, r++, 1);
  radek(m, r, "Vyjádřit v jednotce:", eJednotka);
  radek(m, r, "Př&esná hodnota:", eHodnota);
  m->addWidget(eUvadetJednotku, r++, 1);
  auto* gText = new QGroupBox(QStringLiteral("Text:"), pHlavni);
  auto* t = new QGridLayout(gText);
  int rt = 0;
  radek(t, rt, "&Písmo:", ePismo);
  radek(t, rt, "&Velikost písma:", eVelikostPisma);
  radek(t, rt, "Text před kótou:", ePredponaTextu);
  radek(t, rt, "Text za kótou:", ePriponaTextu);
  radek(t, rt, "Odsazení textu od kótovací čáry:", eOdsazeniTextu);
  radek(t, rt, "Vodorovné umístění textu:", eZarovnaniHorizontalni);
  radek(t, rt, "Svislé umístění textu:", eZarovnaniVertikalni);
  m->addWidget(gText, r++, 0, 1, 2);
  auto* gCary = new QGroupBox(QStringLiteral("Čáry a hraniční značky:"), pHlavni);
  auto* c = new QGridLayout(gCary);
  int rc = 0;
  radek(c, rc, "1. značka:", frSipka1);
  radek(c, rc, "2. značka:", frSipka2);
  radek(c, rc, "&Velikost hraničních značek:", eVelikostSipky);
  for (QCheckBox* b : {eVynaseciCara1, eVynaseciCara2, eKotovaciCara}) c->addWidget(b, rc++, 1);
  radek(c, rc, "Přesah vynášecích čár:", ePresahVynaseciCary);
  radek(c, rc, "Odsazení vynášecích čar:", eOdsazeniVynaseciCary);
  // Beside the rest, so that the dialog fits a laptop's screen.
  m->addWidget(gCary, 0, 2, r, 1, Qt::AlignTop);

  for (QComboBox* s : {eDruh, eZarovnaniHorizontalni, eZarovnaniVertikalni})
    connect(s, &QComboBox::activated, this, [this] { eDruhChange(); });
}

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
    shodne = shodne && std::fabs(v - v0) <= std::max(std::min(std::fabs(v), std::fabs(v0)) * 1e-12, 1e-12);
  }
  eHodnota->setText(shodne ? FloatToStr(v0) : QString());
  oPredponaTextu = ePredponaTextu->text();
  oPriponaTextu = ePriponaTextu->text();
  oHodnotaPuvodni = eHodnota->text();
  PovolPresnouHodnotu();
}

void TKotaVykresuForm::showEvent(QShowEvent* aUdalost) {
  PovolPresnouHodnotu();
  TVecForm::showEvent(aUdalost);
}

void TKotaVykresuForm::PovolPresnouHodnotu() {
  const int druh = eDruh->currentIndex();
  eHodnota->setEnabled(druh >= 0 && druh <= dkSouradniceY);
}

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

void TKotaVykresuForm::OKClick() {
  // Every number is read before any dimension changes.
  const Double hodnota = DesetinneCisloZEditu(eHodnota);
  const Double velikostPisma = DesetinneCisloZEditu(eVelikostPisma), velikostSipky = DesetinneCisloZEditu(eVelikostSipky);
  const Double presah = DesetinneCisloZEditu(ePresahVynaseciCary), odsazeni = DesetinneCisloZEditu(eOdsazeniVynaseciCary);
  const Double odsazeniTextu = DesetinneCisloZEditu(eOdsazeniTextu);
  const Integer mist = JeZadano(ePocetDesetinnychMist) ? CeleCisloZEditu(ePocetDesetinnychMist, false) : 0;
  const Boolean novaHodnota = eHodnota->isEnabled() && JeZadano(eHodnota) && eHodnota->text() != oHodnotaPuvodni;
  const tSmiseneHodnoty<tKotaVykresu> h(*this);
  try {
    for (tKotaVykresu* k : h.Prvky) {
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
      if (ePredponaTextu->text() != oPredponaTextu) k->PredponaTextu = ePredponaTextu->text();
      if (ePriponaTextu->text() != oPriponaTextu) k->PriponaTextu = ePriponaTextu->text();
      // Taken with the new kind and the unit the dimension had so far.
      if (novaHodnota) k->NastavKotuNaHodnotu(hodnota);
      if (JeZadano(ePocetDesetinnychMist)) k->PocetDesetinnychMist = static_cast<SmallInt>(mist);
      PrevezmiZaskrtnuti(ePonechatKoncoveNuly, k->PonechatKoncoveNuly);
      if (eJednotka->currentIndex() >= 0) k->Jednotka = static_cast<SmallInt>(eJednotka->currentIndex());
      PrevezmiZaskrtnuti(eUvadetJednotku, k->UvadetJednotku);
      if (eZarovnaniHorizontalni->currentIndex() >= 0)
        k->ZarovnaniHorizontalni = static_cast<Byte>(eZarovnaniHorizontalni->currentIndex());
      if (eZarovnaniVertikalni->currentIndex() >= 0)
        k->ZarovnaniVertikalni = static_cast<Byte>(eZarovnaniVertikalni->currentIndex());
    }
  } catch (...) {
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
