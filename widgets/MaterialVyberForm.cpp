/*
 * Lets the user pick a material in a modal dialog, opened from a small painted sample. The sample
 * hands its material pointer to the dialog, which passes it on to the embedded frame. On OK the
 * frame's data are taken over and the material is noted as used; only then does the sample repaint
 * and call PoZmene. The placement of the window lives in one static record shared by the dialogs,
 * written on hide and read by the next constructor.
 */
#include "widgets/MaterialVyberForm.h"

#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "resources/Material.h"
#include "resources/PouziteMaterialy.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/frMaterial.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The placement of the last dialog of this run; the next one opens the same way.
struct tUmisteni {
  bool Ulozeno = false;
  QRect Geometrie;
  bool Maximalizovano = false;
};
tUmisteni& PosledniUmisteni() {
  static tUmisteni u;
  return u;
}

}  // namespace

TMaterialVyberForm::TMaterialVyberForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("MaterialVyberForm"));
  setWindowTitle(tr("Výběr materiálu"));
  NastavKontextNapovedy(*this, 79);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  // No minimum of its own: the page of textures, wider than that of colours, widens the
  // dialog as it shows instead of scrolling away the recently used materials.
  resize(1004, 676);
  btnOk->setDefault(true);
  MatFrame = new TfrMaterialFrame(pHlavni);
  auto* v = new QVBoxLayout(pHlavni);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(MatFrame);
  // The mode is read at the time of the double click, so NastavRezim may come after construction.
  // In own-textures mode nothing is chosen, so the double click confirms nothing.
  MatFrame->NastavDblClick([this] {
    if (!JenVlastniTextury) aOkExecute();
  });
  // The first dialog finds Ulozeno false and keeps 1004 × 676. The normal geometry is set before
  // the maximized state, so that restoring the window returns it to that size.
  if (const tUmisteni& u = PosledniUmisteni(); u.Ulozeno) {
    setGeometry(u.Geometrie);
    if (u.Maximalizovano) setWindowState(windowState() | Qt::WindowMaximized);
  }
}

TMaterialVyberForm::~TMaterialVyberForm() = default;

void TMaterialVyberForm::Nastav(tMaterial* aMaterial) {
  Material = aMaterial;
  MatFrame->Nastav(aMaterial);
}

void TMaterialVyberForm::NastavRezim(bool aJenVlastniTextury) {
  JenVlastniTextury = aJenVlastniTextury;
  MatFrame->NastavRezim(aJenVlastniTextury);
  if (!aJenVlastniTextury) return;
  btnOk->hide();
  btnStorno->setText(tr("Zavřít"));
  setWindowTitle(tr("Správa vlastních textur"));
  NastavKontextNapovedy(*this, 340);
}

void TMaterialVyberForm::aOkExecute() {
  // Hiding btnOk does not stop a direct call, so the mode is checked here as well.
  if (JenVlastniTextury) return;
  MatFrame->PrevezmiData();
  PouziteMaterialy().PridejPouzity(Material);
  NastavModalResult(mrOk);
}

void TMaterialVyberForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  MatFrame->UkazPanelyPodlePrepinacu();
}

void TMaterialVyberForm::hideEvent(QHideEvent* aUdalost) {
  // Hiding happens on OK and on cancel alike, so the placement is kept whichever way the dialog
  // ends.
  tUmisteni& u = PosledniUmisteni();
  u.Ulozeno = true;
  u.Maximalizovano = isMaximized();
  // While maximized, geometry() is the maximized area; normalGeometry() is the size to return to.
  u.Geometrie = isMaximized() ? normalGeometry() : geometry();
  TVzorBezPaneluOkForm::hideEvent(aUdalost);
}

TfrMaterialUkazkaFrame::TfrMaterialUkazkaFrame(QWidget* aParent) : QWidget(aParent) {
  btnMaterial = new QPushButton(tr("Materiál..."), this);
  btnMaterial->setObjectName(QStringLiteral("btnMaterial"));
  pbUkazka = new tKresliciPanel(this);
  pbUkazka->setObjectName(QStringLiteral("pbUkazka"));
  pbUkazka->setMinimumSize(40, 20);
  pbUkazka->Kresli = [this](QPainter& p) {
    p.fillRect(pbUkazka->rect(), palette().color(QPalette::Window));
    // In a panel of 40 × 20 the material fills 38 × 18 from (1, 1). The outline is drawn as a 39 ×
    // 19 rectangle, because a one-pixel pen reaches one pixel past its right and bottom.
    if (Material) Material->FillRect(p, pbUkazka->rect().adjusted(1, 1, -1, -1));
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pbUkazka->rect().adjusted(0, 0, -1, -1));
  };
  pbUkazka->PriTazeni = [this](QPoint) { ZmenMaterial(); };
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(btnMaterial);
  h->addWidget(pbUkazka, 1);
  connect(btnMaterial, &QPushButton::clicked, this, [this] { ZmenMaterial(); });
}

void TfrMaterialUkazkaFrame::Prekresli() { pbUkazka->update(); }

void TfrMaterialUkazkaFrame::ZmenMaterial() {
  if (!Material) return;
  // The hourglass covers only the building of the dialog; the former cursor is back before the
  // user starts to work in it.
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TMaterialVyberForm dialog(this);
  dialog.Nastav(Material);
  NastavKurzorObrazovky(kurzor);
  if (dialog.ShowModal() != mrOk) return;
  Prekresli();
  if (PoZmene) PoZmene();
}
