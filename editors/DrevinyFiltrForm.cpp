/*
 * Lets the user edit the filter of the plant databank, either its woody plant half or its
 * perennial half. Nastav remembers the caller's filter in d, takes the working copy w and the
 * snapshot kopie, and shows the tabs of the chosen half; it must run before the dialog is
 * confirmed or cancelled. Most criteria live in the controls until PrevezmiFiltr gathers them into
 * a fresh filter, while the bark and month colours are kept in w. Confirming writes to the
 * caller's filter only if something differs, and cancelling asks first if there are changes to
 * lose.
 */
#include "editors/DrevinyFiltrForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/KresleniDrevin.h"
#include "editors/DrevinyFrm2Form.h"
#include "editors/HodnotyDrevinyVEditech.h"
#include "editors/StrankyDrevin.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/OvladaciPrvky.h"

namespace {

QLineEdit* EditFiltru(const char* aJmeno, const QString& aNapoveda = {}) {
  return PojmenovanyEdit(QString::fromLatin1(aJmeno), aNapoveda);
}

QCheckBox* BoxFiltru(const char* aJmeno, const QString& aText) {
  return PojmenovanyBox(QString::fromLatin1(aJmeno), aText);
}

// The chosen value is a lower limit and not an exact match, which the tooltip tells the user.
QComboBox* AtraktivitaFiltru(const char* aJmeno) {
  QComboBox* c = SeznamHodnot(aJmeno, PolozkyDreviny::Atraktivita());
  c->setToolTip(QCoreApplication::translate(
      "TDrevinyFiltrForm", "Vybrat rostliny, u nichž je atraktivita stejná nebo vyšší jako vámi zadaná"));
  return c;
}

// Makes a strip of fixed height that may grow in width but keeps at least 16 pixels for each of
// the twelve months. The drawing itself is supplied by the caller and runs at every repaint, so it
// always sees current data.
tKresliciPanel* PruhMesicuFiltru(const char* aJmeno, std::function<void(QPainter&, const QRect&)> aKresli) {
  auto* p = new tKresliciPanel(nullptr);
  p->setObjectName(QString::fromLatin1(aJmeno));
  p->setFixedHeight(16);
  p->setMinimumWidth(12 * 16);
  // The lambda holds a plain pointer to the panel it is stored in, so the two disappear together.
  // The drawing function is moved in because it is not needed outside any more.
  p->Kresli = [p, aKresli = std::move(aKresli)](QPainter& g) {
    g.fillRect(p->rect(), p->palette().window());
    // Takes one pixel off the right and bottom, since Qt draws a rectangle's outline one pixel
    // beyond its width and height; a strip 192 by 16 is passed on as 191 by 15.
    aKresli(g, p->rect().adjusted(0, 0, -1, -1));
  };
  return p;
}

tBarva* SwatchFiltru(const char* aJmeno, const QString& aCaption, const QString& aNapoveda) {
  auto* b = new tBarva;
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(aCaption);
  b->setToolTip(aNapoveda);
  b->setMinimumSize(80, 22);
  return b;
}

// Whole numbers shown as they are, 0 included.
void ZobrazCeleFiltru(QLineEdit* aEdit, SmallInt aHodnota) { aEdit->setText(IntToStr(aHodnota)); }
// The value is stored in hundredths, so 725 is shown as 7.25. Dividing by 100.0 and not by 100 is
// what keeps the decimals.
void ZobrazSetinyFiltru(QLineEdit* aEdit, SmallInt aHodnota) { aEdit->setText(FloatToStr(aHodnota / 100.0)); }

}  // namespace

// Builds the common name fields, then the six tabs, then the two extra buttons. The order of the
// tabs is relied on elsewhere: Nastav shows or hides them by index, with the woody plant pages at
// 0 to 3 and the perennial pages at 4 and 5.
TDrevinyFiltrForm::TDrevinyFiltrForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DrevinyFiltrForm"));
  setWindowTitle(tr("Nastavení filtru v databance rostlin"));
  NastavKontextNapovedy(*this, 219);

  dLat = EditFiltru("dLat");
  dCes = EditFiltru("dCes");
  dNejiste = PojmenovanyBox(QStringLiteral("dNejiste"), tr("Vybrat i nejisté"),
                            tr("Zapněte, pokud chcete, aby filtr propustil i rostliny, u nichž příslušné "
                               "kritérium není vyplněno"));
  dToleranceBarev = new QSpinBox;
  dToleranceBarev->setObjectName(QStringLiteral("dToleranceBarev"));
  // The spin box limits what setValue gives it, so a stored tolerance outside these bounds is
  // shown and read back as the nearer one.
  dToleranceBarev->setRange(-40, 160);
  dToleranceBarev->setToolTip(
      tr("Nastavte toleranci barev pro porovnávání barvy olistění, květů, plodů a kůry. Čím větší tolerance, tím větší "
         "bude vůle při porovnávání barevných odstínů (filtr propustí větší množství dřevin, a to i ty, jejichž barva "
         "se méně podobá vybraným barvám)"));
  auto* nahore = new QFormLayout;
  nahore->addRow(tr("Vědecký název musí obsahovat slova:"), dLat);
  nahore->addRow(tr("Národní název musí obsahovat slova:"), dCes);
  nahore->addRow(QString(), RadekPrvku({dNejiste, new QLabel(tr("Tolerance barev:")), dToleranceBarev}));

  StrankaVlastnosti = std::make_unique<tStrankaVlastnosti>(
      tr("U barevně odlišených polí jsou vybrány všechny dřeviny, které mají vlastnost stejnou nebo lepší, než "
         "požadujete. Např. požadujete-li střední odolnost k zasolení a dřevina má odolnost vysokou, bude také "
         "vybrána."));
  StrankaPouziti = std::make_unique<tStrankaPouziti>();
  StrankaOkruhu = std::make_unique<tStrankaOkruhu>();
  Stranky = new QTabWidget;
  Stranky->setObjectName(QStringLiteral("Stranky"));
  // The page pointer is kept while the tab is added, because Nastav later selects the first page
  // of a half by widget.
  Stranky->addTab(pgZakladni = VytvorZakladni(), tr("Základní vlastnosti"));
  Stranky->addTab(pgStanoviste = VytvorStanoviste(), tr("Stanovištní nároky"));
  Stranky->addTab(StrankaVlastnosti->Stranka, tr("Vlastnosti"));
  Stranky->addTab(StrankaPouziti->Stranka, tr("Použití"));
  Stranky->addTab(pgTrvZakladni = VytvorTrvZakladni(), tr("Základní vlastnosti"));
  Stranky->addTab(StrankaOkruhu->Stranka, tr("Stanovištní okruhy"));
  // One help context for each tab, in the order in which the tabs were added; a tab inserted
  // between them needs its number at the same place.
  NastavKontextyStranek(*Stranky, {456, 457, 458, 459, 460, 461});

  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(nahore);
  hlavni->addWidget(Stranky, 1);

  QAction* obnovit = VytvorAkci(this, "aObnovit", tr("O&bnovit"),
                                tr("Obnovit kritéria filtru do původné podoby (před vašimi úpravami)"));
  QAction* vymazat = VytvorAkci(this, "aVymazat", tr("Vy&mazat"), tr("Vymazat všechna kritéria filtru"));
  connect(obnovit, &QAction::triggered, this, SHlasenimChyb([this] { aObnovitExecute(); }));
  connect(vymazat, &QAction::triggered, this, SHlasenimChyb([this] { aVymazatExecute(); }));
  // The cast gives null unless the bottom panel of the base form has a horizontal layout, and the
  // two insertions depend on it. Positions 0 and 1 put the buttons before those already there.
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, TlacitkoAkce(obnovit, pDolni));
  dole->insertWidget(1, TlacitkoAkce(vymazat, pDolni));
}

// Defined here because the unique pointers to the page objects can only be destroyed where those
// types are complete.
TDrevinyFiltrForm::~TDrevinyFiltrForm() = default;

// Uses check boxes where the record editor has radio buttons, since a filter may accept several
// types, growth forms or assortments at once. Size and age are entered as ranges for the same
// reason.
QWidget* TDrevinyFiltrForm::VytvorZakladni() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgZakladni"));
  zJehlicnan = BoxFiltru("zJehlicnan", tr("Jehličnan"));
  zListnac = BoxFiltru("zListnac", tr("Listnáč"));
  zJinaRostlina = BoxFiltru("zJinaRostlina", tr("Jiná rostlina"));
  zStalez = BoxFiltru("zStalez", tr("S&tálezelená r."));
  zStalez->setTristate(true);
  zVzrustStrom = BoxFiltru("zVzrustStrom", tr("Strom"));
  zVzrustKer = BoxFiltru("zVzrustKer", tr("Keř"));
  zVzrustPopinava = BoxFiltru("zVzrustPopinava", tr("Popínavá"));
  zVyskaOd = EditFiltru("zVyskaOd");
  zVyskaDo = EditFiltru("zVyskaDo");
  zSirkaOd = EditFiltru("zSirkaOd");
  zSirkaDo = EditFiltru("zSirkaDo");
  zVekOd = EditFiltru("zVekOd");
  zVekDo = EditFiltru("zVekDo");
  zSortimentZakladni = BoxFiltru("zSortimentZakladni", tr("základní"));
  zSortimentBezny = BoxFiltru("zSortimentBezny", tr("běžný"));
  zSortimentVzacny = BoxFiltru("zSortimentVzacny", tr("vzácný"));
  zKveteOd = EditFiltru("zKveteOd", tr("Vybrat rostliny, které začnou kvést nejpozději v zadaném roce"));
  zKura = SwatchFiltru("zKura", {}, {});
  // The colour goes straight into the working copy, because PrevezmiZakladni takes it from w and
  // not from the swatch.
  zKura->OnChange = [this] { w.Cha.Kura = zKura->Barva(); };
  zRost = SeznamHodnot("zRost", PolozkyDreviny::Rostlina());
  zKvety = SeznamHodnot("zKvety", PolozkyDreviny::VuneKvetu());
  zAtrList = AtraktivitaFiltru("zAtrList");
  zAtrKvet = AtraktivitaFiltru("zAtrKvet");
  zAtrPlod = AtraktivitaFiltru("zAtrPlod");
  pxMesice = PruhMesicuFiltru("pxMesice", [](QPainter& g, const QRect& r) { KresliCislaMesicu(g, r); });
  // The strips read w at the moment of painting, so after any change of its colours a repaint is
  // enough and nothing has to be copied into the panels.
  pxList = PruhMesicuFiltru("pxList", [this](QPainter& g, const QRect& r) { KresliBarvyMesicu(g, r, w.Cha.kListy); });
  pxKvet = PruhMesicuFiltru("pxKvet", [this](QPainter& g, const QRect& r) { KresliBarvyMesicu(g, r, w.Cha.kKvety); });
  pxPlod = PruhMesicuFiltru("pxPlod", [this](QPainter& g, const QRect& r) { KresliBarvyMesicu(g, r, w.Cha.kPlody); });
  // A click on any of the three strips opens the same dialog, which is given the whole working
  // filter and not just the clicked row.
  for (tKresliciPanel* p : {pxList, pxKvet, pxPlod})
    p->PriKliknuti = [this] {
      TDrevinyFrm2Form dialog(this);
      {
        // The inner block ends the life of this object before the dialog is shown, so it covers
        // only the loading of the filter.
        tPresypaciHodiny hodiny;
        dialog.NastavFiltr(w);
      }
      // The strips need repainting only after the dialog was confirmed.
      if (dialog.ShowModal() == mrOk) PrekresliPruhy();
    };

  auto* f = new QFormLayout;
  f->addRow(QString(), RadekPrvku({zJehlicnan, zListnac, zJinaRostlina, zStalez}));
  f->addRow(QString(), RadekPrvku({zVzrustStrom, zVzrustKer, zVzrustPopinava}));
  f->addRow(tr("Výška:"), RadekPrvku({new QLabel(tr("od")), zVyskaOd, new QLabel(tr("do")), zVyskaDo}));
  f->addRow(tr("Šířka:"), RadekPrvku({new QLabel(tr("od")), zSirkaOd, new QLabel(tr("do")), zSirkaDo}));
  f->addRow(tr("Věk:"), RadekPrvku({new QLabel(tr("od")), zVekOd, new QLabel(tr("do")), zVekDo}));
  f->addRow(tr("Sortiment:"), RadekPrvku({zSortimentZakladni, zSortimentBezny, zSortimentVzacny}));
  f->addRow(tr("Kvete od roku:"), zKveteOd);
  f->addRow(tr("Kůra:"), zKura);
  f->addRow(tr("Rostlina:"), zRost);
  f->addRow(tr("Květy:"), zKvety);
  f->addRow(tr("Atraktivita alespoň:"), RadekPrvku({zAtrList, zAtrKvet, zAtrPlod}));
  f->addRow(QString(), pxMesice);
  f->addRow(tr("Olistění:"), pxList);
  f->addRow(tr("Květy:"), pxKvet);
  f->addRow(tr("Plody:"), pxPlod);
  auto* l = new QVBoxLayout(s);
  l->addLayout(f);
  l->addStretch(1);
  return s;
}

// Each requirement has a single value here, where the record editor has a from-to pair. As there,
// the shared page object assembles the page and must exist before ZobrazStanoviste or
// PrevezmiStanoviste is called.
QWidget* TDrevinyFiltrForm::VytvorStanoviste() {
  nNadm = EditFiltru("nNadm");
  nTepl = EditFiltru("nTepl");
  nMinTepl = EditFiltru("nMinTepl");
  nSraz = EditFiltru("nSraz");
  nVeg = SeznamHodnot("nVeg", PolozkyDreviny::VegetacniStupen());
  nPH = EditFiltru("nPH");
  Stanoviste = std::make_unique<tStrankaStanoviste>();
  auto* klima = new QWidget;
  auto* f = new QFormLayout(klima);
  f->addRow(tr("Nadmořská výška:"), nNadm);
  f->addRow(tr("Prům. roční teplota:"), nTepl);
  f->addRow(tr("Minimální teplota:"), nMinTepl);
  f->addRow(tr("Prům. roční srážky:"), nSraz);
  return Stanoviste->Sestav(klima, nVeg, nPH);
}

QWidget* TDrevinyFiltrForm::VytvorTrvZakladni() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgTrvZakladni"));
  // The boxes are addressed by index 0 to 5 when the type is shown and read, so the list of types
  // must supply at least six.
  eTrvTyp = RadaBoxu("eTrvTyp", PolozkyDreviny::TypTrvalky());
  eTrvStalezel = SeznamHodnot("eTrvStalezel", PolozkyDreviny::OlisteniTrvalky());
  eTrvVyskaOd = EditFiltru("eTrvVyskaOd");
  eTrvVyskaDo = EditFiltru("eTrvVyskaDo");
  eTrvKsMOd = EditFiltru("eTrvKsMOd");
  eTrvKsMDo = EditFiltru("eTrvKsMDo");
  eTrvBarvaOlisteni = SwatchFiltru("eTrvBarvaOlisteni", tr("Barva..."), tr("Barva olistění"));
  eTrvBarvaKvetu = SwatchFiltru("eTrvBarvaKvetu", tr("Barva..."), tr("Barva květů"));
  // Both swatches may be left without a colour, so that colour need not be a criterion at all.
  eTrvBarvaOlisteni->SmiBezBarvy = eTrvBarvaKvetu->SmiBezBarvy = true;
  QStringList mesice = PolozkyDreviny::Mesice();
  // Clearing first keeps the vector at exactly twelve boxes, which the loops over the months count
  // on.
  eKvety.clear();
  for (int m = 0; m < 12; ++m)
    eKvety.push_back(PojmenovanyBox(QStringLiteral("eKvety%1").arg(m + 1, 2, 10, QLatin1Char('0')), mesice[m]));

  auto* typy = new QGroupBox(tr("Typ rostliny:"));
  auto* lt = new QVBoxLayout(typy);
  for (QCheckBox* b : eTrvTyp) lt->addWidget(b);
  auto* f = new QFormLayout;
  f->addRow(tr("Olistění:"), RadekPrvku({eTrvStalezel, eTrvBarvaOlisteni}));
  f->addRow(tr("Výška od:"), RadekPrvku({eTrvVyskaOd, new QLabel(tr("do:")), eTrvVyskaDo}));
  f->addRow(tr("Počet ks/m2 od:"), RadekPrvku({eTrvKsMOd, new QLabel(tr("do:")), eTrvKsMDo}));
  f->addRow(tr("Květy:"), eTrvBarvaKvetu);
  auto* kvete = new QGroupBox(tr("Kvete v měsících:"));
  auto* lk = new QGridLayout(kvete);
  // The first six months fill the left column and the other six the right one: m = 6 gives row 0,
  // column 1.
  for (int m = 0; m < 12; ++m) lk->addWidget(eKvety[static_cast<size_t>(m)], m % 6, m / 6);
  auto* g = new QGridLayout(s);
  g->addWidget(typy, 0, 0);
  g->addLayout(f, 0, 1);
  g->addWidget(kvete, 1, 0, 1, 2);
  g->setRowStretch(2, 1);
  return s;
}

// Prepares the dialog for one filter. Only a pointer to the caller's object is kept, so that
// object must outlive the dialog's use; it is not written to before aOkExecute. Drevina has to be
// set before ZobrazFiltr, which chooses the pages to fill by it.
void TDrevinyFiltrForm::Nastav(tDrevinaFiltr& ad, bool aCesky, bool aDrevina) {
  d = &ad;
  w = ad;
  // The snapshot is taken before any editing. It serves aObnovitExecute and also supplies the half
  // of the filter that is not shown.
  kopie = w;
  Drevina = aDrevina;
  Cesky = aCesky;
  for (int i = 0; i < 4; ++i) Stranky->setTabVisible(i, Drevina);
  for (int i = 4; i < 6; ++i) Stranky->setTabVisible(i, !Drevina);
  Stranky->setCurrentWidget(Drevina ? pgZakladni : pgTrvZakladni);
  ZobrazFiltr(w);
}

// Fills the common fields and the pages of the active half only. Controls on the hidden tabs keep
// whatever they held, which is why PrevezmiFiltr does not read them.
void TDrevinyFiltrForm::ZobrazFiltr(const tDrevinaFiltr& f) {
  dLat->setText(f.Lat.Text());
  dCes->setText(f.Ces.Text());
  dNejiste->setChecked(f.Nejiste != 0);
  dToleranceBarev->setValue(f.ToleranceBarev);
  if (Drevina) {
    ZobrazZakladni(f.Cha);
    ZobrazStanoviste(f.Nar);
    StrankaVlastnosti->Zobraz(f.Vla);
    StrankaPouziti->Zobraz(f.Pou);
  } else {
    ZobrazTrvZakladni(f.TrvCha);
    StrankaOkruhu->Zobraz(f.TrvStan);
  }
}

// Shows the woody plant criteria. In the calls of ZobrazBity the order of the boxes ties each of
// them to its part of the number, so it must match the order in PrevezmiZakladni.
void TDrevinyFiltrForm::ZobrazZakladni(const tCharaktFiltr& c) {
  ZobrazBity(c.Typ, {zJehlicnan, zListnac, zJinaRostlina});
  NastavTriStav(zStalez, c.Stalezel);
  ZobrazBity(c.Vzrust, {zVzrustStrom, zVzrustKer, zVzrustPopinava});
  ZobrazMetry(zVyskaOd, c.VyskaOd, false);
  ZobrazMetry(zVyskaDo, c.VyskaDo, false);
  ZobrazMetry(zSirkaOd, c.SirkaOd, false);
  ZobrazMetry(zSirkaDo, c.SirkaDo, false);
  ZobrazCeleFiltru(zVekOd, c.VekOd);
  ZobrazCeleFiltru(zVekDo, c.VekDo);
  ZobrazBity(c.Sortiment, {zSortimentZakladni, zSortimentBezny, zSortimentVzacny});
  ZobrazCeleFiltru(zKveteOd, c.KvetyOd);
  zKura->NastavBarva(c.Kura);
  ZobrazSeznam(zRost, c.Puvod2);
  ZobrazSeznam(zKvety, c.KvetyVune);
  ZobrazSeznam(zAtrList, c.aListy);
  ZobrazSeznam(zAtrKvet, c.aKvety);
  ZobrazSeznam(zAtrPlod, c.aPlody);
  PrekresliPruhy();
}

void TDrevinyFiltrForm::PrevezmiZakladni(tCharaktFiltr& c) {
  // Clears the whole structure first, so that fields without a control and unused bytes are zero;
  // aOkExecute and aStornoExecute compare filters byte by byte.
  std::memset(&c, 0, sizeof c);
  PrevezmiBity(c.Typ, {zJehlicnan, zListnac, zJinaRostlina});
  c.Stalezel = DejTriStav(zStalez);
  PrevezmiBity(c.Vzrust, {zVzrustStrom, zVzrustKer, zVzrustPopinava});
  c.VyskaOd = PrevezmiMetry(zVyskaOd, true);
  c.VyskaDo = PrevezmiMetry(zVyskaDo, true);
  c.SirkaOd = PrevezmiMetry(zSirkaOd, true);
  c.SirkaDo = PrevezmiMetry(zSirkaDo, true);
  c.VekOd = PrevezmiZaokrouhleneCislo(zVekOd);
  c.VekDo = PrevezmiZaokrouhleneCislo(zVekDo);
  PrevezmiBity(c.Sortiment, {zSortimentZakladni, zSortimentBezny, zSortimentVzacny});
  c.KvetyOd = PrevezmiCeleCislo(zKveteOd, true);
  // The bark colour here and the month colours below have their current value in w, where the
  // swatch callback and the colour dialog work with them.
  c.Kura = w.Cha.Kura;
  c.Puvod2 = DejSeznam(zRost);
  c.KvetyVune = DejSeznam(zKvety);
  c.aListy = DejSeznam(zAtrList);
  c.aKvety = DejSeznam(zAtrKvet);
  c.aPlody = DejSeznam(zAtrPlod);
  std::memcpy(c.kListy, w.Cha.kListy, sizeof c.kListy);
  std::memcpy(c.kKvety, w.Cha.kKvety, sizeof c.kKvety);
  std::memcpy(c.kPlody, w.Cha.kPlody, sizeof c.kPlody);
}

void TDrevinyFiltrForm::ZobrazStanoviste(const tNarokyFiltr& n) {
  ZobrazCeleFiltru(nNadm, n.Nadm);
  ZobrazSetinyFiltru(nTepl, n.RocniT);
  ZobrazSetinyFiltru(nMinTepl, n.MinT);
  ZobrazCeleFiltru(nSraz, n.RocniS);
  ZobrazSeznam(nVeg, n.VegSt);
  ZobrazSetinyFiltru(nPH, n.Ph);
  Stanoviste->Zobraz(n);
}

// Clearing comes first for the sake of the byte comparison. It must also stay ahead of
// Stanoviste->Prevezmi, which adds its values to the same structure and would otherwise lose them.
void TDrevinyFiltrForm::PrevezmiStanoviste(tNarokyFiltr& n) {
  std::memset(&n, 0, sizeof n);
  n.Nadm = PrevezmiCeleCislo(nNadm, true);
  n.RocniT = PrevezmiSetinyKanonicky(nTepl);
  n.MinT = PrevezmiSetinyKanonicky(nMinTepl);
  n.RocniS = PrevezmiCeleCislo(nSraz, true);
  n.VegSt = DejSeznam(nVeg);
  n.Ph = PrevezmiSetinyKanonicky(nPH);
  Stanoviste->Prevezmi(n);
}

// Shows the perennial criteria. The heights and piece counts use different helpers than the woody
// plant page, and PrevezmiTrvZakladni reads them with the matching counterparts.
void TDrevinyFiltrForm::ZobrazTrvZakladni(const tCharaktTrvalkyFiltr& c) {
  ZobrazBity(c.Typ, {eTrvTyp[0], eTrvTyp[1], eTrvTyp[2], eTrvTyp[3], eTrvTyp[4], eTrvTyp[5]});
  ZobrazSeznam(eTrvStalezel, c.Stalezel);
  ZobrazSetiny(eTrvVyskaOd, c.VyskaOd);
  ZobrazSetiny(eTrvVyskaDo, c.VyskaDo);
  ZobrazCeleCislo(eTrvKsMOd, c.KsMOd);
  ZobrazCeleCislo(eTrvKsMDo, c.KsMDo);
  eTrvBarvaOlisteni->NastavBarva(c.BarvaOlisteni);
  eTrvBarvaKvetu->NastavBarva(c.BarvaKvetu);
  for (size_t m = 0; m < 12; ++m) eKvety[m]->setChecked(c.KvetyMesice[m] != 0);
}

void TDrevinyFiltrForm::PrevezmiTrvZakladni(tCharaktTrvalkyFiltr& c) {
  std::memset(&c, 0, sizeof c);
  PrevezmiBity(c.Typ, {eTrvTyp[0], eTrvTyp[1], eTrvTyp[2], eTrvTyp[3], eTrvTyp[4], eTrvTyp[5]});
  c.Stalezel = DejSeznam(eTrvStalezel);
  c.VyskaOd = PrevezmiSetiny(eTrvVyskaOd);
  c.VyskaDo = PrevezmiSetiny(eTrvVyskaDo);
  c.KsMOd = PrevezmiCeleCisloNeboNulu(eTrvKsMOd);
  c.KsMDo = PrevezmiCeleCisloNeboNulu(eTrvKsMDo);
  c.BarvaOlisteni = eTrvBarvaOlisteni->Barva();
  c.BarvaKvetu = eTrvBarvaKvetu->Barva();
  for (size_t m = 0; m < 12; ++m) c.KvetyMesice[m] = eKvety[m]->isChecked() ? 1 : 0;
}

// Builds a complete filter from an empty one. The visible half is read from the controls and the
// other half is taken from kopie, so editing woody plant criteria leaves the perennial ones as
// they were, even after the criteria were cleared. A number that cannot be read ends it with an
// exception.
void TDrevinyFiltrForm::PrevezmiFiltr(tDrevinaFiltr& t) {
  t = PrazdnyFiltrDrevin();
  t.Lat.Nastav(dLat->text());
  t.Ces.Nastav(dCes->text());
  t.Nejiste = dNejiste->isChecked() ? 1 : 0;
  t.ToleranceBarev = static_cast<SmallInt>(dToleranceBarev->value());
  if (Drevina) {
    PrevezmiZakladni(t.Cha);
    PrevezmiStanoviste(t.Nar);
    StrankaVlastnosti->Prevezmi(t.Vla);
    StrankaPouziti->Prevezmi(t.Pou);
    t.TrvCha = kopie.TrvCha;
    t.TrvStan = kopie.TrvStan;
  } else {
    PrevezmiTrvZakladni(t.TrvCha);
    StrankaOkruhu->Prevezmi(t.TrvStan);
    t.Cha = kopie.Cha;
    t.Nar = kopie.Nar;
    t.Vla = kopie.Vla;
    t.Pou = kopie.Pou;
  }
}

// Reads into a local filter, so if a number cannot be read, the exception leaves the caller's
// filter untouched and no modal result is set.
void TDrevinyFiltrForm::aOkExecute() {
  tDrevinaFiltr t;
  PrevezmiFiltr(t);
  // Confirming without a change is reported as mrCancel, so the caller sees mrOk only when its
  // filter was really rewritten.
  if (std::memcmp(&t, d, sizeof t) == 0) {
    NastavModalResult(mrCancel);
    return;
  }
  *d = t;
  NastavModalResult(mrOk);
}

void TDrevinyFiltrForm::aStornoExecute() {
  // A number that cannot be read counts as a change: the user is asked, not held back.
  bool zmeneno = true;
  // The exception is swallowed on purpose, and zmeneno then keeps its initial true. The result is
  // read into a local filter that is thrown away afterwards.
  try {
    tDrevinaFiltr t;
    PrevezmiFiltr(t);
    tDrevinaFiltr puvodni = *d;
    // These two fields have no control in this dialog, so they are zeroed in a copy of the
    // original to keep them from counting as a change by the user.
    puvodni.AktivniDr = puvodni.AktivniTr = 0;
    zmeneno = std::memcmp(&t, &puvodni, sizeof t) != 0;
  } catch (const Exception&) {
  }
  // The question comes up only if something changed, and any answer other than 1 leaves the dialog
  // open.
  if (!zmeneno || OtazkaAnoNe(tr("Opravdu chcete zrušit provedené změny filtru?")) == 1) NastavModalResult(mrCancel);
}

// Returns to the state at the time of Nastav after a confirmation. The working copy has to be
// restored along with the controls, because the bark and month colours are later read from it.
void TDrevinyFiltrForm::aObnovitExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete vrátit všechny původní hodnoty filtru?")) != 1) return;
  w = kopie;
  ZobrazFiltr(w);
  PrekresliPruhy();
  dLat->setFocus();
  dLat->selectAll();
}

// Empties the working copy and the visible controls without asking. The caller's filter does not
// change until the dialog is confirmed, so aObnovitExecute or cancelling can still bring the old
// criteria back.
void TDrevinyFiltrForm::aVymazatExecute() {
  w = PrazdnyFiltrDrevin();
  ZobrazFiltr(w);
  PrekresliPruhy();
  dLat->setFocus();
  dLat->selectAll();
}

// Only requests a repaint of the three strips that draw from w. pxMesice is left out because its
// month numbers never change.
void TDrevinyFiltrForm::PrekresliPruhy() {
  for (QWidget* p : {pxList, pxKvet, pxPlod}) p->update();
}

void TDrevinyFiltrForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // Cesky, given to Nastav, decides which name field is ready for typing; its text is selected so
  // that the first key replaces it.
  QLineEdit* e = Cesky ? dCes : dLat;
  NastavFokusBezChyby(e);
  e->selectAll();
}
