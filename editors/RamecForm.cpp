#include "editors/RamecForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/KontextNapovedy.h"
#include "printing/Ramec.h"
#include "project/Prvky.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

// A group of labelled edits in one column.
QGroupBox* Skupina(QWidget* aRodic, const QString& aNadpis,
                   std::initializer_list<std::pair<QString, QLineEdit*>> aEdity) {
  auto* g = new QGroupBox(aNadpis, aRodic);
  auto* m = new QGridLayout(g);
  Integer r = 0;
  for (const auto& [popis, edit] : aEdity) {
    auto* l = new QLabel(popis, g);
    l->setBuddy(edit);
    m->addWidget(l, r, 0);
    m->addWidget(edit, r++, 1);
  }
  return g;
}

tPrvekPudorysu& Poloha(tObjektTV& aRamec) { return static_cast<tPrvekPudorysu&>(aRamec); }

}  // namespace

TRamecZakladForm::TRamecZakladForm(const QString& aTitulek, const QString& aSkupinaPolohy, QWidget* aParent)
    : TVecForm(aTitulek, aParent) {
  eNazev = Edit(pHlavni, "eNazev");
  eX = Edit(pHlavni, "eX");
  eY = Edit(pHlavni, "eY");
  fMrizka = new QGridLayout(pHlavni);
  auto* popis = new QLabel(tr("&Název oblasti:"), pHlavni);
  popis->setBuddy(eNazev);
  fMrizka->addWidget(popis, 0, 0);
  fMrizka->addWidget(eNazev, 0, 1);
  fMrizka->addWidget(Skupina(pHlavni, aSkupinaPolohy, {{tr("&X:"), eX}, {tr("&Y:"), eY}}), 1, 0, 1, 2);
  fCisla = {{eX, [](tObjektTV& r) -> Double& { return Poloha(r).X; }},
            {eY, [](tObjektTV& r) -> Double& { return Poloha(r).Y; }}};
  setFocusProxy(eNazev);
}

void TRamecZakladForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  tObjektTV& prvni = *Prvek(0);
  auto shodne = [&](auto aPole) {
    for (Integer i = 1; i < Pocet(); ++i)
      if (aPole(*Prvek(i)) != aPole(prvni)) return false;
    return true;
  };
  for (const tCislo& c : fCisla)
    c.Edit->setText(shodne(c.Pole) ? FloatToStr(c.Pole(prvni)) : QString());
  eNazev->setText(shodne([this](tObjektTV& r) { return Nazev(r); }) ? Nazev(prvni) : QString());
}

void TRamecZakladForm::OKClick() {
  // Every number is read before any frame changes, so a bad one changes nothing.
  std::vector<Double> hodnoty;
  for (const tCislo& c : fCisla) hodnoty.push_back(DesetinneCisloZEditu(c.Edit));
  // A box left empty, or holding only spaces, keeps each frame's own value.
  auto zadano = [](const QLineEdit* e) { return !e->text().trimmed().isEmpty(); };
  for (Integer i = 0; i < Pocet(); ++i) {
    tObjektTV& ramec = *Prvek(i);
    for (size_t k = 0; k < fCisla.size(); ++k)
      if (zadano(fCisla[k].Edit)) fCisla[k].Pole(ramec) = hodnoty[k];
    if (zadano(eNazev)) Nazev(ramec) = eNazev->text();
  }
  Zmenil();
  UkonciOK();
}

TRamecForm::TRamecForm(QWidget* aParent) : TRamecZakladForm(tr("Oblast pro tisk"), tr("Levý horní roh:"), aParent) {
  NastavKontextNapovedy(*this, 94);
  eVyska = Edit(pHlavni, "eVyska");
  eSirka = Edit(pHlavni, "eSirka");
  Mrizka()->addWidget(Skupina(pHlavni, tr("Rozměry:"), {{tr("&Délka:"), eVyska}, {tr("&Šířka:"), eSirka}}), 2, 0, 1, 2);
  fCisla.insert(fCisla.begin(), {{eVyska, [](tObjektTV& r) -> Double& { return static_cast<tRamec&>(r).Vyska; }},
                                 {eSirka, [](tObjektTV& r) -> Double& { return static_cast<tRamec&>(r).Sirka; }}});
}

QString& TRamecForm::Nazev(tObjektTV& aRamec) const { return static_cast<tRamec&>(aRamec).Nazev; }

TRamecNepravidelnyForm::TRamecNepravidelnyForm(QWidget* aParent)
    : TRamecZakladForm(tr("Oblast pro tisk (nepravidelná)"), tr("Střed oblasti:"), aParent) {
  NastavKontextNapovedy(*this, 94);
}

QString& TRamecNepravidelnyForm::Nazev(tObjektTV& aRamec) const {
  return static_cast<tRamecNepravidelny&>(aRamec).Nazev;
}
