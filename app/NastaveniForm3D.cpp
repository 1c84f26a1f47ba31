// The 3D page of the project settings: two presets of the whole look and the colour
// profiles of the three groups (plants, other elements, terrain), each group with a
// sample of colours as its mode shows them.
#include "app/NastaveniForm.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Zpravy.h"
#include "gl3d/BarvyGl.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {

// One colour profile as the controls take it: Rezim is the index selected in the group's mode
// combo box, Min and Max go into its two spin boxes.
struct tProfilBarev {
  const char* Titulek;
  int Rezim, Min, Max;
};

// Profiles are numbered from 1, so profile p is row p - 1. The menu loop in VytvorProfily and the
// range check in NastavProfil both use the literal 5; a row added here needs both changed. The
// titles are only marked for translation and pass through tr() when the menu is built.
constexpr tProfilBarev ProfilyBarev[] = {
    {QT_TRANSLATE_NOOP("TNastaveniForm", "Standardní barvy"), 0, 0, 255},
    {QT_TRANSLATE_NOOP("TNastaveniForm", "Světlé barvy"), 0, 150, 255},
    {QT_TRANSLATE_NOOP("TNastaveniForm", "Odstíny šedé barvy"), 1, 0, 255},
    {QT_TRANSLATE_NOOP("TNastaveniForm", "Světlé odstíny šedé barvy"), 1, 150, 255},
    {QT_TRANSLATE_NOOP("TNastaveniForm", "Bílá barva"), 2, 0, 255}};

// Size in computed pixels; ObnovNahledBarev enlarges the finished image to 54 x 24.
constexpr int SirkaVzorkuBarev = 18, VyskaVzorkuBarev = 12;

// The colours of the sample: the hues across, from full colour at the top to black at the
// bottom row but one, and a grey ramp in the bottom row.
TAlphaColor BarvaVzorku(int x, int y) {
  // The grey ramp divides by the width less one so that it reaches both ends: x = 0 gives 0, x = 8
  // gives 120 and x = 17 gives 255.
  if (y == VyskaVzorkuBarev - 1) {
    const int s = x * 255 / (SirkaVzorkuBarev - 1);
    return 0xFF000000u | (s << 16) | (s << 8) | s;
  }
  // The hue divides by the full width, so the last column stops at 339 and doesn't come round to
  // the red of the first. The brightness falls from 255 in row 0 to 24 in row 10.
  const QColor c = QColor::fromHsv(x * 359 / SirkaVzorkuBarev, 255, 255 - y * 255 / (VyskaVzorkuBarev - 1));
  return c.rgba();
}

}  // namespace

// Needs pg3D and the combo and spin boxes of all three groups to exist already, since it adds to
// their layouts and connects to their signals.
void TNastaveniForm::VytvorProfily(QFormLayout* f) {
  auto* presety = new QWidget(pg3D);
  btnDratene3D = new QPushButton(tr("Drátěné 3D"), presety);
  btnDratene3D->setObjectName(QStringLiteral("btnDratene3D"));
  btnStandardni3D = new QPushButton(tr("Standardní 3D"), presety);
  btnStandardni3D->setObjectName(QStringLiteral("btnStandardni3D"));
  // The sky and the ground have a page of their own; the button leads there.
  btnOblohaAZeme = new QPushButton(tr("Nastavení oblohy a země..."), presety);
  btnOblohaAZeme->setObjectName(QStringLiteral("btnOblohaAZeme"));
  auto* radek = new QHBoxLayout(presety);
  radek->setContentsMargins(0, 0, 0, 0);
  radek->addWidget(btnDratene3D);
  radek->addWidget(btnStandardni3D);
  radek->addStretch(1);
  radek->addWidget(btnOblohaAZeme);
  f->addRow(presety);
  connect(btnDratene3D, &QPushButton::clicked, this, [this] { aDratene3DExecute(); });
  connect(btnStandardni3D, &QPushButton::clicked, this, [this] { aStandardni3DExecute(); });
  // pg and pgObloha are read at the click, so the sky page may be created after this one.
  connect(btnOblohaAZeme, &QPushButton::clicked, this, [this] { pg->setCurrentWidget(pgObloha); });

  for (int i = 0; i < 3; ++i) {
    // Each mode combo must sit in a widget laid out by a QFormLayout; the cast result is used
    // without a null check.
    auto* skupina = qobject_cast<QFormLayout*>(eBarvy[i]->parentWidget()->layout());
    eNahledBarev[i] = new QLabel(eBarvy[i]->parentWidget());
    eNahledBarev[i]->setObjectName(QStringLiteral("eNahledBarev%1").arg(i));
    btnProfil[i] = new QPushButton(tr("Vybrat profil..."), eBarvy[i]->parentWidget());
    btnProfil[i]->setObjectName(QStringLiteral("btnProfil%1").arg(i));
    auto* menu = new QMenu(btnProfil[i]);
    menu->setObjectName(QStringLiteral("mProfil%1").arg(i));
    for (int p = 1; p <= 5; ++p)
      connect(menu->addAction(tr(ProfilyBarev[p - 1].Titulek)), &QAction::triggered, this,
              [this, i, p] { NastavProfil(i, p); });
    btnProfil[i]->setMenu(menu);
    skupina->addRow(eNahledBarev[i], btnProfil[i]);
    // The group number is captured by value because the loop variable is gone by the time a signal
    // arrives.
    const auto obnov = [this, i] { ObnovNahledBarev(i); };
    connect(eBarvy[i], &QComboBox::currentIndexChanged, this, obnov);
    connect(eBarvaMin[i], &QSpinBox::valueChanged, this, obnov);
    connect(eBarvaMax[i], &QSpinBox::valueChanged, this, obnov);
    // The first sample is drawn by hand, as no signal comes until a value changes.
    ObnovNahledBarev(i);
  }
}

void TNastaveniForm::ObnovNahledBarev(int aSkupina) {
  // The drawing context's own colour transfer, as the 3D views use it.
  tPlatno platno;
  platno.D3_OpenGlColorTrans = true;
  // An empty combo box reports index -1, which is taken as mode 0.
  platno.D3_OpenGlRezimBarev = static_cast<tRezimBarev0>(std::max(eBarvy[aSkupina]->currentIndex(), 0));
  platno.D3_OpenGlColorBias = static_cast<Byte>(eBarvaMin[aSkupina]->value());
  // The scale is the count of levels with both ends included: 150 to 255 gives 106. The full range
  // 0 to 255 gives 256, one more than a Byte can hold.
  platno.D3_OpenGlColorScale = static_cast<SmallInt>(eBarvaMax[aSkupina]->value() - eBarvaMin[aSkupina]->value() + 1);
  QImage vzorek(SirkaVzorkuBarev, VyskaVzorkuBarev, QImage::Format_RGB32);
  for (int y = 0; y < VyskaVzorkuBarev; ++y)
    for (int x = 0; x < SirkaVzorkuBarev; ++x) vzorek.setPixel(x, y, TransformujBarvuGl(platno, BarvaVzorku(x, y)));
  eNahledBarev[aSkupina]->setPixmap(QPixmap::fromImage(vzorek.scaled(SirkaVzorkuBarev * 3, VyskaVzorkuBarev * 2)));
}

// Refreshes no preview itself: each setter that really changes a value emits its signal, and that
// redraws the sample. Setting values already present does nothing.
void TNastaveniForm::NastavSkupinuBarev(int aSkupina, int aRezim, int aMin, int aMax) {
  eBarvy[aSkupina]->setCurrentIndex(aRezim);
  eBarvaMin[aSkupina]->setValue(aMin);
  eBarvaMax[aSkupina]->setValue(aMax);
}

// Numbers out of range are ignored silently. For example, NastavProfil(1, 4) reads row 3 and gives
// the other elements mode 1 with levels 150 to 255.
void TNastaveniForm::NastavProfil(int aSkupina, int aProfil) {
  if (aSkupina < 0 || aSkupina > 2 || aProfil < 1 || aProfil > 5) return;
  const tProfilBarev& p = ProfilyBarev[aProfil - 1];
  NastavSkupinuBarev(aSkupina, p.Rezim, p.Min, p.Max);
}

// A look of the 3D views the page's two buttons set.
struct tPreset3D {
  const char* Otazka;
  // The darkest level for all three groups; the lightest is 255 and the mode 0 in every preset, so
  // neither is stored here.
  int Min;
  bool Dratene;
  int Obloha, Leto, Zima;  // entries of the standard palette
};

namespace {

constexpr tPreset3D Dratene3D = {QT_TRANSLATE_NOOP("TNastaveniForm",
                                                   "Chcete nastavit parametry pro drátěné zobrazení (s obrysy, "
                                                   "rostliny světlými barvami, ostatní prvky světle šedé)?"),
                                 150,
                                 true,
                                 195,
                                 194,
                                 246};
constexpr tPreset3D Standardni3D = {QT_TRANSLATE_NOOP("TNastaveniForm",
                                                      "Chcete nastavit standardní parametry pro prostorové zobrazení "
                                                      "(kvalitní zobrazení rostlin, bez obrysů, normální barvy)?"),
                                    0,
                                    false,
                                    116,
                                    71,
                                    245};

}  // namespace

void TNastaveniForm::NastavPreset3D(const tPreset3D& aPreset) {
  // Any answer but 1 leaves all the controls as they were.
  if (OtazkaAnoNe(tr(aPreset.Otazka)) != 1) return;
  // While the flag is set, the change handler of xOblohaBarva doesn't tick eOblohaTyp0, so a
  // preset changes the sky colour without switching from a picture to that colour. The colour
  // samples ignore the flag and still refresh.
  Programove = true;
  for (int i = 0; i < 3; ++i) NastavSkupinuBarev(i, 0, aPreset.Min, 255);
  xDratene3D->setChecked(aPreset.Dratene);
  xOblohaBarva->NastavBarvaBgra(StandardniPaletaBgra[aPreset.Obloha]);
  xPodkladLeto->NastavBarvaBgra(StandardniPaletaBgra[aPreset.Leto]);
  xPodkladZima->NastavBarvaBgra(StandardniPaletaBgra[aPreset.Zima]);
  // Must be cleared again, or the user's later changes on the sky page would no longer select the
  // matching radio button.
  Programove = false;
}

void TNastaveniForm::aDratene3DExecute() { NastavPreset3D(Dratene3D); }

void TNastaveniForm::aStandardni3DExecute() { NastavPreset3D(Standardni3D); }
