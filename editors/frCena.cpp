/*
 * Shows the price list item that fits a plant's taxon, specification and height, and lets the user
 * pick an item whose values are written back to the plant. The frame works on the caller's data
 * through the pointers given to Nastav, while Priprav fills the two combo boxes. A change in
 * either box leads to VyhledejVCeniku, which reads all inputs afresh; the Programove flag mutes
 * this while the code itself changes the boxes. Neither Nastav nor Priprav runs a lookup, so the
 * caller has to start the first one.
 */
#include "editors/frCena.h"

#include "core/Format.h"
#include "core/Vyrazy.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "databanks/Specifikace.h"
#include "editors/CenikyForm.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QLabel* Hodnota(const QString& aJmeno) {
  auto* l = new QLabel(QStringLiteral("-"));
  l->setObjectName(aJmeno);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QComboBox* Seznam(const QString& aJmeno) {
  auto* c = new QComboBox;
  c->setObjectName(aJmeno);
  c->setMaxVisibleItems(20);
  return c;
}

QPushButton* Tlacitko(const QString& aJmeno, const QString& aText, const QString& aNapoveda = {}) {
  auto* b = new QPushButton(aText);
  b->setObjectName(aJmeno);
  b->setToolTip(aNapoveda);
  // Inside a dialog an auto-default button could be pressed by Enter typed in an edit field.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrCenaFrame::TfrCenaFrame(QWidget* aParent) : QWidget(aParent) {
  eCenik = Seznam(QStringLiteral("eCenik"));
  eSpecifikace = Seznam(QStringLiteral("eSpecifikace"));
  xTaxon = Hodnota(QStringLiteral("xTaxon"));
  xVelikost = Hodnota(QStringLiteral("xVelikost"));
  xCenVelikost = Hodnota(QStringLiteral("xCenVelikost"));
  xCenCena = Hodnota(QStringLiteral("xCenCena"));
  xCenHmostnost = Hodnota(QStringLiteral("xCenHmostnost"));
  xCenJama = Hodnota(QStringLiteral("xCenJama"));
  aVybratZCeniku = Tlacitko(QStringLiteral("aVybratZCeniku"), tr("Vybrat z ceníku"),
                            tr("Vybrat rostlinu ze zvoleného ceníku (uvidíte položky pouze toho ceníku, "
                               "který zvolíte)"));
  // What a choice across all lists should do is not settled; the button stays off.
  aVybratZeVsechCeniku = Tlacitko(QStringLiteral("aVybratZeVsechCeniku"), tr("Vybrat ze všech ceníků"));
  aVybratZeVsechCeniku->setEnabled(false);

  auto* hledani = new QGroupBox(tr("Údaje pro vyhledávání rostliny v ceníku:"));
  auto* lh = new QFormLayout(hledani);
  lh->addRow(tr("&Ceník:"), eCenik);
  lh->addRow(tr("&Specifikace:"), eSpecifikace);
  lh->addRow(tr("Taxon:"), xTaxon);
  lh->addRow(tr("Velikost [cm]:"), xVelikost);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(aVybratZCeniku);
  tlacitka->addWidget(aVybratZeVsechCeniku);
  tlacitka->addStretch(1);
  lh->addRow(tlacitka);

  auto* nalezena = new QGroupBox(tr("Nalezená položka ceníku:"));
  auto* ln = new QFormLayout(nalezena);
  ln->addRow(tr("Velikost [cm]:"), xCenVelikost);
  ln->addRow(tr("Cena:"), xCenCena);
  ln->addRow(tr("Hmotnost [kg]:"), xCenHmostnost);
  ln->addRow(tr("Jáma [m3]:"), xCenJama);

  auto* l = new QVBoxLayout(this);
  l->addWidget(hledani);
  l->addWidget(nalezena);
  l->addStretch(1);

  // The signal also comes from changes made in code, so VyberCenik or VyberSpecifikaci called from
  // outside starts a lookup whenever the index really changes.
  for (QComboBox* c : {eCenik, eSpecifikace})
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
      if (!Programove) VyhledejVCeniku();
    });
  connect(aVybratZCeniku, &QPushButton::clicked, this, [this] { aVybratZCenikuExecute(); });
}

// The pointers are kept, not what they point to, so the plant index and the height edit must
// outlive their use here. aRost is both read and overwritten; aNajdiRost is called after it has
// been overwritten.
void TfrCenaFrame::Nastav(tProjekt* aProjekt, SmallInt* aRost, QLineEdit* aEdVyska, Boolean aMenitVysku,
                          std::function<void()> aNajdiRost) {
  Projekt = aProjekt;
  Rost = aRost;
  EdVyska = aEdVyska;
  MenitVysku = aMenitVysku;
  NajdiRost = std::move(aNajdiRost);
}

void TfrCenaFrame::Priprav() {
  // Clearing a box and adding its first item both move the current index; unmuted, lookups would
  // run on half-filled boxes.
  Programove = true;
  eSpecifikace->clear();
  const tSpecifikaceList& spec = Specifikace();
  // A plant keeps the index in one byte.
  for (Integer i = 0; i < std::min(spec.Count(), 256); ++i)
    eSpecifikace->addItem(spec[i].Zkratka + QStringLiteral(" - ") + spec[i].NazevKZobrazeni(), i);
  eCenik->clear();
  // The blank first entry carries 0 for no price list, so list i carries i + 1 and every use as an
  // index subtracts one again.
  eCenik->addItem(QString(), 0);
  const tCeniky& ceniky = Ceniky();
  for (Integer i = 0; i < ceniky.Count(); ++i)
    eCenik->addItem(ceniky[i].Zkratka + QStringLiteral(" - ") + ceniky[i].Jmeno, i + 1);
  Programove = false;
}

// Gives -1 with nothing selected, 0 for the blank entry, otherwise the list index plus one.
Integer TfrCenaFrame::VybranyCenik() const { return eCenik->currentIndex() < 0 ? -1 : eCenik->currentData().toInt(); }

void TfrCenaFrame::VyberCenik(Integer aCenik) { eCenik->setCurrentIndex(eCenik->findData(aCenik)); }

Integer TfrCenaFrame::VybranaSpecifikace() const {
  return eSpecifikace->currentIndex() < 0 ? -1 : eSpecifikace->currentData().toInt();
}

// A value not in the box makes findData return -1, which clears the selection.
void TfrCenaFrame::VyberSpecifikaci(Integer aSpec) { eSpecifikace->setCurrentIndex(eSpecifikace->findData(aSpec)); }

// Evaluates the height text as an expression in metres and rounds it to whole centimetres: "2"
// gives 200. On false, aVyska is left as it was.
Boolean TfrCenaFrame::VyskaVCm(SmallInt& aVyska) const {
  if (!EdVyska) return false;
  QString text = EdVyska->text();
  text.remove(u' ');
  if (text.isEmpty()) return false;
  try {
    const Double cm = std::round(VyhodnotVyraz(text) * 100);
    // Written as a negated comparison so that NaN is refused along with values beyond 32767 cm,
    // before the cast to SmallInt.
    if (!(std::fabs(cm) <= std::numeric_limits<SmallInt>::max())) return false;
    aVyska = static_cast<SmallInt>(cm);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void TfrCenaFrame::ZobrazPolozku(const QString& aVelikost, const QString& aCena, const QString& aHmotnost,
                                 const QString& aJama) {
  xCenVelikost->setText(aVelikost);
  xCenCena->setText(aCena);
  xCenHmostnost->setText(aHmotnost);
  xCenJama->setText(aJama);
}

void TfrCenaFrame::VyhledejVCeniku() {
  SmallInt vyska = 0;
  const Boolean maVysku = VyskaVCm(vyska);
  xVelikost->setText(maVysku ? QString::number(vyska) : QString());
  const QString nic = QStringLiteral("-");
  // The old item is wiped first, so each early return below leaves dashes and not the price of a
  // previous choice.
  ZobrazPolozku(nic, nic, nic, nic);
  if (!Rost) return;
  const tDrevina* d = Dreviny && *Rost >= 0 ? Dreviny->RStrom_P(*Rost, Projekt ? Projekt->DejDrevinyMale() : nullptr)
                                            : nullptr;
  xTaxon->setText(d ? d->DejNazevVedecky() : nic);
  const Integer cenik = VybranyCenik(), spec = VybranaSpecifikace();
  // The lookup needs a plant, a height, a specification and a real list; cenik <= 0 covers both no
  // selection and the blank entry.
  if (*Rost < 0 || !maVysku || spec < 0 || cenik <= 0 || cenik > Ceniky().Count()) return;
  tPolozkaCeniku p;
  if (Ceniky()[cenik - 1].Vyhledej(*Rost, static_cast<SmallInt>(spec), vyska, d && d->JeTrvalka(), p) < 0) return;
  // The stored weight is in tenths of a kilogram and the pit in thousandths of a cubic metre: 125
  // shows as 12.5 kg, 400 as 0.4 m3.
  ZobrazPolozku(Format(QStringLiteral("%d - %d"), {p.vOd, p.vDo}), TextCeny(p.Cena),
                FloatToStr(p.Hmotnost / 10.0), FloatToStr(p.Jama / 1000.0));
}

void TfrCenaFrame::aVybratZCenikuExecute() {
  if (!Rost) return;
  SmallInt vyska = 0;
  // An unreadable height does not stop the choice; the dialog then gets 0.
  if (!VyskaVCm(vyska)) vyska = 0;
  const Integer cenik = VybranyCenik();
  Integer vybCenik = -1, vybIndex = -1;
  TDbfCenikyForm okno(this);
  if (okno.VyberPolozku(cenik > 0 ? cenik - 1 : -1, *Rost, VybranaSpecifikace(), vyska, nullptr, vybCenik,
                        vybIndex) != mrOk)
    return;
  const tPolozkaCeniku p = Ceniky()[vybCenik].Dej(vybIndex);
  *Rost = p.Rost;
  // The taxon first, so that the height written next is tied to its growth curve.
  if (NajdiRost) NajdiRost();
  // The middle of the item's range, turned from centimetres into metres: 100 to 150 gives 250 /
  // 200 = 1.25.
  if (MenitVysku && EdVyska) EdVyska->setText(FloatToStr((p.vOd + p.vDo) / 200.0));
  // Both boxes are set muted, so a single lookup follows with the new specification and list
  // together, not one with a mixed pair.
  Programove = true;
  VyberSpecifikaci(p.Spec);
  VyberCenik(vybCenik + 1);
  Programove = false;
  VyhledejVCeniku();
}
