#include "widgets/NastaveniVrstvyForm.h"

#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "resources/Vrstvy.h"
#include "widgets/NastaveniCaryForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* Vysvetleni(const QString& aText, QWidget* aRodic) {
  auto* l = new QLabel(aText, aRodic);
  l->setWordWrap(true);
  l->setContentsMargins(20, 0, 0, 6);
  return l;
}
}  // namespace

TVrstvaForm::TVrstvaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent), TmpVrstva(std::make_unique<tVrstvaObj>()) {
  setWindowTitle(tr("Nastavení vrstvy"));
  NastavKontextNapovedy(*this, 449);
  auto* lNazev = new QLabel(tr("&Název vrstvy:"), pHlavni);
  eNazev = new QLineEdit(pHlavni);
  eNazev->setObjectName(QStringLiteral("eNazev"));
  lNazev->setBuddy(eNazev);
  Zobrazit = new QCheckBox(tr("&Povolit zobrazení"), pHlavni);
  Zobrazit->setObjectName(QStringLiteral("Zobrazit"));
  Zamcena = new QCheckBox(tr("Vrstva je &zamčená"), pHlavni);
  Zamcena->setObjectName(QStringLiteral("Zamcena"));
  Uspana = new QCheckBox(tr("Vrstva je uspaná"), pHlavni);
  Uspana->setObjectName(QStringLiteral("Uspana"));

  auto* svisle = new QVBoxLayout(pHlavni);
  svisle->addWidget(lNazev);
  svisle->addWidget(eNazev);
  svisle->addWidget(Zobrazit);
  svisle->addWidget(Vysvetleni(
      tr("Zapněte, pokud mají být prvky této vrstvy zobrazené. Vypnutím zobrazení prvky této vrstvy "
                     "skryjete, což může pomoci zpřehlednit výkres (vypnutím závlah, sítí apod.)."),
      pHlavni));
  svisle->addWidget(Zamcena);
  svisle->addWidget(Vysvetleni(
      tr("Prvky v zamčených vrstvách není možné označit. Zamčení je vhodné použít pro vrstvy, se "
                     "kterými momentálně nepotřebujete pracovat (výchozí situace apod.)."),
      pHlavni));
  svisle->addWidget(Uspana);
  svisle->addWidget(Vysvetleni(
      tr("Uspané vrstvy nepodléhají hromadné změně zobrazení či uzamčení, řadí se na konec seznamu. "
                     "Je možné je využít pro trvalejší odložení prvků."),
      pHlavni));

  btnUpravitCaru = new QPushButton(tr("&Upravit čáru..."), pDolni);
  btnUpravitCaru->setObjectName(QStringLiteral("btnUpravitCaru"));
  static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, btnUpravitCaru);
  connect(btnUpravitCaru, &QPushButton::clicked, this, [this] { aUpravitCaruExecute(); });

  btnOk->setText(tr("&OK"));
  btnOk->setToolTip(tr("OK"));
  resize(420, sizeHint().height());
}

TVrstvaForm::~TVrstvaForm() = default;

void TVrstvaForm::Nastav(tVrstvaObj* aVrstva) {
  CilVrstva = aVrstva;
  TmpVrstva->Assign(aVrstva);
  Programove = true;
  eNazev->setText(TmpVrstva->Nazev);
  Zobrazit->setChecked(TmpVrstva->Vis);
  Zamcena->setChecked(TmpVrstva->Zamcena);
  Uspana->setChecked(TmpVrstva->Uspana);
  Programove = false;
}

void TVrstvaForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  eNazev->setFocus();
  eNazev->selectAll();
}

void TVrstvaForm::aUpravitCaruExecute() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TNastaveniCaryForm f(this);
  f.Nastav(&TmpVrstva->CaraBgra, false, true, false);
  NastavKurzorObrazovky(kurzor);
  f.ShowModal();
}

void TVrstvaForm::aOkExecute() {
  const QString nazev = eNazev->text().trimmed();
  if (nazev.isEmpty()) {
    ZobrazZpravu(tr("Název vrstvy musí být vyplněn."));
    eNazev->setFocus();
    return;
  }
  TmpVrstva->Nazev = nazev;
  TmpVrstva->Vis = Zobrazit->isChecked();
  TmpVrstva->Zamcena = Zamcena->isChecked();
  TmpVrstva->Uspana = Uspana->isChecked();
  if (CilVrstva) CilVrstva->Assign(TmpVrstva.get());
  NastavModalResult(mrOk);
}
