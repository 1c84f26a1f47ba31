#include "editors/VzhledForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Barvy.h"
#include "databanks/DrevinaVdfNahled.h"
#include "gl3d/GlCanvas.h"
#include "gl3d/TvaryVdf.h"
#include "platform/Aplikace.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/VzhledVelkyForm.h"

TVzhledForm::TVzhledForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("VzhledForm"));
  setWindowTitle(tr("Vzhled rostliny"));
  for (Integer i = 0; i < VDFtvary().Count(); ++i)
    if (VDFtvary().DejTvar(i)) Seznam.push_back(i);
  Grid = new tKresliciPanel(nullptr);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setFixedSize(Sloupcu * VelikostBunky, Radku() * VelikostBunky);
  Grid->Kresli = [this](QPainter& g) { Kresli(g); };
  Grid->installEventFilter(this);
  auto* posuv = new QScrollArea;
  posuv->setWidget(Grid);
  posuv->setMinimumWidth(Grid->width() + 24);
  aPouzit = VytvorAkci(this, "aPouzit", tr("Po&užít"));
  aVelky = VytvorAkci(this, "aVelky", tr("Zobrazit vzhled rostliny ve větším okně"),
                      tr("Zobrazit vzhled rostliny ve větším okně"));
  QAction* zavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  connect(aPouzit, &QAction::triggered, this, [this] { aPouzitExecute(); });
  connect(aVelky, &QAction::triggered, this, SHlasenimChyb([this] { aVelkyExecute(); }));
  connect(zavrit, &QAction::triggered, this, [this] { NastavModalResult(mrCancel); });
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aPouzit, aVelky, zavrit});
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(posuv, 1);
  btnOk->hide();
  btnStorno->hide();
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, TlacitkoAkce(aVelky, pDolni));
  dole->addWidget(TlacitkoAkce(aPouzit, pDolni));
  dole->addWidget(TlacitkoAkce(zavrit, pDolni));
  resize(Grid->width() + 60, std::min(Grid->height(), 3 * VelikostBunky) + 110);
  VyberBunku(0, 0);
}

TVzhledForm::~TVzhledForm() = default;

Integer TVzhledForm::Radku() const {
  return std::max<Integer>(1, (static_cast<Integer>(Seznam.size()) - 1) / Sloupcu + 1);
}

Integer TVzhledForm::IdBunky(Integer aSloupec, Integer aRadek) const {
  const Integer pozice = aRadek * Sloupcu + aSloupec;
  return aSloupec >= 0 && aSloupec < Sloupcu && pozice >= 0 && pozice < static_cast<Integer>(Seznam.size())
             ? Seznam[static_cast<size_t>(pozice)]
             : -1;
}

void TVzhledForm::Nastav(Integer i, const tTvar& aTvarKoruny, Single aSirka, Single aVyska, Byte aBarvaListu,
                         Byte aBarvaKmene) {
  TvarKoruny = aTvarKoruny;
  Sirka = aSirka;
  Vyska = aVyska;
  BarvaListu = aBarvaListu;
  BarvaKmene = aBarvaKmene;
  for (size_t p = 0; p < Seznam.size(); ++p)
    if (Seznam[p] == i) {
      VyberBunku(static_cast<Integer>(p) % Sloupcu, static_cast<Integer>(p) / Sloupcu);
      break;
    }
  Grid->update();
}

void TVzhledForm::VyberBunku(Integer aSloupec, Integer aRadek) {
  AktSloupec = aSloupec;
  AktRadek = aRadek;
  const bool tvar = IdBunky(aSloupec, aRadek) >= 0;
  aPouzit->setEnabled(tvar);
  aVelky->setEnabled(tvar);
  Grid->update();
}

void TVzhledForm::aPouzitExecute() {
  const Integer id = IdBunky(AktSloupec, AktRadek);
  if (id < 0) return;
  vyb_id = static_cast<Word>(id);
  NastavModalResult(mrOk);
}

void TVzhledForm::aVelkyExecute() {
  tVDFtvar* tvar = VDFtvary().DejTvar(IdBunky(AktSloupec, AktRadek));
  if (tvar) UkazVelkyNahled(tvar, TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene, this);
}

void TVzhledForm::Kresli(QPainter& aCanvas) {
  for (Integer r = 0; r < Radku(); ++r)
    for (Integer c = 0; c < Sloupcu; ++c) {
      const QRect bunka(c * VelikostBunky, r * VelikostBunky, VelikostBunky, VelikostBunky);
      const bool vybrana = c == AktSloupec && r == AktRadek;
      const QColor pozadi = vybrana ? Grid->palette().highlight().color() : Grid->palette().base().color();
      aCanvas.fillRect(bunka, pozadi);
      const Integer id = IdBunky(c, r);
      if (id < 0) continue;
      tDrevinaVdfNahledDataObj nahled(VDFtvary().DejTvar(id), TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene);
      nahled.ZobrazNahled(aCanvas, bunka.adjusted(2, 2, -2, -2), PrevedBarvuNaBgra(pozadi.red() | pozadi.green() << 8 | pozadi.blue() << 16),
                          GlPlatno, GlPlatnoSirka, GlPlatnoVyska);
    }
}

bool TVzhledForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == Grid && ZpracujKlikDoBunek(
                            aUdalost, VelikostBunky, [this](int c, int r) { VyberBunku(c, r); },
                            [this] { aPouzitExecute(); }))
    return true;
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

void TVzhledForm::done(int aVysledek) {
  GlPlatno.reset();
  TVzorBezPaneluOkForm::done(aVysledek);
}
