// The plant record editor's drawings for 3D: a woody plant's new-style drawing with its
// chooser, and the page "Vzhled ve 3D" of a perennial with its four VD2 pictures and the
// chooser of the flower drawings.
#include "editors/Dreviny1Form.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Barvy.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/Vdf2Kresba.h"
#include "gl3d/GlCanvas.h"
#include "platform/Aplikace.h"
#include "plantlook/NahledNoveKresby.h"
#include "plantlook/NoveKresbyVyberForm.h"
#include "plantlook/VzhledKvetinyForm.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

namespace {

// Opens the popup menu's actions on a right click and runs aKlik on a left click.
class tKlikNaObrazek : public QObject {
public:
  // The picture is the parent and deletes the filter with itself, so the creator need not keep the
  // pointer.
  tKlikNaObrazek(QWidget* aObrazek, std::function<void()> aKlik) : QObject(aObrazek), fKlik(std::move(aKlik)) {
    aObrazek->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    // Only the release of the left button is consumed. A right click passes on to the picture,
    // whose ActionsContextMenu policy opens the menu.
    if (aUdalost->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(aUdalost)->button() == Qt::LeftButton) {
      fKlik();
      return true;
    }
    return QObject::eventFilter(aObjekt, aUdalost);
  }

private:
  std::function<void()> fKlik;
};

}  // namespace

QWidget* TDreviny1Form::VytvorTrvVzhled() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgTrvVzhled"));
  const QString napovedy[4] = {tr("Olistění"), tr("Olistění, květní stonek, poupě"),
                               tr("Olistění, květní stonek, květ"), tr("Olistění, květní stonek, plod")};
  auto* skupina = new QGroupBox(tr("Kresba použitá pro 3D zobrazení:"));
  auto* obrazky = new QHBoxLayout;
  // k runs from 1 because it is also the number of the composed parts that KresliTrvalku expects;
  // the lambda copies it, and the array index is k - 1.
  for (Integer k = 1; k <= 4; ++k) {
    auto* p = new tKresliciPanel(nullptr);
    p->setObjectName(QStringLiteral("pxTrvalka%1").arg(k));
    p->setToolTip(napovedy[k - 1]);
    p->setFixedSize(130, 130);
    p->Kresli = [this, k](QPainter& g) { KresliTrvalku(g, k); };
    // The click goes through the action, so it shares the button's handler together with its error
    // reporting.
    p->PriKliknuti = [this] { aTrvalkyVybratVzhled->trigger(); };
    pxTrvalka[size_t(k - 1)] = p;
    obrazky->addWidget(p);
  }
  obrazky->addStretch(1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(TlacitkoAkce(aTrvalkyVybratVzhled, s));
  tlacitka->addWidget(TlacitkoAkce(aTrvalkyOdstranitVzhled, s));
  tlacitka->addStretch(1);
  auto* ls = new QVBoxLayout(skupina);
  ls->addLayout(obrazky);
  ls->addLayout(tlacitka);
  auto* l = new QVBoxLayout(s);
  l->addWidget(skupina);
  l->addStretch(1);
  return s;
}

// Needs the actions and imgNovaKresba to exist already, so the constructor calls it after the
// pages are built.
void TDreviny1Form::PripojKresby3D() {
  connect(aNovaKresbaVybrat, &QAction::triggered, this, SHlasenimChyb([this] { aNovaKresbaVybratExecute(); }));
  connect(aNovaKresbaOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { aNovaKresbaOdstranitExecute(); }));
  connect(aTrvalkyVybratVzhled, &QAction::triggered, this, SHlasenimChyb([this] { aTrvalkyVybratVzhledExecute(); }));
  connect(aTrvalkyOdstranitVzhled, &QAction::triggered, this,
          SHlasenimChyb([this] { aTrvalkyOdstranitVzhledExecute(); }));
  imgNovaKresba->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* oddelovac = new QAction(imgNovaKresba);
  oddelovac->setSeparator(true);
  imgNovaKresba->addActions({aNovaKresbaVybrat, oddelovac, aNovaKresbaOdstranit});
  new tKlikNaObrazek(imgNovaKresba, [this] { aNovaKresbaVybrat->trigger(); });
}

// Draws from the controls' present state, so unsaved edits show at once; with a bad number in an
// edit it falls back to w.
void TDreviny1Form::ObnovNovouKresbu() {
  const tDrevina c = DejZobrazenou();
  ZobrazNahledNoveKresbyRostliny(&c, imgNovaKresba, true, true, false, false, clWhite);
}

void TDreviny1Form::aNovaKresbaVybratExecute() {
  // Declared outside the block because the chooser gets its address, which must stay valid until
  // ShowModal returns. The block itself ends the life of hodiny before the chooser opens.
  tDrevina c = PrazdnaDrevina();
  {
    tPresypaciHodiny hodiny;
    // The chooser is made on first use and kept for later openings. Although the form is its
    // parent, it is not deleted twice: the unique_ptr member goes before the base class deletes
    // the remaining children.
    if (!fNoveKresbyVyber) fNoveKresbyVyber = std::make_unique<TNoveKresbyVyberForm>(this);
    // Item types from tpTrvalka upwards are not woody plants and have no drawing of this kind to
    // choose.
    if (w.TypPolozky >= tpTrvalka) return;
    c = DejZobrazenou();
    fNoveKresbyVyber->Nastav(c.Tva.NovyLetni3D, -1, &c);
  }
  if (fNoveKresbyVyber->ShowModal() != mrOk) return;
  // The record has one byte for the number: 300 would be stored as 44, so the chooser's numbers
  // must lie within 0 to 255. The value 0 stands for no drawing.
  w.Tva.NovyLetni3D = static_cast<Byte>(fNoveKresbyVyber->vyb_id & 0xFF);
  ObnovNovouKresbu();
}

void TDreviny1Form::aNovaKresbaOdstranitExecute() {
  // Changes w alone; *d and the databank stay as they are until a save.
  w.Tva.NovyLetni3D = 0;
  ObnovNovouKresbu();
}

// Paints one of the four boxes, aSlozeneCasti being 1 to 4. The background comes first, so that
// the early returns for no loaded record, a woody plant or a missing drawing leave an empty box
// rather than old pixels.
void TDreviny1Form::KresliTrvalku(QPainter& aCanvas, Integer aSlozeneCasti) {
  tKresliciPanel* box = pxTrvalka[size_t(aSlozeneCasti - 1)];
  aCanvas.fillRect(box->rect(), box->palette().window());
  if (!fNastaveno || JeDrevina) return;
  const std::unique_ptr<tVdf2Kresba> kresba = KresbyVdf2().DejKresbuPrimo(tDreviny::IdKresbyTrvalek(w));
  if (!kresba) return;
  // One canvas serves the four boxes, which have the same size. It is created at the first paint
  // that needs it and released in done.
  if (!GlPlatnoTrvalky) {
    tPresypaciHodiny hodiny;
    GlPlatnoTrvalky = std::make_unique<tGlCanvas>(box->rect());
  }
  // The colours come from the swatches and not from w, so a colour the user has just picked shows
  // before it is saved.
  KresliKvetinuDoBunky(aCanvas, box->rect(), *GlPlatnoTrvalky, *kresba, aSlozeneCasti, eTrvBarvaOlisteni->Barva(),
                       eTrvBarva[0]->Barva(), StandardniPaleta[194]);
}

void TDreviny1Form::PrekresliTrvalky() {
  for (tKresliciPanel* p : pxTrvalka) p->update();
}

void TDreviny1Form::aTrvalkyVybratVzhledExecute() {
  if (JeDrevina) return;
  TVzhledKvetinyForm vyber(this);
  {
    tPresypaciHodiny hodiny;
    // The chooser starts with the colours now in the controls and the drawing the plant uses at
    // present.
    vyber.Nastav(eTrvBarvaOlisteni->Barva(), eTrvBarva[0]->Barva(), tDreviny::IdKresbyTrvalek(w));
  }
  if (vyber.ShowModal() != mrOk) return;
  // The choice waits in w until PrevezmiZmeny copies it into the record being saved. NastavAkce
  // follows because removal is enabled only for a number other than 0.
  w.TrvKresba.IdKresby = vyber.VybralKresbu;
  NastavAkce();
  PrekresliTrvalky();
}

void TDreviny1Form::aTrvalkyOdstranitVzhledExecute() {
  // With nothing assigned there is nothing to remove, so the question is not asked.
  if (w.TrvKresba.IdKresby == 0) return;
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit přiřazený vzhled pro 3D?")) != 1) return;
  w.TrvKresba.IdKresby = 0;
  NastavAkce();
  PrekresliTrvalky();
}
