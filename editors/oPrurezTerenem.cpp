/*
 * Two dialogs over terrain sections: the first edits section lines (marking, font and its size),
 * the second edits their printed drawings with scales, colours, title and descriptions. In both,
 * Nastav fills the widgets from the edited elements and OKClick writes them back, so one dialog
 * can serve several elements at once. Where the elements differ, a field is shown blank or
 * unselected, and OKClick takes a field left like that as "keep each element's own value". Numbers
 * are parsed before the first write, and Zmenil is called even when writing breaks off half way.
 * In the second dialog, Programove tells filling by code from typing by the user.
 */
#include "editors/oPrurezTerenem.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/KrokyMeritek.h"
#include "core/SeznamPisem.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/KodyPrvku.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/PrurezTerenemVTisku.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/SloupceStranky.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace {

// The parent widget owns the returned edit, so the caller keeps only a plain pointer. The name is
// converted as Latin-1 and must stay within that set.
QLineEdit* EditPrurezu(QWidget* aRodic, const char* aJmeno, const QString& aTip = {}) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  e->setToolTip(aTip);
  return e;
}

// The combo is editable, so a font name missing from the list can still be shown and typed. Both
// dialogs get the same object name from here.
QComboBox* PismaPrurezu(QWidget* aRodic) {
  auto* c = new QComboBox(aRodic);
  c->setObjectName(QStringLiteral("ePismo"));
  c->setEditable(true);
  c->addItems(SeznamPisem());
  return c;
}

}  // namespace

// The fields belong to pHlavni, and the form layout ties each label to its field, so the letter
// after & in a label moves the focus there.
TPrurezTerenemForm::TPrurezTerenemForm(QWidget* aParent) : TVecForm(tr("Průřez terénem"), aParent) {
  NastavKontextNapovedy(*this, 433);
  eOznaceni = EditPrurezu(pHlavni, "eOznaceni", tr("Zadejte např. A pro vytvoření řezu A-A'"));
  eVelikostPisma = EditPrurezu(pHlavni, "eVelikostPisma");
  ePismo = PismaPrurezu(pHlavni);
  auto* m = new QFormLayout(pHlavni);
  m->addRow(tr("O&značení průřezu:"), eOznaceni);
  m->addRow(tr("&Velikost písma:"), eVelikostPisma);
  m->addRow(tr("&Písmo:"), ePismo);
}

// The base call goes first because the helper h is built from this form and works on the elements
// just handed to it. Each lambda names the member that its field shows.
void TPrurezTerenemForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPrurezTerenem> h(*this);
  h.Text(eOznaceni, [](auto& p) { return p.Oznaceni; });
  h.TextCombo(ePismo, [](auto& p) { return p.Pismo; });
  h.Cislo(eVelikostPisma, [](auto& p) { return p.VelikostPisma; });
}

void TPrurezTerenemForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  eOznaceni->setFocus();
}

// With one element an empty marking or font is a real value and is written. With several it means
// "leave as is": for sections marked A, B and C, an empty field keeps all three, while typing D
// turns every one into D.
void TPrurezTerenemForm::OKClick() {
  // Parsed before the loop and outside the try block, so a number that cannot be read ends the
  // method with no element touched.
  const Double velikost = DesetinneCisloZEditu(eVelikostPisma);
  const tSmiseneHodnoty<tPrurezTerenem> h(*this);
  const Boolean jeden = h.Prvky.size() == 1;
  try {
    for (tPrurezTerenem* p : h.Prvky) {
      if (jeden || !eOznaceni->text().isEmpty()) p->Oznaceni = eOznaceni->text();
      // An empty size is skipped even for a single element, unlike the two texts around it, since
      // there is no number to store.
      if (JeZadano(eVelikostPisma)) p->VelikostPisma = velikost;
      if (jeden || !ePismo->currentText().isEmpty()) p->Pismo = ePismo->currentText();
    }
  } catch (...) {
    // Some elements may already hold new values when a later one throws, so the change is reported
    // before the exception goes on. UkonciOK is then not reached.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}

// The widgets are created first, then the actions, then the layout, and the signals are connected
// last, so nothing done while building reaches the scale handlers.
TPrurezTerenemVTiskuForm::TPrurezTerenemVTiskuForm(QWidget* aParent) : TVecForm(tr("Průřez terénem"), aParent) {
  NastavKontextNapovedy(*this, 434);
  QWidget* r = pHlavni;
  ePrurezTerenem = new QComboBox(r);
  ePrurezTerenem->setObjectName(QStringLiteral("ePrurezTerenem"));
  ePrurezTerenem->setToolTip(tr("Průřezy terénem je třeba nejprve definovat v půdoryse"));
  eSirka = EditPrurezu(r, "eSirka");
  eVyska = EditPrurezu(r, "eVyska");
  const auto zaskrtavatko = [r](const char* aJmeno, const QString& aText, const QString& aTip = {}) {
    auto* c = new QCheckBox(aText, r);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setToolTip(aTip);
    return c;
  };
  // Colours are switched to BGRA here because Nastav and OKClick exchange them only through
  // NastavBarvaBgra and BarvaBgra.
  const auto barva = [r](const char* aJmeno, const QString& aText) {
    auto* b = new tBarva(r);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->NastavCaption(aText);
    b->PrepniDoBgra();
    b->setMinimumHeight(24);
    return b;
  };
  eRamecek = zaskrtavatko("eRamecek", tr("Zobrazit rámeček"), tr("Rámeček kolem celého průřezu terénem"));
  ePozadiBarva = barva("ePozadiBarva", tr("Barva pozadí"));
  eVnejsiOkrajBarva = barva("eVnejsiOkrajBarva", tr("Barva vnějšího okraje"));
  eVnejsiOkrajSirka = EditPrurezu(r, "eVnejsiOkrajSirka", tr("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
  eVnitrniOkraj = EditPrurezu(r, "eVnitrniOkraj");
  ePouzitNadmorskouVysku = zaskrtavatko(
      "ePouzitNadmorskouVysku", tr("Zobrazit nadmořskou výšku (místo relativní výšky)"),
      tr("Pokud volbu zapnete, použije se v modelacích terénu vyplněná hodnota udávající nadmořskou výšku \"nuly\""));
  const auto meritko = [r](const char* aJmeno) {
    auto* c = new QComboBox(r);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setEditable(true);
    c->setToolTip(tr("Měřítko můžete vybrat ze seznamu nebo napsat ručně"));
    for (const Integer m : KrokyMeritek) c->addItem(QString::number(m));
    // Qt makes the first item added to an empty combo current, which would show a scale nobody
    // chose. Clearing the index leaves the text empty.
    c->setCurrentIndex(-1);
    return c;
  };
  eMeritkoDelka = meritko("eMeritkoDelka");
  eMeritkoVyska = meritko("eMeritkoVyska");
  // The order matters: button id 0 is the automatic scale and id 1 the manual one. Nastav, OKClick
  // and ObnovAkceMeritek all rely on 1 meaning a fixed scale.
  const QStringList volby = {tr("automaticky podle prostoru k dispozici"), tr("ručně zadané:")};
  QGroupBox* gDelka =
      VytvorVolby(r, tr("Měřítko délek:"), volby, "ePevneMeritkoDelka", false, ePevneMeritkoDelka);
  QGroupBox* gVyska =
      VytvorVolby(r, tr("Měřítko výšek:"), volby, "ePevneMeritkoVyska", false, ePevneMeritkoVyska);
  ePismo = PismaPrurezu(r);
  eVelikostPisma = EditPrurezu(r, "eVelikostPisma");
  eTucne = zaskrtavatko("eTucne", tr("Tučné"));
  eKurziva = zaskrtavatko("eKurziva", tr("Kurzíva"));
  eBarvaPismaBgra = barva("eBarvaPismaBgra", tr("Barva písma"));
  eNadpis = EditPrurezu(r, "eNadpis", tr("Hlavní nadpis; místo hvězdičky (*) se dosadí označení průřezu v půdorysu"));
  eNadpisVelikostPisma = EditPrurezu(r, "eNadpisVelikostPisma");
  const auto popis = [r](const char* aJmeno) { return EditPrurezu(r, aJmeno, tr("Popis, který se zobrazí u řezu")); };
  eZobrazitKotyTerenu = zaskrtavatko("eZobrazitKotyTerenu", tr("Kóta terénu:"));
  ePopisKotaTerenu = popis("ePopisKotaTerenu");
  eZobrazitSrovnavaciRovinu = zaskrtavatko("eZobrazitSrovnavaciRovinu", tr("Srovnávací rovina:"));
  ePopisSrovnavaciRovina = popis("ePopisSrovnavaciRovina");
  eZobrazitStaniceni = zaskrtavatko("eZobrazitStaniceni", tr("Staničení:"));
  ePopisStaniceni = popis("ePopisStaniceni");
  eZobrazitSklonVProcentech = zaskrtavatko("eZobrazitSklonVProcentech", tr("Sklon úseku:"));
  ePopisSklonVProcentech = popis("ePopisSklonVProcentech");
  eZobrazitDelkyUseku = zaskrtavatko("eZobrazitDelkyUseku", tr("Délka úseku:"));
  ePopisDelkaUseku = popis("ePopisDelkaUseku");
  eZobrazitVyskuNaKoncich =
      zaskrtavatko("eZobrazitVyskuNaKoncich", tr("Zobrazit výšku na začátku, na konci a u srovnávací roviny"));
  eZobrazitBarevnyPrechod =
      zaskrtavatko("eZobrazitBarevnyPrechod", tr("Zobrazit barevné přechody pro znázornění výšek"));
  ePrechodKryti = EditPrurezu(r, "ePrechodKryti", tr("100 % = plně viditelné, 50 % = průsvitné apod."));
  eHlavniCaraBarvaBgra = barva("eHlavniCaraBarvaBgra", tr("Barva hlavní čáry"));
  eOstatniCaryBarvaBgra = barva("eOstatniCaryBarvaBgra", tr("Barva ostatních čar"));

  // The factor buttons beside the height scale, and the title alignment.
  auto* nasobky = new QHBoxLayout;
  // Each factor gets an action and a button showing it. The button takes its text, tooltip and
  // enabled state from the action, so ObnovAkceMeritek needs to switch only the actions kept in
  // aVMeritko.
  for (const Integer n : {1, 2, 3, 4, 5, 10}) {
    QAction* a = new QAction(tr("x %1").arg(n), this);
    a->setObjectName(QStringLiteral("aVMeritko%1").arg(n));
    a->setToolTip(n == 1 ? tr("Měřítko výšek stejné jako měřítko délek")
                         : tr("Měřítko výšek %1x větší než měřítko délek").arg(n));
    // The factor is captured by value, as the loop variable is gone by the time a button is
    // pressed.
    connect(a, &QAction::triggered, this, [this, n] { aVMeritkoExecute(n); });
    aVMeritko.push_back(a);
    auto* b = new QToolButton(r);
    b->setDefaultAction(a);
    nasobky->addWidget(b);
  }
  auto* zarovnani = new QActionGroup(this);
  // At most one alignment is checked, and none is allowed too: that is how differing elements are
  // shown. A click on the checked button clears it, and OKClick then leaves the stored alignment
  // alone.
  zarovnani->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto* tlacitkaNadpisu = new QHBoxLayout;
  const auto akceZarovnani = [&](const char* aJmeno, const QString& aText, const QString& aTip) {
    QAction* a = new QAction(aText, this);
    a->setObjectName(QString::fromLatin1(aJmeno));
    a->setToolTip(aTip);
    a->setCheckable(true);
    zarovnani->addAction(a);
    auto* b = new QToolButton(r);
    b->setDefaultAction(a);
    tlacitkaNadpisu->addWidget(b);
    return a;
  };
  aNadpisZarovnaniVlevo = akceZarovnani("aNadpisZarovnaniVlevo", tr("Vlevo"), tr("Zarovnat nadpis vlevo"));
  aNadpisZarovnaniNaStred = akceZarovnani("aNadpisZarovnaniNaStred", tr("Na střed"), tr("Zarovnat nadpis na střed"));
  aNadpisZarovnaniVpravo = akceZarovnani("aNadpisZarovnaniVpravo", tr("Vpravo"), tr("Zarovnat nadpis vpravo"));

  // Two columns, each a grid of its own, so that the dialog fits a laptop's screen.
  tSloupceStranky sloupce(r);
  QGridLayout* const vlevo = sloupce.Dalsi();
  QGridLayout* const vpravo = sloupce.Dalsi();
  // The column that pridej fills at the moment. Reassigning m switches columns, and the lambda
  // sees it because it captures by reference.
  QGridLayout* m = vlevo;
  // The next free row of the left column [0] and of the right column [1]. They are counted apart
  // so that filling can return to a column: the left one stops after rows 0 to 7 and later goes on
  // with the font at row 8.
  int radky[2] = {0, 0};
  const auto pridej = [&](const QString& aPopis, QWidget* w, QWidget* w2 = nullptr) {
    // The comparison gives 0 for the left column and 1 for the right. The reference lets the
    // increment below change the column's own counter.
    int& radek = radky[m == vpravo];
    if (!aPopis.isEmpty()) m->addWidget(new QLabel(aPopis, r), radek, 0);
    m->addWidget(w, radek, 1);
    if (w2) m->addWidget(w2, radek, 2);
    ++radek;
  };
  pridej(tr("Průřez:"), ePrurezTerenem);
  pridej(tr("&Šířka:"), eSirka);
  pridej(tr("&Výška:"), eVyska);
  pridej({}, eRamecek);
  pridej(tr("Pozadí:"), ePozadiBarva);
  pridej(tr("Vnější okraj:"), eVnejsiOkrajBarva);
  pridej(tr("Šířka:"), eVnejsiOkrajSirka);
  pridej(tr("Vnitřní okraj:"), eVnitrniOkraj);
  m = vpravo;
  pridej({}, ePouzitNadmorskouVysku);
  pridej({}, gDelka, eMeritkoDelka);
  pridej({}, gVyska, eMeritkoVyska);
  // A layout cannot go through pridej, which takes widgets, so the row is counted by hand. It
  // lands in row 3, under the height scale, and spans columns 1 and 2.
  m->addLayout(nasobky, radky[1]++, 1, 1, 2);
  m = vlevo;
  pridej(tr("Písmo:"), ePismo);
  pridej(tr("Základní &velikost písma:"), eVelikostPisma);
  pridej({}, eTucne, eKurziva);
  pridej({}, eBarvaPismaBgra);
  pridej(tr("Nadpis:"), eNadpis);
  pridej(tr("Velikost písma nadpisu:"), eNadpisVelikostPisma);
  m->addLayout(tlacitkaNadpisu, radky[0]++, 1, 1, 2);
  m = vpravo;
  // Each switch shares a row with the text it governs, the switch in column 1 and its description
  // in column 2.
  for (const auto& [c, e] : {std::pair{eZobrazitKotyTerenu, ePopisKotaTerenu},
                             std::pair{eZobrazitSrovnavaciRovinu, ePopisSrovnavaciRovina},
                             std::pair{eZobrazitStaniceni, ePopisStaniceni},
                             std::pair{eZobrazitSklonVProcentech, ePopisSklonVProcentech},
                             std::pair{eZobrazitDelkyUseku, ePopisDelkaUseku}})
    pridej({}, c, e);
  pridej({}, eZobrazitVyskuNaKoncich);
  pridej({}, eZobrazitBarevnyPrechod);
  // The cover beside its label under the switch it belongs to, and the descriptions as
  // wide as they ask, however narrow the dialog opens.
  auto* kryti = new QHBoxLayout;
  kryti->addWidget(new QLabel(tr("Krytí barevných přechodů [%]:"), r));
  kryti->addWidget(ePrechodKryti, 1);
  m->addLayout(kryti, radky[1]++, 1, 1, 2);
  pridej({}, eHlavniCaraBarvaBgra, eOstatniCaryBarvaBgra);
  m->setColumnMinimumWidth(2, ePopisKotaTerenu->sizeHint().width());

  // This signal comes from the user's clicks, not from buttons checked by code, so the other
  // places that change the choice refresh the actions themselves.
  connect(ePevneMeritkoDelka, &QButtonGroup::idClicked, this, [this] { ObnovAkceMeritek(); });
  // Without the Programove test, Nastav writing a stored scale into the combo would turn an
  // automatic scale into a manual one. With several elements edited the choice is left alone, as
  // it may stand for differing values.
  connect(eMeritkoDelka, &QComboBox::editTextChanged, this, [this] {
    // Typing a length scale makes it the manual one.
    if (!Programove && Pocet() <= 1) VyberVolbu(ePevneMeritkoDelka, 1);
    // Comes after the choice above because it reads which button is checked.
    ObnovAkceMeritek();
  });
}

// The factors need a length scale to work from, so they are enabled only when that scale is manual
// and its text is not empty. Whether the text is a usable number is checked in aVMeritkoExecute.
void TPrurezTerenemVTiskuForm::ObnovAkceMeritek() {
  const Boolean lze = ePevneMeritkoDelka->checkedId() == 1 && !eMeritkoDelka->currentText().isEmpty();
  for (QAction* a : aVMeritko) a->setEnabled(lze);
}

// Works out the height scale from the length scale. Scales are held as the number after "1:", so a
// scale n times larger means dividing by n.
void TPrurezTerenemVTiskuForm::aVMeritkoExecute(Integer aNasobek) {
  if (eMeritkoDelka->currentText().isEmpty()) return;
  const Double delka = DesetinneCisloZComboBoxu(eMeritkoDelka);
  // Zero or a negative number is no scale to divide, so the height scale keeps its text.
  if (delka <= 0) return;
  // Rounded to one decimal place: length 250 with factor 3 gives 83.33, times 10 is 833.3, rounded
  // 833, so 83.3 is shown. Length 1000 with factor 5 gives 200.
  eMeritkoVyska->setEditText(FloatToStr(std::round(delka / aNasobek * 10) / 10));
  // Typing into the height combo has no handler of its own, so the manual choice must be set here
  // for the computed scale to be stored as fixed.
  VyberVolbu(ePevneMeritkoVyska, 1);
}

// Programove stays on for the whole filling, so that the texts set here do not count as typed by
// the user.
void TPrurezTerenemVTiskuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  Programove = true;
  TVecForm::Nastav(av, aOkno, aNovy);
  // The list and the combo are emptied and refilled together, because the form may be given other
  // elements or sections since its last use.
  fPrurezyTerenem.clear();
  ePrurezTerenem->clear();
  if (const tProjekt* pr = Projekt())
    for (Integer i = 0; i < pr->VsechnyPrvky->GetCount(); ++i)
      if (const auto* p = dynamic_cast<const tPrurezTerenem*>(pr->VsechnyPrvky->GetItem(i))) {
        // Entry i of the list belongs to row i of the combo, so both must be added in step. The id
        // is kept beside the marking because two sections may carry the same marking.
        fPrurezyTerenem.push_back({p->Oznaceni, p->IdPrvku()});
        ePrurezTerenem->addItem(p->Oznaceni);
      }
  const tSmiseneHodnoty<tPrurezTerenemVTisku> h(*this);
  // Adding items has made the first one current. It is cleared so that differing elements, or an
  // id no longer in the project, show no section instead of a wrong one.
  ePrurezTerenem->setCurrentIndex(-1);
  // The Prvni test guards the dereference in the loop when there is no element to read from. The
  // same pair of tests protects the other values read directly below.
  if (h.Shodne([](auto& p) { return p.CisloPrurezuTerenem; }) && h.Prvni())
    for (int i = 0; i < fPrurezyTerenem.size(); ++i)
      if (fPrurezyTerenem[i].second == h.Prvni()->CisloPrurezuTerenem) ePrurezTerenem->setCurrentIndex(i);
  // Wraps a pointer to a member of Parametry, so that the numeric fields kept there can be listed
  // by name alone.
  const auto cislo = [&](QLineEdit* e, Double tTerenPrurezParametryZobrazeni::*aPole) {
    h.Cislo(e, [aPole](auto& p) { return p.Parametry.*aPole; });
  };
  h.Cislo(eSirka, [](auto& p) { return p.Sirka; });
  h.Cislo(eVyska, [](auto& p) { return p.Vyska; });
  h.Cislo(eVnejsiOkrajSirka, [](auto& p) { return p.VnejsiOkrajSirka; });
  cislo(eVnitrniOkraj, &tTerenPrurezParametryZobrazeni::VnitrniOkraj);
  cislo(eVelikostPisma, &tTerenPrurezParametryZobrazeni::VelikostPisma);
  cislo(eNadpisVelikostPisma, &tTerenPrurezParametryZobrazeni::NadpisVelikostPisma);
  cislo(ePrechodKryti, &tTerenPrurezParametryZobrazeni::PrechodKryti);
  for (const auto& [c, pole] : {std::pair{eMeritkoDelka, &tTerenPrurezParametryZobrazeni::MeritkoDelka},
                                std::pair{eMeritkoVyska, &tTerenPrurezParametryZobrazeni::MeritkoVyska}}) {
    // The member pointer is copied into the lambda under a new name, since a structured binding
    // could not be captured directly before C++20. The loops below do the same.
    const auto hodnota = [clen = pole](auto& p) { return p.Parametry.*clen; };
    c->setCurrentIndex(-1);
    // Differing scales leave the text empty, which OKClick reads as "do not change". For the
    // length scale this also fires editTextChanged, where Programove keeps the choice of buttons
    // as it is.
    c->setEditText(h.Shodne(hodnota) && h.Prvni() ? FloatToStr(hodnota(*h.Prvni())) : QString());
  }
  for (const auto& [e, pole] :
       {std::pair{eNadpis, &tTerenPrurezParametryZobrazeni::Nadpis},
        std::pair{ePopisKotaTerenu, &tTerenPrurezParametryZobrazeni::PopisKotaTerenu},
        std::pair{ePopisSrovnavaciRovina, &tTerenPrurezParametryZobrazeni::PopisSrovnavaciRovina},
        std::pair{ePopisStaniceni, &tTerenPrurezParametryZobrazeni::PopisStaniceni},
        std::pair{ePopisSklonVProcentech, &tTerenPrurezParametryZobrazeni::PopisSklonVProcentech},
        std::pair{ePopisDelkaUseku, &tTerenPrurezParametryZobrazeni::PopisDelkaUseku}})
    h.Text(e, [clen = pole](auto& p) { return p.Parametry.*clen; });
  h.TextCombo(ePismo, [](auto& p) { return p.Parametry.Pismo; });
  h.Zaskrtni(eRamecek, [](auto& p) { return p.Ramecek; });
  for (const auto& [c, pole] :
       {std::pair{ePouzitNadmorskouVysku, &tTerenPrurezParametryZobrazeni::PouzitNadmorskouVysku},
        std::pair{eTucne, &tTerenPrurezParametryZobrazeni::Tucne},
        std::pair{eKurziva, &tTerenPrurezParametryZobrazeni::Kurziva},
        std::pair{eZobrazitKotyTerenu, &tTerenPrurezParametryZobrazeni::ZobrazitKotyTerenu},
        std::pair{eZobrazitSrovnavaciRovinu, &tTerenPrurezParametryZobrazeni::ZobrazitSrovnavaciRovinu},
        std::pair{eZobrazitStaniceni, &tTerenPrurezParametryZobrazeni::ZobrazitStaniceni},
        std::pair{eZobrazitSklonVProcentech, &tTerenPrurezParametryZobrazeni::ZobrazitSklonVProcentech},
        std::pair{eZobrazitDelkyUseku, &tTerenPrurezParametryZobrazeni::ZobrazitDelkyUseku},
        std::pair{eZobrazitVyskuNaKoncich, &tTerenPrurezParametryZobrazeni::ZobrazitVyskuNaKoncich},
        std::pair{eZobrazitBarevnyPrechod, &tTerenPrurezParametryZobrazeni::ZobrazitBarevnyPrechod}})
    h.Zaskrtni(c, [clen = pole](auto& p) { return p.Parametry.*clen; });
  for (const auto& [s, pole] :
       {std::pair{ePevneMeritkoDelka, &tTerenPrurezParametryZobrazeni::PevneMeritkoDelka},
        std::pair{ePevneMeritkoVyska, &tTerenPrurezParametryZobrazeni::PevneMeritkoVyska}}) {
    const auto hodnota = [clen = pole](auto& p) { return p.Parametry.*clen; };
    // All fixed gives 1, all automatic gives 0, and a mixture gives -1, meaning no choice. OKClick
    // writes only ids from 0 up, so a mixture survives.
    VyberVolbu(s, h.Shodne(hodnota) && h.Prvni() ? (hodnota(*h.Prvni()) ? 1 : 0) : -1);
  }
  // Differing colours are shown as 0, which is only a placeholder. The flag is cleared after the
  // colour is set, so that OKClick stores the colour only if it is changed later.
  const auto barva = [&](tBarva* b, auto aHodnota) {
    b->NastavBarvaBgra(h.Shodne(aHodnota) && h.Prvni() ? aHodnota(*h.Prvni()) : 0);
    b->Zmenil = false;
  };
  barva(ePozadiBarva, [](auto& p) { return p.PozadiBarvaBgra; });
  barva(eVnejsiOkrajBarva, [](auto& p) { return p.VnejsiOkrajBarvaBgra; });
  barva(eBarvaPismaBgra, [](auto& p) { return p.Parametry.BarvaPismaBgra; });
  barva(eHlavniCaraBarvaBgra, [](auto& p) { return p.Parametry.HlavniCaraBarvaBgra; });
  barva(eOstatniCaryBarvaBgra, [](auto& p) { return p.Parametry.OstatniCaryBarvaBgra; });
  const auto zarovnani = [](auto& p) { return p.Parametry.NadpisZarovnani; };
  // Alignment is 0 left, 1 centre, 2 right. With -1 none of the three tests below holds and all
  // the buttons end up unchecked.
  const Integer z = h.Shodne(zarovnani) && h.Prvni() ? zarovnani(*h.Prvni()) : -1;
  aNadpisZarovnaniVlevo->setChecked(z == 0);
  aNadpisZarovnaniNaStred->setChecked(z == 1);
  aNadpisZarovnaniVpravo->setChecked(z == 2);
  Programove = false;
}

// Nastav sets the length scale text before the choice of buttons, so the factor actions may
// reflect an older choice. They are brought up to date here, once both are in place.
void TPrurezTerenemVTiskuForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  ObnovAkceMeritek();
  eSirka->setFocus();
}

// Fields are judged one by one: an empty number, an unset choice or an untouched colour keeps what
// each element has. The checks and the parsing come before the loop, which is the only part that
// writes.
void TPrurezTerenemVTiskuForm::OKClick() {
  // Only a new drawing must have a section picked. For existing ones no selection may simply mean
  // that they show different sections.
  if (Novy && ePrurezTerenem->currentIndex() < 0) {
    ZobrazZpravu(tr("Průřez terénem musí být vybrán."));
    return;
  }
  // Every number first: a bad one stops before anything is written.
  const std::pair<QLineEdit*, Double> cisla[] = {
      {eSirka, DesetinneCisloZEditu(eSirka)},
      {eVyska, DesetinneCisloZEditu(eVyska)},
      {eVnejsiOkrajSirka, DesetinneCisloZEditu(eVnejsiOkrajSirka)},
      {eVnitrniOkraj, DesetinneCisloZEditu(eVnitrniOkraj)}};
  // The scales are read from editable combos, so the typed text counts and not only the listed
  // steps.
  const Double meritkoDelka = DesetinneCisloZComboBoxu(eMeritkoDelka),
               meritkoVyska = DesetinneCisloZComboBoxu(eMeritkoVyska);
  const Double velikost = DesetinneCisloZEditu(eVelikostPisma), velikostNadpisu = DesetinneCisloZEditu(eNadpisVelikostPisma),
               kryti = DesetinneCisloZEditu(ePrechodKryti);
  const tSmiseneHodnoty<tPrurezTerenemVTisku> h(*this);
  // With one element, an emptied title or description is stored as empty. With several, it keeps
  // each element's own text.
  const Boolean jeden = h.Prvky.size() == 1;
  const auto zadano = [](QLineEdit* e) { return JeZadano(e); };
  try {
    for (tPrurezTerenemVTisku* p : h.Prvky) {
      tTerenPrurezParametryZobrazeni& P = p->Parametry;
      if (zadano(cisla[0].first)) p->Sirka = cisla[0].second;
      if (zadano(cisla[1].first)) p->Vyska = cisla[1].second;
      if (zadano(cisla[2].first)) p->VnejsiOkrajSirka = cisla[2].second;
      if (zadano(cisla[3].first)) P.VnitrniOkraj = cisla[3].second;
      // Text made only of spaces counts as empty here, so the stored scale stays.
      if (!eMeritkoDelka->currentText().trimmed().isEmpty()) P.MeritkoDelka = meritkoDelka;
      if (!eMeritkoVyska->currentText().trimmed().isEmpty()) P.MeritkoVyska = meritkoVyska;
      if (zadano(eVelikostPisma)) P.VelikostPisma = velikost;
      if (zadano(eNadpisVelikostPisma)) P.NadpisVelikostPisma = velikostNadpisu;
      if (zadano(ePrechodKryti)) P.PrechodKryti = kryti;
      // The row indexes fPrurezyTerenem directly, which works because Nastav filled both in step.
      // With no row selected, the element keeps its section.
      if (const int i = ePrurezTerenem->currentIndex(); i >= 0 && i < fPrurezyTerenem.size()) {
        p->CisloPrurezuTerenem = fPrurezyTerenem[i].second;
        // Called after the new id is stored, so that the element finds the section by the new
        // number and not by the previous one.
        p->DohledejPrurezTerenem();
      }
      const auto barva = [](const tBarva* b, TAlphaColor& aPole) {
        // Without this test, two drawings with a red and a blue background would both get the
        // placeholder 0 on OK, though nobody touched the colour.
        if (b->Zmenil) aPole = b->BarvaBgra();
      };
      barva(ePozadiBarva, p->PozadiBarvaBgra);
      barva(eVnejsiOkrajBarva, p->VnejsiOkrajBarvaBgra);
      barva(eBarvaPismaBgra, P.BarvaPismaBgra);
      barva(eHlavniCaraBarvaBgra, P.HlavniCaraBarvaBgra);
      barva(eOstatniCaryBarvaBgra, P.OstatniCaryBarvaBgra);
      PrevezmiZaskrtnuti(eRamecek, p->Ramecek);
      // The pointers lead into the parameters of the current element, so the list is built anew on
      // each pass of the outer loop.
      for (const auto& [c, pole] :
           {std::pair{ePouzitNadmorskouVysku, &P.PouzitNadmorskouVysku}, std::pair{eTucne, &P.Tucne},
            std::pair{eKurziva, &P.Kurziva}, std::pair{eZobrazitKotyTerenu, &P.ZobrazitKotyTerenu},
            std::pair{eZobrazitSrovnavaciRovinu, &P.ZobrazitSrovnavaciRovinu},
            std::pair{eZobrazitStaniceni, &P.ZobrazitStaniceni},
            std::pair{eZobrazitSklonVProcentech, &P.ZobrazitSklonVProcentech},
            std::pair{eZobrazitDelkyUseku, &P.ZobrazitDelkyUseku},
            std::pair{eZobrazitVyskuNaKoncich, &P.ZobrazitVyskuNaKoncich},
            std::pair{eZobrazitBarevnyPrechod, &P.ZobrazitBarevnyPrechod}})
        PrevezmiZaskrtnuti(c, *pole);
      // With no button checked the id is -1 and the element keeps its own setting. Otherwise id 1
      // stores true and id 0 stores false.
      if (ePevneMeritkoDelka->checkedId() >= 0) P.PevneMeritkoDelka = ePevneMeritkoDelka->checkedId() == 1;
      if (ePevneMeritkoVyska->checkedId() >= 0) P.PevneMeritkoVyska = ePevneMeritkoVyska->checkedId() == 1;
      // Unlike in the section line dialog, an empty font name is not written even for a single
      // element.
      if (!ePismo->currentText().isEmpty()) P.Pismo = ePismo->currentText();
      for (const auto& [e, pole] :
           {std::pair{eNadpis, &P.Nadpis}, std::pair{ePopisKotaTerenu, &P.PopisKotaTerenu},
            std::pair{ePopisSrovnavaciRovina, &P.PopisSrovnavaciRovina},
            std::pair{ePopisStaniceni, &P.PopisStaniceni},
            std::pair{ePopisSklonVProcentech, &P.PopisSklonVProcentech},
            std::pair{ePopisDelkaUseku, &P.PopisDelkaUseku}})
        if (jeden || !e->text().isEmpty()) *pole = e->text();
      // At most one of the three is checked. When none is, the stored alignment stays.
      if (aNadpisZarovnaniVlevo->isChecked()) P.NadpisZarovnani = 0;
      if (aNadpisZarovnaniNaStred->isChecked()) P.NadpisZarovnani = 1;
      if (aNadpisZarovnaniVpravo->isChecked()) P.NadpisZarovnani = 2;
    }
  } catch (...) {
    // Earlier elements, or some fields of the current one, may already be changed, so this is
    // reported before the error passes on and the dialog is not finished as OK.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
