#include "editors/frCena.h"

#include "core/Format.h"
#include "core/Vyrazy.h"
#include "databanks/Ceniky.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "databanks/Specifikace.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel* Pomlcka(const char* aJmeno, QWidget* aRodic) {
  auto* l = new QLabel(QStringLiteral("-"), aRodic);
  l->setObjectName(QString::fromLatin1(aJmeno));
  return l;
}

}  // namespace

TfrCenaFrame::TfrCenaFrame(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("frCena"));
  auto* hledani = new QGroupBox(QStringLiteral("Údaje pro vyhledávání rostliny v ceníku:"), this);
  eCenik = new QComboBox(hledani);
  eCenik->setObjectName(QStringLiteral("eCenik"));
  eSpecifikace = new QComboBox(hledani);
  eSpecifikace->setObjectName(QStringLiteral("eSpecifikace"));
  for (QComboBox* c : {eCenik, eSpecifikace}) {
    c->setMaxVisibleItems(20);
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
      if (!fProgramove) VyhledejVCeniku();
    });
  }
  xTaxon = Pomlcka("xTaxon", hledani);
  xVelikost = Pomlcka("xVelikost", hledani);
  auto* h = new QFormLayout(hledani);
  h->addRow(QStringLiteral("&Ceník:"), eCenik);
  h->addRow(QStringLiteral("&Specifikace:"), eSpecifikace);
  h->addRow(QStringLiteral("Taxon:"), xTaxon);
  h->addRow(QStringLiteral("Velikost [cm]:"), xVelikost);
  auto* nalezena = new QGroupBox(QStringLiteral("Nalezená položka ceníku:"), this);
  xCenVelikost = Pomlcka("xCenVelikost", nalezena);
  xCenCena = Pomlcka("xCenCena", nalezena);
  xCenHmostnost = Pomlcka("xCenHmostnost", nalezena);
  xCenJama = Pomlcka("xCenJama", nalezena);
  auto* n = new QFormLayout(nalezena);
  n->addRow(QStringLiteral("Velikost [cm]:"), xCenVelikost);
  n->addRow(QStringLiteral("Cena:"), xCenCena);
  n->addRow(QStringLiteral("Hmotnost [kg]:"), xCenHmostnost);
  n->addRow(QStringLiteral("Jáma [m3]:"), xCenJama);
  auto* l = new QVBoxLayout(this);
  l->addWidget(hledani);
  l->addWidget(nalezena);
  l->addStretch(1);
}

void TfrCenaFrame::Nastav(const SmallInt* aRost, QLineEdit* aEdVyska) {
  fRost = aRost;
  fEdVyska = aEdVyska;
}

void TfrCenaFrame::Priprav() {
  fProgramove = true;
  eSpecifikace->clear();
  for (Integer i = 0; i < Specifikace().Count(); ++i) {
    const tSpecifikaceObj& s = *Specifikace().GetItem(i);
    eSpecifikace->addItem(s.Zkratka + QStringLiteral(" - ") + s.Nazev, i);
  }
  eCenik->clear();
  eCenik->addItem(QString(), 0);
  for (Integer i = 0; i < Ceniky().Count(); ++i) {
    const tCenik& c = *Ceniky().GetItem(i);
    eCenik->addItem(c.Zkratka + QStringLiteral(" - ") + c.Jmeno, i + 1);
  }
  fProgramove = false;
}

Integer TfrCenaFrame::VybranyCenik() const { return eCenik->currentIndex() < 0 ? -1 : eCenik->currentData().toInt(); }

void TfrCenaFrame::NastavCenik(Integer aCenik) {
  fProgramove = true;
  eCenik->setCurrentIndex(aCenik < 0 ? -1 : eCenik->findData(aCenik));
  fProgramove = false;
}

Integer TfrCenaFrame::VybranaSpecifikace() const {
  return eSpecifikace->currentIndex() < 0 ? -1 : eSpecifikace->currentData().toInt();
}

void TfrCenaFrame::NastavSpecifikaci(Integer aSpecifikace) {
  fProgramove = true;
  eSpecifikace->setCurrentIndex(aSpecifikace < 0 ? -1 : eSpecifikace->findData(aSpecifikace));
  fProgramove = false;
}

void TfrCenaFrame::ZobrazNenalezeno() {
  for (QLabel* l : {xCenVelikost, xCenCena, xCenHmostnost, xCenJama}) l->setText(QStringLiteral("-"));
}

void TfrCenaFrame::VyhledejVCeniku() {
  const QString text = fEdVyska ? fEdVyska->text().remove(u' ') : QString();
  Double vyska = 0;
  Boolean mameVysku = false;
  try {
    vyska = VyhodnotVyraz(text);
    mameVysku = !text.isEmpty();
  } catch (...) {
  }
  xVelikost->setText(mameVysku ? QString::number(std::lround(vyska * 100)) : QString());
  ZobrazNenalezeno();
  if (!fRost) return;
  const tDrevina* d = *fRost >= 0 && Dreviny ? Dreviny->RStrom_P(*fRost) : nullptr;
  xTaxon->setText(d ? d->DejNazevVedecky() : QStringLiteral("-"));
  const Integer cenik = VybranyCenik(), spec = VybranaSpecifikace();
  if (*fRost < 0 || !mameVysku || spec < 0 || cenik < 1 || cenik > Ceniky().Count()) return;
  tPolozkaCeniku p;
  if (Ceniky().GetItem(cenik - 1)->Vyhledej(*fRost, static_cast<SmallInt>(spec), std::lround(vyska * 100),
                                           d && d->JeTrvalka(), p) < 0)
    return;
  xCenVelikost->setText(Format(QStringLiteral("%d - %d"), {Integer{p.vOd}, Integer{p.vDo}}));
  xCenCena->setText(FloatToStrF(p.Cena / 100.0, ffNumber, 15, 2));
  xCenHmostnost->setText(FloatToStr(p.Hmotnost / 10.0));
  xCenJama->setText(FloatToStr(p.Jama / 1000.0));
}
