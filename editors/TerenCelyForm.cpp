/*
 * Runs four dialogs for commands on a whole terrain model and hands the input back through public
 * members; the terrain points themselves are not changed here. The caller builds a dialog, gives
 * it its starting state where it has one (a selection, a project with counts, or whether a
 * selection may be used), shows it and reads the members after mrOk. OK turns the widgets into
 * plain values before it sets the modal result. The joining dialog also shares state with the
 * project, whose last options it loads and stores again.
 */
#include "editors/TerenCelyForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* Edit(const char* aJmeno) {
  QLineEdit* e = PojmenovanyEdit(QString::fromLatin1(aJmeno));
  e->setText(QStringLiteral("0"));
  return e;
}

QLabel* Popis(const QString& aText, QWidget* aRodic) {
  auto* l = new QLabel(aText, aRodic);
  l->setWordWrap(true);
  return l;
}

// Created without a parent; the layout the button is later added to gives it one, and with it an
// owner that deletes it.
QRadioButton* Volba(const char* aJmeno, const QString& aText) {
  auto* r = new QRadioButton(aText);
  r->setObjectName(QString::fromLatin1(aJmeno));
  return r;
}

// A group of two exclusive choices under a caption.
QGroupBox* DveVolby(QWidget* aRodic, const QString& aNadpis, QRadioButton* a, QRadioButton* b) {
  // The layout is already set on the box, so adding the buttons makes the box their parent. The
  // button group keeps this pair exclusive on its own: choosing a joining method cannot clear the
  // choice of sharp or rounded terrain in the other box.
  auto* g = new QGroupBox(aNadpis, aRodic);
  auto* l = new QVBoxLayout(g);
  l->addWidget(a);
  l->addWidget(b);
  auto* skupina = new QButtonGroup(g);
  skupina->addButton(a);
  skupina->addButton(b);
  return g;
}

// With the whole text selected, the first digit typed replaces the old value instead of being
// added to it.
void VyberAZamer(QLineEdit* e) {
  e->selectAll();
  NastavFokusBezChyby(e);
}

}  // namespace

TTerenOtocitCelyForm::TTerenOtocitCelyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Otočení celého terénu"));
  NastavKontextNapovedy(*this, 328);
  btnOk->setText(tr("&OK"));
  eUhel = Edit("eUhel");
  eStredX = Edit("eStredX");
  eStredY = Edit("eStredY");
  auto* uhel = new QGroupBox(tr("Otočení celého terénu o zadaný úhel:"), pHlavni);
  auto* fu = new QFormLayout(uhel);
  fu->addRow(tr("Úhel otočení [°]:"), eUhel);
  fu->addRow(Popis(tr("Kladné hodnoty otočí terén doleva (proti směru hodinových ručiček), záporné "
                      "hodnoty otočí terén doprava (po směru hodinových ručiček)."),
                   uhel));
  auto* stred = new QGroupBox(tr("Střed otáčení:"), pHlavni);
  auto* fs = new QFormLayout(stred);
  fs->addRow(tr("Střed otáčení - souřadnice X:"), eStredX);
  fs->addRow(tr("Střed otáčení - souřadnice Y:"), eStredY);
  fs->addRow(Popis(tr("Pokud máte označený bod terénu, doplnily se sem jeho souřadnice."), stred));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(uhel);
  l->addWidget(stred);
}

// Goes through the selection in its order and stops at the first terrain point; items of other
// kinds fail the cast and are passed over. Points at (3.5, 8) and (10, 2), selected in that order,
// offer 3.5 and 8. Without a terrain point the fields keep their text, at first 0 and 0.
void TTerenOtocitCelyForm::DoplnStredZVyberu() {
  if (!fVyber) return;
  for (Integer i = 0; i < fVyber->GetCount(); ++i)
    if (const auto* b = dynamic_cast<const tBodTerenu*>(fVyber->GetItem(i))) {
      eStredX->setText(FloatToStr(b->X));
      eStredY->setText(FloatToStr(b->Y));
      return;
    }
}

// The selection is read at this moment and not in NastavVyber, so the object passed there must
// still exist when the dialog is shown.
void TTerenOtocitCelyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  DoplnStredZVyberu();
  VyberAZamer(eUhel);
}

void TTerenOtocitCelyForm::aOkExecute() {
  vyb_Uhel = DesetinneCisloZEdituSUpravou(eUhel, true);
  vyb_StredX = DesetinneCisloZEdituSUpravou(eStredX, true);
  vyb_StredY = DesetinneCisloZEdituSUpravou(eStredY, true);
  NastavModalResult(mrOk);
}

TTerenPosunoutCelyForm::TTerenPosunoutCelyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Posun celého terénu"));
  NastavKontextNapovedy(*this, 329);
  btnOk->setText(tr("&OK"));
  ePosunX = Edit("ePosunX");
  ePosunY = Edit("ePosunY");
  auto* posun = new QGroupBox(tr("Posun celého terénu:"), pHlavni);
  auto* f = new QFormLayout(posun);
  f->addRow(tr("Posun ve směru X (kladné = doprava):"), ePosunX);
  f->addRow(tr("Posun ve směru Y (kladné = nahoru):"), ePosunY);
  (new QVBoxLayout(pHlavni))->addWidget(posun);
}

void TTerenPosunoutCelyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  VyberAZamer(ePosunX);
}

void TTerenPosunoutCelyForm::aOkExecute() {
  vyb_PosunX = DesetinneCisloZEdituSUpravou(ePosunX, true);
  vyb_PosunY = DesetinneCisloZEdituSUpravou(ePosunY, true);
  NastavModalResult(mrOk);
}

TPropojeniTerenuForm::TPropojeniTerenuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Automatické propojení bodů terénu"));
  NastavKontextNapovedy(*this, 327);
  btnOk->setText(tr("&OK"));
  eMetodaBody = Volba("eMetodaBody", tr("přednostně propojovat body ležící blízko sebe (zaměřeny "
                                        "jednotlivé &body)"));
  eMetodaVrstevnice = Volba("eMetodaVrstevnice", tr("přednostně propojovat body s rozdílnou výškou "
                                                    "(&vrstevnice jsou již propojeny)"));
  eVyhladitNe = Volba("eVyhladitNe", tr("hrany - terénní zlomy budou ve 3D více patrné"));
  eVyhladitAno = Volba("eVyhladitAno", tr("oblý terén - terénní zlomy budou ve 3D zaoblené"));
  // These two choices and the 5 degrees below equal the initial values of Vrstevnice, Vyhladit and
  // MinUhel, and they stand when Nastav gets no project. Change both places together.
  eMetodaBody->setChecked(true);
  eVyhladitNe->setChecked(true);
  eStupne = new QSpinBox(pHlavni);
  eStupne->setObjectName(QStringLiteral("eStupne"));
  // The range also limits what Nastav can load: setValue clamps to it, so a remembered 45 appears
  // as 30.
  eStupne->setRange(0, 30);
  eStupne->setValue(5);
  eStupne->setToolTip(tr("Čím menší číslo zadáte, tím užší trojúhelníky mohou vzniknout."));
  ePocetBodu = new QLabel(pHlavni);
  ePocetBodu->setObjectName(QStringLiteral("ePocetBodu"));
  ePocetUsecek = new QLabel(pHlavni);
  ePocetUsecek->setObjectName(QStringLiteral("ePocetUsecek"));
  auto* esc = new QLabel(tr("Propojování můžete kdykoli ukončit stiskem klávesy ESC."), pHlavni);
  QFont tucne = esc->font();
  tucne.setBold(true);
  esc->setFont(tucne);
  auto* pocty = new QFormLayout;
  pocty->addRow(tr("Počet bodů terénu:"), ePocetBodu);
  pocty->addRow(tr("Stávající počet spojovacích úseček:"), ePocetUsecek);
  pocty->addRow(Popis(tr("Nevytvářet trojúhelníky, jejichž vnitřní úhel je menší než (stupňů):"), pHlavni), eStupne);
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(DveVolby(pHlavni, tr("Metoda:"), eMetodaBody, eMetodaVrstevnice));
  l->addWidget(DveVolby(pHlavni, tr("Spojovací úsečky:"), eVyhladitNe, eVyhladitAno));
  l->addLayout(pocty);
  l->addWidget(esc);
}

// The counts are shown even without a project. The pointer is kept for aOkExecute, which writes
// through it, so the project must outlive the dialog's use.
void TPropojeniTerenuForm::Nastav(tProjekt* aProjekt, Integer aPocetUsecek, Integer aPocetBodu) {
  fProjekt = aProjekt;
  ePocetUsecek->setText(QString::number(aPocetUsecek));
  ePocetBodu->setText(QString::number(aPocetBodu));
  if (!fProjekt) return;
  (fProjekt->LastTerenVrstevnice ? eMetodaVrstevnice : eMetodaBody)->setChecked(true);
  (fProjekt->LastTerenVyhladit ? eVyhladitAno : eVyhladitNe)->setChecked(true);
  // The spin box takes whole degrees. In the default rounding mode nearbyint sends a half to the
  // even neighbour: 7.5 gives 8, but 6.5 gives 6. OK then stores the whole number, so a remembered
  // fraction is lost once the dialog is confirmed.
  eStupne->setValue(static_cast<int>(std::nearbyint(fProjekt->LastTerenMinUhel)));
}

// The project's last options are written here and nowhere else in this dialog, so leaving it
// without OK keeps them as they were.
void TPropojeniTerenuForm::aOkExecute() {
  Vrstevnice = eMetodaVrstevnice->isChecked();
  Vyhladit = eVyhladitAno->isChecked();
  MinUhel = eStupne->value();
  if (fProjekt) {
    fProjekt->LastTerenVrstevnice = Vrstevnice;
    fProjekt->LastTerenVyhladit = Vyhladit;
    fProjekt->LastTerenMinUhel = MinUhel;
  }
  NastavModalResult(mrOk);
}

TTerenZmenaVyskyForm::TTerenZmenaVyskyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Hromadná změna výšky bodů terénu"));
  NastavKontextNapovedy(*this, 330);
  btnOk->setText(tr("&OK"));
  eBodyVsechny = Volba("eBodyVsechny", tr("všech bodů v modelu terénu"));
  eBodyVybrane = Volba("eBodyVybrane", tr("jen vybraných bodů v modelu terénu"));
  auto* body = new QGroupBox(tr("Změnit výšku:"), pHlavni);
  auto* b = new QVBoxLayout(body);
  b->addWidget(eBodyVsechny);
  b->addWidget(eBodyVybrane);
  eZmena = Edit("eZmena");
  auto* zmena = new QGroupBox(tr("Změna výšky:"), pHlavni);
  auto* z = new QVBoxLayout(zmena);
  z->addWidget(Popis(tr("Změna výšky (kladná - nahoru, záporná - dolů):"), zmena));
  z->addWidget(eZmena);
  auto* v = new QVBoxLayout(pHlavni);
  v->addWidget(body);
  v->addWidget(zmena);
  // Comes last because both buttons now have the same parent: Qt makes radio buttons exclusive
  // among siblings, and no button group is used here, unlike in DveVolby.
  Nastav(false);
}

// Checking one button clears the other, so Nastav(false) after Nastav(true) also takes the choice
// away from the button it disables, and vyb_Vsechny then comes back true.
void TTerenZmenaVyskyForm::Nastav(Boolean aSmiVyber) {
  eBodyVybrane->setEnabled(aSmiVyber);
  (aSmiVyber ? eBodyVybrane : eBodyVsechny)->setChecked(true);
}

void TTerenZmenaVyskyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  VyberAZamer(eZmena);
}

void TTerenZmenaVyskyForm::aOkExecute() {
  vyb_ZmenaVysky = DesetinneCisloZEdituSUpravou(eZmena, true);
  vyb_Vsechny = eBodyVsechny->isChecked();
  NastavModalResult(mrOk);
}
