/*
 * Fills a bar of labels from the main window's project and view, and turns mouse presses on the
 * bar into commands for the active window. DejTextyInformaci gathers the texts without touching a
 * widget, and Info2Paint copies them into the labels. The main window's InfoNew flag controls the
 * refill: paintEvent calls Info2Paint at each paint, but the work is done only while the flag is
 * set, and Info2Paint then clears it.
 */
#include "app/InfoPanel.h"

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "core/Format.h"
#include "elements/NazvyKategorii.h"
#include "elements/PrvekPudorysu.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr Integer kPrikazZrusitVyber = 1027;
constexpr Integer kPrikazVrstvaVybranych = 1039;

QString PrvniVelke(QString aText) {
  if (!aText.isEmpty()) aText.replace(0, 1, aText.left(1).toUpper());
  return aText;
}

QLabel* VytvorPanel(QWidget* aRodic, const char* aJmeno) {
  auto* panel = new QLabel(aRodic);
  panel->setObjectName(QLatin1String(aJmeno));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setMargin(2);
  return panel;
}

}  // namespace

// Asks the view first, then takes from the last selected element what the view did not claim. The
// flags decide, not the strings, so a view can claim a line and leave it empty. With nothing
// selected, the result holds just the view's texts and the defaults of the structure.
tTextyInformaci DejTextyInformaci(tProjekt* aProjekt, tOkno* aOkno) {
  tTextyInformaci t;
  Boolean nastavil1 = false, nastavil2 = false, nastavilKratke1 = false, nastavilKratke2 = false;
  if (aProjekt && aOkno) {
    if (auto* okno = dynamic_cast<TZobrazeniForm*>(aOkno)) {
      QString info1, info2, kratke1, kratke2;
      okno->DejInformace(nastavil1, nastavil2, nastavilKratke1, nastavilKratke2, info1, info2, kratke1, kratke2);
      if (nastavil1) t.Info1 = info1;
      if (nastavil2) t.Info2 = info2;
      if (nastavilKratke1) t.Kratke1 = kratke1;
      if (nastavilKratke2) t.Kratke2 = kratke2;
    }
  }
  const Integer vybrano = aProjekt ? aProjekt->Vyber->GetCount() : 0;
  if (vybrano == 0) return t;

  tObjektTV* posledni = aProjekt->Vyber->PosledniPrvek();
  tWhoAmi info;
  posledni->WhoAmI(&info, aProjekt);
  // The layer name needs a plan element with an index from 0 to Count() - 1; otherwise the field
  // stays empty.
  if (dynamic_cast<tPrvekPudorysu*>(posledni) && posledni->Vrstva >= 0 &&
      posledni->Vrstva < aProjekt->Vrstvy->Count())
    t.Vrstva = aProjekt->Vrstvy->NazevVrstvy(posledni->Vrstva);
  if (!nastavil1) t.Info1 = PrvniVelke(info.Info1);
  if (!nastavil2) t.Info2 = PrvniVelke(info.Info2);
  t.Kat = NazevKategoriePrvku(info.KKat);
  // With three elements selected, "(3) " precedes the category of the last one.
  if (vybrano > 1) t.Kat = QStringLiteral("(%1) ").arg(vybrano) + t.Kat;
  // The area belongs under the default caption, so either short text from the view suppresses it:
  // a view that sets only Kratke1 keeps "-" below it.
  if (!nastavilKratke1 && !nastavilKratke2)
    t.Kratke2 = Format(QStringLiteral("%.2n m²"), {aProjekt->Vyber->DejCelkovouPlochu()});
  return t;
}

TInfoPanel::TInfoPanel(TMainForm& aHlavni, QWidget* aRodic) : QFrame(aRodic), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("Info"));
  setToolTip(tr("Klepnutím myši můžete zrušit výběr prvků"));
  setFrameShape(QFrame::NoFrame);

  auto* radky = new QWidget(this);
  eInfo1 = new QLabel(radky);
  eInfo1->setObjectName(QStringLiteral("eInfo1"));
  eInfo2 = new QLabel(radky);
  eInfo2->setObjectName(QStringLiteral("eInfo2"));
  auto* sloupec = new QVBoxLayout(radky);
  sloupec->setContentsMargins(4, 0, 4, 0);
  sloupec->setSpacing(0);
  sloupec->addWidget(eInfo1);
  sloupec->addWidget(eInfo2);

  eVrstva = VytvorPanel(this, "eVrstva");
  eVrstva->setMinimumWidth(160);
  eKat = VytvorPanel(this, "eKat");
  eKat->setToolTip(tr("Kategorie (posledního) vybraného prvku"));
  eKat->setMinimumWidth(200);

  Panel5 = new QWidget(this);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  eKratke1 = new QLabel(tr("Plocha označených:"), Panel5);
  eKratke1->setObjectName(QStringLiteral("eKratke1"));
  eKratke2 = new QLabel(QStringLiteral("-"), Panel5);
  eKratke2->setObjectName(QStringLiteral("eKratke2"));
  auto* kratke = new QVBoxLayout(Panel5);
  kratke->setContentsMargins(4, 0, 4, 0);
  kratke->setSpacing(0);
  kratke->addWidget(eKratke1);
  kratke->addWidget(eKratke2);
  Panel5->setMinimumWidth(140);

  auto* radek = new QHBoxLayout(this);
  radek->setContentsMargins(0, 1, 0, 1);
  radek->setSpacing(2);
  radek->addWidget(radky, 1);
  radek->addWidget(eVrstva);
  radek->addWidget(eKat);
  radek->addWidget(Panel5);

  // The filter sits on the child widgets too, so eventFilter receives the pressed widget itself
  // and can tell eVrstva from the others.
  for (QWidget* w : std::initializer_list<QWidget*>{this, radky, eInfo1, eInfo2, eVrstva, Panel5, eKratke1, eKratke2})
    w->installEventFilter(this);
  fHlavni.PridejOvladac(this);
  fHlavni.PridejOvladac(eVrstva);
}

// The flag is cleared last, so an exception on the way leaves the request standing for the next
// paint. Once it is clear, repaints caused by setText stop at the first test.
void TInfoPanel::Info2Paint() {
  if (!fHlavni.InfoNew) return;
  const tTextyInformaci t = DejTextyInformaci(fHlavni.InfoPrj(), fHlavni.InfoOkno());
  eInfo1->setText(t.Info1);
  eInfo2->setText(t.Info2);
  eKratke1->setText(t.Kratke1);
  eKratke2->setText(t.Kratke2);
  eVrstva->setText(t.Vrstva);
  eKat->setText(t.Kat);
  fHlavni.InfoNew = false;
}

// A hidden bar gets no paint events, so a request waits until the bar is shown.
void TInfoPanel::paintEvent(QPaintEvent* aUdalost) {
  Info2Paint();
  QFrame::paintEvent(aUdalost);
}

// Any mouse button counts. Returning true ends the press here; otherwise a press on eVrstva could
// climb to the bar, whose own filter would send kPrikazZrusitVyber after kPrikazVrstvaVybranych.
bool TInfoPanel::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonPress) {
    PosliPrikazOknu(fHlavni.AktivniOkno(), aObjekt == eVrstva ? kPrikazVrstvaVybranych : kPrikazZrusitVyber);
    return true;
  }
  return QFrame::eventFilter(aObjekt, aUdalost);
}
