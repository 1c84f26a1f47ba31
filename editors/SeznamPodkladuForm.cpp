#include "editors/SeznamPodkladuForm.h"

#include "core/Format.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

TSeznamPodkladuForm::TSeznamPodkladuForm(const QString& aTitulek, const QString& aPovolitZobrazeni, QWidget* aParent)
    : QDialog(aParent) {
  setWindowTitle(aTitulek);
  Grid = VytvorMrizkuSeznamu(this, 4);
  ePovolitZobrazeni = new QCheckBox(aPovolitZobrazeni, this);
  ePovolitZobrazeni->setObjectName(QStringLiteral("ePovolitZobrazeni"));
  Rozlozeni = new QGridLayout(this);
  auto* popisek = new QLabel(tr("&Seznam připojených podkladů:"), this);
  popisek->setBuddy(Grid);
  Rozlozeni->addWidget(popisek, 0, 0, 1, 2);
  Rozlozeni->addWidget(Grid, 1, 0, 10, 1);
  resize(720, 400);
}

void ZobrazStavGpsPozemku(QLabel* aStav, const tVykres& v, const QString& aNezadana) {
  if (v.JeGpsPoziceZadana()) {
    aStav->setStyleSheet(QStringLiteral("color: green"));
    aStav->setText(
        Format(QCoreApplication::translate("TSeznamPodkladuForm", "GPS pozice pozemku je zadaná: N %0:s, E %1:s"),
               {PrevedStupneNaText(std::abs(v.GpsPoziceSirka), 3), PrevedStupneNaText(std::abs(v.GpsPoziceDelka), 3)}));
  } else {
    aStav->setStyleSheet(QStringLiteral("color: red"));
    aStav->setText(aNezadana);
  }
}

TModalResult TSeznamPodkladuForm::ShowModal() { return SpustModalne(*this); }

void TSeznamPodkladuForm::Sestav(const tAkce& a, std::initializer_list<QAction*> aTlacitka,
                                 std::initializer_list<QAction*> aMenu, std::initializer_list<QAction*> aVybrany,
                                 std::initializer_list<QAction*> aNeprazdny) {
  fVybrany = aVybrany;
  fNeprazdny = aNeprazdny;
  for (QAction* akce : aMenu) {
    if (!akce) {
      akce = new QAction(Grid);
      akce->setSeparator(true);
    }
    Grid->addAction(akce);
  }
  int radek = 1;
  for (QAction* akce : aTlacitka) Rozlozeni->addWidget(TlacitkoAkce(akce, this), radek++, 1);
  Rozlozeni->addWidget(ePovolitZobrazeni, 11, 0, 1, 2);

  connect(a.Pridat, &QAction::triggered, this, [this] { Pridat(); });
  connect(a.Nastavit, &QAction::triggered, this, [this] { Nastavit(); });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Nastavit(); });
  connect(a.Odstranit, &QAction::triggered, this, [this] { Odstranit(); });
  connect(a.Zobrazit2D, &QAction::triggered, this, [this] { PrepniZobrazeni2D(VybranyRadek()); });
  connect(a.Zobrazit3D, &QAction::triggered, this, [this] { PrepniZobrazeni3D(VybranyRadek()); });
  connect(a.Vse2D, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(true); });
  connect(a.Nic2D, &QAction::triggered, this, [this] { NastavZobrazeni2DVse(false); });
  connect(a.Vse3D, &QAction::triggered, this, [this] { NastavZobrazeni3DVse(true); });
  connect(a.Nic3D, &QAction::triggered, this, [this] { NastavZobrazeni3DVse(false); });
  if (a.ImportovatTeren) connect(a.ImportovatTeren, &QAction::triggered, this, [this] { ImportovatTeren(); });
  connect(a.Zavrit, &QAction::triggered, this, [this] { UkonciModalne(*this, Zmeneno ? mrOk : mrCancel); });
  connect(Grid, &QTableWidget::cellClicked, this, [this](int aRadek, int aSloupec) {
    if (aSloupec == 1) PrepniZobrazeni2D(aRadek);
    if (aSloupec == 2) PrepniZobrazeni3D(aRadek);
    AktualizujAkce();
  });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
}

Integer TSeznamPodkladuForm::VybranyRadek() const { return Grid->currentRow(); }

void TSeznamPodkladuForm::AktualizujAkce() {
  const Boolean vybrany = Zobrazeni(VybranyRadek(), false) != nullptr;
  for (QAction* a : fVybrany) a->setEnabled(vybrany);
  for (QAction* a : fNeprazdny) a->setEnabled(PocetPodkladu() > 0);
}

void TSeznamPodkladuForm::PripravRadky(const QStringList& aHlavicka) {
  PripravMrizkuSeznamu(*Grid, aHlavicka, PocetPodkladu());
  // The narrow switch columns break their headings ("Zobraz 2D") rather than cut them.
  Grid->resizeRowToContents(0);
}

void TSeznamPodkladuForm::ZobrazPrepinace(Integer aRadek) {
  for (Boolean a3D : {false, true})
    if (const Boolean* z = Zobrazeni(aRadek, a3D))
      Grid->item(aRadek, a3D ? 2 : 1)->setData(Qt::CheckStateRole, *z ? Qt::Checked : Qt::Unchecked);
}

void TSeznamPodkladuForm::PrepniZobrazeni(Integer aRadek, Boolean a3D) {
  Boolean* z = Zobrazeni(aRadek, a3D);
  if (!z) return;
  *z = !*z;
  Zmeneno = true;
  ObnovSeznam();
}

void TSeznamPodkladuForm::NastavZobrazeniVse(Boolean a3D, Boolean aZapnout) {
  for (Integer r = 1; r <= PocetPodkladu(); ++r) {
    Boolean* z = Zobrazeni(r, a3D);
    if (!z) continue;
    if (*z != aZapnout) Zmeneno = true;
    *z = aZapnout;
  }
  ObnovSeznam();
}
