/*
 * Builds the boxes, the alignment list and the pin buttons of a number label and keeps their
 * enabled states in step. PovolAkce alone decides which of the label settings can be changed. It
 * runs after a click on either of the first two boxes, after the shortcut button and after pins
 * are connected. Code that fills the boxes with setChecked or setCheckState must call it too,
 * since the connections listen to clicked, which those setters do not emit. The pins themselves
 * belong to the project, so PripojSpendliky and OdpojSpendliky only tie them to this frame's
 * actions and controls and release them.
 */
#include "editors/frKoty.h"

#include "project/Projekt.h"
#include "project/Spendliky.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

// A pin: a round head on a short needle.
QIcon IkonaSpendliku() {
  QPixmap obr(16, 16);
  // A new QPixmap starts with undefined pixels, so it is cleared before the painter draws on it.
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 1.5));
  // The needle comes first: its upper end at (7, 8) lies inside the head's circle, which then
  // covers it.
  p.drawLine(QPointF(7, 8), QPointF(2, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x20, 0x20));
  p.drawEllipse(QRectF(6, 1, 9, 9));
  return QIcon(obr);
}

}  // namespace

TfrKotyFrame::TfrKotyFrame(QWidget* aParent) : QWidget(aParent) {
  eKotaZobrazit = PojmenovanyBox(QStringLiteral("eKotaZobrazit"), tr("Zobrazit kótu"),
                                 tr("Pokud nechcete u tohoto prvku zobrazovat číslo rostliny, volbu vypněte"));
  eKotaVynesena = PojmenovanyBox(QStringLiteral("eKotaVynesena"), tr("Vynesená kóta"),
                                 tr("Zapněte, pokud chcete mít možnost ručně umístit číslo rostliny na výkrese; v "
                                    "opačném případě je číslo umístěno automaticky"));
  eKotaBezVynaseci = PojmenovanyBox(QStringLiteral("eKotaBezVynaseci"), tr("Bez vynášecí čáry"),
                                    tr("Potlačit vynášecí čáru u čísla rostliny"));
  eKotaBezPodtrzeni =
      PojmenovanyBox(QStringLiteral("eKotaBezPodtrzeni"), tr("Bez podtržení"), tr("Nepodtrhávat číslo rostliny"));
  eKotaZarovnani = new QComboBox;
  eKotaZarovnani->setObjectName(QStringLiteral("eKotaZarovnani"));
  // aKotaBezCarExecute selects an item by its position in this list, so a change of order must be
  // carried over there.
  eKotaZarovnani->addItems({tr("Automaticky"), tr("Vlevo"), tr("Na střed"), tr("Vpravo")});
  aSpendlikKotaVynesena = Spendlik(QStringLiteral("aSpendlikKotaVynesena"));
  aSpendlikKotaBezVynaseci = Spendlik(QStringLiteral("aSpendlikKotaBezVynaseci"));
  aSpendlikKotaBezPodtrzeni = Spendlik(QStringLiteral("aSpendlikKotaBezPodtrzeni"));
  aSpendlikKotaZarovnani = Spendlik(QStringLiteral("aSpendlikKotaZarovnani"));
  bKotaBezCar = new QPushButton(tr("Vynesená kóta bez čar"));
  bKotaBezCar->setObjectName(QStringLiteral("aKotaBezCar"));
  bKotaBezCar->setToolTip(tr("Nastavit vynesenou kótu bez vynášecí čáry a bez podtržení"));

  auto* l = new QGridLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eKotaZobrazit, 0, 0, 1, 2);
  // The array copies the pointers, so the boxes and the pin actions must exist by now.
  const std::pair<QWidget*, QAction*> radky[] = {{eKotaVynesena, aSpendlikKotaVynesena},
                                                 {eKotaBezVynaseci, aSpendlikKotaBezVynaseci},
                                                 {eKotaBezPodtrzeni, aSpendlikKotaBezPodtrzeni}};
  // Row 0 holds the first box; the loop fills rows 1 to 3, the alignment takes row 4 and the
  // shortcut button row 5.
  int r = 1;
  for (const auto& [prvek, akce] : radky) {
    auto* tlacitko = new QToolButton;
    // The tool button takes its icon, tool tip, checked and enabled state from the action, so the
    // rest of the code handles the actions only.
    tlacitko->setDefaultAction(akce);
    l->addWidget(prvek, r, 0);
    l->addWidget(tlacitko, r++, 2);
  }
  auto* zarovnani = new QHBoxLayout;
  zarovnani->addWidget(new QLabel(tr("Zarovnání:")));
  zarovnani->addWidget(eKotaZarovnani, 1);
  l->addLayout(zarovnani, r, 0);
  auto* tlacitko = new QToolButton;
  tlacitko->setDefaultAction(aSpendlikKotaZarovnani);
  l->addWidget(tlacitko, r++, 2);
  l->addWidget(bKotaBezCar, r, 0);

  connect(eKotaZobrazit, &QCheckBox::clicked, this, [this] { PovolAkce(); });
  connect(eKotaVynesena, &QCheckBox::clicked, this, [this] { PovolAkce(); });
  connect(bKotaBezCar, &QPushButton::clicked, this, [this] { aKotaBezCarExecute(); });
}

QAction* TfrKotyFrame::Spendlik(const QString& aJmeno) {
  auto* a = new QAction(IkonaSpendliku(), QString(), this);
  a->setObjectName(aJmeno);
  a->setCheckable(true);
  // Stays disabled until PripojSpendliky is given a project.
  a->setEnabled(false);
  a->setToolTip(tr("Zapněte, pokud chcete, aby se stejné nastavení použilo i u dalšího nově vytvořeného prvku"));
  return a;
}

void TfrKotyFrame::PripojSpendliky(tProjekt* aProjekt, Boolean aHnedNastavit) {
  for (QAction* a : {aSpendlikKotaVynesena, aSpendlikKotaBezVynaseci, aSpendlikKotaBezPodtrzeni, aSpendlikKotaZarovnani}) {
    a->setEnabled(aProjekt);
    a->setVisible(aProjekt);
  }
  // Each pin gets its own action and the control whose value it carries. A pin added here needs
  // its counterpart in OdpojSpendliky.
  if (aProjekt) {
    tSpendlikyProjektu& s = *aProjekt->Spendliky;
    s.KotaVynesena.Pripoj(aSpendlikKotaVynesena, eKotaVynesena, aHnedNastavit);
    s.KotaBezVynaseci.Pripoj(aSpendlikKotaBezVynaseci, eKotaBezVynaseci, aHnedNastavit);
    s.KotaBezPodtrzeni.Pripoj(aSpendlikKotaBezPodtrzeni, eKotaBezPodtrzeni, aHnedNastavit);
    s.KotaZarovnani.Pripoj(aSpendlikKotaZarovnani, eKotaZarovnani, aHnedNastavit);
  }
  // A pin may have ticked "placed by hand" over what the dialog filled in.
  PovolAkce();
}

void TfrKotyFrame::OdpojSpendliky(tProjekt* aProjekt, Boolean aZiskat) {
  // PripojSpendliky connects nothing without a project, so there is nothing to release.
  if (!aProjekt) return;
  tSpendlikyProjektu& s = *aProjekt->Spendliky;
  s.KotaVynesena.Odpoj(aZiskat);
  s.KotaBezVynaseci.Odpoj(aZiskat);
  s.KotaBezPodtrzeni.Odpoj(aZiskat);
  s.KotaZarovnani.Odpoj(aZiskat);
}

// The settings form a chain: shown, then placed by hand, then lines and alignment. With the label
// hidden, a tick left in eKotaVynesena does not count, so the last three stay disabled as well.
// Comparing with Qt::Unchecked lets a partially checked box count as on.
void TfrKotyFrame::PovolAkce() {
  eKotaVynesena->setEnabled(eKotaZobrazit->checkState() != Qt::Unchecked);
  const Boolean bezVynaseci =
      eKotaVynesena->checkState() != Qt::Unchecked && eKotaZobrazit->checkState() != Qt::Unchecked;
  eKotaBezVynaseci->setEnabled(bezVynaseci);
  eKotaBezPodtrzeni->setEnabled(bezVynaseci);
  eKotaZarovnani->setEnabled(bezVynaseci);
}

void TfrKotyFrame::aKotaBezCarExecute() {
  for (QCheckBox* b : {eKotaZobrazit, eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni})
    b->setCheckState(Qt::Checked);
  // Index 2 is the centred item, the third of the four added in the constructor.
  eKotaZarovnani->setCurrentIndex(2);
  PovolAkce();
}
