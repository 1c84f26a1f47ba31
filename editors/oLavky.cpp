/*
 * Runs the dialogs of footbridges and steps on one common form that holds the side boards,
 * railing, end heights and materials. The common constructor lays out the shared rows and each
 * derived one appends its own below. Nastav shows the values the selected elements share. OKClick
 * first turns every box into a number, the shared ones through NactiSpolecne into members of the
 * form, and only then writes the filled boxes into each element, correcting side boards that are
 * too wide.
 */
#include "editors/oLavky.h"

#include "core/CislaZEditu.h"
#include "elements/Mustek.h"
#include "elements/Schody.h"
#include "platform/KontextNapovedy.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace {

// The position of an item is the number of rails, 0 to 3, and that index is stored in the element
// as it stands. Reordering or inserting items would change the meaning of stored values. Being a
// free function, it translates under the context "oLavky" instead of using tr.
QComboBox* ComboZabradli(QWidget* aRodic, const char* aJmeno) {
  auto* c = new QComboBox(aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  c->addItems({QCoreApplication::translate("oLavky", "- žádné -"), QCoreApplication::translate("oLavky", "1 příčka"),
               QCoreApplication::translate("oLavky", "2 příčky"), QCoreApplication::translate("oLavky", "3 příčky")});
  return c;
}

// With limits 0.01 and 200, a typed 250 gives 200 and a typed 0 gives 0.01. A blank box yields a
// number too, so callers must ask JeZadano before storing the result.
Double VMezich(QLineEdit* e, Double aMin, Double aMax) { return std::clamp(DesetinneCisloZEditu(e), aMin, aMax); }

}  // namespace

// aSchody changes only the wording; the controls, their object names and their order are the same
// for both dialogs. Rows appear in the order of these calls.
TLavkaForm::TLavkaForm(const QString& aTitulek, Boolean aSchody, QWidget* aParent) : TStavbyForm(aTitulek, aParent) {
  Material = PridejMaterial("eMaterial", aSchody ? tr("Materiál stupňů...") : tr("Materiál můstku..."));
  PridejRadek(new QLabel(tr("Postranice:"), pHlavni));
  eSirkaPostranic = Edit("eSirkaPostranic", tr("Šířka postran&ic:"));
  eVyskaPostranic = Edit("eVyskaPostranic", aSchody ? tr("Vý&ška postranic:") : tr("Výška pos&tranic:"),
                         aSchody ? QString() : tr("Měla by být vyšší než tloušťka můstku"));
  MaterialPostranic = PridejMaterial("eMaterialPostranic", tr("Mat. postranic..."));
  PridejRadek(new QLabel(tr("Zábradlí:"), pHlavni));
  eVyskaZabradli = Edit("eVyskaZabradli", tr("Výšk&a zábradlí:"));
  eRoztecZabradli =
      Edit("eRoztecZabradli", aSchody ? tr("Rozte&č sloupků zábradlí:") : tr("Rozt&eč sloupků zábradlí:"),
           aSchody ? tr("Přibližná hodnota - sloupky budou umísťovány jen uprostřed stupňů či podest")
                   : tr("Přibližná hodnota - sloupky budou umísťovány jen na rozhraní segmentů"));
  ePrumerSloupkuZabradli = Edit("ePrumerSloupkuZabradli", tr("Průměr sloupků zá&bradlí:"));
  eZabradliVlevo = ComboZabradli(pHlavni, "eZabradliVlevo");
  eZabradliVpravo = ComboZabradli(pHlavni, "eZabradliVpravo");
  // The two choosers are placed by hand, as Edit makes only line edits. Label and combo share a
  // row, so fRadek moves on only with the second of them.
  for (auto [c, popis] : {std::pair{eZabradliVlevo, tr("Zábradlí v&levo:")}, {eZabradliVpravo, tr("Zábradlí vp&ravo:")}}) {
    auto* l = new QLabel(popis, pHlavni);
    l->setBuddy(c);
    fMrizka->addWidget(l, fRadek, 0);
    fMrizka->addWidget(c, fRadek++, 1);
  }
  MaterialZabradli = PridejMaterial("eMaterialZabradli", tr("Materiál zábradlí..."));
  MaterialSloupkuZabradli = PridejMaterial("eMaterialSloupkuZabradli", tr("Materiál sloupků..."));
  PridejRadek(new QLabel(aSchody ? tr("Vyvýšení schodiště nad terén:")
                                 : tr("Vyvýšení můstku nad terén:"),
                         pHlavni));
  eNadZemiZacatek = Edit("eNadZemiZacatek", tr("Výška nad terénem na &začátku:"),
                         aSchody ? tr("Zadejte číslo větší než 0, chcete-li, aby začátek schodiště byl umístěn nad terénem")
                                 : tr("Zadejte číslo větší než 0, chcete-li, aby začátek můstku byl umístěn nad terénem"));
  eNadZemiKonec = Edit("eNadZemiKonec", tr("Výška nad terénem na &konci:"),
                       aSchody ? tr("Zadejte číslo větší než 0, chcete-li, aby konec schodiště byl umístěn nad terénem")
                               : tr("Zadejte číslo větší než 0, chcete-li, aby konec můstku byl umístěn nad terénem"));
}

// Works for any element type that has members of these names, so a field renamed in one element
// class must be renamed in the other as well. The body stands in this source file, which limits
// its use to the forms defined here.
template <class T>
void TLavkaForm::NastavSpolecne(const tSmiseneHodnoty<T>& h) {
  h.Cislo(eSirkaPostranic, [](auto& p) { return p.SirkaPostranic; });
  h.Cislo(eVyskaPostranic, [](auto& p) { return p.VyskaPostranic; });
  h.Cislo(eVyskaZabradli, [](auto& p) { return p.VyskaZabradli; });
  h.Cislo(eRoztecZabradli, [](auto& p) { return p.RoztecZabradli; });
  h.Cislo(ePrumerSloupkuZabradli, [](auto& p) { return p.PrumerSloupkuZabradli; });
  h.Polozka(eZabradliVlevo, [](auto& p) { return p.ZabradliVlevo; });
  h.Polozka(eZabradliVpravo, [](auto& p) { return p.ZabradliVpravo; });
  h.Cislo(eNadZemiZacatek, [](auto& p) { return p.NadZemiZacatek; });
  h.Cislo(eNadZemiKonec, [](auto& p) { return p.NadZemiKonec; });
  // The explicit return type makes the lambda hand out the element's own material by reference;
  // without it the object would be copied. The pointer is dereferenced unchecked, so each element
  // must own all four materials.
  NactiMaterial(h, Material, [](auto& p) -> const tMaterial& { return *p.Material; });
  NactiMaterial(h, MaterialPostranic, [](auto& p) -> const tMaterial& { return *p.MaterialPostranic; });
  NactiMaterial(h, MaterialZabradli, [](auto& p) -> const tMaterial& { return *p.MaterialZabradli; });
  NactiMaterial(h, MaterialSloupkuZabradli, [](auto& p) -> const tMaterial& { return *p.MaterialSloupkuZabradli; });
}

// Fills the f... members that ZapisSpolecne reads, so it has to run in OKClick before the first
// element is written. Only the railing height gets a limit here: -0.5 becomes 0.
void TLavkaForm::NactiSpolecne() {
  fSirkaPostranic = DesetinneCisloZEditu(eSirkaPostranic);
  fVyskaPostranic = DesetinneCisloZEditu(eVyskaPostranic);
  fVyskaZabradli = std::max(0.0, DesetinneCisloZEditu(eVyskaZabradli));
  fRoztec = DesetinneCisloZEditu(eRoztecZabradli);
  fPrumer = DesetinneCisloZEditu(ePrumerSloupkuZabradli);
  fNadZemiZacatek = DesetinneCisloZEditu(eNadZemiZacatek);
  fNadZemiKonec = DesetinneCisloZEditu(eNadZemiKonec);
}

// Called once per element with the numbers NactiSpolecne left in the form; without that call it
// would store zeros or the numbers of an earlier OK. A blank box leaves the element's own value,
// which keeps differing values in a selection apart.
template <class T>
void TLavkaForm::ZapisSpolecne(T& p) const {
  if (JeZadano(eSirkaPostranic)) p.SirkaPostranic = fSirkaPostranic;
  if (JeZadano(eVyskaPostranic)) p.VyskaPostranic = fVyskaPostranic;
  if (JeZadano(eVyskaZabradli)) p.VyskaZabradli = fVyskaZabradli;
  if (JeZadano(eRoztecZabradli)) p.RoztecZabradli = fRoztec;
  if (JeZadano(ePrumerSloupkuZabradli)) p.PrumerSloupkuZabradli = fPrumer;
  if (JeZadano(eNadZemiZacatek)) p.NadZemiZacatek = fNadZemiZacatek;
  if (JeZadano(eNadZemiKonec)) p.NadZemiKonec = fNadZemiKonec;
  // Index -1 means that nothing is selected in the chooser, and the element then keeps its
  // railing. The valid indexes 0 to 3 fit into a Byte.
  if (eZabradliVlevo->currentIndex() >= 0) p.ZabradliVlevo = static_cast<Byte>(eZabradliVlevo->currentIndex());
  if (eZabradliVpravo->currentIndex() >= 0) p.ZabradliVpravo = static_cast<Byte>(eZabradliVpravo->currentIndex());
}

// The base constructor has already placed the shared rows, so the bridge's own sizes come below
// them.
TMustekForm::TMustekForm(QWidget* aParent) : TLavkaForm(tr("Můstek, lávka"), false, aParent) {
  NastavKontextNapovedy(*this, 223);
  PridejRadek(new QLabel(tr("Základní parametry:"), pHlavni));
  eSirkaMustku = Edit("eSirkaMustku", tr("Celková &šířka můstku:"), tr("Šířka můstku včetně případných postranic"));
  eSirkaPrkna = Edit("eSirkaPrkna", tr("Šířka jednoho &segmentu (prkna):"),
                     tr("U prkenného můstku zadejte šířku prkna, v ostatních případech šířku segmentu, po níž se bude "
                     "můstek kreslit; doporučené hodnoty 0,2 - 0,5 m"));
  eSirkaMezery = Edit("eSirkaMezery", tr("Šířka &mezery mezi segmenty:"),
                      tr("0 - segmenty přiléhají těsně k sobě, čísla větší než 0 slouží pro vytvoření mezery mezi "
                      "jednotlivými prkny můstku"));
  eTloustkaPrkna = Edit("eTloustkaPrkna", tr("&Tloušťka můstku:"));
  eVyskaOblouku = Edit("eVyskaOblouku", tr("&Výška oblouku (japonský m.)"),
                       tr("Výška oblouku může být kladná (oblouk nahoru), záporná (oblouk dolů) nebo 0 (rovný můstek)"));
  // The main size stands under the shared rows, so it is given the focus explicitly.
  eSirkaMustku->setFocus();
}

// The base call comes first because the helper h is built from the form and works on the elements
// that were just handed to it.
void TMustekForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tMustek> h(*this);
  NastavSpolecne(h);
  h.Cislo(eSirkaMustku, [](auto& m) { return m.SirkaMustku; });
  h.Cislo(eSirkaPrkna, [](auto& m) { return m.SirkaPrkna; });
  h.Cislo(eSirkaMezery, [](auto& m) { return m.SirkaMezery; });
  h.Cislo(eTloustkaPrkna, [](auto& m) { return m.TloustkaPrkna; });
  h.Cislo(eVyskaOblouku, [](auto& m) { return m.VyskaOblouku; });
}

void TMustekForm::OKClick() {
  // Width, thickness and segment have lower limits above zero, so none of them can be stored as 0
  // or negative. The gap may be 0, which means segments laid tight together.
  const Double sirka = VMezich(eSirkaMustku, 0.01, 200), tloustka = VMezich(eTloustkaPrkna, 0.01, 10);
  const Double prkno = VMezich(eSirkaPrkna, 0.05, 2), mezera = VMezich(eSirkaMezery, 0, 1);
  // The arch has no limits because its sign carries meaning: negative bends the bridge downwards
  // and 0 keeps it straight.
  const Double oblouk = DesetinneCisloZEditu(eVyskaOblouku);
  NactiSpolecne();
  const tSmiseneHodnoty<tMustek> h(*this);
  ZapisAUkonci([&] {
    for (tMustek* m : h.Prvky) {
      if (JeZadano(eSirkaMustku)) m->SirkaMustku = sirka;
      if (JeZadano(eTloustkaPrkna)) m->TloustkaPrkna = tloustka;
      if (JeZadano(eSirkaPrkna)) m->SirkaPrkna = prkno;
      if (JeZadano(eSirkaMezery)) m->SirkaMezery = mezera;
      if (JeZadano(eVyskaOblouku)) m->VyskaOblouku = oblouk;
      ZapisSpolecne(*m);
      // Compares the values the element ends up with, so it must follow both writes. It therefore
      // also acts when only the bridge width was typed and the element kept its old side boards:
      // boards of 1.5 m on a bridge narrowed to 1 m become 0.5 m.
      if (m->SirkaPostranic > m->SirkaMustku) m->SirkaPostranic = m->SirkaMustku / 2;
      ZapisMaterial(Material, *m->Material);
      ZapisMaterial(MaterialPostranic, *m->MaterialPostranic);
      ZapisMaterial(MaterialZabradli, *m->MaterialZabradli);
      ZapisMaterial(MaterialSloupkuZabradli, *m->MaterialSloupkuZabradli);
    }
  });
}

TSchodyForm::TSchodyForm(QWidget* aParent) : TLavkaForm(tr("Schody"), true, aParent) {
  NastavKontextNapovedy(*this, 237);
  PridejRadek(new QLabel(tr("Základní parametry:"), pHlavni));
  const QString napoveda = tr("Šířka schodiště včetně případných postranic");
  eSirkaSchoduNaZacatku = Edit("eSirkaSchoduNaZacatku", tr("Celková &šířka na začátku:"), napoveda);
  eSirkaSchoduNaKonci = Edit("eSirkaSchoduNaKonci", tr("Celková &šířka na konci:"), napoveda);
  ePodestaPo0 = Edit("ePodestaPo0", tr("Po kolika stupních dát pod&estu:"),
                     tr("0 znamená, že podesty nebudou do schodiště vkládány vůbec. POZOR - pokud podesty použijete, "
                     "doporučujeme vyvýšit schodiště nad terén, nebo pod ním terén snížit, aby se část schodiště "
                     "nezobrazovala pod povrchem terénu."));
  ePodestaPo = new QSpinBox(pHlavni);
  ePodestaPo->setObjectName(QStringLiteral("ePodestaPo"));
  ePodestaPo->setRange(0, 100);
  // Edit has already moved to the next row, so fRadek - 1 puts the spin box beside the text box it
  // belongs to.
  fMrizka->addWidget(ePodestaPo, fRadek - 1, 2);
  // The link goes one way: the spin box writes into the text box, while typing there doesn't move
  // the spin box. The text box is the one OKClick reads, because it can be blank for differing
  // values and a spin box always holds a number.
  connect(ePodestaPo, &QSpinBox::valueChanged, this, [this](int v) { ePodestaPo0->setText(QString::number(v)); });
  eTloustkaStupne = Edit("eTloustkaStupne", tr("&Tloušťka stupňů (0 = plné):"),
                         tr("0 = plné stupně, jinak zadejte tloušťku stupně (např. prken apod.)"));
  eDelkaKroku = Edit("eDelkaKroku", tr("&Délka kroku (pro výpočty):"),
                     tr("Délka kroků se používá pro výpočet stupňů a určuje délku případných podest"));
  eSirkaSchoduNaZacatku->setFocus();
}

void TSchodyForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSchody> h(*this);
  NastavSpolecne(h);
  h.Cislo(eSirkaSchoduNaZacatku, [](auto& s) { return s.SirkaSchoduNaZacatku; });
  h.Cislo(eSirkaSchoduNaKonci, [](auto& s) { return s.SirkaSchoduNaKonci; });
  h.Cislo(eTloustkaStupne, [](auto& s) { return s.TloustkaStupne; });
  h.Cislo(eDelkaKroku, [](auto& s) { return s.DelkaKroku; });
  // Cleared first so that a selection with differing values shows a blank box and not the number
  // from an earlier use of the dialog.
  ePodestaPo0->clear();
  if (h.Prvni() && h.Shodne([](auto& s) { return s.PodestaPo; })) {
    ePodestaPo->setValue(h.Prvni()->PodestaPo);
    // Needed besides setValue, which signals only a change: with the spin box at 0 and a stored 0
    // there is no signal, and the text box would stay blank.
    ePodestaPo0->setText(QString::number(h.Prvni()->PodestaPo));
  }
}

void TSchodyForm::OKClick() {
  const Double zacatek = VMezich(eSirkaSchoduNaZacatku, 0.01, 200), konec = VMezich(eSirkaSchoduNaKonci, 0.01, 200);
  const Double tloustka = VMezich(eTloustkaStupne, 0, 10), krok = VMezich(eDelkaKroku, 0.1, 3);
  // The upper limit matches the spin box and keeps the number within a Byte for the cast below: a
  // typed 300 is stored as 100.
  const Integer podesta = std::clamp(CeleCisloZPrvku(ePodestaPo0), 0, 100);
  NactiSpolecne();
  const tSmiseneHodnoty<tSchody> h(*this);
  ZapisAUkonci([&] {
    for (tSchody* s : h.Prvky) {
      if (JeZadano(eSirkaSchoduNaZacatku)) s->SirkaSchoduNaZacatku = zacatek;
      if (JeZadano(eSirkaSchoduNaKonci)) s->SirkaSchoduNaKonci = konec;
      if (JeZadano(eTloustkaStupne)) s->TloustkaStupne = tloustka;
      if (JeZadano(eDelkaKroku)) s->DelkaKroku = krok;
      if (JeZadano(ePodestaPo0)) s->PodestaPo = static_cast<Byte>(podesta);
      ZapisSpolecne(*s);
      // Both side boards together must fit the narrower end. With ends of 1.2 and 0.8 m and boards
      // of 0.5 m, 2 * 0.5 exceeds 0.8, so the boards become 0.4 m. The check follows all writes
      // because any of the three values may have just changed.
      const Double uzsi = std::min(s->SirkaSchoduNaZacatku, s->SirkaSchoduNaKonci);
      if (2 * s->SirkaPostranic > uzsi) s->SirkaPostranic = uzsi / 2;
      ZapisMaterial(Material, *s->Material);
      ZapisMaterial(MaterialPostranic, *s->MaterialPostranic);
      ZapisMaterial(MaterialZabradli, *s->MaterialZabradli);
      ZapisMaterial(MaterialSloupkuZabradli, *s->MaterialSloupkuZabradli);
    }
  });
}
