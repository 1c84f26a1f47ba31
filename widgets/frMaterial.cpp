/*
 * Builds the material picker and moves values between its controls and the working copy Prac.
 * Nastav copies the caller's material into Prac and ZobrazMaterial shows it. Hatch clicks and the
 * texture adjustments write to Prac at once, while kind, colours, scale and rotation stay in their
 * controls until PrevezmiData collects them and passes the result to the caller's material.
 * Programove is raised while code sets controls; handlers that check it return early, so paired
 * sliders and fields don't answer each other.
 */
#include "widgets/frMaterial.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/KresleniBunek.h"
#include "core/Vyrazy.h"
#include "resources/Material.h"
#include "resources/PouziteMaterialy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/Vyrobci.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QSlider* Posuvnik(QWidget* aRodic, const char* aJmeno, int aOd, int aDo, int aKrok, int aStrana, int aZnacky) {
  auto* s = new QSlider(Qt::Horizontal, aRodic);
  s->setObjectName(QLatin1String(aJmeno));
  s->setRange(aOd, aDo);
  s->setSingleStep(aKrok);
  s->setPageStep(aStrana);
  s->setTickInterval(aZnacky);
  s->setTickPosition(aZnacky > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
  return s;
}

// The action supplies the text, the tooltip and the click, so the button needs no connection of
// its own.
QToolButton* Tlacitko(QAction* aAkce, QWidget* aRodic) {
  auto* b = new QToolButton(aRodic);
  b->setDefaultAction(aAkce);
  return b;
}

// Brush styles 0..7 of the platform as the painter's.
Qt::BrushStyle StylStetce(int aStyl) {
  static const Qt::BrushStyle styly[] = {Qt::SolidPattern, Qt::NoBrush,    Qt::HorPattern,   Qt::VerPattern,
                                         Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  // The mask keeps the index within the eight entries; a style of 9 would draw as 1.
  return styly[aStyl & 7];
}

// The converted colour has red in its lowest byte. No alpha is passed on, so the QColor is opaque.
QColor Barva(TAlphaColor aBarva) {
  const TColor c = PrevedBgraNaBarvu(aBarva);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

// ---- hatch boxes

tRamecekSrafy::tRamecekSrafy(int aStyl, TfrMaterialFrame* aRamec) : QWidget(aRamec), Styl(aStyl), fRamec(aRamec) {
  setObjectName(QStringLiteral("Sraf%1").arg(aStyl, 2, 10, QLatin1Char('0')));
  setFixedSize(40, 40);
  // Qt doesn't clear the background of such a widget, so paintEvent has to fill the whole box
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void tRamecekSrafy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  // Leaves room for the pen of width 3: in the 40 x 40 box the outline runs from 1 to 38 and the
  // pen covers 0 to 39.
  const QRect r = rect().adjusted(1, 1, -2, -2);
  // Style 0 is solid and would hide a background, so one is painted just for the others. Style 1
  // has no brush and shows the background alone.
  if (Styl > 0) {
    if (fRamec->tBarva2->JeBezBarvy())
      p.fillRect(r, QBrush(VytvorBitmapuSachovnice()));
    else
      p.fillRect(r, Barva(fRamec->tBarva2->BarvaBgra()));
  }
  p.setBrush(QBrush(Barva(fRamec->tBarva1->BarvaBgra()), StylStetce(Styl)));
  p.setPen(QPen(Styl == fRamec->Prac->Srafy ? QColor(0, 0, 128) : palette().color(QPalette::Button), 3));
  p.drawRect(r);
}

// Writes the style straight into Prac, so PrevezmiData has nothing to collect for it. All eight
// boxes repaint because the one losing the selection must also drop its dark blue frame.
void tRamecekSrafy::mousePressEvent(QMouseEvent*) {
  if (fRamec->Prac->Srafy == Styl) return;
  fRamec->Prac->Srafy = Byte(Styl);
  for (tRamecekSrafy* r : fRamec->Sraf) r->update();
}

// Qt delivers a press before the double click, so this box's style is already in Prac when
// fDblClick runs.
void tRamecekSrafy::mouseDoubleClickEvent(QMouseEvent*) {
  if (fRamec->fDblClick) fRamec->fDblClick();
}

// ---- the frame

TfrMaterialFrame::TfrMaterialFrame(QWidget* aParent) : QWidget(aParent), Prac(std::make_unique<tMaterial>()) {
  setObjectName(QStringLiteral("frMaterial"));
  // The actions must exist before the panels are built, because VytvorHorniPanel and its siblings
  // put them on buttons.
  aPridat = VytvorAkci(this, "aPridat", tr("Přidat"), tr("Přidat vlastní texturu"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("Upravit"), tr("Upravit vlastní texturu"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("Odstranit"), tr("Odstranit vlastní texturu"));
  a50 = VytvorAkci(this, "a50", QStringLiteral("50 %"), tr("Nastavit 50% velikost"));
  a100 = VytvorAkci(this, "a100", QStringLiteral("100 %"), tr("Nastavit standardní velikost"));
  a150 = VytvorAkci(this, "a150", QStringLiteral("150 %"), tr("Nastavit 150% velikost"));
  aWebVyrobku = VytvorAkci(this, "aWebVyrobku", tr("Zobrazit webové stránky výrobku"));
  aInformaceOVyrobci = VytvorAkci(this, "aInformaceOVyrobci", tr("Informace o výrobci"));
  aZvetsitNahledy = VytvorAkci(this, "aZvetsitNahledy", tr("Zvětšit náhledy textur"));
  aZmensitNahledy = VytvorAkci(this, "aZmensitNahledy", tr("Zmenšit náhledy textur"));

  auto* skupina = new QGroupBox(tr("Materiál"), this);
  auto* vMaterialu = new QVBoxLayout(skupina);
  vMaterialu->addWidget(VytvorHorniPanel());
  pBarvy = VytvorPanelBarev();
  pTextInt = VytvorPanelTextur(false);
  pTextExt = VytvorPanelTextur(true);
  for (QWidget* panel : {pBarvy, pTextInt, pTextExt}) vMaterialu->addWidget(panel, 1);
  pUpravy = VytvorPanelUprav();
  vMaterialu->addWidget(pUpravy);
  auto* hlavni = new QHBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(skupina, 1);
  hlavni->addWidget(VytvorNaposledyPouzite());

  // The slider's units aren't percent: the 50, 100 and 150 % buttons set positions -10, 0 and 5.
  // Meritko2Koef turns a position into a factor.
  connect(a50, &QAction::triggered, this, [this] { eMeritko->setValue(-10); });
  connect(a100, &QAction::triggered, this, [this] { eMeritko->setValue(0); });
  connect(a150, &QAction::triggered, this, [this] { eMeritko->setValue(5); });
  connect(aPridat, &QAction::triggered, this, [this] { PridatExecute(); });
  connect(aUpravit, &QAction::triggered, this, [this] { UpravitExecute(); });
  connect(aOdstranit, &QAction::triggered, this, [this] { OdstranitExecute(); });
  connect(aWebVyrobku, &QAction::triggered, this, [this] { OtevriWebovouStranku(VybranaTexturaUrl); });
  connect(aInformaceOVyrobci, &QAction::triggered, this, [this] { InformaceOVyrobciExecute(); });
  connect(aZvetsitNahledy, &QAction::triggered, this, [this] { ZmenaVelikostiNahledu(true); });
  connect(aZmensitNahledy, &QAction::triggered, this, [this] { ZmenaVelikostiNahledu(false); });
  for (QRadioButton* r : {MatBarva, MatTextInt, MatTextExt})
    connect(r, &QRadioButton::toggled, this, [this](bool aZapnuto) {
      // Switching kinds toggles two radio buttons, one off and one on; reacting to the one turned
      // on swaps the panels once.
      if (aZapnuto && !Programove) UkazPanelyPodlePrepinacu();
    });

  Programove = true;
  NaplnKategorie(0, eKategorieInt, fKategorieInt);
  NaplnKategorie(1, eKategorieExt, fKategorieExt);
  Programove = false;
}

// Defined here because the header only declares tMaterial, and unique_ptr needs the complete type
// to delete Prac.
TfrMaterialFrame::~TfrMaterialFrame() = default;

QWidget* TfrMaterialFrame::VytvorHorniPanel() {
  auto* panel = new QWidget(this);
  MatBarva = new QRadioButton(tr("&Barvy"), panel);
  MatBarva->setObjectName(QStringLiteral("MatBarva"));
  MatTextInt = new QRadioButton(tr("&Standardní textura"), panel);
  MatTextInt->setObjectName(QStringLiteral("MatTextInt"));
  MatTextExt = new QRadioButton(tr("&Vlastní textura"), panel);
  MatTextExt->setObjectName(QStringLiteral("MatTextExt"));
  eMeritko = Posuvnik(panel, "eMeritko", -90, 90, 2, 10, 18);
  xMeritko = new QLabel(panel);
  xMeritko->setObjectName(QStringLiteral("xMeritko"));
  eMeritkoHodnota = new QLineEdit(QStringLiteral("100"), panel);
  eMeritkoHodnota->setObjectName(QStringLiteral("eMeritkoHodnota"));
  eNatoceni = Posuvnik(panel, "eNatoceni", 0, 360, 2, 30, 30);
  eNatoceniHodnota = new QLineEdit(QStringLiteral("0"), panel);
  eNatoceniHodnota->setObjectName(QStringLiteral("eNatoceniHodnota"));

  auto* m = new QGridLayout(panel);
  m->setContentsMargins(0, 0, 0, 0);
  auto* prepinace = new QHBoxLayout;
  for (QRadioButton* r : {MatBarva, MatTextInt, MatTextExt}) prepinace->addWidget(r);
  prepinace->addStretch(1);
  m->addLayout(prepinace, 0, 0, 1, 7);
  m->addWidget(new QLabel(tr("Měřítko:"), panel), 1, 0);
  m->addWidget(eMeritko, 1, 1);
  m->addWidget(xMeritko, 1, 2);
  m->addWidget(eMeritkoHodnota, 1, 3);
  m->addWidget(Tlacitko(a50, panel), 1, 4);
  m->addWidget(Tlacitko(a100, panel), 1, 5);
  m->addWidget(Tlacitko(a150, panel), 1, 6);
  m->addWidget(new QLabel(tr("Otočení [°]:"), panel), 2, 0);
  m->addWidget(eNatoceni, 2, 1);
  m->addWidget(eNatoceniHodnota, 2, 3);
  m->setColumnStretch(1, 1);

  connect(eMeritko, &QSlider::valueChanged, this, [this] { ZobrazMeritko(); });
  connect(eMeritkoHodnota, &QLineEdit::textEdited, this, [this](const QString& aText) {
    if (Programove) return;
    // A bad expression raises the evaluator's error; the bar keeps its value.
    const double hodnota = VyhodnotVyraz(aText);
    // Raised only after the expression is evaluated, so an error there can't leave the flag set.
    // While it is up, ZobrazMeritko refreshes the label but doesn't overwrite what the user is
    // typing.
    Programove = true;
    eMeritko->setValue(tMaterial::Koef2Meritko(hodnota / 100));
    Programove = false;
  });
  connect(eNatoceni, &QSlider::valueChanged, this, [this](int aPozice) {
    if (!Programove) eNatoceniHodnota->setText(QString::number(aPozice));
  });
  connect(eNatoceniHodnota, &QLineEdit::textEdited, this, [this](const QString& aText) {
    if (Programove) return;
    Programove = true;
    // Fractions are cut off and the slider limits the result to 0..360. A typed 400 stays in the
    // field, but the slider stands at 360, and that is what PrevezmiData reads.
    eNatoceni->setValue(int(TextNaCisloBezChyby(aText)));
    Programove = false;
  });
  return panel;
}

QWidget* TfrMaterialFrame::VytvorPanelBarev() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pBarvy"));
  auto* m = new QGridLayout(panel);
  m->addWidget(new QLabel(tr("Šrafování:"), panel), 0, 0, 1, 8);
  for (int i = 0; i < 8; ++i) {
    Sraf[i] = new tRamecekSrafy(i, this);
    // The constructor takes the frame as parent to store it in fRamec; the box then moves to the
    // colour panel, while fRamec still points to the frame.
    Sraf[i]->setParent(panel);
    m->addWidget(Sraf[i], 1, i);
  }
  tBarva1 = new tBarva(panel);
  tBarva1->setObjectName(QStringLiteral("tBarva1"));
  tBarva1->NastavCaption(tr("Barva popředí"));
  tBarva2 = new tBarva(panel);
  tBarva2->setObjectName(QStringLiteral("tBarva2"));
  tBarva2->NastavCaption(tr("Barva pozadí"));
  // Only the background may be without colour; the hatch boxes then show the checkerboard behind
  // their pattern.
  tBarva2->SmiBezBarvy = true;
  for (tBarva* b : {tBarva1, tBarva2}) {
    b->PrepniDoBgra();
    b->setMinimumSize(140, 28);
    b->OnChange = [panel] { panel->update(); };
  }
  m->addWidget(tBarva1, 2, 0, 1, 4);
  m->addWidget(tBarva2, 2, 4, 1, 4);
  auto* poznamka = new QLabel(
      tr("Malé šedé čtverečky znázorňují průhlednost (když je barva pozadí \"bez barvy\")."), panel);
  poznamka->setWordWrap(true);
  m->addWidget(poznamka, 3, 0, 1, 8);
  m->setRowStretch(4, 1);
  m->setColumnStretch(8, 1);
  return panel;
}

// Ties a slider and a spin box into one value. The control the user moves sets its partner under
// Programove, so the partner's handler returns at once and aNastav runs a single time. Entering 30
// for the hue moves the slider to 30, stores 30 in Prac, ticks the check box and redraws the
// preview.
void TfrMaterialFrame::PropojUpravu(QSlider* aPosuvnik, QSpinBox* aEdit, std::function<void(int)> aNastav) {
  auto zmena = [this, aNastav](int aHodnota) {
    aNastav(aHodnota);
    PrepocitejCheckBox();
    ZobrazUkazku();
  };
  connect(aPosuvnik, &QSlider::valueChanged, this, [this, aEdit, zmena](int aHodnota) {
    if (Programove) return;
    Programove = true;
    aEdit->setValue(aHodnota);
    Programove = false;
    zmena(aHodnota);
  });
  connect(aEdit, &QSpinBox::valueChanged, this, [this, aPosuvnik, zmena](int aHodnota) {
    if (Programove) return;
    Programove = true;
    aPosuvnik->setValue(aHodnota);
    // The slider is already in step before zmena runs, which matters because PrepocitejCheckBox
    // reads the sliders, not the spin boxes.
    Programove = false;
    zmena(aHodnota);
  });
}

QWidget* TfrMaterialFrame::VytvorPanelUprav() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pUpravy"));
  cbUpravy = new QCheckBox(tr("Použít upřesňující nastavení textury:"), panel);
  cbUpravy->setObjectName(QStringLiteral("cbUpravy"));
  auto* m = new QGridLayout(panel);
  m->addWidget(cbUpravy, 0, 0, 1, 4);
  struct tRadek {
    QString Popis;
    const char* Jmeno;
    int Od, Do;
    QString Nula;
    // References to the frame's own pointers, so the loop below fills eOdstin, udOdstin and the
    // others through the table.
    QSlider*& Posuvnik;
    QSpinBox*& Edit;
  };
  const tRadek radky[] = {
      {tr("Odstín:"), "eOdstin", 0, 359, tr("Zrušit úpravu odstínu"), eOdstin, udOdstin},
      {tr("Sytost:"), "eSytost", -100, 100, tr("Zrušit úpravu sytosti"), eSytost, udSytost},
      {tr("Jas:"), "eJas", -100, 100, tr("Zrušit úpravu jasu"), eJas, udJas},
  };
  int r = 1;
  for (const tRadek& radek : radky) {
    radek.Posuvnik = Posuvnik(panel, radek.Jmeno, radek.Od, radek.Do, 2, 10, 0);
    radek.Edit = new QSpinBox(panel);
    radek.Edit->setObjectName(QLatin1String(radek.Jmeno) + QStringLiteral("Edit"));
    radek.Edit->setRange(radek.Od, radek.Do);
    QAction* nula = VytvorAkci(this, radek.Jmeno, QStringLiteral("0"), radek.Nula);
    nula->setObjectName(QLatin1String(radek.Jmeno) + QStringLiteral("Nula"));
    // A plain copy of the pointer for the lambda, since the table is gone once this method
    // returns.
    QSlider* posuvnik = radek.Posuvnik;
    connect(nula, &QAction::triggered, this, [posuvnik] { posuvnik->setValue(0); });
    m->addWidget(new QLabel(radek.Popis, panel), r, 0);
    m->addWidget(radek.Posuvnik, r, 1);
    m->addWidget(radek.Edit, r, 2);
    m->addWidget(Tlacitko(nula, panel), r, 3);
    ++r;
  }
  // Connected after the loop, when the pointers are set. The hue reaches 359 and needs SmallInt;
  // the other two stay within -100..100 and fit int8_t.
  PropojUpravu(eOdstin, udOdstin, [this](int v) { Prac->Odstin = SmallInt(v); });
  PropojUpravu(eSytost, udSytost, [this](int v) { Prac->Sytost = int8_t(v); });
  PropojUpravu(eJas, udJas, [this](int v) { Prac->Jas = int8_t(v); });
  // clicked fires for the user's click but not for setChecked, so PrepocitejCheckBox doesn't
  // trigger an extra redraw.
  connect(cbUpravy, &QCheckBox::clicked, this, [this] { ZobrazUkazku(); });

  eUkazka = new QLabel(panel);
  eUkazka->setObjectName(QStringLiteral("eUkazka"));
  eUkazka->setFrameShape(QFrame::Box);
  eUkazka->setMinimumSize(120, 80);
  m->addWidget(new QLabel(tr("Ukázka:"), panel), 0, 4);
  m->addWidget(eUkazka, 1, 4, 3, 1);
  m->setColumnStretch(1, 1);
  m->setColumnStretch(4, 1);
  return panel;
}

QWidget* TfrMaterialFrame::VytvorNaposledyPouzite() {
  auto* skupina = new QGroupBox(tr("Naposledy použité:"), this);
  grMinule = new tMrizkaBarev(3, 20, 24, 0, skupina);
  grMinule->setObjectName(QStringLiteral("grMinule"));
  grMinule->setToolTip(tr("Klepnutím můžete materiál vybrat (popř. poklepáním jej rovnou použít)"));
  // A position without a recent material is filled with grey; the others are painted by the
  // material itself.
  grMinule->KresliBunku = [this](QPainter& p, const QRect& r, int32_t i) {
    NastavBarvyBunkyMrizky(p, grMinule, {});
    if (const tMaterial* m = PouziteMaterialy().Dej(i))
      m->FillRect(p, r);
    else
      p.fillRect(r, Qt::gray);
  };
  grMinule->PriVyberu = [this](int32_t i) {
    const tMaterial* m = PouziteMaterialy().Dej(i);
    if (!m) return;
    // Copied now, so the choice no longer depends on the list when the delayed display runs. The
    // timer is bound to the frame and doesn't fire once the frame is destroyed.
    Prac->Assign(m);
    // After the grid has finished its own click.
    QTimer::singleShot(0, this, [this] { ZobrazMaterial(true); });
  };
  grMinule->PriDvojkliku = [this] {
    if (fDblClick) fDblClick();
  };
  auto* v = new QVBoxLayout(skupina);
  v->addWidget(grMinule);
  v->addStretch(1);
  return skupina;
}

// The pointer is kept for PrevezmiData to write to, so the material must outlive that call.
void TfrMaterialFrame::Nastav(tMaterial* aMaterial) {
  Material = aMaterial;
  Prac->Assign(aMaterial);
  ZobrazMaterial(true);
}

// Always refreshes the label, but fills the edit field only when Programove is down. A factor of
// 1.5 is shown as 150 percent and 1.5 x.
void TfrMaterialFrame::ZobrazMeritko() {
  const double koef = tMaterial::Meritko2Koef(eMeritko->value());
  xMeritko->setText(Format(tr("%.2n %% (%.2n x)"), {koef * 100, koef}));
  if (Programove) return;
  Programove = true;
  eMeritkoHodnota->setText(Format(QStringLiteral("%.2n"), {koef * 100}));
  Programove = false;
}

// Ticked as soon as one adjustment differs from zero, so moving a slider switches the adjustments
// back on after the user has turned them off.
void TfrMaterialFrame::PrepocitejCheckBox() {
  cbUpravy->setChecked(eOdstin->value() != 0 || eSytost->value() != 0 || eJas->value() != 0);
}

// Loads the controls from Prac with Programove raised, so their handlers don't write back. An
// unset kind leaves the radio buttons as they were. The flag returns to its earlier value rather
// than to false, since a caller may have raised it.
void TfrMaterialFrame::ZobrazMaterial(bool aCele) {
  const bool predtim = Programove;
  Programove = true;
  switch (Prac->Typ) {
    case tmBarva: MatBarva->setChecked(true); break;
    case tmTextInt: MatTextInt->setChecked(true); break;
    case tmTextExt: MatTextExt->setChecked(true); break;
    default: break;
  }
  UkazPanelyPodlePrepinacu();
  tBarva1->NastavBarvaBgra(Prac->Barva1Bgra);
  tBarva2->NastavBarvaBgra(Prac->Barva2Bgra);
  if (aCele) {
    eMeritko->setValue(Prac->Meritko);
    // The flag is lowered for this call because ZobrazMeritko skips the edit field while it is up.
    // The call is needed even if the slider didn't move, as it then sends no signal.
    Programove = false;
    ZobrazMeritko();
    Programove = true;
    // Brings any angle into 0..359, negative ones included: -90 becomes 270, 360 becomes 0 and 450
    // becomes 90.
    const int natoceni = ((Prac->Natoceni % 360) + 360) % 360;
    eNatoceni->setValue(natoceni);
    eNatoceniHodnota->setText(QString::number(natoceni));
    eJas->setValue(Prac->Jas);
    eSytost->setValue(Prac->Sytost);
    eOdstin->setValue(Prac->Odstin);
  }
  PrepocitejCheckBox();
  // The spin boxes follow the sliders by hand, because the connection between them is silent while
  // Programove is up.
  udOdstin->setValue(eOdstin->value());
  udSytost->setValue(eSytost->value());
  udJas->setValue(eJas->value());
  if (Prac->Typ == tmTextInt)
    UkazTexturuVMrizce(eKategorieInt, GridTextInt, [this](const tTextura& t) { return Prac->JeTatoTextura(&t); });
  else if (Prac->Typ == tmTextExt)
    UkazTexturuVMrizce(eKategorieExt, GridTextExt, [this](const tTextura& t) { return Prac->JeTatoTextura(&t); });
  for (tRamecekSrafy* r : Sraf) r->update();
  Programove = predtim;
  ZobrazUkazku();
}

// NastavRezim only stores the mode; it takes effect here, so this must run afterwards. Selecting
// the own-textures button under Programove keeps its toggled handler from calling this method
// again.
void TfrMaterialFrame::UkazPanelyPodlePrepinacu() {
  if (JenVlastniTextury) {
    const bool predtim = Programove;
    Programove = true;
    MatTextExt->setChecked(true);
    Programove = predtim;
    MatBarva->setEnabled(false);
    MatTextInt->setEnabled(false);
  }
  pBarvy->setVisible(MatBarva->isChecked());
  pTextInt->setVisible(MatTextInt->isChecked());
  pTextExt->setVisible(MatTextExt->isChecked());
  pUpravy->setVisible(MatTextInt->isChecked() || MatTextExt->isChecked());
  UpravRozmery();
}

// Paints a copy, so leaving out the adjustments or forcing the colour kind for the preview doesn't
// alter Prac.
void TfrMaterialFrame::ZobrazUkazku() {
  tMaterial ukazka;
  ukazka.Assign(Prac.get());
  if (!cbUpravy->isChecked()) ukazka.Odstin = ukazka.Sytost = ukazka.Jas = 0;
  // The radio button may be ahead of Prac, whose kind changes only when PrevezmiData runs.
  if (MatBarva->isChecked()) ukazka.Typ = tmBarva;
  // At least one pixel each way, because a painter can't open an empty image.
  QImage obraz(eUkazka->contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB888);
  obraz.fill(palette().color(QPalette::Window));
  QPainter p(&obraz);
  ukazka.FillRect(p, obraz.rect());
  p.end();
  eUkazka->setPixmap(QPixmap::fromImage(obraz));
}

// The kind comes first because it decides whether the rest is handed over. With no radio button
// checked Prac keeps its earlier kind.
void TfrMaterialFrame::PrevezmiData() {
  if (MatBarva->isChecked())
    Prac->Typ = tmBarva;
  else if (MatTextInt->isChecked())
    Prac->Typ = tmTextInt;
  else if (MatTextExt->isChecked())
    Prac->Typ = tmTextExt;
  // The slider's -90..90 fits int8_t.
  Prac->Meritko = int8_t(eMeritko->value());
  Prac->Natoceni = SmallInt(eNatoceni->value());
  // Unticking the box leaves the sliders alone; the adjustments are dropped from Prac only now.
  if (!cbUpravy->isChecked()) Prac->Odstin = Prac->Sytost = Prac->Jas = 0;
  // By this point Prac already has the scale and rotation, but its colours and the caller's
  // material stay untouched.
  if (Prac->Typ == tmNezadany) return;
  Prac->Barva1Bgra = tBarva1->BarvaBgra();
  Prac->Barva2Bgra = tBarva2->BarvaBgra();
  if (Material) Material->Assign(Prac.get());
}

void TfrMaterialFrame::resizeEvent(QResizeEvent* aUdalost) {
  QWidget::resizeEvent(aUdalost);
  UpravRozmery();
}
