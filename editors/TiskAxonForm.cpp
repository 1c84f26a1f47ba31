/*
 * Runs the dialog that sizes and places a 3D view on one sheet and prints it. Nastav stores the
 * view and the printer, has the page data filled into stranka and passes on to NastavStranku,
 * which sets the limits and starting values; until it has run, Tisk does nothing. From then on
 * width, height, scale and offsets drive one another through their change signals, and the
 * Programove flag keeps a handler's own writes from being taken for the user's edits. Tisk gathers
 * the controls into a tTisk3D and hands it, with stranka, to Vytiskni_GL.
 */
#include "editors/TiskAxonForm.h"

#include "core/Format.h"
#include "core/Vyrazy.h"
#include "editors/Tisk3D.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/CekaciKurzor.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The range is set before the value, because a new spin box ends at 99 and would clip a larger
// start. The limit of 500 mm holds for the offsets; for the two sizes NastavStranku replaces it
// with the printable area.
QSpinBox* Rozmer(const char* aJmeno, int aMin, int aHodnota) {
  auto* x = new QSpinBox;
  x->setObjectName(QLatin1String(aJmeno));
  x->setRange(aMin, 500);
  x->setValue(aHodnota);
  return x;
}

// Whole millimetres of a size, rounded half to even.
int CeleMm(Double aMm) { return static_cast<int>(std::nearbyint(aMm)); }

}  // namespace

TTiskAxonForm::TTiskAxonForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  NastavKontextNapovedy(*this, 173);
  Programove = true;
  btnOk->setText(tr("&Tisk!"));
  aZpet = VytvorAkci(this, "aZpet", tr("Zpět k nastavení tiskárny"));
  connect(aZpet, &QAction::triggered, this, [this] {
    // Leaving this way also ends with mrCancel, so vyb_Zpet is what tells the caller that the user
    // wants to go back to the printer setup. It is set before the dialog ends.
    vyb_Zpet = true;
    NastavModalResult(mrCancel);
  });
  auto* bZpet = new QPushButton(aZpet->text(), pDolni);
  bZpet->setObjectName(QStringLiteral("bZpet"));
  connect(bZpet, &QPushButton::clicked, aZpet, &QAction::trigger);
  // The cast is unchecked: the layout of pDolni has to be a QHBoxLayout.
  static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, bZpet);

  xVystup = new QLabel;
  xPlocha = new QLabel;
  xPapir = new QLabel;
  xRozliseni = new QLabel;
  auto* zarizeni = new QGroupBox(tr("Výstupní zařízení:"), pHlavni);
  auto* z = new QGridLayout(zarizeni);
  const auto radek = [](QGridLayout* m, int r, const QString& aPopis, QWidget* w) {
    m->addWidget(new QLabel(aPopis), r, 0);
    m->addWidget(w, r, 1);
  };
  z->addWidget(xVystup, 0, 0, 1, 2);
  radek(z, 1, tr("Potisknutelná plocha stránky:"), xPlocha);
  radek(z, 2, tr("Rozměry papíru:"), xPapir);
  radek(z, 3, tr("Rozlišení:"), xRozliseni);

  eVyska = Rozmer("eVyska", 10, 10);
  eSirka = Rozmer("eSirka", 10, 10);
  eVlevo = Rozmer("eVlevo", 0, 0);
  eNahore = Rozmer("eNahore", 0, 0);
  // Both centring boxes start checked, but their toggled handlers are connected only further down,
  // so the offsets have to be disabled by hand here to match.
  eVlevo->setEnabled(false);
  eNahore->setEnabled(false);
  eMeritko = PojmenovanyEdit(QStringLiteral("eMeritko"));
  eMeritko->setText(QStringLiteral("0"));
  lMeritko = new QLabel(tr("&Měřítko tisku 1 : xxx"));
  lMeritko->setBuddy(eMeritko);
  eBezPozadi = PojmenovanyBox(QStringLiteral("eBezPozadi"), tr("Pozadí ponechat bílé"),
                              tr("Zapněte, pokud chcete pozadí ponechat bílé (tisk bude kontrastnější, "
                                 "úspora barvy...)"));
  eZachovavatProporce =
      PojmenovanyBox(QStringLiteral("eZachovavatProporce"), tr("Zachovávat proporce"),
                     tr("Zapněte, pokud chcete, aby výška a šířka výtisku byly ve stejném poměru jako na "
                        "obrazovce; pokud volbu vypnete, můžete oba rozměry nastavit samostatně"));
  eVodorovneCentrovat = PojmenovanyBox(QStringLiteral("eVodorovneCentrovat"), tr("Na střed"));
  eSvisleCentrovat = PojmenovanyBox(QStringLiteral("eSvisleCentrovat"), tr("Na střed"));
  eZiveMeritko = PojmenovanyBox(QStringLiteral("eZiveMeritko"), tr("Měřítko přizpůsobit šířce tisku"));
  for (QCheckBox* b : {eBezPozadi, eZachovavatProporce, eVodorovneCentrovat, eSvisleCentrovat, eZiveMeritko})
    b->setChecked(true);
  ePrubeh = new QProgressBar;
  ePrubeh->setValue(0);

  auto* rozmery = new QGroupBox(tr("Rozměry výtisku a jeho umístění na stránce, pozadí:"), pHlavni);
  auto* r = new QGridLayout(rozmery);
  radek(r, 0, tr("&Výška výtisku [mm]:"), eVyska);
  radek(r, 1, tr("&Šířka výtisku [mm]:"), eSirka);
  r->addWidget(eZachovavatProporce, 2, 0, 1, 2);
  r->addWidget(lMeritko, 3, 0);
  r->addWidget(eMeritko, 3, 1);
  r->addWidget(eZiveMeritko, 4, 0, 1, 2);
  radek(r, 5, tr("Odsazení od levého okraje papíru [mm]:"), eVlevo);
  r->addWidget(eVodorovneCentrovat, 5, 2);
  radek(r, 6, tr("Odsazení od horního okraje papíru [mm]:"), eNahore);
  r->addWidget(eSvisleCentrovat, 6, 2);
  r->addWidget(eBezPozadi, 7, 0, 1, 3);
  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(zarizeni);
  m->addWidget(rozmery);
  m->addWidget(new QLabel(tr("Průběh tisku:")));
  m->addWidget(ePrubeh);

  // Connected after the starting values are in place, so filling the controls above runs none of
  // these handlers.
  connect(eSirka, &QSpinBox::valueChanged, this, [this] { ZmenaSirky(); });
  connect(eVyska, &QSpinBox::valueChanged, this, [this] { ZmenaVysky(); });
  connect(eMeritko, &QLineEdit::textChanged, this, [this] { ZmenaMeritka(); });
  // Switching centring off leaves the last centred offset in the field as the starting point for
  // editing; switching it on overwrites whatever was typed.
  connect(eVodorovneCentrovat, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    eVlevo->setEnabled(!aZapnuto);
    if (aZapnuto) CentrujVodorovne();
  });
  connect(eSvisleCentrovat, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    eNahore->setEnabled(!aZapnuto);
    if (aZapnuto) CentrujSvisle();
  });
  connect(eZiveMeritko, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    if (aZapnuto) PrepocitejMeritko();
  });
  Programove = false;
}

// The project, parameters and printer are kept as plain pointers and not owned, so they must live
// until printing is over. The sizes, the scale and stranka must be filled before NastavStranku,
// which computes from them.
void TTiskAxonForm::Nastav(tProjekt& aProjekt, tPar3D0Obj& aParametry3D, tDelkaMm aSirka, tDelkaMm aVyska,
                           tDelkaMm aPosunX, tDelkaMm aPosunY, tDelkaMm aMeritko, Boolean aPerspektiva,
                           QPrinter& aTiskarna) {
  Projekt = &aProjekt;
  Parametry3D = &aParametry3D;
  Tiskarna = &aTiskarna;
  OrigSirka = aSirka;
  OrigVyska = aVyska;
  PosunX = aPosunX;
  PosunY = aPosunY;
  OrigMeritko = aMeritko;
  Perspektiva = aPerspektiva;
  setWindowTitle(Perspektiva ? tr("Tisk perspektivy") : tr("Tisk axonometrie"));
  for (QWidget* w : std::initializer_list<QWidget*>{eMeritko, lMeritko, eZiveMeritko}) w->setVisible(!Perspektiva);
  const QString zarizeni =
      aTiskarna.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : aTiskarna.printerName();
  xVystup->setText(
      Format(tr("%s na %s"),
             {zarizeni, aTiskarna.outputFileName().isEmpty() ? aTiskarna.printerName() : aTiskarna.outputFileName()}));
  PripravInfoOStranceZTiskarny(stranka, aTiskarna);
  NastavStranku();
}

void TTiskAxonForm::NastavStranku() {
  tInfoOStrance& s = stranka;
  xPlocha->setText(Format(tr("%.1f x %.1f mm"),
                          {DelkaNaMm(s.PotisknutelnaSirkaMm), DelkaNaMm(s.PotisknutelnaVyskaMm)}));
  // Cut down to whole millimetres so that the limit stays inside the printable area: 287.9 mm
  // gives 287. The floor of 10 equals the boxes' minimum, since a lower maximum would pull the
  // minimum down with it.
  eSirka->setMaximum(std::max<int>(10, static_cast<int>(s.PotisknutelnaSirkaMm / JedenMm)));
  eVyska->setMaximum(std::max<int>(10, static_cast<int>(s.PotisknutelnaVyskaMm / JedenMm)));
  // As on the screen, shrunk to the printable area when needed, never enlarged.
  Double k = 1;
  // One divisor for both sides keeps the proportion. A view of 400 x 300 mm on a printable 200 x
  // 287 mm gives ratios 2 and 1.05, so k = 2 and the print starts at 200 x 150. An unknown (zero)
  // printable size is left out of the division.
  if (s.PotisknutelnaSirkaMm > 0) k = std::max(k, Double(OrigSirka) / Double(s.PotisknutelnaSirkaMm));
  if (s.PotisknutelnaVyskaMm > 0) k = std::max(k, Double(OrigVyska) / Double(s.PotisknutelnaVyskaMm));
  // These writes run the change handlers too, as Programove is off. A view of 10.4 x 100 mm first
  // gives width 10, from which the handler derives height 96; the next line then puts 100 back,
  // and the width stays 10.
  eSirka->setValue(CeleMm(DelkaNaMm(OrigSirka) / k));
  eVyska->setValue(CeleMm(DelkaNaMm(OrigVyska) / k));
  // A size that stayed as it was changed nothing, so centre here too.
  if (eVodorovneCentrovat->isChecked()) CentrujVodorovne();
  if (eSvisleCentrovat->isChecked()) CentrujSvisle();
  // Called whatever eZiveMeritko says, so that the scale shown matches the starting width.
  PrepocitejMeritko();
  xPapir->setText(Format(tr("%.1f x %.1f mm"), {DelkaNaMm(s.StrSirkaMm), DelkaNaMm(s.StrVyskaMm)}));
  xRozliseni->setText(Format(tr("%d x %d dpi"), {s.DpiX, s.DpiY}));
  // L1, P3, H1 and D3 have negative margins raised to zero, the other four take the margin as it
  // is. The two kinds differ only for a negative margin: -2 mm becomes 0 in the first and stays -2
  // in the second.
  s.PouzitOkrajL1Mm = std::max<tDelkaMm>(s.OkrajLevyMm, 0);
  s.PouzitOkrajL3Mm = s.OkrajLevyMm;
  s.PouzitOkrajP1Mm = s.OkrajPravyMm;
  s.PouzitOkrajP3Mm = std::max<tDelkaMm>(s.OkrajPravyMm, 0);
  s.PouzitOkrajH1Mm = std::max<tDelkaMm>(s.OkrajHorniMm, 0);
  s.PouzitOkrajH3Mm = s.OkrajHorniMm;
  s.PouzitOkrajD1Mm = s.OkrajDolniMm;
  s.PouzitOkrajD3Mm = std::max<tDelkaMm>(s.OkrajDolniMm, 0);
}

// The scale number grows as the print shrinks: scale 100 and a view 300 mm wide, printed 200 mm
// wide, give 100 * 300 / 200 = 150.0. The Programove test keeps the text from being rewritten
// while ZmenaMeritka is applying what the user types, and setting the flag keeps the rounded text
// from resizing the print in turn.
void TTiskAxonForm::PrepocitejMeritko() {
  if (Perspektiva || Programove || eSirka->value() <= 0) return;
  Programove = true;
  eMeritko->setText(
      Format(QStringLiteral("%.1f"), {DelkaNaMm(OrigMeritko) * DelkaNaMm(OrigSirka) / eSirka->value()}));
  Programove = false;
}

void TTiskAxonForm::ZmenaSirky() {
  // For a view of 300 x 200 mm, width 150 gives height 100. The write runs ZmenaVysky at once;
  // with Programove on it skips its own proportion step, which would otherwise recompute the
  // width, but still centres vertically.
  if (!Programove && eZachovavatProporce->isChecked() && OrigSirka > 0) {
    Programove = true;
    eVyska->setValue(CeleMm(Double(eSirka->value()) * Double(OrigVyska) / Double(OrigSirka)));
    Programove = false;
  }
  if (eZiveMeritko->isChecked()) PrepocitejMeritko();
  if (eVodorovneCentrovat->isChecked()) CentrujVodorovne();
}

// Mirror of ZmenaSirky. Horizontal centring needs no call here, because a changed width runs
// ZmenaSirky, which does it.
void TTiskAxonForm::ZmenaVysky() {
  if (!Programove && eZachovavatProporce->isChecked() && OrigVyska > 0) {
    Programove = true;
    eSirka->setValue(CeleMm(Double(eVyska->value()) * Double(OrigSirka) / Double(OrigVyska)));
    Programove = false;
  }
  if (eSvisleCentrovat->isChecked()) CentrujSvisle();
}

void TTiskAxonForm::ZmenaMeritka() {
  if (Programove) return;
  Programove = true;
  try {
    const Double s = VyhodnotVyraz(eMeritko->text());
    // Zero would divide by zero and a non-finite result has no size, so both leave the print as it
    // was. Both sides come from the original view, as the proportion steps are off: scale 100,
    // view 300 x 200 mm and a typed 200 give 150 x 100.
    if (s != 0 && std::isfinite(s)) {
      eSirka->setValue(CeleMm(DelkaNaMm(OrigMeritko) * DelkaNaMm(OrigSirka) / s));
      eVyska->setValue(CeleMm(DelkaNaMm(OrigMeritko) * DelkaNaMm(OrigVyska) / s));
    }
  } catch (...) {
    // A half-typed scale changes nothing.
  }
  // Reached after an evaluator error as well, since the catch swallows it; otherwise the flag
  // would stay on and later edits would be ignored.
  Programove = false;
}

void TTiskAxonForm::CentrujVodorovne() {
  // Centred on the whole paper, not on the printable area: paper 210 mm and width 145 leave 32.5
  // on each side, rounded to 32. A negative result is clipped to 0 by the box's range.
  eVlevo->setValue(CeleMm((DelkaNaMm(stranka.StrSirkaMm) - eSirka->value()) / 2));
}

void TTiskAxonForm::CentrujSvisle() {
  eNahore->setValue(CeleMm((DelkaNaMm(stranka.StrVyskaMm) - eVyska->value()) / 2));
}

void TTiskAxonForm::Tisk() {
  if (!Projekt || !Parametry3D || !Tiskarna) return;
  tTisk3D t;
  t.Sirka = MmNaDelku(eSirka->value());
  t.Vyska = MmNaDelku(eVyska->value());
  t.Vlevo = MmNaDelku(eVlevo->value());
  t.Nahore = MmNaDelku(eNahore->value());
  // Evaluated before anything is printed, so an error leaves the dialog open. A perspective hides
  // the scale field and passes a fixed 100 instead of reading it.
  t.Meritko = Perspektiva ? 100 : VyhodnotVyraz(eMeritko->text());
  t.PosunX = PosunX;
  t.PosunY = PosunY;
  t.BezPozadi = eBezPozadi->isChecked();
  t.Perspektiva = Perspektiva;
  {
    // The block ends the life of kurzor before the dialog closes, and also when printing throws.
    tCekaciKurzor kurzor;
    Vytiskni_GL(*Projekt, *Tiskarna, stranka, *Parametry3D, t, ePrubeh);
  }
  NastavModalResult(mrOk);
}
