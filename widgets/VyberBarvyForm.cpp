/*
 * Runs a modal colour dialog in which boxes, sliders, colour field, strip and palette grids all
 * edit one colour. An entry point stores the caller's pointer, loads the controls with Programove
 * set and shows the window; showEvent then sets Pripraveno, and from there the handlers answer the
 * user. Edits pass through ZmenaRgb, ZmenaHsv or VyberIndex, which bring the boxes, the precise
 * HSV, the preview and the palette index into step and repaint. aOkExecute writes the result
 * through the stored pointer, and done clears the pointers for the next call.
 */
#include "widgets/VyberBarvyForm.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/PouziteBarvy.h"
#include "widgets/MrizkaBarev.h"

namespace {

// The numbers of R, G and B are also their byte positions in a TColor, so Kanal(c, slozka) and
// k[slozka] work directly. Tests for "<= SlozkaB" tell RGB from HSV, so the order must stay.
constexpr int32_t SlozkaR = 0, SlozkaG = 1, SlozkaB = 2, SlozkaH = 3, SlozkaS = 4, SlozkaV = 5;
// The controls are kept H, S, V, R, G, B; the components count R, G, B, H, S, V.
constexpr int32_t PoradiOvladace[6] = {3, 4, 5, 0, 1, 2};

// Red is the lowest byte: SlozRgb(255, 128, 0) gives 0x0080FF, and Kanal(0x0080FF, 1) gives 128
// back.
int32_t Kanal(TColor aBarva, int32_t aKanal) { return (aBarva >> (8 * aKanal)) & 0xFF; }
TColor SlozRgb(int32_t r, int32_t g, int32_t b) { return r | (g << 8) | (b << 16); }
QColor NaQColor(TColor aBarva) { return QColor(Kanal(aBarva, 0), Kanal(aBarva, 1), Kanal(aBarva, 2)); }
// Turns a share of 0 to 1 into a byte, rounding to the nearest: 0.5 * 255 = 127.5 becomes 128.
// Shares outside the range are clamped first.
int32_t Bajt(double aPodil) { return static_cast<int32_t>(std::nearbyint(std::clamp(aPodil, 0.0, 1.0) * 255)); }
double Omez01(double aPodil) { return std::clamp(aPodil, 0.0, 1.0); }

// All three values are shares of 0 to 1, the hue too: 0.5 stands for 180 degrees.
TColor ZHsv(double h, double s, double v) {
  return PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(static_cast<float>(h), static_cast<float>(s), static_cast<float>(v)));
}

}  // namespace

// The cache starts as a null image, whose size matches no drawable field, so the first KresliPole
// fills it.
TVyberBarvyForm::TVyberBarvyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent), fCachePole(new QImage) {
  setWindowTitle(tr("Výběr barvy"));
  btnOk->setText(tr("&OK"));

  // The three palette grids follow one another: 8 * 2 = 16 cells, then 36 * 6 = 216 from 16, then
  // 16 from 232. They end at 247, the last index the form treats as a colour.
  DrawGridZakladni = new tMrizkaBarev(8, 2, 25, 0, pHlavni);
  DrawGrid216 = new tMrizkaBarev(36, 6, 19, 16, pHlavni);
  DrawGridSede = new tMrizkaBarev(16, 1, 25, 232, pHlavni);
  DrawGridNedavnoPouzite = new tMrizkaBarev(10, 2, 25, 0, pHlavni);
  for (tMrizkaBarev* mrizka : {DrawGridZakladni, DrawGrid216, DrawGridSede}) {
    mrizka->KresliBunku = [this](QPainter& p, const QRect& r, int32_t i) { KresliBunkuPalety(p, r, i); };
    mrizka->PriVyberu = [this](int32_t i) {
      if (Aktivni()) VyberIndex(i);
    };
    mrizka->PriDvojkliku = [this] { aOkExecute(); };
  }
  // A stored value of 0 means no colour and is drawn as the chequerboard.
  DrawGridNedavnoPouzite->KresliBunku = [](QPainter& p, const QRect& r, int32_t i) {
    const TAlphaColor barva = SeznamPouzitychBarev().Dej(i);
    if (barva == 0)
      p.fillRect(r, QBrush(BitmapaSachovnice()));
    else
      p.fillRect(r, NaQColor(PrevedBgraNaBarvu(barva)));
  };
  DrawGridNedavnoPouzite->PriVyberu = [this](int32_t i) { VyberNedavnou(i); };

  pxVelkyVyber = new tKresliciPanel(pHlavni);
  pxVelkyVyber->setMinimumSize(256, 256);
  pxVelkyVyber->Kresli = [this](QPainter& p) { KresliPole(p); };
  // Across the field runs e, from bottom to top g. The switch gives them to the two components
  // that the strip does not show, with the same axes as in KresliPole. In a field 256 wide, x =
  // 255 gives e = 1; a drag past an edge is clamped.
  pxVelkyVyber->PriTazeni = [this](QPoint bod) {
    if (!Aktivni()) return;
    const int32_t w = pxVelkyVyber->width(), h = pxVelkyVyber->height();
    const double e = Omez01(w > 1 ? double(bod.x()) / (w - 1) : 0);
    const double g = Omez01(h > 1 ? double(h - 1 - bod.y()) / (h - 1) : 0);
    TColor c = AktualniBarva();
    int32_t r = Kanal(c, 0), gg = Kanal(c, 1), b = Kanal(c, 2);
    tHsvPixelFloat& hsv = NastaveneHsvPresne;
    switch (KompSvislyVyber) {
      case SlozkaR: gg = Bajt(g); b = Bajt(e); break;
      case SlozkaG: r = Bajt(g); b = Bajt(e); break;
      case SlozkaB: r = Bajt(g); gg = Bajt(e); break;
      case SlozkaH: hsv.S = float(g); hsv.V = float(e); break;
      case SlozkaS: hsv.H = float(g); hsv.V = float(e); break;
      default: hsv.H = float(g); hsv.S = float(e); break;
    }
    // RGB edits go through the boxes and derive HSV anew, while HSV edits have already changed
    // NastaveneHsvPresne in place.
    if (KompSvislyVyber <= SlozkaB)
      ZmenaRgb(SlozRgb(r, gg, b));
    else
      ZmenaHsv();
  };
  pxSvislyVyber = new tKresliciPanel(pHlavni);
  pxSvislyVyber->setFixedWidth(24);
  pxSvislyVyber->setMinimumHeight(256);
  pxSvislyVyber->Kresli = [this](QPainter& p) { KresliPruh(p); };
  pxSvislyVyber->PriTazeni = [this](QPoint bod) {
    const int32_t h = pxSvislyVyber->height();
    // Measures from the bottom over the full height, the reverse of the marker formula in
    // KresliPruh.
    if (Aktivni() && h > 0) NastavSlozku(KompSvislyVyber, Omez01(double(h - bod.y()) / h));
  };

  const QString popisy[6] = {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("V"),
                             QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
  const QString napovedy[6] = {tr("Odstín (barevný tón)"), tr("Sytost"),
                               tr("Jas"), tr("Červená"),
                               tr("Zelená"), tr("Modrá")};
  const int32_t maxima[6] = {360, 100, 100, 255, 255, 255};
  const int32_t pocatecni[6] = {0, 100, 100, 128, 128, 128};
  auto* slozky = new QGridLayout;
  slozky->addWidget(new QLabel(tr("Odstín, sytost, jas:"), pHlavni), 0, 0, 1, 3);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t slozka = PoradiOvladace[i];
    // Row 0 and row 4 hold the headings, so H, S, V take rows 1 to 3 and R, G, B rows 5 to 7.
    const int32_t radek = i + 1 + (i >= 3 ? 1 : 0);
    RadioSlozek[i] = new QRadioButton(popisy[i], pHlavni);
    connect(RadioSlozek[i], &QRadioButton::toggled, this, [this, slozka](bool zapnuto) {
      // The signal also comes from the button that is being switched off; only the newly chosen
      // one may set the component.
      if (!zapnuto) return;
      KompSvislyVyber = static_cast<uint8_t>(slozka);
      Prekresli();
    });
    Posuvniky[i] = new tKresliciPanel(pHlavni);
    Posuvniky[i]->setToolTip(napovedy[i]);
    Posuvniky[i]->setMinimumSize(160, 18);
    Posuvniky[i]->Kresli = [this, slozka](QPainter& p) { KresliPosuvnik(p, slozka); };
    Posuvniky[i]->PriTazeni = [this, i, slozka](QPoint bod) {
      if (!Aktivni()) return;
      const int32_t w = Posuvniky[i]->width();
      // The share is measured on the track between the margins. A slider of 160 by 18 has a margin
      // of 8 and a track of 144, so a click at x = 80 gives 72 / 144 = 0.5.
      const int32_t m = OkrajPosuvniku(w, Posuvniky[i]->height());
      NastavSlozku(slozka, w - 2 * m > 0 ? Omez01(double(bod.x() - m) / (w - 2 * m)) : 0);
    };
    EdityHsvRgb[i] = new QSpinBox(pHlavni);
    EdityHsvRgb[i]->setRange(0, maxima[i]);
    EdityHsvRgb[i]->setValue(pocatecni[i]);
    connect(EdityHsvRgb[i], &QSpinBox::valueChanged, this, [this, slozka, maximum = maxima[i]](int hodnota) {
      // Code that fills the boxes raises this signal too. Without the test each setValue would
      // start another conversion from half-updated boxes.
      if (!Aktivni()) return;
      if (slozka <= SlozkaB) {
        // The box already holds the new value, so AktualniBarva includes it.
        ZmenaRgb(AktualniBarva());
      } else {
        float& cil = slozka == SlozkaH ? NastaveneHsvPresne.H : slozka == SlozkaS ? NastaveneHsvPresne.S
                                                                                : NastaveneHsvPresne.V;
        // Only the edited component takes the box's rounded value; the other two keep their full
        // precision.
        cil = float(hodnota) / float(maximum);
        ZmenaHsv();
      }
    });
    slozky->addWidget(RadioSlozek[i], radek, 0);
    slozky->addWidget(Posuvniky[i], radek, 1);
    slozky->addWidget(EdityHsvRgb[i], radek, 2);
  }
  slozky->addWidget(new QLabel(tr("Červená, zelená, modrá:"), pHlavni), 4, 0, 1, 3);
  auto* skupinaSlozek = new QButtonGroup(this);
  for (QRadioButton* radio : RadioSlozek) skupinaSlozek->addButton(radio);
  // Fires the toggled handler, which repaints the grids, both pickers and all six sliders, so it
  // has to come after they are created. It selects H, the default of KompSvislyVyber.
  RadioSlozek[0]->setChecked(true);
  slozky->addWidget(new QLabel(tr("Naposledy použité barvy:"), pHlavni), 8, 0, 1, 3);
  slozky->addWidget(DrawGridNedavnoPouzite, 9, 0, 1, 3);
  slozky->setRowStretch(10, 1);

  rbVybranaBarva = new QRadioButton(tr("&Vybraná barva:"), pHlavni);
  rbBezBarvy = new QRadioButton(tr("&Bez barvy"), pHlavni);
  auto* skupinaVolby = new QButtonGroup(this);
  skupinaVolby->addButton(rbVybranaBarva);
  skupinaVolby->addButton(rbBezBarvy);
  eIndex = new QSpinBox(pHlavni);
  // The arrows cover the palette; typed values above it stand for no colour.
  eIndex->setRange(0, 255);
  connect(eIndex, &QSpinBox::valueChanged, this, [this](int hodnota) {
    if (!Aktivni()) return;
    // Where no colour is not allowed, a typed 248 to 255 falls back to index 0.
    if (!SmiBezBarvy && hodnota > 247) hodnota = 0;
    VyberIndex(hodnota);
  });
  // Connected to both buttons and not gated by Aktivni, so the index box and the preview also
  // follow changes made by code.
  auto priZmeneVolby = [this](bool) {
    eIndex->setEnabled(rbVybranaBarva->isChecked());
    AktualizujViditelnostNahledu();
  };
  connect(rbVybranaBarva, &QRadioButton::toggled, this, priZmeneVolby);
  connect(rbBezBarvy, &QRadioButton::toggled, this, priZmeneVolby);
  // Uses clicked, not toggled: setChecked does not emit clicked, so only the user's choice leads
  // to VyberIndex.
  connect(rbBezBarvy, &QRadioButton::clicked, this, [this] {
    if (Aktivni() && rbBezBarvy->isChecked()) VyberIndex(255);
  });
  rbVybranaBarva->installEventFilter(this);
  rbBezBarvy->installEventFilter(this);

  auto* podklad = new QLabel(pHlavni);
  podklad->setFixedSize(96, 64);
  {
    QPixmap sachovnice(96, 64);
    QPainter p(&sachovnice);
    p.fillRect(sachovnice.rect(), QBrush(BitmapaSachovnice()));
    podklad->setPixmap(sachovnice);
  }
  // The preview lies over the chequerboard as its child. Hiding it uncovers the pattern, which is
  // how no colour is shown.
  pNahled = new QWidget(podklad);
  pNahled->setGeometry(podklad->rect());
  pNahled->setAutoFillBackground(true);
  lPriblizna = new QLabel(tr("Bude použita přibližná barva (vybraný prvek podporuje jen barvy z"
                                         "\u00A0pevné palety v horní části okna)."),
                          pHlavni);
  lPriblizna->setWordWrap(true);

  auto* vpravo = new QVBoxLayout;
  auto* radekIndexu = new QHBoxLayout;
  radekIndexu->addWidget(rbVybranaBarva);
  radekIndexu->addWidget(eIndex);
  vpravo->addLayout(radekIndexu);
  vpravo->addWidget(rbBezBarvy);
  vpravo->addWidget(podklad);
  vpravo->addWidget(lPriblizna);
  vpravo->addStretch(1);

  auto* paleta = new QGridLayout;
  paleta->addWidget(DrawGridZakladni, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  paleta->addWidget(DrawGrid216, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  paleta->addWidget(DrawGridSede, 0, 1, Qt::AlignRight | Qt::AlignBottom);

  auto* stred = new QHBoxLayout;
  stred->addWidget(pxVelkyVyber, 1);
  stred->addWidget(pxSvislyVyber);
  stred->addLayout(slozky);
  stred->addLayout(vpravo);

  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(paleta);
  hlavni->addLayout(stred, 1);
}

// QImage is not a QObject, so no parent frees it; the widgets go with their parents.
TVyberBarvyForm::~TVyberBarvyForm() { delete fCachePole; }

// Integer arithmetic cuts at each step. For 160 by 18: 18000 / 1618 = 11, 11000 / 1618 = 6, the
// smaller of 6 and 160 / 20 = 8 is 6, plus 2 makes 8. Drawing and dragging both call this, so the
// marker stays under the pointer.
int32_t TVyberBarvyForm::OkrajPosuvniku(int32_t aSirka, int32_t aVyska) {
  return std::min((aVyska * 1000 / 1618) * 1000 / 1618, aSirka / 20) + 2;
}

TColor TVyberBarvyForm::AktualniBarva() const {
  return SlozRgb(EdityHsvRgb[3]->value(), EdityHsvRgb[4]->value(), EdityHsvRgb[5]->value());
}

// Clears all three targets, so that after the entry point sets its own at most one is non-null and
// aOkExecute cannot write to an earlier caller's variable.
void TVyberBarvyForm::ZacniVolani(bool aSmiBezBarvy) {
  Kam = nullptr;
  KamRgb = nullptr;
  KamBgra = nullptr;
  SmiBezBarvy = aSmiBezBarvy;
  rbBezBarvy->setEnabled(aSmiBezBarvy);
}

// A null pointer starts at index 0. An index above 247 means no colour: with 255 the index box
// shows 247, the colour boxes show black and AktBarva stays 255.
TModalResult TVyberBarvyForm::VyberBarvu(uint8_t* aKam, bool aSmiBezBarvy) {
  ZacniVolani(aSmiBezBarvy);
  Kam = aKam;
  // Keeps the handlers quiet while the controls are loaded; otherwise a changed index box could
  // replace AktBarva.
  Programove = true;
  SmiRgb = false;
  AktBarva = aKam ? *aKam : 0;
  eIndex->setValue(std::clamp(AktBarva, 0, 247));
  TColor barva = clBlack;
  if (AktBarva > 247) {
    rbBezBarvy->setChecked(true);
  } else {
    rbVybranaBarva->setChecked(true);
    barva = StandardniPaleta[static_cast<size_t>(AktBarva)];
  }
  // Loaded step by step and not through ZmenaRgb, because that would replace AktBarva with the
  // nearest index and lose the caller's own index or its no-colour value.
  NastavRgbBoxy(barva);
  NastaveneHsvPresne = PrevedRgbNaHsvFloat(barva);
  NastavHsvBoxy();
  Programove = false;
  return ShowModal();
}

TModalResult TVyberBarvyForm::VyberBarvuRgb(TColor* aKamRgb, bool aSmiBezBarvy) {
  ZacniVolani(aSmiBezBarvy);
  KamRgb = aKamRgb;
  Programove = true;
  SmiRgb = true;
  rbVybranaBarva->setChecked(true);
  // The mask keeps the three colour bytes, the form in which AktualniBarva returns colours. A null
  // pointer starts from white.
  ZmenaRgb(aKamRgb ? ColorToRGB(*aKamRgb) & 0xFFFFFF : clWhite);
  Programove = false;
  return ShowModal();
}

TModalResult TVyberBarvyForm::VyberBarvuBgra(TAlphaColor* aKamBgra, bool aSmiBezBarvy) {
  ZacniVolani(aSmiBezBarvy);
  KamBgra = aKamBgra;
  Programove = true;
  SmiRgb = true;
  // Must precede the choice below: KrokNahledu inside it checks rbVybranaBarva for a palette index
  // up to 247 and would undo a no-colour start.
  ZmenaRgb(aKamBgra ? PrevedBgraNaBarvu(*aKamBgra) : clWhite);
  if (aSmiBezBarvy && aKamBgra && *aKamBgra == 0)
    rbBezBarvy->setChecked(true);
  else
    rbVybranaBarva->setChecked(true);
  Programove = false;
  return ShowModal();
}

void TVyberBarvyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // A palette caller gets the palette colour, so that is what the preview shows; any
  // other caller gets the colour itself.
  if (SmiRgb && AktBarva != 255)
    ZobrazNahled(true, AktualniBarva());
  else
    ZobrazNahled(AktBarva != 255, AktBarva != 255 ? StandardniPaleta[static_cast<size_t>(AktBarva)] : clWhite);
  // Takes the strip's component from the checked button, so the two agree on every showing, also
  // when the form is used again.
  for (int32_t i = 0; i < 6; ++i)
    if (RadioSlozek[i]->isChecked()) KompSvislyVyber = static_cast<uint8_t>(PoradiOvladace[i]);
  // The note about an approximate colour concerns only callers that store a palette index.
  lPriblizna->setVisible(!SmiRgb);
  btnOk->setFocus();
  // From here on Aktivni lets the handlers act; it comes after the preview and the strip are set.
  Pripraveno = true;
  Prekresli();
}

// A double click on either choice confirms the dialog at once. Returning true keeps the event from
// the button.
bool TVyberBarvyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick && (aObjekt == rbVybranaBarva || aObjekt == rbBezBarvy)) {
    aOkExecute();
    return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// Each kind of caller has its own value for no colour: 255 for an index, clWhite for a TColor, 0
// for a BGRA colour. The value is written before the result is set, because done clears the
// pointers. With no target the dialog still ends with mrOk.
void TVyberBarvyForm::aOkExecute() {
  const bool bezBarvy = rbBezBarvy->isChecked();
  const TColor c = AktualniBarva();
  if (Kam) {
    *Kam = bezBarvy ? 255 : static_cast<uint8_t>(AktBarva);
    SeznamPouzitychBarev().PridejBarvuPalety(*Kam);
  } else if (KamRgb) {
    *KamRgb = bezBarvy ? clWhite : c;
    SeznamPouzitychBarev().PridejBarvuTColor(*KamRgb);
  } else if (KamBgra) {
    *KamBgra = bezBarvy ? 0 : PrevedBarvuNaBgra(c);
    SeznamPouzitychBarev().PridejBarvu(*KamBgra);
  }
  NastavModalResult(mrOk);
}

void TVyberBarvyForm::aStornoExecute() { NastavModalResult(mrCancel); }

// The form outlives the call, so the pointers into the caller's data are dropped here, whatever
// the result. Clearing Pripraveno silences the handlers until the next showEvent.
void TVyberBarvyForm::done(int aVysledek) {
  Kam = nullptr;
  KamRgb = nullptr;
  KamBgra = nullptr;
  Pripraveno = false;
  TVzorBezPaneluOkForm::done(aVysledek);
}

// Call only with Programove set: each setValue may emit valueChanged, and after the first box the
// three hold a mix of the old and the new colour.
void TVyberBarvyForm::NastavRgbBoxy(TColor aBarva) {
  for (int32_t k = 0; k < 3; ++k) EdityHsvRgb[3 + k]->setValue(Kanal(aBarva, k));
}

// The boxes show whole degrees and per cent, such as H 0.5 as 180, while NastaveneHsvPresne keeps
// the unrounded values. Needs Programove set, or the rounded numbers would be written back.
void TVyberBarvyForm::NastavHsvBoxy() {
  EdityHsvRgb[0]->setValue(static_cast<int>(std::nearbyint(NastaveneHsvPresne.H * 360)));
  EdityHsvRgb[1]->setValue(static_cast<int>(std::nearbyint(NastaveneHsvPresne.S * 100)));
  EdityHsvRgb[2]->setValue(static_cast<int>(std::nearbyint(NastaveneHsvPresne.V * 100)));
}

// The colour decides here: HSV is derived from it, then the boxes, the preview and the index
// follow.
void TVyberBarvyForm::ZmenaRgb(TColor aBarva) {
  const bool puvodne = Programove;
  Programove = true;
  NastavRgbBoxy(aBarva);
  NastaveneHsvPresne = PrevedRgbNaHsvFloat(aBarva);
  NastavHsvBoxy();
  KrokNahledu(aBarva);
  Prekresli();
  // Restores the earlier state instead of clearing it, since the entry points call this while they
  // are still loading the controls.
  Programove = puvodne;
}

// HSV decides here and is not recomputed from the rounded RGB. If V is dragged to 0 the colour is
// black, yet hue and saturation survive and return when V rises again.
void TVyberBarvyForm::ZmenaHsv() {
  const bool puvodne = Programove;
  Programove = true;
  const TColor barva = PrevedHsvFloatNaRgb(NastaveneHsvPresne);
  NastavRgbBoxy(barva);
  NastavHsvBoxy();
  KrokNahledu(barva);
  Prekresli();
  Programove = puvodne;
}

// The preview shows the exact colour, while AktBarva takes the nearest palette entry. Programove
// must be set, or the change of eIndex would run VyberIndex and replace the exact colour with the
// palette's.
void TVyberBarvyForm::KrokNahledu(TColor aBarva) {
  ZobrazNahled(true, aBarva);
  AktBarva = NejblizsiBarvaPalety(aBarva);
  eIndex->setValue(AktBarva);
  if (AktBarva <= 247) rbVybranaBarva->setChecked(true);
}

// Takes an index of 0 to 255 as it is, without a search for the nearest colour, so the chosen cell
// stays chosen even if another entry has the same colour.
void TVyberBarvyForm::VyberIndex(int32_t aIndex) {
  const bool puvodne = Programove;
  Programove = true;
  AktBarva = aIndex;
  eIndex->setValue(aIndex);
  if (aIndex > 247)
    rbBezBarvy->setChecked(true);
  else
    rbVybranaBarva->setChecked(true);
  // Read for no colour as well: the preview is hidden then, but the boxes take this entry and a
  // later edit starts from it.
  const TColor barva = StandardniPaleta[static_cast<size_t>(aIndex)];
  ZobrazNahled(aIndex != 255, barva);
  NastavRgbBoxy(barva);
  NastaveneHsvPresne = PrevedRgbNaHsvFloat(barva);
  NastavHsvBoxy();
  Prekresli();
  Programove = puvodne;
}

// Takes a share of 0 to 1. For RGB it replaces one byte of the boxes' colour, so 0.5 sets 128; for
// HSV it stores the share unrounded.
void TVyberBarvyForm::NastavSlozku(int32_t aSlozka, double aPodil) {
  if (aSlozka <= SlozkaB) {
    const TColor c = AktualniBarva();
    int32_t k[3] = {Kanal(c, 0), Kanal(c, 1), Kanal(c, 2)};
    k[aSlozka] = Bajt(aPodil);
    ZmenaRgb(SlozRgb(k[0], k[1], k[2]));
  } else {
    float& cil = aSlozka == SlozkaH ? NastaveneHsvPresne.H : aSlozka == SlozkaS ? NastaveneHsvPresne.S
                                                                             : NastaveneHsvPresne.V;
    cil = static_cast<float>(aPodil);
    ZmenaHsv();
  }
}

// The reverse of NastavSlozku, again as a share of 0 to 1: a red box of 51 gives 0.2. HSV comes
// from the precise values, not from the boxes.
double TVyberBarvyForm::HodnotaSlozky(int32_t aSlozka) const {
  switch (aSlozka) {
    case SlozkaR:
    case SlozkaG:
    case SlozkaB: return Kanal(AktualniBarva(), aSlozka) / 255.0;
    case SlozkaH: return NastaveneHsvPresne.H;
    case SlozkaS: return NastaveneHsvPresne.S;
    default: return NastaveneHsvPresne.V;
  }
}

// Remembers the wanted visibility apart from the widget's own, so the preview can come back when
// the no-colour button is switched off.
void TVyberBarvyForm::ZobrazNahled(bool aViditelny, TColor aBarva) {
  fNahledViditelny = aViditelny;
  fBarvaNahledu = aBarva;
  QPalette paleta = pNahled->palette();
  paleta.setColor(QPalette::Window, NaQColor(aBarva));
  pNahled->setPalette(paleta);
  AktualizujViditelnostNahledu();
}

void TVyberBarvyForm::AktualizujViditelnostNahledu() {
  // A checked but disabled no-colour button does not hide the preview.
  const bool bezBarvy = rbBezBarvy->isEnabled() && rbBezBarvy->isChecked();
  pNahled->setVisible(fNahledViditelny && !bezBarvy);
}

// Every slider's track depends on the whole colour, so one edit touches them all. QWidget::update
// only schedules painting, so several calls in a row are merged.
void TVyberBarvyForm::Prekresli() {
  for (QWidget* w : std::initializer_list<QWidget*>{DrawGridZakladni, DrawGrid216, DrawGridSede,
                                                   DrawGridNedavnoPouzite, pxVelkyVyber, pxSvislyVyber})
    w->update();
  for (tKresliciPanel* posuvnik : Posuvniky) posuvnik->update();
}

// An entry of 0 chooses no colour only where the caller allows it; otherwise the selection stays
// as it was. The focus moves to OK in both cases.
void TVyberBarvyForm::VyberNedavnou(int32_t aIndex) {
  if (!Aktivni()) return;
  const TAlphaColor barva = SeznamPouzitychBarev().Dej(aIndex);
  if (barva != 0)
    ZmenaRgb(PrevedBgraNaBarvu(barva));
  else if (rbBezBarvy->isEnabled())
    VyberIndex(255);
  btnOk->setFocus();
}

void TVyberBarvyForm::KresliBunkuPalety(QPainter& aPainter, const QRect& aBunka, int32_t aIndex) {
  const TColor barva = StandardniPaleta[static_cast<size_t>(aIndex)];
  aPainter.fillRect(aBunka, NaQColor(barva));
  // Only the current cell gets a mark. With AktBarva at 255 none does, as the grids end at 247.
  if (aIndex != AktBarva) return;
  aPainter.save();
  aPainter.setPen(QPen(NaQColor(DejKontrastniBarvu(barva)), 1));
  aPainter.setBrush(Qt::NoBrush);
  // A cell of 25 by 25 gives t = 8, so a square of 16 around the centre.
  const int32_t t = std::min(aBunka.width(), aBunka.height()) / 3;
  const QPoint stred = aBunka.center();
  // The square marks an exact match; the mask drops the entry's top byte, which AktualniBarva
  // never has.
  if ((barva & 0xFFFFFF) == AktualniBarva()) {
    aPainter.drawRect(stred.x() - t, stred.y() - t, 2 * t, 2 * t);
  } else {
    // The cell only approximates the chosen colour.
    const int32_t k = t * 2 / 3;
    aPainter.drawLine(stred.x() - k, stred.y() - k, stred.x() + k, stred.y() + k);
    aPainter.drawLine(stred.x() - k, stred.y() + k, stred.x() + k, stred.y() - k);
  }
  aPainter.restore();
}

void TVyberBarvyForm::KresliPole(QPainter& aPainter) {
  const int32_t w = pxVelkyVyber->width(), h = pxVelkyVyber->height();
  // Below two pixels the divisions by w - 1 and h - 1 would have a zero or negative divisor.
  if (w < 2 || h < 2) {
    aPainter.fillRect(pxVelkyVyber->rect(), Qt::black);
    return;
  }
  const double hodnota = HodnotaSlozky(KompSvislyVyber);
  // The image depends only on its size, the strip's component and that component's value. Dragging
  // inside the field changes the other two, so it merely moves the cross and reuses the image.
  if (fCachePole->size() != QSize(w, h) || fCacheKomp != KompSvislyVyber || fCacheHodnota != hodnota) {
    *fCachePole = QImage(w, h, QImage::Format_RGB32);
    const TColor c = AktualniBarva();
    const tHsvPixelFloat& hsv = NastaveneHsvPresne;
    for (int32_t y = 0; y < h; ++y) {
      const double cc = double(h - 1 - y) / (h - 1);
      const int32_t cb = Bajt(cc);
      TColor vlevo, vpravo;
      // Only the two end colours of a row are converted, and the pixels between are interpolated.
      // This fits because RGB runs linearly with V, and with S, while the rest is fixed. Hue does
      // not, so it is never put on the horizontal axis.
      switch (KompSvislyVyber) {
        case SlozkaR: vlevo = SlozRgb(Kanal(c, 0), cb, 0); vpravo = SlozRgb(Kanal(c, 0), cb, 255); break;
        case SlozkaG: vlevo = SlozRgb(cb, Kanal(c, 1), 0); vpravo = SlozRgb(cb, Kanal(c, 1), 255); break;
        case SlozkaB: vlevo = SlozRgb(cb, 0, Kanal(c, 2)); vpravo = SlozRgb(cb, 255, Kanal(c, 2)); break;
        case SlozkaH: vlevo = ZHsv(hsv.H, cc, 0); vpravo = ZHsv(hsv.H, cc, 1); break;
        case SlozkaS: vlevo = ZHsv(cc, hsv.S, 0); vpravo = ZHsv(cc, hsv.S, 1); break;
        default: vlevo = ZHsv(cc, 0, hsv.V); vpravo = ZHsv(cc, 1, hsv.V); break;
      }
      auto* radek = reinterpret_cast<QRgb*>(fCachePole->scanLine(y));
      for (int32_t x = 0; x < w; ++x) {
        int32_t k[3];
        for (int32_t i = 0; i < 3; ++i) {
          const int32_t l = Kanal(vlevo, i), r = Kanal(vpravo, i);
          // Adding half the divisor rounds to the nearest: from 0 to 255 in a field 101 wide, x =
          // 50 gives (12750 + 50) / 100 = 128.
          k[i] = l + ((r - l) * x + (w - 1) / 2) / (w - 1);
        }
        radek[x] = qRgb(k[0], k[1], k[2]);
      }
    }
    fCacheKomp = KompSvislyVyber;
    fCacheHodnota = hodnota;
  }
  aPainter.drawImage(0, 0, *fCachePole);

  // The current position: the two components other than the strip's.
  const TColor c = AktualniBarva();
  double e, g;
  // The axes must match those of the drag handler of pxVelkyVyber, or the cross would jump away
  // from the pointer.
  switch (KompSvislyVyber) {
    case SlozkaR: e = Kanal(c, 2) / 255.0; g = Kanal(c, 1) / 255.0; break;
    case SlozkaG: e = Kanal(c, 2) / 255.0; g = Kanal(c, 0) / 255.0; break;
    case SlozkaB: e = Kanal(c, 1) / 255.0; g = Kanal(c, 0) / 255.0; break;
    case SlozkaH: e = NastaveneHsvPresne.V; g = NastaveneHsvPresne.S; break;
    case SlozkaS: e = NastaveneHsvPresne.V; g = NastaveneHsvPresne.H; break;
    default: e = NastaveneHsvPresne.S; g = NastaveneHsvPresne.H; break;
  }
  const int32_t x = static_cast<int32_t>(std::nearbyint(e * (w - 1)));
  // The vertical axis is turned over, because y grows downwards: g = 1 lies on row 0.
  const int32_t y = static_cast<int32_t>(std::nearbyint((1 - g) * (h - 1)));
  aPainter.save();
  aPainter.setOpacity(200.0 / 255.0);
  aPainter.setPen(QPen(Qt::white, 0));
  const int32_t mezera = 3;
  // White lines on both sides keep the black cross visible on dark colours; they stop 3 pixels
  // from its centre.
  for (int32_t d : {-1, 1}) {
    aPainter.drawLine(0, y + d, x - mezera, y + d);
    aPainter.drawLine(x + mezera, y + d, w, y + d);
    aPainter.drawLine(x + d, 0, x + d, y - mezera);
    aPainter.drawLine(x + d, y + mezera, x + d, h);
  }
  aPainter.setPen(QPen(Qt::black, 0));
  aPainter.drawLine(0, y, w, y);
  aPainter.drawLine(x, 0, x, h);
  aPainter.restore();
}

void TVyberBarvyForm::KresliPruh(QPainter& aPainter) {
  const int32_t w = pxSvislyVyber->width(), h = pxSvislyVyber->height();
  for (int32_t y = 0; y < h; ++y) {
    const double f = h > 1 ? double(h - 1 - y) / (h - 1) : 0;
    TColor barva;
    switch (KompSvislyVyber) {
      case SlozkaR: barva = SlozRgb(Bajt(f), 0, 0); break;
      case SlozkaG: barva = SlozRgb(0, Bajt(f), 0); break;
      case SlozkaB: barva = SlozRgb(0, 0, Bajt(f)); break;
      // The hue strip always uses full saturation and value, so it stays readable when the current
      // colour is grey or black. S and V share a plain grey ramp.
      case SlozkaH: barva = ZHsv(f, 1, 1); break;
      default: barva = SlozRgb(Bajt(f), Bajt(f), Bajt(f)); break;
    }
    aPainter.fillRect(0, y, w, 1, NaQColor(barva));
  }
  // A value of 0.5 on a strip 256 high puts the marker at y = 128.
  const int32_t y = h - static_cast<int32_t>(std::nearbyint(HodnotaSlozky(KompSvislyVyber) * h));
  aPainter.save();
  aPainter.setOpacity(200.0 / 255.0);
  aPainter.fillRect(0, y - 1, w, 1, Qt::white);
  aPainter.fillRect(0, y, w, 1, Qt::black);
  aPainter.fillRect(0, y + 1, w, 1, Qt::white);
  aPainter.restore();
}

void TVyberBarvyForm::KresliPosuvnik(QPainter& aPainter, int32_t aSlozka) {
  // Finds the control of a component, the reverse of PoradiOvladace: component 0, red, sits at
  // position 3.
  QWidget* posuvnik = Posuvniky[static_cast<size_t>(std::find(PoradiOvladace, PoradiOvladace + 6, aSlozka) -
                                                    PoradiOvladace)];
  const int32_t w = posuvnik->width(), h = posuvnik->height();
  const int32_t m = OkrajPosuvniku(w, h);
  aPainter.fillRect(posuvnik->rect(), palette().color(QPalette::Window));
  const TColor c = AktualniBarva();
  // Gives the colour that would result from moving this slider to f with the other components
  // unchanged, so the track previews each position.
  auto barvaPri = [&](double f) {
    if (aSlozka <= SlozkaB) {
      int32_t k[3] = {Kanal(c, 0), Kanal(c, 1), Kanal(c, 2)};
      k[aSlozka] = Bajt(f);
      return SlozRgb(k[0], k[1], k[2]);
    }
    tHsvPixelFloat hsv = NastaveneHsvPresne;
    (aSlozka == SlozkaH ? hsv.H : aSlozka == SlozkaS ? hsv.S : hsv.V) = static_cast<float>(f);
    return PrevedHsvFloatNaRgb(hsv);
  };
  const int32_t delka = w - 2 * m;
  for (int32_t x = 0; x < delka; ++x)
    aPainter.fillRect(m + x, 0, 1, h, NaQColor(barvaPri(delka > 1 ? double(x) / (delka - 1) : 0)));
  const double hodnota = HodnotaSlozky(aSlozka);
  // The reverse of the share computed in the drag handler, with the same margin.
  const double x = m + hodnota * delka;
  const double vyska = h * 1000 / 1618;
  aPainter.save();
  aPainter.setRenderHint(QPainter::Antialiasing);
  aPainter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
  aPainter.drawLine(QPointF(x, 0), QPointF(x, h));
  // The marker is m wide and centred on x, so at either end it reaches only half way into the
  // margin: with w = 160 and m = 8, value 1 gives x = 152 and a marker from 148 to 156.
  const QRectF znacka(x - m / 2.0, (h - vyska) / 2, m, vyska);
  // The wide black outline goes first and the thin white one over its middle, so the marker stands
  // out on light and dark tracks.
  aPainter.setPen(QPen(Qt::black, 3));
  aPainter.setBrush(Qt::NoBrush);
  aPainter.drawRoundedRect(znacka, 2, 2);
  aPainter.setPen(QPen(Qt::white, 1));
  aPainter.setBrush(NaQColor(barvaPri(hodnota)));
  aPainter.drawRoundedRect(znacka, 2, 2);
  aPainter.restore();
}

// One form serves every call, so the chosen strip component carries over to the next one, while
// the entry points reload the colour and the target.
TVyberBarvyForm& VyberBarvyForm() {
  static TVyberBarvyForm* formular = nullptr;
  if (!formular) {
    formular = new TVyberBarvyForm;
    // Freed while the application object still exists.
    qAddPostRoutine([] {
      delete formular;
      // Reset so that a later call would create a new form instead of using the deleted one.
      formular = nullptr;
    });
  }
  return *formular;
}
