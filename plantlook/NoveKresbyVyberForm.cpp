/*
 * Shows the drawings as a grid of ready pictures and returns the picked one in vyb_id. Nastav
 * stores the plant and the current drawing, showing the form builds Nahledy from them, and
 * painting and clicks then work from that list alone. Call Nastav before the form is shown, since
 * it rebuilds nothing itself. The cell (AktSloupec, AktRadek) is the selection, and VyberBunku
 * keeps the state of aPouzit in step with it.
 */
#include "plantlook/NoveKresbyVyberForm.h"

#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "plantlook/NahledNoveKresby.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TNoveKresbyVyberForm::TNoveKresbyVyberForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("NoveKresbyVyberForm"));
  setWindowTitle(tr("Nové kresby rostlin"));
  Grid = new tKresliciPanel(nullptr);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setFixedSize(Sloupcu * VelikostBunky, VelikostBunky);
  Grid->Kresli = [this](QPainter& g) { Kresli(g); };
  Grid->installEventFilter(this);
  auto* posuv = new QScrollArea;
  posuv->setWidget(Grid);
  posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  posuv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // There is no horizontal scroll bar, so the width has to hold all columns, the vertical bar and
  // both frame edges.
  posuv->setMinimumWidth(Grid->width() + posuv->verticalScrollBar()->sizeHint().width() + 2 * posuv->frameWidth());
  BarvaPozadi = new tBarva(pDolni);
  BarvaPozadi->setObjectName(QStringLiteral("BarvaPozadi"));
  BarvaPozadi->NastavCaption(tr("Pozadí"));
  BarvaPozadi->setToolTip(tr("Barva pozadí"));
  BarvaPozadi->PrepniDoBgra();
  BarvaPozadi->NastavBarva(245);
  // The background is painted into the preview pictures, so a new colour means making them all
  // again.
  BarvaPozadi->OnChange = [this] { PripravNahledy(); };
  aPouzit = VytvorAkci(this, "aPouzit", tr("Po&užít"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  connect(aPouzit, &QAction::triggered, this, [this] { aPouzitExecute(); });
  connect(aZavrit, &QAction::triggered, this, [this] { NastavModalResult(mrCancel); });
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(posuv, 1);
  btnOk->hide();
  btnStorno->hide();
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, BarvaPozadi);
  auto* pouzit = TlacitkoAkce(aPouzit, pDolni);
  pouzit->setDefault(true);
  dole->addWidget(pouzit);
  dole->addWidget(TlacitkoAkce(aZavrit, pDolni));
  resize(posuv->minimumWidth() + 40, 2 * VelikostBunky + 110);
  // Comes last because it uses Grid and aPouzit. With no previews yet it leaves aPouzit disabled.
  VyberBunku(0, 0);
}

TNoveKresbyVyberForm::~TNoveKresbyVyberForm() = default;

// The record is copied, so the caller may change or free its own afterwards. A null one clears the
// copy of an earlier call, and the number decides again.
void TNoveKresbyVyberForm::Nastav(Integer aIdKresby, Integer aCisloRostliny, const tDrevina* aDrevinap) {
  fIdKresby = aIdKresby;
  fCisloRostliny = aCisloRostliny;
  fDrevinap.reset();
  if (aDrevinap) fDrevinap = *aDrevinap;
}

// Replaces the whole list, so pointers from NahledBunky do not survive a call. Without a woody
// plant the list stays empty and the grid shrinks to one row.
void TNoveKresbyVyberForm::PripravNahledy() {
  tPresypaciHodiny hodiny;
  Nahledy.clear();
  const tDrevina* d = fDrevinap ? &*fDrevinap : Dreviny ? Dreviny->RStrom_P(fCisloRostliny) : nullptr;
  const TColor pozadi = PrevedBgraNaBarvu(BarvaPozadi->BarvaBgra());
  if (d && d->TypPolozky < tpTrvalka) {
    const tSlozkyNahledu slozky = SlozkyNahleduRostliny(*d, true, true, true, true, false);
    // A cell of 200 gives a picture of 192 and a drawing square of 190, which leaves one pixel of
    // background around it.
    const QSize velikost(VelikostBunky - 8, VelikostBunky - 8);
    const Integer strana = std::max(2, std::min(velikost.width(), velikost.height()) - 2);
    NoveKresby().NactiVsechnyNahledy();
    for (Integer i = 0; i < NoveKresby().Count(); ++i) {
      tNovaKresbaCache* k = NoveKresby().Items(i);
      if (!k->NactiNahled()) continue;
      try {
        // The id is stored with the picture because skipped drawings make positions here differ
        // from those in the cache.
        Nahledy.push_back({NahledNoveKresby(*k->KresbaNahledu(), *k->ParametryNahledu(), *d, slozky, velikost, strana,
                                            pozadi),
                           k->IdKresby()});
      } catch (const std::exception&) {
        // A drawing that cannot be shown is left out.
      }
    }
  }
  Grid->setFixedHeight(Radku() * VelikostBunky);
  // The selected position is kept, but its cell may have become empty or filled, so aPouzit is set
  // anew.
  VyberBunku(AktSloupec, AktRadek);
}

// Rounds up: 5 previews take 1 row and 6 take 2. An empty list still gives 1, as -1 / 5 is 0 in
// C++.
Integer TNoveKresbyVyberForm::Radku() const {
  return std::max<Integer>(1, (Integer(Nahledy.size()) - 1) / Sloupcu + 1);
}

// The column is tested on its own, since column 5 of row 0 would otherwise yield index 5, the
// first cell of row 1.
const tNahled* TNoveKresbyVyberForm::NahledBunky(Integer aSloupec, Integer aRadek) const {
  const Integer i = aRadek * Sloupcu + aSloupec;
  return aSloupec >= 0 && aSloupec < Sloupcu && i >= 0 && i < Integer(Nahledy.size()) ? &Nahledy[size_t(i)] : nullptr;
}

void TNoveKresbyVyberForm::VyberBunku(Integer aSloupec, Integer aRadek) {
  AktSloupec = aSloupec;
  AktRadek = aRadek;
  aPouzit->setEnabled(NahledBunky(aSloupec, aRadek) != nullptr);
  Grid->update();
}

void TNoveKresbyVyberForm::aPouzitExecute() {
  const tNahled* n = NahledBunky(AktSloupec, AktRadek);
  // The grid's clicks call this directly, past the disabled action, so an empty cell has to be
  // refused here too.
  if (!n) return;
  vyb_id = n->IdKresby;
  NastavModalResult(mrOk);
}

void TNoveKresbyVyberForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  PripravNahledy();
  for (size_t i = 0; i < Nahledy.size(); ++i)
    if (Nahledy[i].IdKresby == fIdKresby) {
      // Index 7 is column 2 of row 1. When the current drawing has no preview, the earlier
      // selection stays.
      VyberBunku(Integer(i) % Sloupcu, Integer(i) / Sloupcu);
      break;
    }
}

void TNoveKresbyVyberForm::Kresli(QPainter& aCanvas) {
  const TColor pozadi = PrevedBgraNaBarvu(BarvaPozadi->BarvaBgra());
  aCanvas.fillRect(Grid->rect(), QColor(pozadi & 0xFF, (pozadi >> 8) & 0xFF, (pozadi >> 16) & 0xFF));
  for (Integer r = 0; r < Radku(); ++r)
    for (Integer c = 0; c < Sloupcu; ++c) {
      const QRect bunka(c * VelikostBunky, r * VelikostBunky, VelikostBunky, VelikostBunky);
      const bool vybrana = c == AktSloupec && r == AktRadek;
      aCanvas.fillRect(bunka, vybrana ? Grid->palette().highlight().color() : QColor(Qt::white));
      // The offset of 4 centres the picture of 192 in its cell of 200, and the margin left around
      // it shows the highlight of the selected cell.
      if (const tNahled* n = NahledBunky(c, r)) aCanvas.drawImage(bunka.topLeft() + QPoint(4, 4), n->NahledBmp);
    }
}

// The first callback selects the cell, the second applies the current selection. Events not
// handled there go on to the base form.
bool TNoveKresbyVyberForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == Grid && ZpracujKlikDoBunek(
                            aUdalost, VelikostBunky, [this](int c, int r) { VyberBunku(c, r); },
                            [this] { aPouzitExecute(); }))
    return true;
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
