// The page "Obloha a země (3D)" of the project settings: the sky of the perspective
// view as one colour or one of the sky pictures (chosen in a list or in the picker, with
// a preview), and the ground as one colour or the season's texture (each season's
// texture chosen in the material picker).
#include "app/NastaveniForm.h"

#include "editors/OblohaVyberForm.h"
#include "elements/Vykres.h"
#include "resources/Material.h"
#include "terrain3d/Obloha.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Makes a colour swatch owned by its parent widget. A free function has no tr(), so the caption is
// translated in the context of TNastaveniForm, where the callers' QT_TR_NOOP marks put it.
tBarva* Vzorek(QWidget* aRodic, const char* aJmeno, const char* aCaption) {
  auto* b = new tBarva(aRodic);
  b->setObjectName(QLatin1String(aJmeno));
  b->NastavCaption(QCoreApplication::translate("TNastaveniForm", aCaption));
  b->PrepniDoBgra();
  b->setMinimumSize(200, 22);
  return b;
}

}  // namespace

// pg and pgObloha must exist before the call. The sky and the ground each get their own group box,
// which also keeps their radio buttons apart: Qt makes buttons exclusive among those of one
// parent.
void TNastaveniForm::VytvorStrankuOblohy(QFormLayout* f) {
  auto* obloha = new QGroupBox(tr("Obloha:"), pgObloha);
  auto* fo = new QFormLayout(obloha);
  eOblohaTyp0 = new QRadioButton(tr("zobrazit jednu barvu:"), obloha);
  eOblohaTyp0->setObjectName(QStringLiteral("eOblohaTyp0"));
  xOblohaBarva = Vzorek(obloha, "xOblohaBarva", QT_TR_NOOP("Barva oblohy"));
  fo->addRow(eOblohaTyp0, xOblohaBarva);
  eOblohaTyp1 = new QRadioButton(tr("zobrazit snímek oblohy:"), obloha);
  eOblohaTyp1->setObjectName(QStringLiteral("eOblohaTyp1"));
  xOblohaNebe = new QComboBox(obloha);
  xOblohaNebe->setObjectName(QStringLiteral("xOblohaNebe"));
  // The list index is the picture number stored in the drawing, counted from 0; only the label
  // counts from 1.
  for (int i = 0; i < tObloha::PocetSnimkuOblohy; ++i) xOblohaNebe->addItem(tr("snímek č. %1").arg(i + 1));
  auto* vyber = new QPushButton(QStringLiteral("..."), obloha);
  vyber->setObjectName(QStringLiteral("btnOblohaVyber"));
  auto* radek = new QHBoxLayout;
  radek->addWidget(xOblohaNebe, 1);
  radek->addWidget(vyber);
  fo->addRow(eOblohaTyp1, radek);
  eNahledOblohy = new QLabel(obloha);
  eNahledOblohy->setObjectName(QStringLiteral("eNahledOblohy"));
  eNahledOblohy->setFixedSize(384, 96);
  eNahledOblohy->setScaledContents(true);
  fo->addRow(eNahledOblohy);
  f->addRow(obloha);

  auto* zeme = new QGroupBox(tr("Země:"), pgObloha);
  auto* fz = new QFormLayout(zeme);
  eZemeTyp0 = new QRadioButton(tr("zobrazit vždy jednu barvu:"), zeme);
  eZemeTyp0->setObjectName(QStringLiteral("eZemeTyp0"));
  eZemeTyp1 = new QRadioButton(tr("zobrazit texturu (kromě terénu):"), zeme);
  eZemeTyp1->setObjectName(QStringLiteral("eZemeTyp1"));
  xPodkladLeto = Vzorek(zeme, "xPodkladLeto", QT_TR_NOOP("Barva země v létě"));
  xPodkladZima = Vzorek(zeme, "xPodkladZima", QT_TR_NOOP("Barva země v zimě"));
  fz->addRow(eZemeTyp0);
  fz->addRow(xPodkladLeto);
  fz->addRow(xPodkladZima);
  fz->addRow(eZemeTyp1);
  // Created before the frames, which are given plain pointers to them. The form keeps ownership,
  // and the project's own materials stay untouched until ZapisOblohu.
  PomMatLeto = std::make_unique<tMaterial>();
  PomMatZima = std::make_unique<tMaterial>();
  const auto vzorekTextury = [&](const char* aJmeno, const char* aText, tMaterial* aMaterial) {
    auto* m = new TfrMaterialUkazkaFrame(zeme);
    m->setObjectName(QLatin1String(aJmeno));
    m->btnMaterial->setText(tr(aText));
    m->Nastav(aMaterial);
    // Changing the texture of either season also switches the ground to textures. The callback
    // captures only the form, so it outlives this local helper.
    m->PoZmene = [this] { eZemeTyp1->setChecked(true); };
    fz->addRow(m);
    return m;
  };
  MatLeto = vzorekTextury("MatLeto", QT_TR_NOOP("Léto..."), PomMatLeto.get());
  MatZima = vzorekTextury("MatZima", QT_TR_NOOP("Zima..."), PomMatZima.get());
  f->addRow(zeme);

  xOblohaBarva->OnChange = [this] {
    if (!Programove) eOblohaTyp0->setChecked(true);
  };
  // Connected after the list is filled: the first addItem moves the index from -1 to 0 and would
  // otherwise tick the picture option and load a picture.
  connect(xOblohaNebe, &QComboBox::currentIndexChanged, this, [this] {
    if (Programove) return;
    eOblohaTyp1->setChecked(true);
    NactiNahledOblohy();
  });
  connect(vyber, &QPushButton::clicked, this, [this] { aOblohaVyberExecute(); });
  // The preview is loaded when the page is first looked at.
  connect(pg, &QTabWidget::currentChanged, this, [this] {
    // An empty pixmap means nothing has been loaded yet or the last load failed, so a failed
    // picture is tried again at each return to the page.
    if (pg->currentWidget() == pgObloha && eNahledOblohy->pixmap().isNull()) NactiNahledOblohy();
  });
}

// Programove should be set by the caller: the radio button is chosen first, and a change of the
// list index would otherwise switch it to the picture. A type other than 1 counts as one colour.
void TNastaveniForm::NaplnOblohu(const tVykres& v) {
  (v.OblohaTyp == 1 ? eOblohaTyp1 : eOblohaTyp0)->setChecked(true);
  xOblohaBarva->NastavBarvaBgra(v.OblohaBarvaBgra);
  // A stored number beyond the last picture selects the last one.
  xOblohaNebe->setCurrentIndex(std::clamp<int>(v.OblohaNebe, 0, tObloha::PocetSnimkuOblohy - 1));
  (v.PodkladTyp == 1 ? eZemeTyp1 : eZemeTyp0)->setChecked(true);
  xPodkladLeto->NastavBarvaBgra(v.PodkladLetoBarvaBgra);
  xPodkladZima->NastavBarvaBgra(v.PodkladZimaBarvaBgra);
  PomMatLeto->Assign(v.PodkladLetoMaterial.get());
  PomMatZima->Assign(v.PodkladZimaMaterial.get());
  // Assign changes the material behind the frame's back, so both samples have to be redrawn.
  MatLeto->Prekresli();
  MatZima->Prekresli();
  // Clearing makes the tab handler load the new picture at the next visit. If the page is already
  // in front, no tab change will come, so it is loaded at once.
  eNahledOblohy->clear();
  if (pg->currentWidget() == pgObloha) NactiNahledOblohy();
}

// Writes colours, picture and textures whichever radio buttons are chosen, so the settings not in
// use are kept too. Both ground materials of v must exist, as their contents are overwritten in
// place.
void TNastaveniForm::ZapisOblohu(tVykres& v) const {
  v.OblohaTyp = eOblohaTyp1->isChecked() ? 1 : 0;
  v.OblohaBarvaBgra = xOblohaBarva->BarvaBgra();
  v.OblohaNebe = static_cast<Byte>(std::max(0, xOblohaNebe->currentIndex()));
  v.PodkladTyp = eZemeTyp1->isChecked() ? 1 : 0;
  v.PodkladLetoBarvaBgra = xPodkladLeto->BarvaBgra();
  v.PodkladZimaBarvaBgra = xPodkladZima->BarvaBgra();
  v.PodkladLetoMaterial->Assign(PomMatLeto.get());
  v.PodkladZimaMaterial->Assign(PomMatZima.get());
}

void TNastaveniForm::NactiNahledOblohy() {
  tObloha& obloha = Obloha();
  obloha.Load(tObloha::DejJmenoSouboru(SmallInt(std::max(0, xOblohaNebe->currentIndex()))), eNahledOblohy->width(),
              eNahledOblohy->height());
  // If the picture could not be prepared, the label is emptied and doesn't go on showing the
  // previous one.
  eNahledOblohy->setPixmap(obloha.IsPrepared() ? QPixmap::fromImage(obloha.Bitmapa()) : QPixmap());
}

void TNastaveniForm::aOblohaVyberExecute() {
  // The picker is created at first use and kept for later calls.
  if (!fOblohaVyber) fOblohaVyber = std::make_unique<TOblohaVyberForm>(this);
  fOblohaVyber->Nastav(xOblohaNebe->currentIndex());
  if (fOblohaVyber->ShowModal() != mrOk) return;
  xOblohaNebe->setCurrentIndex(fOblohaVyber->vyb_CisloOblohy);
  // Confirming the picture already selected emits no index change, so the option and the preview
  // are set here as well.
  eOblohaTyp1->setChecked(true);
  NactiNahledOblohy();
}
