/*
 * Builds a small floating panel of labels and buttons and feeds it from a location object it
 * creates. A new position comes in through the OnLocationChanged callback and ends in
 * GpsPolohaZmenena, which updates the labels and the colour square. In the other direction
 * aGpsPanelExecute turns the location object on or off and then has the main window refresh its
 * actions. The buttons depend on actions that may not exist yet in the constructor, so PripojAkce
 * runs there and again at each showing.
 */
#include "app/GpsPanel.h"

#include "app/MainForm.h"
#include "app/MizejiciZprava.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "project/RozhraniOkna.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <string_view>

// Limits are inclusive and the first match wins: 10 gives yellow, 10.1 falls through to orange.
QColor BarvaPresnostiGps(Double aChybaM) {
  if (aChybaM <= 5) return QColor(0, 255, 0);
  if (aChybaM <= 10) return QColor(255, 255, 0);
  if (aChybaM <= 15) return QColor(255, 165, 0);
  // Also a radius that is not a number: nothing compares true with it.
  return QColor(255, 0, 0);
}

TGpsPanel::TGpsPanel(TMainForm& aHlavni) : TPlovouciPanel(&aHlavni), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("pGpsPanel"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  LocationObject = new tMyLocationObject(this);
  LocationObject->OnLocationChanged = [this](QObject*, const tMyLocationData& aStara, const tMyLocationData& aNova) {
    GpsPolohaZmenena(aStara, aNova);
  };

  auto* titulek = new QLabel(tr("GPS"), this);
  titulek->setStyleSheet(QStringLiteral("font-weight: bold"));
  auto* hlava = new QHBoxLayout;
  hlava->addWidget(titulek, 1);
  auto* mrizka = new QGridLayout;
  mrizka->addWidget(new QLabel(tr("Pozice:"), this), 0, 0);
  mrizka->addWidget(new QLabel(tr("Přesnost:"), this), 1, 0);
  eGpsPozice = new QLabel(QStringLiteral("..."), this);
  eGpsPozice->setObjectName(QStringLiteral("eGpsPozice"));
  eGpsPresnost = new QLabel(QStringLiteral("..."), this);
  eGpsPresnost->setObjectName(QStringLiteral("eGpsPresnost"));
  eGpsPresnostSymbol = new QFrame(this);
  eGpsPresnostSymbol->setObjectName(QStringLiteral("eGpsPresnostSymbol"));
  eGpsPresnostSymbol->setFixedSize(14, 14);
  eGpsPresnostSymbol->setAutoFillBackground(true);
  mrizka->addWidget(eGpsPozice, 0, 1, 1, 2);
  mrizka->addWidget(eGpsPresnost, 1, 1);
  mrizka->addWidget(eGpsPresnostSymbol, 1, 2);
  auto* tlacitka = new QHBoxLayout;
  // Both layouts must be stored before PripojAkce, which puts buttons into them.
  fHlava = hlava;
  fTlacitka = tlacitka;
  tlacitka->addStretch(1);
  PripojAkce();
  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(4, 2, 4, 4);
  sloupec->addLayout(hlava);
  sloupec->addLayout(mrizka);
  sloupec->addLayout(tlacitka);
  hide();
  aHlavni.PridejOvladac(this);
}

// Can run repeatedly: an action that does not exist yet is skipped until a later call, and one
// that already has its button is recognised by the button's object name.
void TGpsPanel::PripojAkce() {
  for (const char* jmeno : {"aGpsMojePozice", "aGpsPresunoutPrvek", "aGpsPanelZavrit"}) {
    // Dropping the leading "a" turns aGpsMojePozice into btnGpsMojePozice.
    const QString jmenoTlacitka = QStringLiteral("btn") + QLatin1String(jmeno + 1);
    QAction* a = fHlavni.Akce(QLatin1String(jmeno));
    if (!a || findChild<QToolButton*>(jmenoTlacitka)) continue;
    auto* b = new QToolButton(this);
    b->setObjectName(jmenoTlacitka);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (std::string_view(jmeno) == "aGpsPanelZavrit") {
      // A small cross rather than the action's long caption.
      b->setText(QStringLiteral("×"));
      b->setToolTip(a->text());
      connect(b, &QToolButton::clicked, a, &QAction::trigger);
      fHlava->addWidget(b);
    } else {
      b->setDefaultAction(a);
      // Keeps the stretch last: with it alone count() is 1 and the button goes to index 0, the
      // next one to index 1.
      fTlacitka->insertWidget(fTlacitka->count() - 1, b);
    }
  }
}

void TGpsPanel::showEvent(QShowEvent* aUdalost) {
  // The actions are made after the panels.
  PripojAkce();
  PripravZobrazeni(fHlavni, fUmisten);
  QFrame::showEvent(aUdalost);
}

// The class has no Q_OBJECT macro, so the type alone does not single out the panel; the object
// name does, and it must match the one set in the constructor.
TGpsPanel* TGpsPanel::Panel(const TMainForm& aHlavni) {
  return aHlavni.findChild<TGpsPanel*>(QStringLiteral("pGpsPanel"), Qt::FindDirectChildrenOnly);
}

void TGpsPanel::aGpsPanelExecute(Boolean aZaskrtnuto) {
  QAction* gps = fHlavni.Akce(QStringLiteral("aGpsPanel"));
  // An EAbort goes on to the caller with no message and the check left as it is; any other
  // Exception is reported here and the method carries on.
  try {
    LocationObject->SetActive(aZaskrtnuto);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    if (gps) gps->setChecked(false);
    ZobrazZpravu(e.Message);
  }
  fHlavni.UpravMenu();
  // After a failed start the check is already off, so a hidden panel brings no hint.
  if (isVisible()) PripravZobrazeni(fHlavni, fUmisten);
  // The panel stays hidden over a print layout and a 3D view: the user is told where it shows.
  else if (gps && gps->isChecked())
    TMizejiciHlaseniForm::ZobrazHlaseni(
        dynamic_cast<QWidget*>(fHlavni.AktivniOkno()),
        tr("GPS je zapnuté. Panel s pozicí se zobrazuje v okně půdorysu nebo modelace terénu."), 6000, 230,
        0x0099C4F0, 400, false);
}

void TGpsPanel::aGpsPanelZavritExecute() {
  if (QAction* gps = fHlavni.Akce(QStringLiteral("aGpsPanel"))) gps->setChecked(false);
  fHlavni.UpravMenu();
}

void TGpsPanel::GpsPolohaZmenena(const tMyLocationData& aLastCoords, const tMyLocationData& aNewLocation) {
  eGpsPozice->setText(aNewLocation.FormatLocation(7));
  eGpsPresnost->setText(QStringLiteral("± ") + Format(tr("%.1f m"), {aNewLocation.ErrorRadius}));
  QPalette paleta = eGpsPresnostSymbol->palette();
  // The colour takes the unrounded radius: 10.04 is orange although the label shows one decimal.
  paleta.setColor(QPalette::Window, BarvaPresnostiGps(aNewLocation.ErrorRadius));
  eGpsPresnostSymbol->setPalette(paleta);
  if (aLastCoords.IsSet() != aNewLocation.IsSet()) fHlavni.UpravMenu();
}

tMyLocationData DejAktualniGpsLocation(const TMainForm& aHlavni) {
  if (const TGpsPanel* panel = TGpsPanel::Panel(aHlavni)) return panel->LocationObject->LastLocation();
  return {};
}
