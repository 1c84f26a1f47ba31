/*
 * Fills two dialogs from a project in two different ways. The information dialog copies names,
 * counts and the version into its labels when Nastav is called and keeps no link to the project.
 * The notes dialog only remembers the pointer in Nastav and reads the notes each time it is shown,
 * so that project must still exist at every showing.
 */
#include "widgets/InfoProjektuForm.h"

#include "core/Format.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text can be selected with the mouse, so that a path or a number can be copied out. The label
// belongs to aRodic.
QLabel* Hodnota(QWidget* aRodic, const char* aJmeno) {
  auto* l = new QLabel(aRodic);
  l->setObjectName(QString::fromLatin1(aJmeno));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

// The version is one number holding the major part in hundreds: 605 gives 6 and 5, and the
// two-digit precision makes that "6.05" rather than "6.5". A zero sub-version adds nothing, not
// even a dot.
QString PopisVerzeProjektu(int aVerze, int aVerzeSub) {
  const QString verze = Format(QStringLiteral("%d.%.2d%s"), {aVerze / 100, aVerze % 100,
                                                            aVerzeSub != 0 ? QStringLiteral(".%1").arg(aVerzeSub) : QString()});
  // Only the versions for DOS name their system: every later one is this program's.
  return aVerze < 300 ? verze + QStringLiteral(" (DOS)") : verze;  // NOI18N: a name
}

// The labels stay empty until Nastav is called.
TInfoOProjektuForm::TInfoOProjektuForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Informace o projektu"));
  NastavKontextNapovedy(*this, 118);
  xNazev = Hodnota(this, "xNazev");
  xCesta = Hodnota(this, "xCesta");
  xPocetPrvku = Hodnota(this, "xPocetPrvku");
  xPocetVrstev = Hodnota(this, "xPocetVrstev");
  xPocetRozvrzeni = Hodnota(this, "xPocetRozvrzeni");
  xPocetTerenu = Hodnota(this, "xPocetTerenu");
  xVerze = Hodnota(this, "xVerze");
  auto* f = new QFormLayout;
  f->addRow(tr("Název souboru:"), xNazev);
  f->addRow(tr("Cesta k souboru:"), xCesta);
  f->addRow(tr("Počet prvků v půdoryse:"), xPocetPrvku);
  f->addRow(tr("Počet vrstev:"), xPocetVrstev);
  f->addRow(tr("Počet vytvořených rozvržení tisku:"), xPocetRozvrzeni);
  f->addRow(tr("Počet terénních modelací:"), xPocetTerenu);
  f->addRow(tr("Verze programu, v níž byl projekt naposledy uložen:"), xVerze);
  btnOk = new QPushButton(tr("OK"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { UkonciModalne(*this, mrOk); });
  auto* v = new QVBoxLayout(this);
  v->addLayout(f);
  v->addWidget(btnOk, 0, Qt::AlignRight);
}

// Takes a snapshot: a later change in the project shows only after another call. The lists are
// read through their pointers without a test, so the project must have all of them.
void TInfoOProjektuForm::Nastav(const tProjekt& aProjekt) {
  const QFileInfo soubor(aProjekt.NazevSouboru);
  xNazev->setText(soubor.fileName());
  // The path is shown as stored in NazevSouboru, not made absolute; only the separators are turned
  // to those of the platform.
  xCesta->setText(QDir::toNativeSeparators(soubor.path()));
  xPocetPrvku->setText(IntToStr(aProjekt.VsechnyPrvky->GetCount()));
  xPocetVrstev->setText(IntToStr(aProjekt.Vrstvy->Count()));
  xPocetRozvrzeni->setText(IntToStr(aProjekt.Rozvrzeni->GetCount()));
  xPocetTerenu->setText(IntToStr(aProjekt.Teren->GetCount()));
  xVerze->setText(PopisVerzeProjektu(aProjekt.AktVerze, aProjekt.AktVerzeSub));
}

TPoznamkyKProjektuForm::TPoznamkyKProjektuForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Poznámky k projektu"));
  NastavKontextNapovedy(*this, 396);
  // Set while the dialog is still hidden, since changing window flags hides a visible window in
  // Qt.
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  ePoznamky = new QPlainTextEdit(this);
  ePoznamky->setObjectName(QStringLiteral("ePoznamky"));
  ePoznamky->setReadOnly(true);
  btnKopirovat = new QPushButton(tr("&Kopírovat"), this);
  btnKopirovat->setObjectName(QStringLiteral("btnKopirovat"));
  btnZavrit = new QPushButton(tr("&Zavřít"), this);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
  connect(btnKopirovat, &QPushButton::clicked, this, [this] { aKopirovatExecute(); });
  connect(btnZavrit, &QPushButton::clicked, this, [this] { UkonciModalne(*this, mrCancel); });
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btnKopirovat);
  tlacitka->addStretch(1);
  tlacitka->addWidget(btnZavrit);
  auto* v = new QVBoxLayout(this);
  // The stretch gives the text all the extra height when the dialog is enlarged; the row of
  // buttons keeps its own.
  v->addWidget(ePoznamky, 1);
  v->addLayout(tlacitka);
}

// Reading here and not in Nastav picks up notes changed between two showings. Without a project or
// its drawing the text is emptied, so notes of an earlier project don't linger.
void TPoznamkyKProjektuForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  ePoznamky->setPlainText(fProjekt && fProjekt->Vykres ? fProjekt->Vykres->Poznamky : QString());
}

// Copies the whole text whatever is selected in it; empty notes replace the clipboard content too.
void TPoznamkyKProjektuForm::aKopirovatExecute() { QGuiApplication::clipboard()->setText(ePoznamky->toPlainText()); }
