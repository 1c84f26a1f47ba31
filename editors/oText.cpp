/*
 * Lets the user edit one text element or a whole selection, with a round dial for choosing the
 * angle by mouse. Nastav fills the boxes from the selection, leaving text and combo boxes empty
 * and radio groups without a choice where the elements differ. OKClick reads the boxes back and
 * skips the unset ones, so mixed values survive. The angle box and the dial drive each other, and
 * fProgramove breaks the loop between them. The line style gathers in CaraPracovni until OKClick.
 * Painting and hit testing share one dot geometry, so a click matches what is drawn.
 */
#include "editors/oText.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/SeznamPisem.h"
#include "core/Vyrazy.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/VolnyText.h"
#include "platform/KontextNapovedy.h"
#include "project/Prvky.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/NastaveniCaryForm.h"
#include "widgets/VyberCaryZakonceni.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QHBoxLayout>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupenRad = std::numbers::pi / 180;

// Centre of the dial and radius of its ring of dots, in widget pixels.
struct tKotoucRozmery {
  int cx, cy, R;
};
// The ring takes four fifths of the smaller half-size, in integer arithmetic: 113 × 113 gives the
// centre (56, 56) and R = 4 * 56 / 5 = 44. The rest leaves room for the pointer, which is longer
// than the radius.
tKotoucRozmery RozmeryKotouce(int W, int H) {
  const int cx = W / 2, cy = H / 2;
  return {cx, cy, 4 * std::min(cx, cy) / 5};
}
// Dot i lies at i * 15°. The sine is subtracted because y grows downwards on the screen while
// angles grow counter-clockwise: on the 113-pixel dial dot 6 (90°) is at (56, 12), above the
// centre.
QPoint TeckaKotouce(const tKotoucRozmery& k, int i) {
  return {k.cx + static_cast<int>(std::nearbyint(std::cos(i * 15 * StupenRad) * k.R)),
          k.cy - static_cast<int>(std::nearbyint(std::sin(i * 15 * StupenRad) * k.R))};
}

}  // namespace

// Tests the dots first and computes a direction only when none is near, so round angles are easy
// to hit. The distance is compared squared, 25 being 5 pixels. At the dial's fixed size
// neighbouring dots are over 10 pixels apart, so their catch areas do not overlap; on a smaller
// dial the lowest dot index would win.
Double UhelNaKotouci(int aSirka, int aVyska, int x, int y) {
  const tKotoucRozmery k = RozmeryKotouce(aSirka, aVyska);
  for (int i = 0; i < 24; ++i) {
    const QPoint t = TeckaKotouce(k, i);
    if ((x - t.x()) * (x - t.x()) + (y - t.y()) * (y - t.y()) <= 25) return i * 15;
  }
  // dy is turned so that up is positive, as in TeckaKotouce.
  const int dx = x - k.cx, dy = k.cy - y;
  Double a = 0;
  // A vertical direction is handled apart to avoid dividing by zero; the exact centre also lands
  // here and gives 90.
  if (dx == 0)
    a = dy < 0 ? 270 : 90;
  else
    a = std::atan(Double(dy) / dx) / StupenRad + (dx < 0 ? 180 : 0);
  // atan covers just the right half, -90 to 90, so the left half had 180 added: dx = -10, dy = -10
  // gives 45 + 180 = 225. What is still negative is in the lower right quarter: dx = 10, dy = -10
  // gives -45, returned as 315.
  return a < 0 ? a + 360 : a;
}

// The stored codes do not follow the order on the screen: 0 is top, 1 bottom and 2 centre, while
// the radio items run top, centre, bottom. Codes 1 and 2 therefore change places, and an unknown
// code falls back to the top.
Integer PolozkaZarovnaniY(Byte aZarovnaniY) { return aZarovnaniY == 2 ? 1 : aZarovnaniY == 1 ? 2 : 0; }
// Inverse of PolozkaZarovnaniY for 0 to 2. The caller must rule out -1, the id of a group without
// a choice, since it would come back as 0, the top.
Byte ZarovnaniYZPolozky(Integer aPolozka) { return aPolozka == 1 ? 2 : aPolozka == 2 ? 1 : 0; }

tUhlovyKotouc::tUhlovyKotouc(QWidget* aRodic) : QWidget(aRodic) {
  // The fixed size also fixes the pixel geometry shared by painting and the mouse.
  setFixedSize(113, 113);
  setCursor(Qt::CrossCursor);
}

// Draws from Uhel alone, so whoever changes Uhel has to call update() afterwards, as
// mouseMoveEvent and ObnovKotouc do.
void tUhlovyKotouc::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setRenderHint(QPainter::Antialiasing);
  const tKotoucRozmery k = RozmeryKotouce(width(), height());
  for (int i = 0; i < 24; ++i) {
    const QPoint t = TeckaKotouce(k, i);
    // Each third dot, a multiple of 45°, is drawn bigger: at width 113 the radius is 2 pixels
    // against 1 for the others.
    const int r = static_cast<int>(std::nearbyint(width() / (i % 3 == 0 ? 50.0 : 100.0)));
    // The comparison is exact, so a dot turns red for 45 but not for 45.01. Snapping in
    // UhelNaKotouci returns such whole multiples.
    const QColor barva = i * 15 == Uhel ? Qt::red : Qt::black;
    p.setPen(barva);
    p.setBrush(barva);
    p.drawEllipse(QRect(t.x() - r, t.y() - r, 2 * r + 1, 2 * r + 1));
  }
  const Double a = Uhel * StupenRad;
  p.setPen(QColor(0x80, 0x80, 0x80));
  // The pointer reaches 1.2 R, beyond the dots: 52.8 pixels of the 56 available at the fixed size.
  p.drawLine(k.cx, k.cy, k.cx + static_cast<int>(std::nearbyint(std::cos(a) * k.R * 1.2)),
             k.cy - static_cast<int>(std::nearbyint(std::sin(a) * k.R * 1.2)));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(static_cast<int>(std::nearbyint(width() / 6.5)));
  p.setFont(f);
  p.setPen(Qt::blue);
  // The origin moves to the centre before the rotation, so the sample word turns about the centre.
  // QPainter rotates clockwise for positive angles, hence the minus sign.
  p.translate(k.cx, k.cy);
  p.rotate(-Uhel);
  p.drawText(0, 0, tr("Text"));
}

// A press is handled as the first step of a drag, so a plain click sets the angle too. The flag
// must be set first, or mouseMoveEvent would return at once.
void tUhlovyKotouc::mousePressEvent(QMouseEvent* e) {
  fTahne = true;
  mouseMoveEvent(e);
}

void tUhlovyKotouc::mouseMoveEvent(QMouseEvent* e) {
  if (!fTahne) return;
  Uhel = UhelNaKotouci(width(), height(), e->position().toPoint().x(), e->position().toPoint().y());
  // The host receives the angle rounded to two decimals, while Uhel keeps the full value:
  // 33.690067… is passed on as 33.69.
  if (PriTazeni) PriTazeni(std::nearbyint(Uhel * 100) / 100);
  update();
}

TTextForm::TTextForm(QWidget* aParent) : TVecForm(tr("Text"), aParent) {
  NastavKontextNapovedy(*this, 172);
  const auto edit = [this](const char* aJmeno) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
  };
  // Editable, so other values than the listed ones can be typed. Index -1 starts the box empty,
  // because adding items would otherwise select the first one.
  const auto combo = [this](const char* aJmeno, std::initializer_list<const char*> aPolozky) {
    auto* c = new QComboBox(pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setEditable(true);
    for (const char* p : aPolozky) c->addItem(QString::fromLatin1(p));
    c->setCurrentIndex(-1);
    return c;
  };
  const auto box = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  eText = new QPlainTextEdit(pHlavni);
  eText->setObjectName(QStringLiteral("eText"));
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  eVelikost = edit("eVelikost");
  eMaxSirka = edit("eMaxSirka");
  eMaxVyska = edit("eMaxVyska");
  eUhel = edit("eUhel");
  eRadkovani = combo("eRadkovani", {"80", "100", "120", "150", "200", "250", "300"});
  eOdsazeniRameckuProcent = combo("eOdsazeniRameckuProcent", {"0", "5", "10", "15", "20", "25", "30", "40", "50", "75", "100"});
  eOdsazeniRameckuProcent->setToolTip(tr("Mezera mezi textem a rámečkem (v procentech velikosti písma)"));
  eVelikostZnacky = edit("eVelikostZnacky");
  eTucne = box("eTucne", tr("&Tučné"));
  eKurziva = box("eKurziva", tr("&Kurzíva"));
  ePodtrzene = box("ePodtrzene", tr("Po&dtržené"));
  eSkrtnute = box("eSkrtnute", tr("Př&eškrtnuté"));
  eVsechnaVelka = box("eVsechnaVelka", tr("Všech&na velká"));
  eZalomit = box("eZalomit", tr("Zalomit dlouhý text"));
  eZalomit->setToolTip(tr("Pokud volbu zapnete, budou dlouhé řádky automaticky rozděleny na více řádků."));
  eOriznout = box("eOriznout", tr("Oříznout podle okraje"));
  eOriznout->setToolTip(tr("Pokud volbu zapnete, nebude text, který se nevejde do zadaného prostoru, zobrazen."));
  eRamecek = box("eRamecek", tr("Rámeček"));
  eRamecekTesneKolemTextu = box("eRamecekTesneKolemTextu", tr("Rámeček přizpůsobit textu"));
  eRamecekTesneKolemTextu->setToolTip(
      tr("Zapnuto - rámeček obklopuje text; vypnuto - rámeček se nakreslí podle zadaných rohových bodů"));
  eVynaseci = box("eVynaseci", tr("Vynášecí čára"));
  frZnackaNaKonciCary = new TfrZakonceniCary(pHlavni);
  frZnackaNaKonciCary->setObjectName(QStringLiteral("frZnackaNaKonciCary"));
  ePozadiBarva = new tBarva(pHlavni);
  ePozadiBarva->setObjectName(QStringLiteral("ePozadiBarva"));
  ePozadiBarva->NastavCaption(tr("Barva pozadí"));
  ePozadiBarva->PrepniDoBgra();
  ePozadiBarva->SmiBezBarvy = true;
  Rotace = new tUhlovyKotouc(pHlavni);
  Rotace->setObjectName(QStringLiteral("Rotace"));
  Ukazka = new QLabel(tr("abcABCýřůÝŘŮ123+?!"), pHlavni);
  Ukazka->setToolTip(tr("Ukázka písma, kontrola diakritiky"));
  auto* bBarva = new QPushButton(tr("Barva písma a čar..."), pHlavni);
  bBarva->setObjectName(QStringLiteral("aBarvaPismaACar"));

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(new QLabel(tr("Te&xt:"), pHlavni), r++, 0);
  m->addWidget(eText, r++, 0, 1, 4);
  auto* symboly = new QHBoxLayout;
  symboly->addWidget(new QLabel(tr("Vložit:"), pHlavni));
  for (const char16_t* s : {u"²", u"³", u"½", u"¼", u"¾", u"Ø", u"‰", u"≤", u"≥", u"±"}) {
    auto* b = new QToolButton(pHlavni);
    b->setText(QString::fromUtf16(s));
    b->setToolTip(Format(tr("Vložit symbol %s"), {b->text()}));
    // Inserts at the cursor and replaces selected text, as typing would.
    connect(b, &QToolButton::clicked, this, [this, b] { eText->insertPlainText(b->text()); });
    symboly->addWidget(b);
  }
  m->addLayout(symboly, r++, 0, 1, 4);
  // Puts a label and its box into the current row without moving on, so two calls can share a row.
  // The variable r is captured by reference, and the caller advances it.
  const auto radek = [&](const QString& aPopis, QWidget* aPrvek, int aSloupec) {
    m->addWidget(new QLabel(aPopis, pHlavni), r, aSloupec);
    m->addWidget(aPrvek, r, aSloupec + 1);
  };
  radek(tr("&Písmo:"), ePismo, 0);
  radek(tr("&Velikost písma:"), eVelikost, 2);
  ++r;
  m->addWidget(Ukazka, r++, 0, 1, 4);
  radek(tr("&Šířka:"), eMaxSirka, 0);
  radek(tr("V&ýška:"), eMaxVyska, 2);
  ++r;
  // The angle's dial beside the angle and the spacings, the groups of options side by
  // side and the switches in two columns, so that the dialog fits a laptop's screen.
  radek(tr("Ú&hel:"), eUhel, 0);
  // The dial starts in the row of the angle box and spans three rows, down to the two spacing
  // boxes; r++ then moves only the left-hand column on.
  m->addWidget(Rotace, r++, 2, 3, 2);
  radek(tr("&Řádkování (%):"), eRadkovani, 0);
  ++r;
  radek(tr("&Mezera (%):"), eOdsazeniRameckuProcent, 0);
  ++r;
  auto* skupiny = new QHBoxLayout;
  skupiny->addWidget(
      VytvorVolby(pHlavni, tr("&Zarovnání vodorovně:"),
                  {tr("doleva"), tr("na střed"), tr("doprava"), tr("do bloku")},
                  "eZarovnaniX", false, eZarovnaniX));
  skupiny->addWidget(
      VytvorVolby(pHlavni, tr("&Zarovnání svisle:"), {tr("nahoru"), tr("na střed"), tr("dolů")},
                  "eZarovnaniY", false, eZarovnaniY),
      0, Qt::AlignTop);
  auto* styl = new QGroupBox(tr("&Styl:"), pHlavni);
  auto* ls = new QGridLayout(styl);
  QCheckBox* const stylPisma[] = {eTucne, eKurziva, ePodtrzene, eSkrtnute, eVsechnaVelka};
  // Fills column by column: boxes 0 to 2 go into the first column, 3 and 4 into the second.
  for (int i = 0; i < 5; ++i) ls->addWidget(stylPisma[i], i % 3, i / 3);
  skupiny->addWidget(styl, 1);
  m->addLayout(skupiny, r++, 0, 1, 4);
  QCheckBox* const volby[] = {eZalomit, eOriznout, eRamecek, eRamecekTesneKolemTextu, eVynaseci};
  // The same order as above, but each box spans two grid columns, so the second group starts at
  // column 2.
  for (int i = 0; i < 5; ++i) m->addWidget(volby[i], r + i % 3, i / 3 * 2, 1, 2);
  r += 3;
  m->addWidget(new QLabel(tr("Značka na konci čáry:"), pHlavni), r, 0);
  m->addWidget(frZnackaNaKonciCary, r, 1);
  radek(tr("Velikost značky:"), eVelikostZnacky, 2);
  ++r;
  m->addWidget(ePozadiBarva, r, 0);
  m->addWidget(bBarva, r++, 1);

  // Typing moves the dial; texts set by the program are skipped.
  connect(eUhel, &QLineEdit::textChanged, this, [this] {
    if (!fProgramove) ObnovKotouc();
  });
  // The dial already holds its angle when this runs. Without the flag the new text would go
  // through ObnovKotouc and overwrite that angle with the rounded one.
  Rotace->PriTazeni = [this](Double aUhel) {
    fProgramove = true;
    eUhel->setText(FloatToStr(aUhel));
    fProgramove = false;
  };
  connect(ePismo, &QComboBox::currentTextChanged, this, [this](const QString& aPismo) {
    QFont f = Ukazka->font();
    f.setFamily(aPismo);
    Ukazka->setFont(f);
  });
  // The signal activated comes from the user's choice, not from setCurrentIndex, so loading the
  // values does not tick the leader line. In a selection of several elements the box is left
  // alone.
  connect(frZnackaNaKonciCary->eZakonceniCary, &QComboBox::activated, this, [this](int aIndex) {
    // An end mark needs the leader line.
    if (!fProgramove && aIndex >= 0 && Pocet() == 1) eVynaseci->setChecked(true);
  });
  // The line dialog works on CaraPracovni, not on the elements, which receive it in OKClick.
  connect(bBarva, &QPushButton::clicked, this, [this] {
    TNastaveniCaryForm f(this);
    f.setWindowTitle(tr("Tloušťka, barva a typ čáry"));
    f.Nastav(&CaraPracovni, true, true, true);
    f.ShowModal();
  });
}

// Null when the element at the index is not a text; callers must test it.
tVolnyText* TTextForm::Text(Integer aIndex) const { return dynamic_cast<tVolnyText*>(Prvek(aIndex)); }

// The base class comes first because the selection is read through this form. fProgramove is held
// while the boxes are filled, so the dial does not react to the angle box.
void TTextForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tVolnyText> h(*this);
  const tVolnyText* a = h.Prvni();
  if (!a) return;
  fProgramove = true;
  eText->setPlainText(h.Shodne([](auto& t) { return t.Text; }) ? a->Text : QString());
  h.TextCombo(ePismo, [](auto& t) { return t.Pismo; });
  h.Cislo(eVelikost, [](auto& t) { return t.Velikost; });
  h.Cislo(eMaxSirka, [](auto& t) { return t.MaxSirka; }, QStringLiteral("%.3f"));
  h.Cislo(eMaxVyska, [](auto& t) { return t.MaxVyska; }, QStringLiteral("%.3f"));
  // Angles are stored in radians and edited in degrees; OKClick multiplies by the same constant.
  h.Cislo(eUhel, [](auto& t) { return t.Uhel / StupenRad; }, QStringLiteral("%.2f"));
  h.Cislo(eVelikostZnacky, [](auto& t) { return t.VelikostZnacky; }, QStringLiteral("%.2f"));
  eRadkovani->setEditText(h.Shodne([](auto& t) { return t.Radkovani; }) ? QString::number(a->Radkovani) : QString());
  eOdsazeniRameckuProcent->setEditText(h.Shodne([](auto& t) { return t.OdsazeniRameckuProcent; })
                                           ? QString::number(a->OdsazeniRameckuProcent)
                                           : QString());
  // With -1 no button is chosen, which OKClick recognises by a negative checkedId and leaves the
  // alignment alone.
  VyberVolbu(eZarovnaniX, h.Shodne([](auto& t) { return t.ZarovnaniX; }) ? a->ZarovnaniX : -1);
  VyberVolbu(eZarovnaniY, h.Shodne([](auto& t) { return PolozkaZarovnaniY(t.ZarovnaniY); })
                              ? PolozkaZarovnaniY(a->ZarovnaniY)
                              : -1);
  h.Zaskrtni(eTucne, [](auto& t) { return t.Tucne; });
  h.Zaskrtni(eKurziva, [](auto& t) { return t.Kurziva; });
  h.Zaskrtni(ePodtrzene, [](auto& t) { return t.Podtrzene; });
  h.Zaskrtni(eSkrtnute, [](auto& t) { return t.Skrtnute; });
  h.Zaskrtni(eVsechnaVelka, [](auto& t) { return t.VsechnaVelka; });
  h.Zaskrtni(eZalomit, [](auto& t) { return t.Zalomit; });
  h.Zaskrtni(eOriznout, [](auto& t) { return t.Oriznout; });
  h.Zaskrtni(eRamecek, [](auto& t) { return t.Ramecek; });
  h.Zaskrtni(eRamecekTesneKolemTextu, [](auto& t) { return t.RamecekTesneKolemTextu; });
  h.Zaskrtni(eVynaseci, [](auto& t) { return t.Vynaseci; });
  h.Polozka(frZnackaNaKonciCary->eZakonceniCary, [](auto& t) { return t.ZnackaNaKonciCary; });
  ePozadiBarva->NastavBarvaBgra(h.Shodne([](auto& t) { return t.PozadiBarvaBgra; }) ? a->PozadiBarvaBgra : 0);
  // Cleared after the colour is loaded, so OKClick writes a background only when the flag has been
  // set since. A mixed selection showing 0 thus keeps its own colours.
  ePozadiBarva->Zmenil = false;
  // Starts as a copy of the first element's line and is then combined with the line of each
  // element.
  CaraPracovni = a->CaraBgra;
  for (const tVolnyText* t : h.Prvky) CaraPracovni.Kombinuj(t->CaraBgra);
  fProgramove = false;
  // The filled angle box was ignored under fProgramove, so the dial is brought up to date once
  // here.
  ObnovKotouc();
}

// Only a new element takes the clipboard, and only when it holds some text. The text goes into the
// box, so the element itself changes on OK.
void TTextForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku* aParametry) {
  TVecForm::NastavDalsiParametryPrvku(aParametry);
  if (Novy && aParametry && aParametry->VlozitZeSchranky && !QApplication::clipboard()->text().isEmpty())
    eText->setPlainText(QApplication::clipboard()->text());
}

void TTextForm::ObnovKotouc() {
  Double a = TextNaCisloBezChyby(eUhel->text());
  // Brings any angle into one turn: 725 loses two turns and gives 5. trunc rounds towards zero, so
  // -750 becomes -30, and the next line makes it 330.
  a -= std::trunc(a / 360) * 360;
  if (a < 0) a += 360;
  Rotace->Uhel = a;
  Rotace->update();
}

// Works in two steps, reading all numbers and then writing them to the elements, so the values are
// the same for the whole selection.
void TTextForm::OKClick() {
  // Every number is read before any text changes.
  const Double maxSirka = DesetinneCisloZEditu(eMaxSirka), maxVyska = DesetinneCisloZEditu(eMaxVyska);
  const Double velikost = DesetinneCisloZEditu(eVelikost), uhel = DesetinneCisloZEditu(eUhel) * StupenRad;
  const QString radkovani = eRadkovani->currentText().trimmed(), odsazeni = eOdsazeniRameckuProcent->currentText().trimmed();
  // The 0 for an empty box is a mere placeholder; the loop tests the string and does not write it.
  const Integer radkovaniHodnota = radkovani.isEmpty() ? 0 : StrToInt(radkovani);
  const Integer odsazeniHodnota = odsazeni.isEmpty() ? 0 : StrToInt(odsazeni);
  const Double velikostZnacky = DesetinneCisloZEditu(eVelikostZnacky);
  try {
    for (Integer i = 0; i < Pocet(); ++i) {
      tVolnyText* t = Text(i);
      // Elements of another kind are passed over.
      if (!t) continue;
      if (JeZadano(eMaxSirka)) t->MaxSirka = maxSirka;
      if (JeZadano(eMaxVyska)) t->MaxVyska = maxVyska;
      if (JeZadano(eVelikost)) t->Velikost = velikost;
      if (JeZadano(eUhel)) t->Uhel = uhel;
      if (!radkovani.isEmpty()) t->Radkovani = radkovaniHodnota;
      if (!odsazeni.isEmpty()) t->OdsazeniRameckuProcent = static_cast<SmallInt>(odsazeniHodnota);
      if (JeZadano(eVelikostZnacky)) t->VelikostZnacky = velikostZnacky;
      // An empty box clears the text of a single element, but in a selection it means that the
      // texts differ or stay as they are. Line ends are stored as CR LF; reducing them to LF first
      // keeps an existing CR LF from gaining a second CR.
      if (!eText->toPlainText().isEmpty() || Pocet() == 1)
        t->Text = eText->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
      if (!ePismo->currentText().isEmpty()) t->Pismo = ePismo->currentText();
      PrevezmiZaskrtnuti(eRamecek, t->Ramecek);
      PrevezmiZaskrtnuti(eRamecekTesneKolemTextu, t->RamecekTesneKolemTextu);
      PrevezmiZaskrtnuti(eZalomit, t->Zalomit);
      PrevezmiZaskrtnuti(eOriznout, t->Oriznout);
      PrevezmiZaskrtnuti(eVynaseci, t->Vynaseci);
      PrevezmiZaskrtnuti(eTucne, t->Tucne);
      PrevezmiZaskrtnuti(eKurziva, t->Kurziva);
      PrevezmiZaskrtnuti(ePodtrzene, t->Podtrzene);
      PrevezmiZaskrtnuti(eSkrtnute, t->Skrtnute);
      PrevezmiZaskrtnuti(eVsechnaVelka, t->VsechnaVelka);
      t->CaraBgra.NastavPodleVzoru(CaraPracovni);
      if (eZarovnaniX->checkedId() >= 0) t->ZarovnaniX = static_cast<Byte>(eZarovnaniX->checkedId());
      if (eZarovnaniY->checkedId() >= 0) t->ZarovnaniY = ZarovnaniYZPolozky(eZarovnaniY->checkedId());
      if (frZnackaNaKonciCary->eZakonceniCary->currentIndex() >= 0)
        t->ZnackaNaKonciCary = static_cast<tSipkaKoty>(frZnackaNaKonciCary->eZakonceniCary->currentIndex());
      if (ePozadiBarva->Zmenil) t->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
      // Called last, when the element already carries its new values, and for a single element
      // only.
      if (Pocet() == 1) t->UlozMinulyText();
    }
  } catch (...) {
    // Elements earlier in the loop may already be changed when a later one fails, so the change is
    // announced here too. Rethrowing skips UkonciOK, and the dialog is not closed with OK.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
