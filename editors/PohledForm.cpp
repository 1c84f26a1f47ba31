/*
 * Fills the two view dialogs and writes them back through a pair of tables, fCisla and fVolby,
 * whose rows tie a box or checkbox to a getter and a setter on the parameter record. Nastav opens
 * a dialog over views of the project, Nastav2 over a single record held in Per or Ax, and OKClick
 * picks its target by whether that pointer is set. When several views differ in a value, its
 * control shows a blank, grey or hidden state, and OKClick reads that state as "keep what each
 * view has". Fog density, fog colour and the photograph's path have no table row, so the
 * perspective dialog compares and writes them by hand.
 */
#include "editors/PohledForm.h"

#include "core/Uhly.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "resources/Obrazky.h"
#include "terrain3d/Pohled.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using tPer = tParPerspektiva0Obj;
using tAx = tParAxonometrie0Obj;

// A rotation turned in the 3D window by the mouse has every digit of the division; the
// box shows it to the thousandth of a degree, as a view's arrow dragged in the plan keeps it.
constexpr Integer DesetinnychOtoceni = 3;

// No parent is passed here; the layout the box is later added to gives it one, and with it an
// owner that deletes it.
QLineEdit* Edit(const char* aJmeno, const QString& aNapoveda = {}) {
  return PojmenovanyEdit(QString::fromLatin1(aJmeno), aNapoveda);
}

// A group of labelled controls in one column.
// An empty label: the control spans the row.
QGroupBox* Skupina(const QString& aNadpis, std::initializer_list<std::pair<QString, QWidget*>> aPrvky) {
  // Built without a parent; fMrizka->addWidget gives the group its parent, and the group's own
  // layout takes over the controls in it.
  auto* g = new QGroupBox(aNadpis);
  auto* m = new QGridLayout(g);
  int r = 0;
  for (const auto& [popis, prvek] : aPrvky) {
    if (!popis.isEmpty()) {
      auto* l = new QLabel(popis, g);
      // The buddy makes the letter after & in the label's text an Alt shortcut that moves the
      // focus to the control.
      l->setBuddy(prvek);
      m->addWidget(l, r, 0);
      // The row advances here, after the label has used it, so label and control share one row.
      m->addWidget(prvek, r++, 1);
    } else {
      m->addWidget(prvek, r++, 0, 1, 2);
    }
  }
  return g;
}

}  // namespace

// Lays out rows 0 and 1 of a four-column grid. The derived dialogs add their groups from row 2
// down, each two or four columns wide, so a new row here means moving theirs.
TPohledZakladForm::TPohledZakladForm(const QString& aTitulek, const QString& aNapovedaSipky, QWidget* aParent)
    : TVecForm(aTitulek, aParent) {
  eJmeno = Edit("eJmeno");
  eDelkaSipky = Edit("eDelkaSipky", aNapovedaSipky);
  fMrizka = new QGridLayout(pHlavni);
  auto* jmeno = new QLabel(tr("&Jméno pohledu:"));
  jmeno->setBuddy(eJmeno);
  auto* sipka = new QLabel(tr("&Délka šipky:"));
  sipka->setBuddy(eDelkaSipky);
  fMrizka->addWidget(jmeno, 0, 0);
  fMrizka->addWidget(eJmeno, 0, 1, 1, 3);
  fMrizka->addWidget(sipka, 1, 0);
  fMrizka->addWidget(eDelkaSipky, 1, 1);
}

// The cast is unchecked: the dialog must be opened over views alone. The derived dialogs cast once
// more to their own kind, so perspective and axonometric views must not be mixed in one call.
tPohled& TPohledZakladForm::Pohled(Integer i) const { return static_cast<tPohled&>(*Prvek(i)); }

// Compares each view with the first, exactly and without tolerance. Arrow lengths 5, 5 and 8 leave
// the box empty, and ZapisDoPohledu then keeps all three. With no views there is no Pohled(0) to
// read, hence the early return.
void TPohledZakladForm::UkazJmenoASipku() {
  if (Pocet() == 0) return;
  Boolean jmeno = true, sipka = true;
  for (Integer i = 1; i < Pocet(); ++i) {
    jmeno = jmeno && Pohled(i).Jmeno == Pohled(0).Jmeno;
    sipka = sipka && Pohled(i).DelkaSipky == Pohled(0).DelkaSipky;
  }
  eJmeno->setText(jmeno ? Pohled(0).Jmeno : QString());
  eDelkaSipky->setText(sipka ? FloatToStr(Pohled(0).DelkaSipky) : QString());
}

// The text is for display: in window mode OKClick does not pass through ZapisDoPohledu, so it is
// not stored anywhere. Disabling the name box also makes showEvent move the focus to
// fPrvniParametr.
void TPohledZakladForm::BezJmenaASipky(const QString& aJmeno) {
  eJmeno->setText(aJmeno);
  eJmeno->setEnabled(false);
  eDelkaSipky->setEnabled(false);
}

void TPohledZakladForm::ZapisDoPohledu(const std::function<void(tPohled&)>& aZapisParametry) {
  // A blank box stands for "leave the lengths as they are", which differs from a typed 0. The
  // length is read before the loop, so no view has been changed yet when the text is turned into a
  // number.
  const Boolean sipka = !eDelkaSipky->text().trimmed().isEmpty();
  const Double delka = sipka ? DesetinneCisloZEditu(eDelkaSipky) : 0;
  for (Integer i = 0; i < Pocet(); ++i) {
    tPohled& p = Pohled(i);
    // A name of blanks counts as not filled in, so a view's name can be replaced here but not
    // emptied.
    if (!eJmeno->text().trimmed().isEmpty()) p.Jmeno = eJmeno->text().trimmed();
    if (sipka) p.DelkaSipky = delka;
    aZapisParametry(p);
  }
  // Called once, after the last view has its new values, not once per view.
  Zmenil();
}

void TPohledZakladForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  // A disabled box cannot take the focus, and in window mode the name box is disabled; the first
  // parameter then stands in for it. Selecting the text lets typing replace it at once.
  QLineEdit* fokus = eJmeno->isEnabled() ? eJmeno : fPrvniParametr;
  if (fokus) {
    fokus->setFocus();
    fokus->selectAll();
  }
}

// ---- perspective

TPohledPerspektivaForm::TPohledPerspektivaForm(QWidget* aParent)
    : TPohledZakladForm(tr("Pohled v perspektivě"),
                        tr("Délka šipky, znázorňující pohled v půdoryse (nemá žádný vliv na 3D zobrazení)"), aParent) {
  NastavKontextNapovedy(*this, 222);
  const QString poloha = tr("Pozice pozorovatele. Pozorovatele můžete jednoduše umístit tažením v půdorysu.");
  eStredX = Edit("eStredX", poloha);
  eStredY = Edit("eStredY", poloha);
  fPrvniParametr = eStredX;
  eVyska = Edit("eVyska");
  eVyskaDleTerenu = PojmenovanyBox(QStringLiteral("eVyskaDleTerenu"), tr("Výška je zadána vzhledem k terénu"));
  eOtoceni = Edit("eOtoceni");
  eSklonPohledu = Edit("eSklonPohledu");
  eZornyUhel = Edit("eZornyUhel");
  eHorizont = Edit("eHorizont");
  eMlhaZapnuta = PojmenovanyBox(QStringLiteral("eMlhaZapnuta"), tr("Zapnout &vzdušnou perspektivu"));
  eMlhaHustota = new QSlider(Qt::Horizontal);
  eMlhaHustota->setObjectName(QStringLiteral("eMlhaHustota"));
  eMlhaHustota->setRange(0, 100);
  eMlhaHustota->setPageStep(5);
  eMlhaHustota->setTickInterval(5);
  eMlhaHustota->setTickPosition(QSlider::TicksBelow);
  eHustotaV = new QLabel;
  eHustotaV->setObjectName(QStringLiteral("eHustotaV"));
  eMlhaBarva = new tBarva;
  eMlhaBarva->setObjectName(QStringLiteral("eMlhaBarva"));
  eMlhaBarva->NastavCaption(tr("&Barva"));
  eFotografieSoubor = Edit("eFotografieSoubor");
  eFotografieZapnuta = PojmenovanyBox(QStringLiteral("eFotografieZapnuta"), tr("Zobrazovat &fotografii"));
  eFotografieZornyUhel = Edit("eFotografieZornyUhel");
  eRezim = PojmenovanyBox(QStringLiteral("eRezim"), tr("Projekt zobrazit jako drátěný model"));
  auto* bFotografie = PojmenovaneTlacitko(QStringLiteral("bVybratFotografii"), tr("Vybrat fotografii"),
                                          tr("Otevřít soubor s fotografií (.JPG)"));
  // Cancelling the file dialog leaves the path and the other boxes untouched.
  connect(bFotografie, &QPushButton::clicked, this, [this] {
    QFileDialog d(this, tr("Připojení fotografie"), {}, tr("Snímky ve formátu JPG (*.jpg)"));
    d.setFileMode(QFileDialog::ExistingFile);
    if (SpustModalne(d) == mrOk && !d.selectedFiles().isEmpty()) VybratFotografii(d.selectedFiles().constFirst());
  });
  // Qt sends valueChanged when the value really changes, so this does not cover filling the
  // dialog; UkazParametry sets the number beside the slider itself.
  connect(eMlhaHustota, &QSlider::valueChanged, this, [this] {
    eHustotaV->setText(JePosuvnikSkryty(eMlhaHustota) ? QStringLiteral("-") : IntToStr(eMlhaHustota->value()));
  });
  // A density the user sets counts as given.
  connect(eMlhaHustota, &QSlider::sliderPressed, this, [this] { ZobrazPosuvnik(eMlhaHustota, eMlhaHustota->value()); });

  // Skupina takes one widget per row, so the slider, its two end captions and the number are
  // wrapped in one. Zero margins keep the row in line with its neighbours.
  auto* hustota = new QWidget;
  auto* h = new QHBoxLayout(hustota);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel(tr("řídká")));
  h->addWidget(eMlhaHustota, 1);
  h->addWidget(new QLabel(tr("hustá")));
  h->addWidget(eHustotaV);
  fMrizka->addWidget(Skupina(tr("Umístění pozorovatele:"), {{tr("Souřadnice &X:"), eStredX},
                                                            {tr("Souřadnice &Y:"), eStredY},
                                                            {tr("&Výška pozorování:"), eVyska},
                                                            {QString(), eVyskaDleTerenu}}),
                     2, 0, 1, 2);
  fMrizka->addWidget(Skupina(tr("Směr pohledu:"),
                             {{tr("O&točení (0° - 360°):"), eOtoceni}, {tr("&Sklon (-90° - 90°):"), eSklonPohledu}}),
                     2, 2, 1, 2);
  fMrizka->addWidget(Skupina(tr("Zorný úhel a umístění horizontu:"), {{tr("&Zorný úhel (15° - 120°):"), eZornyUhel},
                                                                      {tr("&Horizont (10 % - 90 %):"), eHorizont}}),
                     3, 0, 1, 2);
  fMrizka->addWidget(Skupina(tr("Vzdušná perspektiva (\"mlha\"):"),
                             {{QString(), eMlhaZapnuta}, {tr("H&ustota:"), hustota}, {QString(), eMlhaBarva}}),
                     3, 2, 1, 2);
  fMrizka->addWidget(Skupina(tr("Fotografie na pozadí:"), {{tr("Fotografie uložena v souboru:"), eFotografieSoubor},
                                                           {QString(), bFotografie},
                                                           {QString(), eFotografieZapnuta},
                                                           {tr("Zorný úhel fotografie:"), eFotografieZornyUhel}}),
                     4, 0, 1, 4);
  fMrizka->addWidget(eRezim, 5, 0, 1, 4);

  // One row per number: the box, how to read the value, how to store it and, for the rotation, the
  // decimals shown. PrectiCislaParametru and ZapisParametry must be given this same table, because
  // the numbers travel between them in a plain vector. Limits belong in the setters: the
  // photograph's angle is clamped to 1 to 120, so a typed 150 is stored as 120 and 0 as 1. Slope,
  // field of view and horizon go through the record's own Set methods rather than straight into a
  // field.
  fCisla = {
      {eStredX, [](const tPer& p) { return p.StredX; }, [](tPer& p, Double x) { p.StredX = x; }},
      {eStredY, [](const tPer& p) { return p.StredY; }, [](tPer& p, Double x) { p.StredY = x; }},
      {eVyska, [](const tPer& p) { return p.StredZ; }, [](tPer& p, Double x) { p.StredZ = x; }},
      {eOtoceni, [](const tPer& p) { return p.Otoceni; }, [](tPer& p, Double x) { p.Otoceni = NormalizujUhelStupne(x); },
       DesetinnychOtoceni},
      {eSklonPohledu, [](const tPer& p) { return p.SklonPohledu(); }, [](tPer& p, Double x) { p.SetSklonPohledu(x); }},
      {eZornyUhel, [](const tPer& p) { return p.ZornyUhel(); }, [](tPer& p, Double x) { p.SetZornyUhel(x); }},
      {eHorizont, [](const tPer& p) { return p.Horizont(); }, [](tPer& p, Double x) { p.SetHorizont(x); }},
      {eFotografieZornyUhel, [](const tPer& p) { return p.Fotografie.ZornyUhel; },
       [](tPer& p, Double x) { p.Fotografie.ZornyUhel = std::clamp(x, 1.0, 120.0); }},
  };
  // Same scheme for the checkboxes. Rezim is a number in the record: a value other than 0 shows as
  // ticked, and a ticked box is stored as 1.
  fVolby = {
      {eVyskaDleTerenu, [](const tPer& p) { return p.VyskaDleTerenu; }, [](tPer& p, Boolean b) { p.VyskaDleTerenu = b; }},
      {eMlhaZapnuta, [](const tPer& p) { return p.MlhaObj.Zapnuta; }, [](tPer& p, Boolean b) { p.MlhaObj.Zapnuta = b; }},
      {eFotografieZapnuta, [](const tPer& p) { return p.Fotografie.Zapnuta; },
       [](tPer& p, Boolean b) { p.Fotografie.Zapnuta = b; }},
      {eRezim, [](const tPer& p) { return p.Rezim != 0; }, [](tPer& p, Boolean b) { p.Rezim = b ? 1 : 0; }},
  };
}

// The grey third state stands for "the views differ", which makes sense with two or more views.
// With a single one the boxes switch between on and off.
void TPohledPerspektivaForm::SetPocet(Integer aPocet) {
  PovolSedeCheckBoxy({eVyskaDleTerenu, eMlhaZapnuta, eFotografieZapnuta, eRezim}, aPocet > 1);
}

// aPar must not be empty, since its first record is the one the others are compared with. Nastav
// returns early when there are no views and Nastav2 passes exactly one.
void TPohledPerspektivaForm::UkazParametry(const std::vector<const tParPerspektiva0Obj*>& aPar) {
  UkazSpolecneParametry(aPar, fCisla, fVolby);
  const tPer& prvni = *aPar.front();
  // True when the value picked by aDej is the same in all records; with one record it holds
  // trivially. It is generic because the values compared are of different types.
  const auto spolecne = [&](auto aDej) {
    return std::all_of(aPar.begin(), aPar.end(), [&](const tPer* p) { return aDej(*p) == aDej(prvni); });
  };
  // Densities 30 and 60 hide the slider's value and put "-" beside it. OKClick asks
  // JePosuvnikSkryty and leaves both as they were unless the slider has been used in the meantime.
  if (spolecne([](const tPer& p) { return p.MlhaObj.Hustota; }))
    ZobrazPosuvnik(eMlhaHustota, prvni.MlhaObj.Hustota);
  else
    SkryjPosuvnik(eMlhaHustota);
  // Needed besides the valueChanged handler: a new slider stands at 0, so a density of 0 changes
  // nothing, sends no signal and would leave the number blank.
  eHustotaV->setText(JePosuvnikSkryty(eMlhaHustota) ? QStringLiteral("-") : IntToStr(eMlhaHustota->value()));
  eMlhaBarva->NastavBarvaBgra(spolecne([](const tPer& p) { return p.MlhaObj.BarvaBgra; }) ? prvni.MlhaObj.BarvaBgra
                                                                                          : 0);
  // Cleared after the colour is set, so that OKClick sees changes made from now on. For views with
  // different colours the 0 shown above is a placeholder, and it is not written while this flag
  // stays false.
  eMlhaBarva->Zmenil = false;
  eFotografieSoubor->setText(spolecne([](const tPer& p) { return p.Fotografie.Soubor; }) ? prvni.Fotografie.Soubor
                                                                                         : QString());
  // The text as first shown, empty when the paths differ. OKClick writes the path when the box no
  // longer matches it, so an untouched box keeps each view's own photograph, while clearing a
  // shared path clears it in all of them.
  OrgFotografieSoubor = eFotografieSoubor->text();
}

void TPohledPerspektivaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  std::vector<const tPer*> par;
  // The pointers lead straight into the views' own records and are used for showing alone; the
  // writing goes through ZapisDoPohledu.
  for (Integer i = 0; i < Pocet(); ++i) par.push_back(&static_cast<tPohledPerspektiva&>(Pohled(i)).DataPohledu);
  // VybratFotografii needs the project to turn a GPS position into plan coordinates.
  fProjekt = Projekt();
  UkazJmenoASipku();
  UkazParametry(par);
  SetPocet(Pocet());
}

void TPohledPerspektivaForm::Nastav2(tParPerspektiva0Obj* aPer, tProjekt* aProjekt) {
  // The record is kept by pointer and written at OK, so it has to outlive the dialog. Per also
  // switches OKClick to window mode; Nastav does not reset it, so one dialog object serves one of
  // the two modes.
  Per = aPer;
  fProjekt = aProjekt;
  UkazParametry({aPer});
  SetPocet(1);
  BezJmenaASipky(tr("Pohled v perspektivě"));
}

void TPohledPerspektivaForm::OKClick() {
  // All the boxes are read before anything is stored, and each view then gets the same numbers.
  const std::vector<Double> cisla = PrectiCislaParametru(fCisla);
  // Shared by both modes. The three conditions match the "differs" states set up in UkazParametry:
  // hidden slider, colour not touched, path text not changed.
  const auto zapis = [&](tPer& aCil) {
    ZapisParametry(fCisla, cisla, fVolby, aCil);
    if (!JePosuvnikSkryty(eMlhaHustota)) aCil.MlhaObj.Hustota = eMlhaHustota->value();
    if (eMlhaBarva->Zmenil) aCil.MlhaObj.BarvaBgra = eMlhaBarva->BarvaBgra();
    if (eFotografieSoubor->text() != OrgFotografieSoubor) aCil.Fotografie.Soubor = eFotografieSoubor->text();
  };
  if (Per)
    zapis(*Per);
  else
    ZapisDoPohledu([&](tPohled& p) { zapis(static_cast<tPohledPerspektiva&>(p).DataPohledu); });
  // Comes last, when the values are already stored.
  UkonciOK();
}

// Fills in the boxes alone; the view or window record changes in OKClick. A photograph without
// EXIF data keeps its path in the box, but the checkbox and the remaining boxes stay as they were.
void TPohledPerspektivaForm::VybratFotografii(const QString& aSoubor) {
  eFotografieSoubor->setText(aSoubor);
  tTvlExifInfo exif;
  NactiExifInfo(aSoubor, exif);
  if (!exif.HasExifInfo) {
    ZobrazZpravu(tr("Soubor neobsahuje dodatečné informace ve formátu EXIF. Prosím vyplňte zorný úhel ručně."));
    return;
  }
  QString zprava = Format(tr("EXIF informace (v. %s):\r\n\r\nVýrobce: %s\r\nModel: %s\r\n\r\n"),
                          {exif.ExifVersion, exif.CameraMaker, exif.CameraModel});
  if (exif.FocalLength35mm != 0)
    zprava += Format(tr("Ohnisková vzdálenost pro 35 mm film: %g mm\r\n"), {exif.FocalLength35mm});
  else
    zprava +=
        tr("Soubor neobsahuje dostatek informací, aby mohl být dopočítán zorný úhel. Prosím vyplňte "
           "zorný úhel ručně.\r\n");
  if (exif.FocalLength != 0) zprava += Format(tr("Ohnisková vzdálenost skutečná: %g mm\r\n"), {exif.FocalLength});
  zprava += exif.DigitalZoom != 0 ? Format(tr("Digitální zoom: %g x\r\n"), {exif.DigitalZoom})
                                  : tr("Digitální zoom nebyl použit\r\n");
  // 0 stands for "could not be computed". A focal length in the file gives an angle above 0, so
  // the test further down tells the two cases apart and keeps the angle already in the box.
  Double uhel = 0;
  if (exif.FocalLength35mm != 0) {
    // The half width of a 36 mm frame is 18 mm.
    const Double zoom = exif.DigitalZoom > 0 ? exif.DigitalZoom : 1;
    // Digital zoom narrows the view as a longer lens would, so it multiplies the focal length; a
    // missing zoom of 0 counts as 1. A 28 mm lens gives 2 · atan(18 / 28), about 65.5°, and with a
    // zoom of 2 it gives 2 · atan(18 / 56), about 35.6°.
    uhel = 2 * std::atan(18 / (zoom * exif.FocalLength35mm)) * 180 / std::numbers::pi;
    zprava += QStringLiteral("\r\n") + Format(tr("Vypočítaný zorný úhel: %n°"), {uhel});
  }
  ZobrazZpravu(zprava);
  if (uhel != 0) eFotografieZornyUhel->setText(Format(QStringLiteral("%.2f"), {uhel}));
  // A grey box means that the views differ in showing their photograph, and picking a file does
  // not decide that for them. Otherwise the new photograph is switched on.
  if (eFotografieZapnuta->checkState() != Qt::PartiallyChecked) eFotografieZapnuta->setChecked(true);
  if (exif.SmerPohleduVyplnen) eOtoceni->setText(FloatToStr(exif.SmerPohledu));
  const tVykres* vykres = fProjekt ? fProjekt->Vykres.get() : nullptr;
  Double vychod = 0, sever = 0;
  // The position is taken over when the drawing has its own GPS reference, the photograph has a
  // position and the conversion succeeds. East goes to X and north to Y; the observer's height is
  // left alone. If one condition fails, both boxes keep their text and no message appears.
  if (vykres && vykres->JeGpsPoziceZadana() && exif.GpsPoziceVyplnena &&
      PrevedGpsNaLokalniSouradnice(vykres->GpsPoziceSirka, vykres->GpsPoziceDelka, exif.GpsSirka, exif.GpsDelka,
                                   vychod, sever)) {
    eStredX->setText(FloatToStr(vychod));
    eStredY->setText(FloatToStr(sever));
    ZobrazInformaci(tr("Pozice pohledu byla nastavena podle GPS souřadnic uložených v připojené fotografii."));
  }
}

// ---- axonometry

TPohledAxonometrieForm::TPohledAxonometrieForm(QWidget* aParent)
    : TPohledZakladForm(tr("Pohled v axonometrii"),
                        tr("Délka šipky, znázorňující pohled v půdoryse (nemá vliv na 3D zobrazení)"), aParent) {
  NastavKontextNapovedy(*this, 221);
  eStredX = Edit("eStredX");
  eStredY = Edit("eStredY");
  fPrvniParametr = eStredX;
  eOtoceni = Edit("eOtoceni");
  eNadhled = Edit("eNadhled");
  eMeritko = Edit("eMeritko", tr("Zadejte měřítko zobrazení (mezi 1 : 10 a 1 : 100000)"));
  eRezZapnout = PojmenovanyBox(QStringLiteral("eRezZapnout"), tr("Z&apnout řez"));
  eRezX1 = Edit("eRezX1");
  eRezY1 = Edit("eRezY1");
  eRezX2 = Edit("eRezX2");
  eRezY2 = Edit("eRezY2");
  eRezDelka = Edit("eRezDelka", tr("Délka čar, které značí řez v půdoryse. Zadáte-li 0, budou oba body "
                                   "spojeny čarou po celé délce."));
  // Puts the two coordinates of a section point side by side, since a group row holds a single
  // widget.
  const auto dvojice = [](QLineEdit* a, QLineEdit* b) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(b);
    return w;
  };
  fMrizka->addWidget(Skupina(tr("Střed pohledu:"), {{tr("Souřadnice &X:"), eStredX}, {tr("Souřadnice &Y:"), eStredY}}),
                     2, 0, 1, 2);
  fMrizka->addWidget(
      Skupina(tr("Směr pohledu:"), {{tr("O&točení (0° - 360°):"), eOtoceni}, {tr("&Nadhled (0° - 90°):"), eNadhled}}),
      2, 2, 1, 2);
  fMrizka->addWidget(Skupina(tr("Měřítko:"), {{tr("&Měřítko 1 : xxx:"), eMeritko}}), 3, 0, 1, 2);
  fMrizka->addWidget(Skupina(tr("Řez:"), {{QString(), eRezZapnout},
                                          {tr("Souřadnice 1. bodu řezu:"), dvojice(eRezX1, eRezY1)},
                                          {tr("Souřadnice 2. bodu řezu:"), dvojice(eRezX2, eRezY2)},
                                          {tr("&Délka čar v půdoryse:"), eRezDelka}}),
                     4, 0, 1, 4);
  // The same table scheme as in the perspective dialog. Rez[0] and Rez[1] are the two points of
  // the section, each split into two rows.
  fCisla = {
      {eStredX, [](const tAx& a) { return a.StredX; }, [](tAx& a, Double x) { a.StredX = x; }},
      {eStredY, [](const tAx& a) { return a.StredY; }, [](tAx& a, Double x) { a.StredY = x; }},
      {eOtoceni, [](const tAx& a) { return a.Otoceni; }, [](tAx& a, Double x) { a.Otoceni = NormalizujUhelStupne(x); },
       DesetinnychOtoceni},
      {eNadhled, [](const tAx& a) { return a.Nadhled(); }, [](tAx& a, Double x) { a.SetNadhled(x); }},
      {eMeritko, [](const tAx& a) { return a.Meritko(); }, [](tAx& a, Double x) { a.SetMeritko(x); }},
      {eRezX1, [](const tAx& a) { return a.Rez[0].xx; }, [](tAx& a, Double x) { a.Rez[0].xx = x; }},
      {eRezY1, [](const tAx& a) { return a.Rez[0].yy; }, [](tAx& a, Double x) { a.Rez[0].yy = x; }},
      {eRezX2, [](const tAx& a) { return a.Rez[1].xx; }, [](tAx& a, Double x) { a.Rez[1].xx = x; }},
      {eRezY2, [](const tAx& a) { return a.Rez[1].yy; }, [](tAx& a, Double x) { a.Rez[1].yy = x; }},
      {eRezDelka, [](const tAx& a) { return a.RezDelka; }, [](tAx& a, Double x) { a.RezDelka = x; }},
  };
  fVolby = {{eRezZapnout, [](const tAx& a) { return a.RezZapnout; }, [](tAx& a, Boolean b) { a.RezZapnout = b; }}};
}

void TPohledAxonometrieForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  // All the parameters of this dialog have a table row, so the shared helper shows them without
  // the handwork that the perspective dialog needs.
  std::vector<const tAx*> par;
  for (Integer i = 0; i < Pocet(); ++i) par.push_back(&static_cast<tPohledAxonometrie&>(Pohled(i)).DataPohledu);
  UkazJmenoASipku();
  UkazSpolecneParametry(par, fCisla, fVolby);
  PovolSedeCheckBoxy({eRezZapnout}, Pocet() > 1);
}

void TPohledAxonometrieForm::Nastav2(tParAxonometrie0Obj* aAx) {
  // Kept by pointer and written at OK, so the record must outlive the dialog; a set Ax is also
  // what OKClick takes as window mode.
  Ax = aAx;
  UkazSpolecneParametry<tAx>({aAx}, fCisla, fVolby);
  BezJmenaASipky(tr("Pohled v axonometrii"));
  for (QWidget* w : std::initializer_list<QWidget*>{eRezX1, eRezY1, eRezX2, eRezY2, eRezDelka, eRezZapnout})
    w->setEnabled(false);
  // Has to follow UkazSpolecneParametry, which sets the box from the record. ZapisParametry reads
  // a disabled box like any other, and so stores the section as switched off.
  eRezZapnout->setChecked(false);
}

void TPohledAxonometrieForm::OKClick() {
  const std::vector<Double> cisla = PrectiCislaParametru(fCisla);
  if (Ax) {
    ZapisParametry(fCisla, cisla, fVolby, *Ax);
  } else {
    // The order inside matters: the elevation is copied to u1 before ZapisParametry replaces it.
    // On a change from 30° to 45°, u1 gets 30; the other way round it would get 45.
    ZapisDoPohledu([&](tPohled& p) {
      auto& a = static_cast<tPohledAxonometrie&>(p);
      // The centre was stored with the elevation before the edit.
      a.u1 = a.DataPohledu.Nadhled();
      ZapisParametry(fCisla, cisla, fVolby, a.DataPohledu);
    });
  }
  UkonciOK();
}
