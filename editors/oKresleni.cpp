/*
 * Runs five property dialogs for drawing elements: segment, circle, arc, curve and slope hachures.
 * TKresleniForm supplies the grid and the builders of its rows, and the constructors call these
 * from top to bottom. Each Nastav lets the base class take the selection and then loads the values
 * through tSmiseneHodnoty. Each OKClick parses its number boxes first, hands a lambda to Zapis,
 * which runs it on the selected elements and announces the change, and then calls UkonciOK. The 3D
 * settings and the hatching go through shared templates, so the dialogs treat them alike.
 */
#include "editors/oKresleni.h"

#include "core/CislaZEditu.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/frSrafovani.h"
#include "elements/JednoduchePrvky.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SvahoveSrafy.h"
#include "platform/KontextNapovedy.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/VyberCaryZakonceni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace {

// Fills the 3D controls from the elements of one class.
template <class T>
void Nastav3D(const tSmiseneHodnoty<T>& h, QCheckBox* aZobrazit, tBarva* aBarva) {
  h.Zaskrtni(aZobrazit, [](auto& p) { return p.ZobrazitVe3D; });
  const Boolean shodne = h.Shodne([](auto& p) { return p.Barva3DBgra; });
  // Where the colours differ the sample gets 0, which is no element's choice and must not be
  // written back by itself.
  aBarva->NastavBarvaBgra(shodne && h.Prvni() ? h.Prvni()->Barva3DBgra : 0);
  // Cleared after the colour is set, so that loading does not count as a change. With a red and a
  // blue element selected, OK without touching the sample leaves both colours as they are.
  aBarva->Zmenil = false;
}

// The counterpart of Nastav3D for one element. The colour depends on the Zmenil flag and not on
// its value, because a mixed selection shows 0 as well.
template <class T>
void Zapis3D(T& p, const QCheckBox* aZobrazit, const tBarva* aBarva) {
  PrevezmiZaskrtnuti(aZobrazit, p.ZobrazitVe3D);
  if (aBarva->Zmenil) p.Barva3DBgra = aBarva->BarvaBgra();
}

// The hatchings of all elements combined: what they share, and where they differ.
template <class T>
void NastavSrafovani(const tSmiseneHodnoty<T>& h, TfrSrafovaniFrame* aFrame) {
  // With nothing selected there is no hatching to copy, and the frame keeps its state.
  if (!h.Prvni()) return;
  // A copy of the first hatching starts the combination, so the loop changes the copy and not the
  // element.
  tSrafovaniVPudoryseObj druhe = *h.Prvni()->Srafovani;
  // The first hatching is the fixed reference, and the result gathers in druhe over the whole
  // selection. The loop meets the first element too, which compares it with itself.
  for (const T* p : h.Prvky) druhe.Kombinuj(*h.Prvni()->Srafovani, *p->Srafovani);
  // The two pointers differ in lifetime: the first belongs to an element, the second to a local
  // that ends with this function.
  aFrame->Nastav(h.Prvni()->Srafovani.get(), &druhe);
}

// Closes with OK after writing, telling the elements also when writing failed.
template <class T, class F>
void Zapis(TVecForm& f, F aZapis) {
  // Closing the dialog is left to the caller, which calls UkonciOK after this returns. An
  // exception therefore skips UkonciOK.
  const tSmiseneHodnoty<T> h(f);
  try {
    for (T* p : h.Prvky) aZapis(*p);
  } catch (...) {
    // Elements before the failing one may already hold new values, so the change is announced on
    // this path too.
    f.Zmenil();
    throw;
  }
  f.Zmenil();
}

}  // namespace

// The grid is installed on pHlavni, which the base class must have created by then. The rows added
// later by the derived constructors go into this one grid.
TKresleniForm::TKresleniForm(const QString& aTitulek, QWidget* aParent)
    : TVecForm(aTitulek, aParent), fMrizka(new QGridLayout(pHlavni)) {}

// The label and the box share a row, so fRadek moves on just once, with the second of them. The
// order of the calls in a constructor is thus the order of the rows.
QLineEdit* TKresleniForm::Edit(const char* aJmeno, const QString& aPopis) {
  auto* e = new QLineEdit(pHlavni);
  e->setObjectName(QString::fromLatin1(aJmeno));
  fMrizka->addWidget(new QLabel(aPopis, pHlavni), fRadek, 0);
  fMrizka->addWidget(e, fRadek++, 1);
  return e;
}

// The check box carries its own text and needs no label, so it spans both columns.
QCheckBox* TKresleniForm::Zaskrtavatko(const char* aJmeno, const QString& aText) {
  auto* c = new QCheckBox(aText, pHlavni);
  c->setObjectName(QString::fromLatin1(aJmeno));
  fMrizka->addWidget(c, fRadek++, 0, 1, 2);
  return c;
}

// Creates the two controls that Nastav3D and Zapis3D work with, so a dialog that uses those has to
// call this in its constructor. The sample is switched to BGRA here, before a colour is exchanged
// with it in that form.
void TKresleniForm::Pridej3D() {
  eZobrazitVe3D = Zaskrtavatko("eZobrazitVe3D", tr("Zobrazit ve 3D"));
  eBarva3D = new tBarva(pHlavni);
  eBarva3D->setObjectName(QStringLiteral("eBarva3D"));
  eBarva3D->NastavCaption(tr("Barva ve 3D"));
  eBarva3D->PrepniDoBgra();
  eBarva3D->SmiBezBarvy = true;
  fMrizka->addWidget(eBarva3D, fRadek++, 0, 1, 2);
}

// The new controls are handed back through the reference parameters into the caller's own members.
// The group box is their parent and deletes them, so the caller must not. Inside it the rows are
// numbered from 0 again, and the whole group takes one row of the dialog.
void TKresleniForm::PridejZnacky(const QString& aNadpis, TfrZakonceniCary*& aZnacka1, TfrZakonceniCary*& aZnacka2,
                                 QLineEdit*& aVelikost) {
  auto* g = new QGroupBox(aNadpis, pHlavni);
  auto* m = new QGridLayout(g);
  aZnacka1 = new TfrZakonceniCary(g);
  aZnacka1->setObjectName(QStringLiteral("frZnackaNaKonciCary1"));
  aZnacka2 = new TfrZakonceniCary(g);
  aZnacka2->setObjectName(QStringLiteral("frZnackaNaKonciCary2"));
  aVelikost = new QLineEdit(g);
  aVelikost->setObjectName(QStringLiteral("eZnackaNaKonciVelikost"));
  m->addWidget(new QLabel(tr("1. značka:"), g), 0, 0);
  m->addWidget(aZnacka1, 0, 1);
  m->addWidget(new QLabel(tr("2. značka:"), g), 1, 0);
  m->addWidget(aZnacka2, 1, 1);
  m->addWidget(new QLabel(tr("&Velikost značek:"), g), 2, 0);
  m->addWidget(aVelikost, 2, 1);
  fMrizka->addWidget(g, fRadek++, 0, 1, 2);
}

// The frame spans both columns and belongs to pHlavni. The dialog keeps the returned pointer for
// NastavSrafovani and for writing.
TfrSrafovaniFrame* TKresleniForm::PridejSrafovani() {
  auto* f = new TfrSrafovaniFrame(pHlavni);
  f->setObjectName(QStringLiteral("frSrafovani"));
  fMrizka->addWidget(f, fRadek++, 0, 1, 2);
  return f;
}

// ---- segment

TKresleniUseckaForm::TKresleniUseckaForm(QWidget* aParent) : TKresleniForm(tr("Úsečka"), aParent) {
  NastavKontextNapovedy(*this, 398);
  eZacatekVyska = Edit("eZacatekVyska", tr("Relativní výška na začátku:"));
  eKonecVyska = Edit("eKonecVyska", tr("Relativní výška na konci:"));
  eDelka = Edit("eDelka", tr("Délka úsečky:"));
  Pridej3D();
  PridejZnacky(tr("Značky na koncích úsečky:"), frZnackaNaKonciCary1, frZnackaNaKonciCary2, eZnackaNaKonciVelikost);
}

// Loads the segments' values. The length has no field to compare, so it is computed for each
// segment, while the others go through the helper.
void TKresleniUseckaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKresleniUsecka> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eZacatekVyska, [](auto& u) { return u.ZacatekVyska; });
  h.Cislo(eKonecVyska, [](auto& u) { return u.KonecVyska; });
  // Lengths are computed, so they agree within 1e-10.
  const Double L0 = h.Prvky.front()->SpocitejDelku(true);
  Boolean shodne = true;
  // Each length is compared with the first one, by an absolute tolerance. Lengths of 5 and
  // 5.00000000005 count as equal and show the first; 5 and 5.000001 leave the box empty.
  for (tKresleniUsecka* u : h.Prvky) shodne = shodne && std::fabs(u->SpocitejDelku(true) - L0) <= 1e-10;
  eDelka->setText(shodne ? FloatToStr(L0) : QString());
  Nastav3D(h, eZobrazitVe3D, eBarva3D);
  h.Polozka(frZnackaNaKonciCary1->eZakonceniCary, [](auto& u) { return u.ZnackaNaKonciCary1; });
  h.Polozka(frZnackaNaKonciCary2->eZakonceniCary, [](auto& u) { return u.ZnackaNaKonciCary2; });
  h.Cislo(eZnackaNaKonciVelikost, [](auto& u) { return u.ZnackaNaKonciVelikost; });
}

// The boxes are parsed into locals before Zapis starts, so an entry that cannot be read stops the
// function with no segment changed. The lambda may hold the locals by reference because Zapis runs
// it before returning.
void TKresleniUseckaForm::OKClick() {
  const Double delka = DesetinneCisloZEditu(eDelka), zacatek = DesetinneCisloZEditu(eZacatekVyska);
  const Double konec = DesetinneCisloZEditu(eKonecVyska), velikost = DesetinneCisloZEditu(eZnackaNaKonciVelikost);
  Zapis<tKresleniUsecka>(*this, [&](tKresleniUsecka& u) {
    // The length is applied while the segment still has its old end heights; typed heights are
    // stored further down. Swapping these steps would let ZmenDelkuUsecky work with the new
    // heights.
    if (JeZadano(eDelka)) u.ZmenDelkuUsecky(delka);
    // An index of -1 means that no mark is chosen, and the segment keeps its own. Without the
    // test, -1 would be cast to tSipkaKoty.
    if (frZnackaNaKonciCary1->eZakonceniCary->currentIndex() >= 0)
      u.ZnackaNaKonciCary1 = static_cast<tSipkaKoty>(frZnackaNaKonciCary1->eZakonceniCary->currentIndex());
    if (frZnackaNaKonciCary2->eZakonceniCary->currentIndex() >= 0)
      u.ZnackaNaKonciCary2 = static_cast<tSipkaKoty>(frZnackaNaKonciCary2->eZakonceniCary->currentIndex());
    if (JeZadano(eZnackaNaKonciVelikost)) u.ZnackaNaKonciVelikost = velikost;
    if (JeZadano(eZacatekVyska)) u.ZacatekVyska = zacatek;
    if (JeZadano(eKonecVyska)) u.KonecVyska = konec;
    Zapis3D(u, eZobrazitVe3D, eBarva3D);
  });
  UkonciOK();
}

// ---- circle

TKresleniKruzniceForm::TKresleniKruzniceForm(QWidget* aParent) : TKresleniForm(tr("Kružnice"), aParent) {
  NastavKontextNapovedy(*this, 399);
  eBase = Edit("eBase", tr("Relativní výška:"));
  ePolomer = Edit("ePolomer", tr("Poloměr:"));
  Pridej3D();
  frSrafovani = PridejSrafovani();
}

// The hatching needs more than the helper's field comparison, so it goes through NastavSrafovani,
// which gives the frame both the first hatching and the combined one.
void TKresleniKruzniceForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKresleniKruznice> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eBase, [](auto& k) { return k.Base; });
  h.Cislo(ePolomer, [](auto& k) { return k.Polomer; });
  Nastav3D(h, eZobrazitVe3D, eBarva3D);
  NastavSrafovani(h, frSrafovani);
}

// An empty radius or height box leaves that value of each circle alone, so circles of different
// sizes can get a common colour or hatching in one step.
void TKresleniKruzniceForm::OKClick() {
  const Double base = DesetinneCisloZEditu(eBase), polomer = DesetinneCisloZEditu(ePolomer);
  Zapis<tKresleniKruznice>(*this, [&](tKresleniKruznice& k) {
    if (JeZadano(ePolomer)) k.Polomer = polomer;
    if (JeZadano(eBase)) k.Base = base;
    Zapis3D(k, eZobrazitVe3D, eBarva3D);
    // The frame writes into the hatching object that this circle already owns. The object is
    // edited in place and not replaced, so circles do not come to share one.
    frSrafovani->ZapisNastaveniDoPrvku(k.Srafovani.get());
  });
  UkonciOK();
}

// ---- arc

TKresleniKruhovyObloukForm::TKresleniKruhovyObloukForm(QWidget* aParent)
    : TKresleniForm(tr("Kruhový oblouk"), aParent) {
  NastavKontextNapovedy(*this, 400);
  eBase = Edit("eBase", tr("Relativní výška:"));
  ePolomer = Edit("ePolomer", tr("Poloměr:"));
  ePocatecniUhelDeg = Edit("ePocatecniUhelDeg", tr("Počáteční úhel [°]:"));
  eKoncovyUhelDeg = Edit("eKoncovyUhelDeg", tr("Koncový úhel [°]:"));
  Pridej3D();
}

void TKresleniKruhovyObloukForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKresleniKruhovyOblouk> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eBase, [](auto& o) { return o.Base; });
  h.Cislo(ePolomer, [](auto& o) { return o.Polomer; });
  h.Cislo(ePocatecniUhelDeg, [](auto& o) { return o.PocatecniUhelDeg; });
  h.Cislo(eKoncovyUhelDeg, [](auto& o) { return o.KoncovyUhelDeg; });
  Nastav3D(h, eZobrazitVe3D, eBarva3D);
}

// The angles go to the arc in degrees as typed, without wrapping or sorting here. A start of 350
// with an end of 10 is passed on in that order.
void TKresleniKruhovyObloukForm::OKClick() {
  const Double base = DesetinneCisloZEditu(eBase), polomer = DesetinneCisloZEditu(ePolomer);
  const Double zacatek = DesetinneCisloZEditu(ePocatecniUhelDeg), konec = DesetinneCisloZEditu(eKoncovyUhelDeg);
  Zapis<tKresleniKruhovyOblouk>(*this, [&](tKresleniKruhovyOblouk& o) {
    if (JeZadano(ePolomer)) o.Polomer = polomer;
    if (JeZadano(ePocatecniUhelDeg)) o.PocatecniUhelDeg = zacatek;
    if (JeZadano(eKoncovyUhelDeg)) o.KoncovyUhelDeg = konec;
    if (JeZadano(eBase)) o.Base = base;
    Zapis3D(o, eZobrazitVe3D, eBarva3D);
  });
  UkonciOK();
}

// ---- curve

TKresleniKrivkaForm::TKresleniKrivkaForm(QWidget* aParent) : TKresleniForm(tr("Křivka"), aParent) {
  NastavKontextNapovedy(*this, 401);
  eBase = Edit("eBase", tr("Relativní výška:"));
  Pridej3D();
  eUzavrit = Zaskrtavatko("eUzavrit", tr("Uzavřít (spojit poslední bod s prvním)"));
  frSrafovani = PridejSrafovani();
  PridejZnacky(tr("Značky na koncích křivky:"), frZnackaNaKonciCary1, frZnackaNaKonciCary2, eZnackaNaKonciVelikost);
}

// Combines the parts used by the segment and the circle: end marks as well as hatching, with the
// flag that joins the last point to the first.
void TKresleniKrivkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKresleniKrivka> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eBase, [](auto& k) { return k.Base; });
  Nastav3D(h, eZobrazitVe3D, eBarva3D);
  h.Zaskrtni(eUzavrit, [](auto& k) { return k.Uzavrit; });
  NastavSrafovani(h, frSrafovani);
  h.Polozka(frZnackaNaKonciCary1->eZakonceniCary, [](auto& k) { return k.ZnackaNaKonciCary1; });
  h.Polozka(frZnackaNaKonciCary2->eZakonceniCary, [](auto& k) { return k.ZnackaNaKonciCary2; });
  h.Cislo(eZnackaNaKonciVelikost, [](auto& k) { return k.ZnackaNaKonciVelikost; });
}

// The end marks and the hatching are written whatever the state of the closing box, so neither is
// lost when a curve is opened or closed.
void TKresleniKrivkaForm::OKClick() {
  const Double base = DesetinneCisloZEditu(eBase), velikost = DesetinneCisloZEditu(eZnackaNaKonciVelikost);
  Zapis<tKresleniKrivka>(*this, [&](tKresleniKrivka& k) {
    PrevezmiZaskrtnuti(eUzavrit, k.Uzavrit);
    if (frZnackaNaKonciCary1->eZakonceniCary->currentIndex() >= 0)
      k.ZnackaNaKonciCary1 = static_cast<tSipkaKoty>(frZnackaNaKonciCary1->eZakonceniCary->currentIndex());
    if (frZnackaNaKonciCary2->eZakonceniCary->currentIndex() >= 0)
      k.ZnackaNaKonciCary2 = static_cast<tSipkaKoty>(frZnackaNaKonciCary2->eZakonceniCary->currentIndex());
    if (JeZadano(eZnackaNaKonciVelikost)) k.ZnackaNaKonciVelikost = velikost;
    if (JeZadano(eBase)) k.Base = base;
    Zapis3D(k, eZobrazitVe3D, eBarva3D);
    frSrafovani->ZapisNastaveniDoPrvku(k.Srafovani.get());
  });
  UkonciOK();
}

// ---- slope hachures

TSrafovaniSvahuForm::TSrafovaniSvahuForm(QWidget* aParent) : TKresleniForm(tr("Šrafování svahu"), aParent) {
  NastavKontextNapovedy(*this, 437);
  eRozestupDlouhychSraf = Edit("eRozestupDlouhychSraf", tr("&Rozestup dlouhých šraf [m]:"));
  // The hint stands in the second column below the spacing box it explains. It has to advance
  // fRadek itself, because it bypasses Edit; otherwise the next box would land in the same row.
  fMrizka->addWidget(new QLabel(tr("Rozestup se měří na hlavní (horní) křivce."), pHlavni), fRadek++, 1);
  const QString tip = tr("100 % znamená, že šrafy budou nakresleny až k dolní křivce.");
  eDlouheSrafyProcent = Edit("eDlouheSrafyProcent", tr("Délka dlouhých šraf [%]:"));
  eDlouheSrafyProcent->setToolTip(tip);
  eDlouheSrafyMaxDelka = Edit("eDlouheSrafyMaxDelka", tr("Maximální délka dlouhých šraf [m]:"));
  eKratkeSrafyProcent = Edit("eKratkeSrafyProcent", tr("Délka krátkých šraf [%]:"));
  eKratkeSrafyProcent->setToolTip(tip);
  eKratkeSrafyMaxDelka = Edit("eKratkeSrafyMaxDelka", tr("Maximální délka krátkých šraf [m]:"));
  eZobrazitHorniKrivku = Zaskrtavatko("eZobrazitHorniKrivku", tr("Zobrazit horní křivku"));
  eZobrazitDolniKrivku = Zaskrtavatko("eZobrazitDolniKrivku", tr("Zobrazit dolní křivku"));
}

// This dialog has no 3D controls, so it does not use Nastav3D; its seven values are plain fields
// compared by the helper.
void TSrafovaniSvahuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSrafovaniSvahu> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eRozestupDlouhychSraf, [](auto& s) { return s.RozestupDlouhychSraf; });
  h.Cislo(eDlouheSrafyProcent, [](auto& s) { return s.DlouheSrafyProcent; });
  h.Cislo(eDlouheSrafyMaxDelka, [](auto& s) { return s.DlouheSrafyMaxDelka; });
  h.Cislo(eKratkeSrafyProcent, [](auto& s) { return s.KratkeSrafyProcent; });
  h.Cislo(eKratkeSrafyMaxDelka, [](auto& s) { return s.KratkeSrafyMaxDelka; });
  h.Zaskrtni(eZobrazitHorniKrivku, [](auto& s) { return s.ZobrazitHorniKrivku; });
  h.Zaskrtni(eZobrazitDolniKrivku, [](auto& s) { return s.ZobrazitDolniKrivku; });
}

// The base class handles the event first, then the spacing box gets the focus. Its text is
// selected, so typing replaces the old spacing at once.
void TSrafovaniSvahuForm::showEvent(QShowEvent* aUdalost) {
  TKresleniForm::showEvent(aUdalost);
  NastavFokusBezChyby(eRozestupDlouhychSraf);
  eRozestupDlouhychSraf->selectAll();
}

// The percentages are stored as typed, so 80 stays 80 and does not become 0.8. The maximum lengths
// are separate values in metres and are not checked against the percentages here.
void TSrafovaniSvahuForm::OKClick() {
  const Double rozestup = DesetinneCisloZEditu(eRozestupDlouhychSraf);
  const Double dlouheProcent = DesetinneCisloZEditu(eDlouheSrafyProcent), dlouheMax = DesetinneCisloZEditu(eDlouheSrafyMaxDelka);
  const Double kratkeProcent = DesetinneCisloZEditu(eKratkeSrafyProcent), kratkeMax = DesetinneCisloZEditu(eKratkeSrafyMaxDelka);
  Zapis<tSrafovaniSvahu>(*this, [&](tSrafovaniSvahu& s) {
    if (JeZadano(eDlouheSrafyProcent)) s.DlouheSrafyProcent = dlouheProcent;
    if (JeZadano(eDlouheSrafyMaxDelka)) s.DlouheSrafyMaxDelka = dlouheMax;
    if (JeZadano(eKratkeSrafyProcent)) s.KratkeSrafyProcent = kratkeProcent;
    if (JeZadano(eKratkeSrafyMaxDelka)) s.KratkeSrafyMaxDelka = kratkeMax;
    if (JeZadano(eRozestupDlouhychSraf)) s.RozestupDlouhychSraf = rozestup;
    PrevezmiZaskrtnuti(eZobrazitHorniKrivku, s.ZobrazitHorniKrivku);
    PrevezmiZaskrtnuti(eZobrazitDolniKrivku, s.ZobrazitDolniKrivku);
  });
  UkonciOK();
}
