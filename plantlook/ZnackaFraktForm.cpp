/*
 * Edits a fractal symbol on a working copy, with sliders for its numbers and a live preview. A
 * table ties the sliders to the symbol's fields, so the same loops build, fill and read them.
 * Changes by the user go from the controls to the working copy and then to the preview, while
 * Programove silences the handlers when code moves the controls. AktRand holds the random seed of
 * the variant shown, and the target symbol is written only on OK.
 */
#include "plantlook/ZnackaFraktForm.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Nahoda.h"
#include "plantlook/NahledZnacky.h"
#include "plantlook/ZnackyRostlin.h"
#include "platform/KontextNapovedy.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolTip>
#include <algorithm>

namespace {

// Pole is a pointer to a member, so a loop can read or write the field of whichever symbol it is
// applied to.
struct tParametr {
  const char* Jmeno;
  const char* Popisek;
  int Od, Do;
  SmallInt tFraktalniZnacka::*Pole;
};

// The index in this table is also the index in eParametry and fPosledniPozice and the number in
// NahodneRozsahy, so the order must change in all of them together.
constexpr std::array<tParametr, 9> Parametry = {{
    {"ePlochost", QT_TRANSLATE_NOOP("TZnackaFraktForm", "&Plochost"), 0, 150, &tFraktalniZnacka::Plochost},
    {"eZtenceni", QT_TRANSLATE_NOOP("TZnackaFraktForm", "&Ztenčení větví"), 0, 110, &tFraktalniZnacka::Ztenceni},
    {"eTloustka", QT_TRANSLATE_NOOP("TZnackaFraktForm", "Tloušťka &kmene"), 0, 200, &tFraktalniZnacka::Tloustka},
    {"eVetve", QT_TRANSLATE_NOOP("TZnackaFraktForm", "Poč&et větví"), 1, 10, &tFraktalniZnacka::Vetve},
    {"eUrovne", QT_TRANSLATE_NOOP("TZnackaFraktForm", "Počet ú&rovní"), 1, 12, &tFraktalniZnacka::Urovne},
    {"eVidlice", QT_TRANSLATE_NOOP("TZnackaFraktForm", "První &větvení"), 0, 100, &tFraktalniZnacka::Vidlice},
    {"eVidlice2", QT_TRANSLATE_NOOP("TZnackaFraktForm", "&Další větvení"), 0, 150, &tFraktalniZnacka::Vidlice2},
    {"eNahoda", QT_TRANSLATE_NOOP("TZnackaFraktForm", "Prvek &náhody"), 0, 100, &tFraktalniZnacka::Nahoda},
    {"eRozvetveni", QT_TRANSLATE_NOOP("TZnackaFraktForm", "Rozvětvit"), 0, 100, &tFraktalniZnacka::Rozvetveni},
}};

// The ranges of a random design, in the order the bars are drawn.
struct tRozsah {
  size_t Parametr;
  int Od, Do;
};
// The order decides which random number goes to which slider: 8 is drawn before 7, and swapping
// them would give another design from the same seed.
constexpr std::array<tRozsah, 9> NahodneRozsahy = {{
    {0, 70, 89}, {1, 50, 69}, {2, 25, 34}, {3, 3, 4}, {4, 6, 9}, {5, 30, 54}, {6, 70, 99}, {8, 80, 99}, {7, 20, 49},
}};

int RandomRange(int a, int b) { return a + Random(b - a); }

}  // namespace

TZnackaFraktForm::TZnackaFraktForm(QWidget* aParent)
    : TEditorZnackyForm(aParent, QT_TRANSLATE_NOOP("TEditorZnackyForm", "&Značka"),
                        QT_TRANSLATE_NOOP("TEditorZnackyForm", "Poz&adí")),
      ZnackaPracovni(std::make_unique<tFraktalniZnacka>()) {
  setWindowTitle(tr("Úprava fraktální značky pro dřeviny"));
  NastavKontextNapovedy(*this, 16);
  auto* skupina = new QGroupBox(tr("Nastavení značky:"), pHlavni);
  auto* g = new QGridLayout(skupina);
  for (size_t i = 0; i < Parametry.size(); ++i) {
    const tParametr& p = Parametry[i];
    auto* bar = new QSlider(Qt::Horizontal, skupina);
    bar->setObjectName(QString::fromLatin1(p.Jmeno));
    bar->setRange(p.Od, p.Do);
    auto* popisek = new QLabel(tr(p.Popisek), skupina);
    popisek->setBuddy(bar);
    g->addWidget(popisek, static_cast<int>(i), 0);
    g->addWidget(bar, static_cast<int>(i), 1);
    eParametry[i] = bar;
    // Connected after setRange, which may itself move the value. The index i is captured by value
    // because the handler outlives the loop.
    connect(bar, &QSlider::valueChanged, this, [this, i](int aPozice) { ZmenaParametru(i, aPozice); });
  }
  eOtaceni = new QCheckBox(tr("Povol&it otáčení značky"), skupina);
  eOtaceni->setObjectName(QStringLiteral("eOtaceni"));
  g->addWidget(eOtaceni, static_cast<int>(Parametry.size()), 0, 1, 2);
  connect(eOtaceni, &QCheckBox::toggled, this, [this] {
    // NastavOvladace and aNavrhnoutExecute also switch this box, and they handle the data
    // themselves.
    if (Programove) return;
    PrectiOvladace();
    Nahled->update();
  });
  btnNavrhnout = new QPushButton(tr("Navrhnou&t"), pHlavni);
  btnNavrhnout->setObjectName(QStringLiteral("btnNavrhnout"));
  btnNavrhnout->setToolTip(tr("Navrhnout náhodnou značku (všechny parametry budou nastaveny nahodile)"));
  btnJinaVarianta = new QPushButton(tr("&Jiná varianta"), pHlavni);
  btnJinaVarianta->setObjectName(QStringLiteral("btnJinaVarianta"));
  btnJinaVarianta->setToolTip(tr("Vytvoří jinou značku se stejnými parametry"));
  connect(btnNavrhnout, &QPushButton::clicked, this, [this] { aNavrhnoutExecute(); });
  connect(btnJinaVarianta, &QPushButton::clicked, this, [this] { aJinaVariantaExecute(); });
  eBarvaZnacky->setToolTip(tr("Barva značky v náhledu"));
  eBarvaPozadi->setToolTip(tr("Barva pozadí v náhledu"));

  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(skupina);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btnNavrhnout);
  tlacitka->addWidget(btnJinaVarianta);
  vlevo->addLayout(tlacitka);
  auto* barvy = new QHBoxLayout;
  barvy->addWidget(eBarvaZnacky);
  barvy->addWidget(eBarvaPozadi);
  vlevo->addLayout(barvy);
  vlevo->addStretch(1);
  auto* m = new QHBoxLayout(pHlavni);
  m->addLayout(vlevo);
  Nahled->setMinimumSize(260, 260);
  m->addWidget(Nahled, 1);
  Nahled->Kresli = [this](tPlatno& p) { Kresli(p); };
}

TZnackaFraktForm::~TZnackaFraktForm() = default;

// Copies the symbol, so the edits do not touch it before OK. The pointer is kept and must stay
// valid until then; with null the form edits a default symbol and OK stores nothing. The preview
// starts from the current global seed.
void TZnackaFraktForm::Nastav(tFraktalniZnacka* aZnacka) {
  ZnackaPracovni = std::make_unique<tFraktalniZnacka>();
  if (aZnacka) ZnackaPracovni->CopyFrom(*aZnacka);
  ZnackaVysledek = aZnacka;
  AktRand = RandSeed;
  NastavOvladace();
  Nahled->update();
}

void TZnackaFraktForm::NastavOvladace() {
  // Without this flag the first moved slider would call PrectiOvladace, and the old positions of
  // the others would overwrite fields not yet shown.
  Programove = true;
  for (size_t i = 0; i < Parametry.size(); ++i) {
    eParametry[i]->setValue(ZnackaPracovni.get()->*Parametry[i].Pole);
    // Takes the position back from the slider, which limits it to its range: a Plochost of 180
    // becomes 150. The tooltip is set here too, because setValue sends no signal when the value
    // does not change.
    fPosledniPozice[i] = eParametry[i]->value();
    eParametry[i]->setToolTip(QString::number(eParametry[i]->value()));
  }
  eOtaceni->setChecked(ZnackaPracovni->Otaceni);
  Programove = false;
}

void TZnackaFraktForm::PrectiOvladace() {
  for (size_t i = 0; i < Parametry.size(); ++i)
    ZnackaPracovni.get()->*Parametry[i].Pole = static_cast<SmallInt>(eParametry[i]->value());
  ZnackaPracovni->Otaceni = eOtaceni->isChecked();
}

void TZnackaFraktForm::ZmenaParametru(size_t aIndex, int aPozice) {
  eParametry[aIndex]->setToolTip(QString::number(aPozice));
  // Acts on a real move by the user. The position is remembered below in either case, so the next
  // comparison starts from the current one.
  if (aPozice != fPosledniPozice[aIndex] && !Programove) {
    PrectiOvladace();
    ZnackaPracovni->UpravKoef();
    Nahled->update();
  }
  fPosledniPozice[aIndex] = aPozice;
}

// Draws new values for the sliders, continuing the random sequence from AktRand. The seed is
// stored again afterwards; without that the next press would repeat the same design. The handlers
// are silenced, so the nine sliders and the box cause one reading and one repaint at the end.
void TZnackaFraktForm::aNavrhnoutExecute() {
  Programove = true;
  RandSeed = AktRand;
  Random();
  for (const tRozsah& r : NahodneRozsahy) eParametry[r.Parametr]->setValue(RandomRange(r.Od, r.Do));
  eOtaceni->setChecked(true);
  AktRand = RandSeed;
  Programove = false;
  PrectiOvladace();
  ZnackaPracovni->UpravKoef();
  Nahled->update();
}

// Moves the seed one step on and leaves the parameters alone, so the preview shows the same
// settings with other random numbers.
void TZnackaFraktForm::aJinaVariantaExecute() {
  RandSeed = AktRand;
  Random();
  AktRand = RandSeed;
  Nahled->update();
}

void TZnackaFraktForm::Kresli(tPlatno& Kde) {
  // The radius leaves 5 pixels on both sides of the smaller dimension: a 260 by 300 preview gives
  // 250 / 2 = 125.
  const Double koef = std::min(Nahled->width() - 10, Nahled->height() - 10) / 2.0;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetColorBgra(0xFFC0C0C0u);  // silver
  c.Ellipse(-koef, koef, koef, -koef);
  NastavBarvuZnacky(Kde);
  // Drawing starts from AktRand, so repeated repaints show the same variant. The global seed is
  // put back, so a repaint does not disturb other users of the random numbers.
  const int32_t seminko = RandSeed;
  RandSeed = AktRand;
  ZnackaPracovni->Zobraz(Kde, 0, 0, koef, true, true, nullptr);
  RandSeed = seminko;
}

void TZnackaFraktForm::aOkExecute() {
  // Reads the controls once more, so the copy below holds what they show.
  PrectiOvladace();
  if (ZnackaVysledek) ZnackaVysledek->CopyFrom(*ZnackaPracovni);
  SmiZavrit = true;
  NastavModalResult(mrOk);
}

// Has a side effect: the controls are read into the working copy before its data are compared with
// the target's. Without a target nothing counts as changed.
Boolean TZnackaFraktForm::Zmeneno() {
  PrectiOvladace();
  return ZnackaVysledek && ZnackaPracovni->DejData() != ZnackaVysledek->DejData();
}
