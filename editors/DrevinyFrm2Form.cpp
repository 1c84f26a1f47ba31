/*
 * Edits three rows of twelve palette colours in a working copy of a plant record or of a filter,
 * and writes the copy back to the caller's object only on OK. Nastav or NastavFiltr has to run
 * first: each sets its own pointer and nulls the other, and a non-null f turns Radek, restoring
 * and OK to the filter. The grid's mouse events come through eventFilter, become a cell in BunkaNa
 * and reach a colour byte through Radek, which Kresli reads too.
 */
#include "editors/DrevinyFrm2Form.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/Zpravy.h"
#include "databanks/KresleniDrevin.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

namespace {

constexpr int SirkaSloupceBarev = 30, SirkaPrvnihoSloupceBarev = 60, VyskaRadkuBarev = 20;

// Column 0 is 60 pixels wide and the others 30, with one pixel between neighbours, so column 1
// starts at 61 and column 2 at 92. Asked for column 13, one past the last, it gives 61 + 12 × 31 =
// 433, the width of the whole grid.
int LevyOkrajSloupceBarev(int aSloupec) {
  return aSloupec == 0 ? 0 : SirkaPrvnihoSloupceBarev + 1 + (aSloupec - 1) * (SirkaSloupceBarev + 1);
}

QSlider* PosuvnikBarev(const char* aJmeno, int aMin, int aMax) {
  auto* s = new QSlider(Qt::Horizontal);
  s->setObjectName(QString::fromLatin1(aJmeno));
  s->setRange(aMin, aMax);
  s->setPageStep(10);
  s->setTickInterval(5);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

}  // namespace

TDrevinyFrm2Form::TDrevinyFrm2Form(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DrevinyFrm2Form"));
  setWindowTitle(tr("Nastavení barev"));
  NastavKontextNapovedy(*this, 2);
  Grid = new tKresliciPanel(nullptr);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setFixedSize(LevyOkrajSloupceBarev(13), 4 * (VyskaRadkuBarev + 1));
  Grid->Kresli = [this](QPainter& g) { Kresli(g); };
  Grid->installEventFilter(this);
  Vybrana = new tBarva;
  Vybrana->setObjectName(QStringLiteral("Vybrana"));
  Vybrana->NastavCaption(tr("&Vybraná barva"));
  Vybrana->setMinimumSize(110, 24);
  eSvetlost = PosuvnikBarev("eSvetlost", -60, 60);
  ePlnost = PosuvnikBarev("ePlnost", 0, 100);
  ePlnost->setValue(50);
  gSvetlost = new QGroupBox(tr("Parametry pro stínované zobrazení:"));
  auto* fs = new QFormLayout(gSvetlost);
  fs->addRow(tr("&Světlost:"), eSvetlost);
  fs->addRow(tr("&Plnost:"), ePlnost);
  auto* napoveda =
      new QLabel(tr("Klepnutím levým tlačítkem do tabulky barvu změníte.\n"
                    "Pravým tlačítkem barvu z tabulky převezmete."));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(new QLabel(tr("Barvy olistění, květů a plodů v jednotlivých měsících roku:")));
  l->addWidget(Grid);
  auto* r = new QHBoxLayout;
  r->addWidget(Vybrana);
  r->addWidget(napoveda, 1);
  l->addLayout(r);
  l->addWidget(gSvetlost);
  QAction* obnovit = VytvorAkci(this, "aObnovit", tr("O&bnovit"));
  connect(obnovit, &QAction::triggered, this, [this] { aObnovitExecute(); });
  qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, TlacitkoAkce(obnovit, pDolni));
  btnOk->setText(tr("&OK"));
}

void TDrevinyFrm2Form::Nastav(tDrevina& ad) {
  d = &ad;
  f = nullptr;
  w = kopie = ad;
  // Index 5 is the sixth month, so the chosen colour starts as the foliage colour of June.
  Vybrana->NastavBarva(w.Cha.kListy[5]);
  eSvetlost->setValue(w.Cha.Svetlost);
  ePlnost->setValue(w.Cha.Plnost);
  gSvetlost->show();
}

void TDrevinyFrm2Form::NastavFiltr(tDrevinaFiltr& af) {
  f = &af;
  d = nullptr;
  fw = fKopie = af;
  Vybrana->NastavBarva(fw.Cha.kListy[5]);
  gSvetlost->hide();
}

// The pointer leads into the working copy itself, so a write through it edits fw or w. Any row but
// 1 and 2 gives the fruits, so callers have to keep the heading row 0 out.
Byte* TDrevinyFrm2Form::Radek(Integer aRadek) {
  Byte* listy = f ? fw.Cha.kListy : w.Cha.kListy;
  Byte* kvety = f ? fw.Cha.kKvety : w.Cha.kKvety;
  Byte* plody = f ? fw.Cha.kPlody : w.Cha.kPlody;
  return aRadek == 1 ? listy : aRadek == 2 ? kvety : plody;
}

QRect TDrevinyFrm2Form::ObdelnikBunky(Integer aSloupec, Integer aRadek) const {
  return QRect(LevyOkrajSloupceBarev(aSloupec), aRadek * (VyskaRadkuBarev + 1),
               aSloupec == 0 ? SirkaPrvnihoSloupceBarev : SirkaSloupceBarev, VyskaRadkuBarev);
}

// The extra pixel on the right and bottom takes in the dividing line, so the cells cover the grid
// without gaps. On a miss both outputs stay as they were, which is why Stisk sets them to -1
// itself.
bool TDrevinyFrm2Form::BunkaNa(QPoint aBod, Integer& aSloupec, Integer& aRadek) const {
  for (Integer r = 0; r < 4; ++r)
    for (Integer c = 0; c < 13; ++c)
      if (ObdelnikBunky(c, r).adjusted(0, 0, 1, 1).contains(aBod)) {
        aSloupec = c;
        aRadek = r;
        return true;
      }
  return false;
}

void TDrevinyFrm2Form::Kresli(QPainter& aCanvas) {
  // The cells are painted over this black ground, and the one-pixel gaps left between them form
  // the grid lines.
  aCanvas.fillRect(Grid->rect(), Qt::black);
  static const char* const Nazvy[] = {"", QT_TRANSLATE_NOOP("TDrevinyFrm2Form", "Olistění"),
                                      QT_TRANSLATE_NOOP("TDrevinyFrm2Form", "Květy"),
                                      QT_TRANSLATE_NOOP("TDrevinyFrm2Form", "Plody")};
  for (Integer r = 0; r < 4; ++r)
    for (Integer c = 0; c < 13; ++c) {
      const QRect b = ObdelnikBunky(c, r);
      const bool pevna = r == 0 || c == 0;
      aCanvas.fillRect(b, pevna ? Grid->palette().button().color()
                                : QColor::fromRgba(DejBarvuPalety(Radek(r)[c - 1]) | 0xFF000000u));
      if (pevna && !(r == 0 && c == 0)) {
        aCanvas.setPen(Grid->palette().buttonText().color());
        const QString text = r == 0 ? QString::number(c) : tr(Nazvy[r]);
        aCanvas.drawText(b.adjusted(3, 3, -1, 0), (r == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, text);
      }
    }
}

void TDrevinyFrm2Form::Stisk(QPoint aBod) {
  if (!BunkaNa(aBod, KlCol, KlRow)) KlCol = KlRow = -1;
}

void TDrevinyFrm2Form::Uvolneni(QPoint aBod, Qt::MouseButton aTlacitko) {
  Integer c = -1, r = -1;
  // Acts only when the button is released over the cell it was pressed on. Row 0 and column 0 are
  // headings and are refused, which keeps the index c - 1 within 0 to 11.
  if (!BunkaNa(aBod, c, r) || c != KlCol || r != KlRow || c < 1 || r < 1) return;
  Byte& mesic = Radek(r)[c - 1];
  if (aTlacitko == Qt::RightButton) {
    Vybrana->NastavBarva(mesic);
  } else if (aTlacitko == Qt::LeftButton) {
    mesic = Vybrana->Barva();
    Grid->update();
  }
}

void TDrevinyFrm2Form::aObnovitExecute() {
  // Any answer but 1 keeps the edits. The copies are not changed by restoring, so it can be
  // repeated.
  if (OtazkaAnoNe(tr("Chcete vrátit původní nastavení barev?")) != 1) return;
  if (f) {
    fw = fKopie;
  } else {
    w = kopie;
    eSvetlost->setValue(w.Cha.Svetlost);
    ePlnost->setValue(w.Cha.Plnost);
  }
  Grid->update();
}

void TDrevinyFrm2Form::aOkExecute() {
  if (f) {
    *f = fw;
  } else if (d) {
    // The slider positions enter the record only here; until then w holds the values it was given.
    w.Cha.Svetlost = static_cast<SmallInt>(eSvetlost->value());
    w.Cha.Plnost = static_cast<SmallInt>(ePlnost->value());
    *d = w;
  }
  NastavModalResult(mrOk);
}

bool TDrevinyFrm2Form::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == Grid) {
    // The pointer is used only once the type shows a mouse press or release.
    const auto* m = static_cast<QMouseEvent*>(aUdalost);
    if (aUdalost->type() == QEvent::MouseButtonPress) {
      Stisk(m->position().toPoint());
      return true;
    }
    if (aUdalost->type() == QEvent::MouseButtonRelease) {
      Uvolneni(m->position().toPoint(), m->button());
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
