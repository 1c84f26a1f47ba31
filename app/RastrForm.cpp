/*
 * Builds the raster settings dialog and carries values between its widgets and the raster of one
 * project. Nastav loads the widgets and remembers the project, so it has to run before the dialog
 * is shown or confirmed: showEvent takes the element angles from that project and aOkExecute
 * writes the result back to it. While nastavuji is set, the handlers that adjust one field after a
 * change in another stay quiet. The two element-based actions just fill in text fields; the raster
 * itself changes on OK.
 */
#include "app/RastrForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/frKryti.h"

#include <QAction>
#include <QEvent>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The text arrives as an untranslated literal marked with QT_TR_NOOP and is translated here. A
// free function has no tr() of the form, so the context "TRastrForm" is named explicitly and must
// match the class, or the translation is not found.
QRadioButton* Volba(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* r = new QRadioButton(QCoreApplication::translate("TRastrForm", aText), aRodic);
  r->setObjectName(QString::fromLatin1(aJmeno));
  return r;
}

QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

// Switches the button to BGRA at creation, because Nastav and aOkExecute exchange colours with it
// through the Bgra calls.
tBarva* Barva(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* b = new tBarva(aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(QCoreApplication::translate("TRastrForm", aText));
  b->PrepniDoBgra();
  return b;
}

// Micrometres shown as millimetres, and back, clamped to 0..5 mm.
void ZobrazMm(QLineEdit* e, Word aMikrony) { e->setText(FloatToStr(aMikrony / 1000.0)); }
// Rounds to whole micrometres and clamps while the value is still a double, so a negative or huge
// entry cannot wrap in the cast to Word: 0.25 gives 250, 7 gives 5000 and -1 gives 0.
Word MikronyZEditu(QLineEdit* e) {
  return static_cast<Word>(std::clamp(std::nearbyint(DesetinneCisloZEditu(e) * 1000), 0.0, 5000.0));
}

}  // namespace

TRastrForm::TRastrForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Nastavení rastru"));
  NastavKontextNapovedy(*this, 127);
  auto* zobrazeni = new QGroupBox(tr("Zobrazení rastru:"), pHlavni);
  // The four buttons stand for the stored values 0 to 3 of Zobr. Sharing the group box as parent
  // makes them mutually exclusive, separately from the highlighting choice below.
  Zobr0 = Volba(zobrazeni, "Zobr0", QT_TR_NOOP("&nezobrazovat"));
  Zobr1 = Volba(zobrazeni, "Zobr1", QT_TR_NOOP("zobrazovat &tečky"));
  Zobr2 = Volba(zobrazeni, "Zobr2", QT_TR_NOOP("&čárkovaná čára"));
  Zobr3 = Volba(zobrazeni, "Zobr3", QT_TR_NOOP("pl&ná čára"));
  auto* vz = new QVBoxLayout(zobrazeni);
  for (QRadioButton* r : {Zobr0, Zobr1, Zobr2, Zobr3}) vz->addWidget(r);
  Krok = Edit(pHlavni, "Krok");
  xBarvaRastru = Barva(pHlavni, "xBarvaRastru", QT_TR_NOOP("B&arva rastru"));
  auto* zvyrazneni = new QGroupBox(tr("Zvýraznění:"), pHlavni);
  Odlis0 = Volba(zvyrazneni, "Odlis0", QT_TR_NOOP("nepoužívat"));
  Odlis1 = Volba(zvyrazneni, "Odlis1", QT_TR_NOOP("každá 5."));
  Odlis2 = Volba(zvyrazneni, "Odlis2", QT_TR_NOOP("každá 10."));
  auto* vo = new QVBoxLayout(zvyrazneni);
  for (QRadioButton* r : {Odlis0, Odlis1, Odlis2}) vo->addWidget(r);
  xBarvaRastru2 = Barva(zvyrazneni, "xBarvaRastru2", QT_TR_NOOP("Zvýraznění ra&stru"));
  vo->addWidget(xBarvaRastru2);
  eOdlisitVelikosti = new QCheckBox(tr("větší tečky"), zvyrazneni);
  eOdlisitVelikosti->setObjectName(QStringLiteral("eOdlisitVelikosti"));
  eOdlisitVelikosti->setToolTip(
      tr("Jestliže je rastr znázorněn tečkami, mohou být zvýrazněné tečky kromě "
         "barvy odlišeny i větší velikostí"));
  vo->addWidget(eOdlisitVelikosti);
  Prichyt = new QCheckBox(tr("&Povolit přichytávání k rastru"), pHlavni);
  Prichyt->setObjectName(QStringLiteral("Prichyt"));

  auto* pocatek = new QGroupBox(tr("Počátek a otočení rastru:"), pHlavni);
  PocX = Edit(pocatek, "PocX");
  PocY = Edit(pocatek, "PocY");
  eOtoceni = Edit(pocatek, "eOtoceni");
  aPosunPodlePrvku = VytvorAkci(this, "aPosunPodlePrvku", tr("Posun podle prvku"),
                                tr("Posunout počátek rastru na vybraný bod aktivního prvku, případně na "
                                   "střed aktivního prvku"));
  // Created without text: showEvent draws the angle into the icon each time the dialog is shown.
  aPodlePrvku0 = VytvorAkci(this, "aPodlePrvku0", QString(), tr("Otočit podle označeného prvku"));
  aPodlePrvku1 = VytvorAkci(this, "aPodlePrvku1", QString(), tr("Otočit podle označeného prvku"));
  lPodlePrvku = new QLabel(tr("Podle prvku:"), pocatek);
  auto* fp = new QFormLayout(pocatek);
  fp->addRow(tr("Horizontálně (&X):"), PocX);
  fp->addRow(tr("Vertikálně (&Y):"), PocY);
  auto* posun = new QToolButton(pocatek);
  posun->setDefaultAction(aPosunPodlePrvku);
  fp->addRow(posun);
  fp->addRow(tr("Otočení [°]:"), eOtoceni);
  auto* podle = new QHBoxLayout;
  podle->addWidget(lPodlePrvku);
  // The tool buttons follow their default action, so showEvent sets icon and enabled state on the
  // actions alone.
  for (QAction* a : {aPodlePrvku0, aPodlePrvku1}) {
    auto* b = new QToolButton(pocatek);
    b->setDefaultAction(a);
    podle->addWidget(b);
  }
  fp->addRow(podle);

  auto* tisk = new QGroupBox(tr("Nastavení pro tisk:"), pHlavni);
  xTiskBarva = Barva(tisk, "xTiskBarva", QT_TR_NOOP("Barva rastru"));
  xTiskBarva2 = Barva(tisk, "xTiskBarva2", QT_TR_NOOP("Zvýraznění rastru"));
  eTiskPrumerTecek = Edit(tisk, "eTiskPrumerTecek");
  eTiskPrumerTecek->setToolTip(tr("Zadejte velikost základních teček rastru (v milimetrech)"));
  eTiskPrumerTecek2 = Edit(tisk, "eTiskPrumerTecek2");
  eTiskPrumerTecek2->setToolTip(tr("Zadejte velikost zvýrazněných teček rastru (v milimetrech)"));
  eTiskTloustkaCary = Edit(tisk, "eTiskTloustkaCary");
  eTiskTloustkaCary2 = Edit(tisk, "eTiskTloustkaCary2");
  auto* ft = new QFormLayout(tisk);
  ft->addRow(xTiskBarva);
  ft->addRow(xTiskBarva2);
  ft->addRow(tr("Průměr základních t&eček [mm]:"), eTiskPrumerTecek);
  ft->addRow(tr("Průměr zvýrazněných teče&k [mm]:"), eTiskPrumerTecek2);
  ft->addRow(tr("Tloušťka základních čar [mm]:"), eTiskTloustkaCary);
  ft->addRow(tr("Tloušťka zvýrazněných čar [mm]:"), eTiskTloustkaCary2);

  eZobrazitVPopredi0 = Volba(pHlavni, "eZobrazitVPopredi0", QT_TR_NOOP("Zobrazit v pozadí (pod prvky)"));
  eZobrazitVPopredi1 = Volba(pHlavni, "eZobrazitVPopredi1", QT_TR_NOOP("Zobrazit v popředí (nad prvky)"));
  // These two sit directly on pHlavni rather than in a group box of their own; the button group
  // makes them one exclusive pair whatever else shares that parent.
  auto* poloha = new QButtonGroup(this);
  poloha->addButton(eZobrazitVPopredi0);
  poloha->addButton(eZobrazitVPopredi1);
  frKryti = new TfrKrytiFrame(pHlavni);

  auto* m = new QGridLayout(pHlavni);
  m->addWidget(zobrazeni, 0, 0);
  auto* velikost = new QFormLayout;
  velikost->addRow(tr("&Velikost rastru:"), Krok);
  velikost->addRow(xBarvaRastru);
  velikost->addRow(Prichyt);
  velikost->addRow(new QLabel(tr("(je třeba držet stisknutou klávesu Alt)"), pHlavni));
  m->addLayout(velikost, 0, 1);
  m->addWidget(zvyrazneni, 1, 0);
  m->addWidget(pocatek, 1, 1);
  m->addWidget(tisk, 2, 0);
  auto* vrstva = new QVBoxLayout;
  vrstva->addWidget(eZobrazitVPopredi0);
  vrstva->addWidget(eZobrazitVPopredi1);
  vrstva->addWidget(frKryti);
  m->addLayout(vrstva, 2, 1);

  // Editing the step while the raster is hidden switches it to dots. textChanged is emitted for
  // setText too, hence the test of nastavuji.
  connect(Krok, &QLineEdit::textChanged, this, [this] {
    if (!nastavuji && Zobr0->isChecked()) Zobr1->setChecked(true);
  });
  for (tBarva* b : {xBarvaRastru, xTiskBarva}) b->OnChange = [this] { BarvaRastru(); };
  // Picking a highlight colour while highlighting is off turns on every 10th.
  for (tBarva* b : {xBarvaRastru2, xTiskBarva2})
    b->OnChange = [this] {
      if (!nastavuji && Odlis0->isChecked()) Odlis2->setChecked(true);
    };
  // Uses clicked, which setChecked does not emit, so neither Nastav nor the other handlers trigger
  // this. Choosing a visible mode with the step "0" puts in "1", since a zero step gives no raster
  // to show.
  for (QRadioButton* r : {Zobr1, Zobr2, Zobr3})
    connect(r, &QRadioButton::clicked, this, [this] {
      if (Krok->text() == QLatin1String("0")) Krok->setText(QStringLiteral("1"));
    });
  connect(aPosunPodlePrvku, &QAction::triggered, this, [this] { aPosunPodlePrvkuExecute(); });
  connect(aPodlePrvku0, &QAction::triggered, this, [this] { aPodlePrvkuExecute(0); });
  connect(aPodlePrvku1, &QAction::triggered, this, [this] { aPodlePrvkuExecute(1); });
}

// A double click on a display mode chooses it and confirms the dialog at once. The button is
// checked first because aOkExecute reads the mode from the buttons; returning true ends the
// handling of the event.
bool TRastrForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick)
    for (QRadioButton* r : {Zobr0, Zobr1, Zobr2, Zobr3})
      if (aObjekt == r) {
        r->setChecked(true);
        aOkExecute();
        return true;
      }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// Choosing a colour implies a visible raster: with "do not show" and step 0, the form changes to
// dots and step 1. A mode or nonzero step already chosen is kept.
void TRastrForm::BarvaRastru() {
  if (nastavuji) return;
  if (Zobr0->isChecked()) Zobr1->setChecked(true);
  if (TextNaCisloBezChyby(Krok->text()) == 0) Krok->setText(QStringLiteral("1"));
}

// Loads the form from the project's raster, which must exist. The pointer is kept for showEvent
// and aOkExecute, so the project has to outlive the use of the dialog.
void TRastrForm::Nastav(tProjekt* aProjekt) {
  pr = aProjekt;
  // Set before the first setText, as filling the fields emits the same signals as typing and would
  // otherwise let the handlers alter the loaded choices.
  nastavuji = true;
  const tRastrObj& r = *aProjekt->Rastr;
  Krok->setText(FloatToStr(r.Velikost));
  PocX->setText(FloatToStr(r.PlusX));
  PocY->setText(FloatToStr(r.PlusY));
  eOtoceni->setText(FloatToStr(r.OtoceniStupne));
  QRadioButton* zobr[] = {Zobr0, Zobr1, Zobr2, Zobr3};
  // A stored mode above 3 is shown as the solid line, which keeps the index inside the array.
  zobr[std::min<int>(r.Zobr, 3)]->setChecked(true);
  QRadioButton* odlis[] = {Odlis0, Odlis1, Odlis2};
  // A value above 2 checks nothing here and leaves the buttons as they were.
  if (r.Odlisit <= 2) odlis[r.Odlisit]->setChecked(true);
  (r.ZobrazitVPopredi ? eZobrazitVPopredi1 : eZobrazitVPopredi0)->setChecked(true);
  xBarvaRastru->NastavBarvaBgra(r.BarvaBgra);
  xBarvaRastru2->NastavBarvaBgra(r.Barva2Bgra);
  xTiskBarva->NastavBarvaBgra(r.TiskBarvaBgra);
  xTiskBarva2->NastavBarvaBgra(r.TiskBarva2Bgra);
  eOdlisitVelikosti->setChecked(r.OdlisitVelikosti);
  Prichyt->setChecked(r.Prichyt);
  ZobrazMm(eTiskPrumerTecek, r.TiskPrumerTecek);
  ZobrazMm(eTiskPrumerTecek2, r.TiskPrumerTecek2);
  ZobrazMm(eTiskTloustkaCary, r.TiskTloustkaCaryMikron);
  ZobrazMm(eTiskTloustkaCary2, r.TiskTloustkaCary2Mikron);
  // Opacity is stored as a fraction and edited in percent, 0.35 as 35; rounding absorbs the binary
  // error of the fraction.
  frKryti->NastavHodnota(static_cast<int32_t>(std::lround(r.Kryti * 100)));
  // Fetches the target point and whether there is one; showEvent enables the shift action by it
  // and aPosunPodlePrvkuExecute uses the coordinates.
  aProjekt->ZjistiAktualniPozici(PosunNaPrvekX, PosunNaPrvekY, MuzePosunoutNaPrvek);
  nastavuji = false;
}

void TRastrForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  PodlePrvku.ZjistiUhlyPodlePrvku(pr);
  tSeznamObrazku obrazky;
  for (size_t i = 0; i < 2; ++i) {
    if (!PodlePrvku.UhlyPlatne[i]) continue;
    // Pads the list so that picture i belongs to angle i. If just the second angle is valid, its
    // picture would otherwise land at index 0 and go to the wrong action.
    DoplnPrazdneObrazky(&obrazky, static_cast<Integer>(i));
    const size_t j = 1 - i;
    // With two valid angles taken from a point, the other one is drawn along in gray for
    // comparison.
    if (PodlePrvku.UhlyPlatne[j] && PodlePrvku.PodleBodu)
      PridejObrazekUhlu(obrazky, font(), PodlePrvku.UhlyRad[i], Qt::black, 3, true, PodlePrvku.UhlyRad[j], Qt::gray, 1);
    else
      PridejObrazekUhlu(obrazky, font(), PodlePrvku.UhlyRad[i], Qt::black, 3);
  }
  QAction* akce[] = {aPodlePrvku0, aPodlePrvku1};
  for (size_t i = 0; i < 2; ++i) {
    // The list may be shorter than two when the last angle is not valid; an empty icon then also
    // clears one left from an earlier showing.
    akce[i]->setIcon(i < obrazky.Obrazky.size() ? QIcon(QPixmap::fromImage(obrazky.Obrazky[i])) : QIcon());
    akce[i]->setEnabled(PodlePrvku.UhlyPlatne[i]);
  }
  aPosunPodlePrvku->setEnabled(MuzePosunoutNaPrvek);
  lPodlePrvku->setEnabled(PodlePrvku.UhlyPlatne[0] || PodlePrvku.UhlyPlatne[1]);
  PodlePrvku.NastavPopisek(lPodlePrvku);
}

// Converts the angle from radians to degrees in one positive turn. fmod keeps the sign, so a
// negative remainder gets 360 added: -π/2 gives -90 and then 270, while 5π/2 gives 450 and then
// 90. The text is selected and focused so that it can be overtyped at once.
void TRastrForm::aPodlePrvkuExecute(int aIndex) {
  if (!PodlePrvku.UhlyPlatne[static_cast<size_t>(aIndex)]) return;
  Double u = std::fmod(PodlePrvku.UhlyRad[static_cast<size_t>(aIndex)] * 180 / M_PI, 360.0);
  if (u < 0) u += 360;
  eOtoceni->setText(Format(QStringLiteral("%g"), {u}));
  eOtoceni->selectAll();
  eOtoceni->setFocus();
}

// Fills in the origin to four decimals; the raster moves when OK reads these fields.
void TRastrForm::aPosunPodlePrvkuExecute() {
  if (!MuzePosunoutNaPrvek) return;
  PocX->setText(Format(QStringLiteral("%.4f"), {PosunNaPrvekX}));
  PocY->setText(Format(QStringLiteral("%.4f"), {PosunNaPrvekY}));
}

void TRastrForm::aOkExecute() {
  tRastrObj r;
  // Starts from a copy of the current raster, so whatever the form does not set, such as Odlisit
  // with no button checked, keeps its value through the final Assign.
  r.Assign(pr->Rastr.get());
  r.Velikost = DesetinneCisloZEdituSUpravou(Krok, true);
  r.PlusX = DesetinneCisloZEdituSUpravou(PocX, true);
  r.PlusY = DesetinneCisloZEdituSUpravou(PocY, true);
  // Clamps rather than wraps: 400 becomes 360, not 40.
  r.OtoceniStupne = std::clamp(DesetinneCisloZEditu(eOtoceni), -360.0, 360.0);
  const QRadioButton* zobr[] = {Zobr0, Zobr1, Zobr2, Zobr3};
  // The array order must match the one in Nastav, since the index is the stored value.
  for (Byte i = 0; i < 4; ++i)
    if (zobr[i]->isChecked()) r.Zobr = i;
  const QRadioButton* odlis[] = {Odlis0, Odlis1, Odlis2};
  for (Byte i = 0; i < 3; ++i)
    if (odlis[i]->isChecked()) r.Odlisit = i;
  r.Prichyt = Prichyt->isChecked();
  r.OdlisitVelikosti = eOdlisitVelikosti->isChecked();
  r.BarvaBgra = xBarvaRastru->BarvaBgra();
  r.Barva2Bgra = xBarvaRastru2->BarvaBgra();
  r.TiskBarvaBgra = xTiskBarva->BarvaBgra();
  r.TiskBarva2Bgra = xTiskBarva2->BarvaBgra();
  r.ZobrazitVPopredi = eZobrazitVPopredi1->isChecked();
  r.TiskPrumerTecek = MikronyZEditu(eTiskPrumerTecek);
  r.TiskPrumerTecek2 = MikronyZEditu(eTiskPrumerTecek2);
  r.TiskTloustkaCaryMikron = MikronyZEditu(eTiskTloustkaCary);
  r.TiskTloustkaCary2Mikron = MikronyZEditu(eTiskTloustkaCary2);
  r.Kryti = static_cast<Single>(frKryti->Hodnota() / 100.0);
  // The project's raster is replaced in one step, after all fields have been read.
  pr->Rastr->Assign(&r);
  NastavModalResult(mrOk);
}
