/*
 * Builds six property dialogs, fills them from the selected elements and writes the entries back.
 * In each dialog the constructor lays out the controls, Nastav loads them and OKClick stores them,
 * the last two reaching the elements through a tSmiseneHodnoty made from the form. Where the
 * elements disagree, a control is left without an entry, such as an emptied seed box or a hidden
 * slider handle, and OKClick passes over it so that each element keeps its own value. Numbers are
 * read before ZapisAUkonci runs the writing loop, so the loop works with finished values.
 */
#include "editors/oVodaATeren.h"

#include "core/CislaZEditu.h"
#include "core/Nahoda.h"
#include "elements/Cesta.h"
#include "elements/Kamen.h"
#include "elements/Plocha0.h"
#include "elements/PrvkySOkrajem.h"
#include "platform/KontextNapovedy.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The boxes of these dialogs count as filled when they hold any text, the sandpit's and
// the rock's when they hold more than blanks.
Boolean Vyplneno(const QLineEdit* e) { return !e->text().isEmpty(); }

// Raises a negative entry to 0, so -0.2 is stored as 0. Used for sizes that have no meaning below
// zero; the relative base height of the sandpit is read without it, since a base may lie below
// ground.
Double NezapornaHodnota(QLineEdit* e) { return std::max(0.0, DesetinneCisloZEditu(e)); }

// A 16 × 12 picture of a cross-section curve.
QIcon ObrazekProfilu(Byte aProfil) {
  // A throwaway rock that belongs to no drawing, needed just to call VytvorProfil; the icon thus
  // shows the same curve that the rock's own code computes.
  tKamen k(nullptr);
  tKamenProfil p;
  k.VytvorProfil(p, aProfil, 15);
  QPixmap obraz(16, 12);
  obraz.fill(Qt::white);
  QPainter c(&obraz);
  c.setPen(Qt::black);
  // Joins the 15 samples p[0] to p[14] with 14 lines, from x = 1 to x = 15. Rows count downwards,
  // hence the subtraction from 11: a sample of 0 lands on the bottom row 11, 0.5 on row 6 and 1 on
  // row 1.
  for (int i = 1; i < 15; ++i)
    c.drawLine(i, 11 - static_cast<int>(p[i - 1] * 10), i + 1, 11 - static_cast<int>(p[i] * 10));
  return QIcon(obraz);
}

// The position of an item is the profile number itself: it goes to ObrazekProfilu for the icon and
// OKClick stores it in the rock. Reordering the names would therefore change the meaning of saved
// rocks, and a new name needs the loop's limit of 5 raised too.
QComboBox* ComboProfilu(QWidget* aRodic, const char* aJmeno) {
  auto* c = new QComboBox(aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  c->setIconSize(QSize(16, 12));
  // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
  // loop below, and its context has to stay "TKamenForm" in both places or the translation is not
  // found.
  const char* polozky[] = {QT_TRANSLATE_NOOP("TKamenForm", "elipsa"), QT_TRANSLATE_NOOP("TKamenForm", "elipsa 2"),
                           QT_TRANSLATE_NOOP("TKamenForm", "elipsa 3"), QT_TRANSLATE_NOOP("TKamenForm", "rovina"),
                           QT_TRANSLATE_NOOP("TKamenForm", "jehlan")};
  for (Byte i = 0; i < 5; ++i) c->addItem(ObrazekProfilu(i), QCoreApplication::translate("TKamenForm", polozky[i]));
  return c;
}

}  // namespace

TPiskovisteForm::TPiskovisteForm(QWidget* aParent) : TStavbyForm(tr("Pískoviště"), aParent) {
  NastavKontextNapovedy(*this, 102);
  eSirkaOkraje = Edit("eSirkaOkraje", tr("&Šířka okraje (tloušťka stěn):"),
                      tr("Šířka okraje pískoviště; zadáte-li 0, nezobrazí se okraj žádný"));
  eVyska = Edit("eVyska", tr("&Výška okraje (0 = v úrovni terénu):"),
                tr("Zadáte-li 0, bude pískoviště zobrazené jako objekt kopírující povrch terénu"));
  eOdKraje = Edit("eOdKraje", tr("Vz&dálenost mezi pískem a okrajem:"));
  eBase = Edit("eBase", tr("&Relativní výška základny:"));
  MaterialPlochy = PridejMaterial("MatPlochy", tr("&Písek..."));
  MaterialOkraje = PridejMaterial("MatOkraje", tr("Ok&raj..."));
}

// The base call has to come first: h is built from the form alone, so it can see the elements only
// once the form has taken them over. The other Nastav methods here follow the same order.
void TPiskovisteForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPiskoviste> h(*this);
  h.Cislo(eSirkaOkraje, [](auto& p) { return p.SirkaOkraje; });
  h.Cislo(eVyska, [](auto& p) { return p.Vyska; });
  h.Cislo(eOdKraje, [](auto& p) { return p.OdKraje; });
  h.Cislo(eBase, [](auto& p) { return p.Base; });
  NactiMaterial(h, MaterialPlochy, [](auto& p) -> const tMaterial& { return *p.MaterialPlochy; });
  NactiMaterial(h, MaterialOkraje, [](auto& p) -> const tMaterial& { return *p.MaterialOkraje; });
}

void TPiskovisteForm::OKClick() {
  const Double sirka = NezapornaHodnota(eSirkaOkraje), vyska = NezapornaHodnota(eVyska);
  // The base keeps its sign, while the distance of the sand from the rim is raised to at least 0
  // like the width and the height.
  const Double odKraje = NezapornaHodnota(eOdKraje), base = DesetinneCisloZEditu(eBase);
  const tSmiseneHodnoty<tPiskoviste> h(*this);
  ZapisAUkonci([&] {
    for (tPiskoviste* p : h.Prvky) {
      if (JeZadano(eSirkaOkraje)) p->SirkaOkraje = sirka;
      // The height is written before the distance because the distance is capped by the element's
      // current height. With a height of 0.3 a distance of 0.5 is stored as 0.3. If the height box
      // is empty, the cap is the height each sandpit already has, so one entry can give different
      // distances.
      if (JeZadano(eVyska)) p->Vyska = vyska;
      // The sand never lies below the bottom of the walls.
      if (JeZadano(eOdKraje)) p->OdKraje = std::min(odKraje, p->Vyska);
      if (JeZadano(eBase)) p->Base = base;
      ZapisMaterial(MaterialPlochy, *p->MaterialPlochy);
      ZapisMaterial(MaterialOkraje, *p->MaterialOkraje);
    }
  });
}

TBazenForm::TBazenForm(QWidget* aParent) : TStavbyForm(tr("Bazén"), aParent) {
  NastavKontextNapovedy(*this, 3);
  eSirkaOkraje = Edit("eSirkaOkraje", tr("&Šířka okraje:"));
  MaterialOkraje = PridejMaterial("MatOkraje", tr("Ok&raj..."));
  MaterialPlochy = PridejMaterial("MatPlochy", tr("&Hladina..."));
  // The border width is the one number box of this dialog, so typing can start in it at once.
  eSirkaOkraje->setFocus();
}

void TBazenForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tBazen> h(*this);
  h.Cislo(eSirkaOkraje, [](auto& p) { return p.SirkaOkraje; });
  NactiMaterial(h, MaterialOkraje, [](auto& p) -> const tMaterial& { return *p.MaterialOkraje; });
  NactiMaterial(h, MaterialPlochy, [](auto& p) -> const tMaterial& { return *p.MaterialPlochy; });
}

// The width is read once and given to each selected pool, but only when the box holds text; an
// empty box stands for pools that differ and leaves their widths alone. Unlike in the sandpit, no
// lower limit is applied.
void TBazenForm::OKClick() {
  const Double sirka = DesetinneCisloZEditu(eSirkaOkraje);
  const tSmiseneHodnoty<tBazen> h(*this);
  ZapisAUkonci([&] {
    for (tBazen* p : h.Prvky) {
      if (Vyplneno(eSirkaOkraje)) p->SirkaOkraje = sirka;
      ZapisMaterial(MaterialOkraje, *p->MaterialOkraje);
      ZapisMaterial(MaterialPlochy, *p->MaterialPlochy);
    }
  });
}

TKasnaForm::TKasnaForm(QWidget* aParent) : TStavbyForm(tr("Kašna, fontána"), aParent) {
  NastavKontextNapovedy(*this, 66);
  eVyska = Edit("eVyska", tr("&Výška kašny/fontány:"));
  eSirkaOkraje = Edit("eSirkaOkraje", tr("&Tloušťka stěn:"));
  eOdKraje = Edit("eOdKraje", tr("Vz&dálenost mezi hladinou a okrajem:"));
  eBase = Edit("eBase", tr("&Relativní výška základny:"));
  MatSteny = PridejMaterial("eMatSteny", tr("&Materiál stěn..."));
  MatHladina = PridejMaterial("eMatHladina", tr("&Hladina..."));
}

// Loads four numbers and two materials. The lambdas return the field of one fountain, and h
// compares the selected fountains through them, so a new field needs a line here and a matching
// one in OKClick.
void TKasnaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKasna> h(*this);
  h.Cislo(eVyska, [](auto& p) { return p.Vyska; });
  h.Cislo(eSirkaOkraje, [](auto& p) { return p.SirkaOkraje; });
  h.Cislo(eOdKraje, [](auto& p) { return p.OdKraje; });
  h.Cislo(eBase, [](auto& p) { return p.Base; });
  NactiMaterial(h, MatSteny, [](auto& p) -> const tMaterial& { return *p.MaterialSten; });
  NactiMaterial(h, MatHladina, [](auto& p) -> const tMaterial& { return *p.MaterialHladiny; });
}

// Each number has its own test for text, so changing the height of several fountains does not
// level their wall thickness or base.
void TKasnaForm::OKClick() {
  const Double vyska = DesetinneCisloZEditu(eVyska), sirka = DesetinneCisloZEditu(eSirkaOkraje);
  const Double odKraje = DesetinneCisloZEditu(eOdKraje), base = DesetinneCisloZEditu(eBase);
  const tSmiseneHodnoty<tKasna> h(*this);
  ZapisAUkonci([&] {
    for (tKasna* p : h.Prvky) {
      if (Vyplneno(eVyska)) p->Vyska = vyska;
      if (Vyplneno(eSirkaOkraje)) p->SirkaOkraje = sirka;
      if (Vyplneno(eOdKraje)) p->OdKraje = odKraje;
      if (Vyplneno(eBase)) p->Base = base;
      ZapisMaterial(MatSteny, *p->MaterialSten);
      ZapisMaterial(MatHladina, *p->MaterialHladiny);
    }
  });
}

TPotokForm::TPotokForm(QWidget* aParent) : TStavbyForm(tr("Potok"), aParent) {
  NastavKontextNapovedy(*this, 108);
  QGroupBox* g = VytvorVolby(pHlavni, tr("Zadání potoka:"),
                             {tr("pomocí osy a šířky"), tr("samostatným vytvarováním obou stran")},
                             "eStrany", false, eStrany);
  // The button ids follow the order of the two texts above: 0 is the axis with a width, 1 the two
  // banks. Nastav and OKClick rely on these ids, so the texts must not be swapped alone.
  eStrany->button(0)->setObjectName(QStringLiteral("eStrany1"));
  eStrany->button(1)->setObjectName(QStringLiteral("eStrany2"));
  PridejRadek(g);
  eSirka = Edit("eSirka", tr("&Šířka potoka:"));
  auto* propojeni = new QGroupBox(tr("Propojení na vodní plochy:"), pHlavni);
  auto* l = new QVBoxLayout(propojeni);
  const QString napoveda = tr("Vyberte, zda se potok smí připojovat k vodním plochám");
  // Each entry carries the address of a member pointer, so the assignment through c sets the
  // form's own field. The first entry spells out std::tuple and thereby fixes the type for the
  // braced second one.
  for (auto [c, jmeno, text] : {std::tuple{&eNeprichytavat0, "eNeprichytavat0", tr("Nepropojovat na začátku")},
                                {&eNeprichytavat1, "eNeprichytavat1", tr("Nepropojovat na konci")}}) {
    *c = new QCheckBox(text, propojeni);
    (*c)->setObjectName(QString::fromLatin1(jmeno));
    (*c)->setToolTip(napoveda);
    l->addWidget(*c);
  }
  PridejRadek(propojeni);
  Material = PridejMaterial("Mat", tr("&Hladina..."));
  frSrafovani = PridejSrafovani();
}

void TPotokForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPotok> h(*this);
  // Without an element there is nothing to load, and the next line would dereference a null
  // pointer.
  if (!h.Prvni()) return;
  // DveStrany turns into button id 0 or 1; -1 stands for streams that differ, and OKClick then
  // finds no checked button and leaves their kind as it is.
  VyberVolbu(eStrany, h.Shodne([](auto& p) { return p.DveStrany; }) ? h.Prvni()->DveStrany : -1);
  h.Cislo(eSirka, [](auto& p) { return p.Sirka; });
  h.Zaskrtni(eNeprichytavat0, [](auto& p) { return p.Neprichytavat[0]; });
  h.Zaskrtni(eNeprichytavat1, [](auto& p) { return p.Neprichytavat[1]; });
  NactiMaterial(h, Material, [](auto& p) -> const tMaterial& { return *p.Material; });
  NactiSrafovani(h, frSrafovani);
}

void TPotokForm::OKClick() {
  const Double sirka = DesetinneCisloZEditu(eSirka);
  const tSmiseneHodnoty<tPotok> h(*this);
  ZapisAUkonci([&] {
    for (tPotok* p : h.Prvky) {
      // An empty box keeps the stream's own width, which is then the one in force when the sides
      // are switched below.
      if (Vyplneno(eSirka)) p->Sirka = sirka;
      // The switch uses the width just written.
      if (eStrany->checkedId() >= 0) p->ZMENASTRAN(eStrany->checkedId() == 1);
      PrevezmiZaskrtnuti(eNeprichytavat0, p->Neprichytavat[0]);
      PrevezmiZaskrtnuti(eNeprichytavat1, p->Neprichytavat[1]);
      frSrafovani->ZapisNastaveniDoPrvku(p->Srafovani.get());
      ZapisMaterial(Material, *p->Material);
    }
  });
}

TJezirkoForm::TJezirkoForm(QWidget* aParent) : TStavbyForm(tr("Jezírko"), aParent) {
  NastavKontextNapovedy(*this, 64);
  MaterialPlochy = PridejMaterial("MatPlochy", tr("&Hladina..."));
  frSrafovani = PridejSrafovani();
}

// The pond has no numbers to edit, just the material of its surface and its hatching.
void TJezirkoForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tJezirko> h(*this);
  NactiMaterial(h, MaterialPlochy, [](auto& p) -> const tMaterial& { return *p.Material; });
  NactiSrafovani(h, frSrafovani);
}

void TJezirkoForm::OKClick() {
  const tSmiseneHodnoty<tJezirko> h(*this);
  ZapisAUkonci([&] {
    for (tJezirko* p : h.Prvky) {
      ZapisMaterial(MaterialPlochy, *p->Material);
      frSrafovani->ZapisNastaveniDoPrvku(p->Srafovani.get());
    }
  });
}

// Changes the look and the flag but not the value: value() still returns the old position. Callers
// must therefore ask JeZadan before they use it.
void tSkryvanyPosuvnik::SkryjPosuvnik() {
  fSkryty = true;
  setStyleSheet(QStringLiteral("QSlider::handle { background: transparent; border: none; }"));
}

// The first press on a hidden handle is swallowed instead of going to QSlider, which would move
// the handle or step by a page. The user thus sees the current position first, and accepts it or
// moves it with a second press.
void tSkryvanyPosuvnik::mousePressEvent(QMouseEvent* aUdalost) {
  if (!fSkryty) {
    QSlider::mousePressEvent(aUdalost);
    return;
  }
  fSkryty = false;
  setStyleSheet(QString());
  aUdalost->accept();
}

TKamenForm::TKamenForm(QWidget* aParent) : TStavbyForm(tr("Kámen"), aParent) {
  NastavKontextNapovedy(*this, 238);
  eVyska = Edit("eVyska", tr("&Výška kamene (v nejvyšším bodě):"));
  eNadTerenem = Edit("eNadTerenem", tr("Nad terénem:"));
  Material = PridejMaterial("Mat", tr("Materiál..."));
  // Shared by the three horizontal track bars and the vertical one. TicksBelow serves both, as Qt
  // gives it the same value as TicksRight, which is where a vertical slider shows its marks.
  const auto posuvnik = [this](QWidget* aRodic, const char* aJmeno, Qt::Orientation aSmer, int aMin, int aMax,
                               int aStranka, int aZnacky) {
    auto* s = new tSkryvanyPosuvnik(aSmer, aRodic);
    s->setObjectName(QString::fromLatin1(aJmeno));
    s->setRange(aMin, aMax);
    s->setPageStep(aStranka);
    s->setTickInterval(aZnacky);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
  };
  auto* nahoda = new QGroupBox(tr("Prvek náhody při vytváření povrchu:"), pHlavni);
  auto* ln = new QGridLayout(nahoda);
  // The running grid row. Each track bar takes three: heading, slider and the line with both end
  // texts, so the first uses rows 0 to 2 and the second starts at 3.
  int r = 0;
  for (auto [s, jmeno, nadpis, vlevo, vpravo, min, max, stranka, znacky] :
       {std::tuple{&eRndRozsah, "eRndRozsah", tr("Míra ovlivnění povrchu odchylkami:"), tr("pravidelný povrch ..."),
                   tr("... členitý povrch"), 0, 5000, 100, 100},
        std::tuple{&eRndBase, "eRndBase", tr("Střední hodnota náhodných odchylek:"), tr("proláklý povrch ..."),
                   tr("... vystouplý povrch"), -500, 500, 100, 50},
        std::tuple{&eVyhlazeni, "eVyhlazeni", tr("Dodatečné vyhlazení povrchu:"), tr("hladký povrch ..."),
                   tr("... hrubý povrch"), 0, 100, 10, 2}}) {
    ln->addWidget(new QLabel(nadpis, nahoda), r++, 0, 1, 2);
    *s = posuvnik(nahoda, jmeno, Qt::Horizontal, min, max, stranka, znacky);
    ln->addWidget(*s, r++, 0, 1, 2);
    // The row is not advanced here, because the right-hand text belongs on the same line.
    ln->addWidget(new QLabel(vlevo, nahoda), r, 0);
    auto* konec = new QLabel(vpravo, nahoda);
    konec->setAlignment(Qt::AlignRight);
    ln->addWidget(konec, r++, 1);
  }
  PridejRadek(nahoda);
  eRndSeed =
      Edit("eRndSeed", tr("&Zdroj náhodných čísel:"),
           tr("Hodnota ovlivňuje generátor náhodných čísel, použitý pro \"vymýšlení\" tvarů kamene. Změnou čísla "
              "docílíte toho, že kámen bude mít jiný tvar, nemůžete jím však ovlivnit, jak se změna projeví."));
  auto* novy = new QPushButton(tr("Nové náhodné číslo"), pHlavni);
  novy->setObjectName(QStringLiteral("AdvGlowButton10"));
  novy->setToolTip(tr("Použít jiný zdroj náhodných čísel (náhodně zvolené číslo z intervalu 0 - 999 999)"));
  connect(novy, &QPushButton::clicked, this, [this] { aVymysletRndSeedExecute(); });
  PridejRadek(novy);
  auto* tvar = new QGroupBox(tr("Přibližný tvar kamene (profil řezu):"), pHlavni);
  auto* lt = new QGridLayout(tvar);
  eProfilHorni = ComboProfilu(tvar, "eProfilHorni");
  eProfilDolni = ComboProfilu(tvar, "eProfilDolni");
  lt->addWidget(new QLabel(tr("Profil &horní strany:"), tvar), 0, 0);
  lt->addWidget(eProfilHorni, 0, 1);
  lt->addWidget(new QLabel(tr("Profil &dolní strany:"), tvar), 1, 0);
  lt->addWidget(eProfilDolni, 1, 1);
  lt->addWidget(new QLabel(tr("Kde se &nachází nejširší místo kamene:"), tvar), 2, 0, 1, 2);
  // A vertical QSlider has its maximum at the top, so 100 sits beside "nahoře" and 0 beside
  // "dole". The rock counts the other way, which is why Nastav and OKClick subtract from 100.
  eRelUmisteniStredu = posuvnik(tvar, "eRelUmisteniStredu", Qt::Vertical, 0, 100, 10, 10);
  lt->addWidget(eRelUmisteniStredu, 3, 0, 3, 1);
  lt->addWidget(new QLabel(tr("- nahoře"), tvar), 3, 1);
  lt->addWidget(new QLabel(tr("- uprostřed"), tvar), 4, 1);
  lt->addWidget(new QLabel(tr("- dole"), tvar), 5, 1);
  PridejRadek(tvar);
  ePovolitDratene3D =
      Zaskrtavatko("ePovolitDratene3D",
                   tr("Povolit pro tento prvek obtažení hran ve 3D? (Velké množství čar obvykle nevypadá dobře.)"));
  DalsiSloupec();
  frSrafovani = PridejSrafovani();
}

void TKamenForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKamen> h(*this);
  if (!h.Prvni()) return;
  Programove = true;
  h.Cislo(eVyska, [](auto& k) { return k.Vyska; });
  h.Cislo(eNadTerenem, [](auto& k) { return k.NadTerenem; });
  NactiMaterial(h, Material, [](auto& k) -> const tMaterial& { return *k.Material; });
  // Shows the common value, or hides the handle when the rocks differ. QSlider keeps the value
  // within its range, so a stored number outside it appears, and is written back on OK, as the
  // nearest limit.
  const auto posuvnik = [&](tSkryvanyPosuvnik* s, auto aPole) {
    if (h.Shodne(aPole))
      s->setValue(aPole(*h.Prvni()));
    else
      s->SkryjPosuvnik();
  };
  posuvnik(eRndRozsah, [](auto& k) { return static_cast<int>(k.RndRozsah); });
  posuvnik(eRndBase, [](auto& k) { return static_cast<int>(k.RndBase); });
  posuvnik(eVyhlazeni, [](auto& k) { return static_cast<int>(k.Vyhlazeni); });
  // Turns the stored position round for the vertical slider: 30 is shown at 70, and OKClick gets
  // back 100 - 70 = 30. Both places must use the same formula.
  posuvnik(eRelUmisteniStredu, [](auto& k) { return 100 - k.RelUmisteniStredu; });
  // An emptied box marks rocks with different seeds, so that OK does not give them one common
  // shape source.
  if (h.Shodne([](auto& k) { return k.RndSeed; }))
    eRndSeed->setText(QString::number(h.Prvni()->RndSeed));
  else
    eRndSeed->clear();
  h.Polozka(eProfilHorni, [](auto& k) { return k.ProfilHorni; });
  h.Polozka(eProfilDolni, [](auto& k) { return k.ProfilDolni; });
  h.Zaskrtni(ePovolitDratene3D, [](auto& k) { return k.PovolitDratene3D; });
  NactiSrafovani(h, frSrafovani);
  Programove = false;
}

// Draws from 0 to 999999, the range to which OKClick limits a typed seed. After this the box is
// filled, so even rocks that had different seeds receive the new one on OK.
void TKamenForm::aVymysletRndSeedExecute() { eRndSeed->setText(QString::number(Random(1000000))); }

void TKamenForm::OKClick() {
  const Double vyska = DesetinneCisloZEditu(eVyska), nadTerenem = DesetinneCisloZEditu(eNadTerenem);
  // A seed outside the range is moved to the nearest limit without a message: 1500000 becomes
  // 999999 and -5 becomes 0.
  const Integer seminko = std::clamp<Integer>(CeleCisloZPrvku(eRndSeed), 0, 999999);
  const tSmiseneHodnoty<tKamen> h(*this);
  ZapisAUkonci([&] {
    for (tKamen* k : h.Prvky) {
      if (JeZadano(eVyska)) k->Vyska = vyska;
      // The casts lose nothing because the sliders are bounded in the constructor: -500 to 500 and
      // 0 to 5000 fit a SmallInt, 0 to 100 fits a Byte. A wider range there has to be checked
      // against these types.
      if (eRndBase->JeZadan()) k->RndBase = static_cast<SmallInt>(eRndBase->value());
      if (eRndRozsah->JeZadan()) k->RndRozsah = static_cast<SmallInt>(eRndRozsah->value());
      if (eVyhlazeni->JeZadan()) k->Vyhlazeni = static_cast<Byte>(eVyhlazeni->value());
      if (JeZadano(eRndSeed)) k->RndSeed = seminko;
      // An index of -1 means no profile is chosen; without the test the cast would store it as
      // 255.
      if (eProfilHorni->currentIndex() >= 0) k->ProfilHorni = static_cast<Byte>(eProfilHorni->currentIndex());
      if (eProfilDolni->currentIndex() >= 0) k->ProfilDolni = static_cast<Byte>(eProfilDolni->currentIndex());
      if (eRelUmisteniStredu->JeZadan())
        k->RelUmisteniStredu = static_cast<SmallInt>(100 - eRelUmisteniStredu->value());
      ZapisMaterial(Material, *k->Material);
      PrevezmiZaskrtnuti(ePovolitDratene3D, k->PovolitDratene3D);
      if (Vyplneno(eNadTerenem)) k->NadTerenem = nadTerenem;
      frSrafovani->ZapisNastaveniDoPrvku(k->Srafovani.get());
    }
  });
}
