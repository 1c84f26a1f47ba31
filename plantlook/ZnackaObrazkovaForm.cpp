/*
 * Lets the user pick a PNG and place a circle over it by dragging its centre or its edge. The file
 * name is held in ZnackaPracovni, the circle in PracovniStredX, PracovniStredY and PracovniPolomer
 * as fractions of the picture, and the turning option in its check box. Stisk chooses the handle,
 * Tahni moves it and Uvolneni lets it go; VybranyBod is -1 for none, 0 for the centre and 1 for
 * the edge. The target symbol changes only in aOkExecute.
 */
#include "plantlook/ZnackaObrazkovaForm.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "plantlook/NahledZnacky.h"
#include "plantlook/ZnackyRostlin.h"
#include "plantlook/ZnackySoubor.h"
#include "resources/CteniObrazku.h"
#include "resources/Obrazky.h"
#include "platform/KontextNapovedy.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr TAlphaColor CervenaObrazkove = 0xFFFF0000u;
constexpr TAlphaColor Stribrna = 0xFFC0C0C0u;

}  // namespace

// The working symbol exists from the start, so drawing and PovolOk have something to read even
// before Nastav.
TZnackaObrazkovaForm::TZnackaObrazkovaForm(QWidget* aParent)
    : TEditorZnackyForm(aParent, QT_TRANSLATE_NOOP("TEditorZnackyForm", "Barva &značky"),
                        QT_TRANSLATE_NOOP("TEditorZnackyForm", "Barva poza&dí")),
      ZnackaPracovni(std::make_unique<tObrazkovaZnacka>()) {
  setWindowTitle(tr("Obrázková značka"));
  NastavKontextNapovedy(*this, 258);
  auto* m = new QGridLayout(pHlavni);
  m->addWidget(new QLabel(tr("Soubor s obrázkem:"), pHlavni), 0, 0);
  eSoubor = new QLineEdit(pHlavni);
  eSoubor->setObjectName(QStringLiteral("eSoubor"));
  eSoubor->setReadOnly(true);
  m->addWidget(eSoubor, 0, 1);
  btnOtevrit = new QPushButton(tr("Otevřít obrázek..."), pHlavni);
  btnOtevrit->setObjectName(QStringLiteral("btnOtevrit"));
  btnOtevrit->setToolTip(tr("Otevřít obrázek, který bude tvořit značku."));
  // OtevriObrazek throws when the picture can't be read, and Qt does not support exceptions
  // leaving a slot, so the click goes through SHlasenimChyb.
  connect(btnOtevrit, &QPushButton::clicked, this, SHlasenimChyb([this] { aOtevritExecute(); }));
  m->addWidget(btnOtevrit, 0, 2);
  auto* png = new QLabel(tr("Obrázek musí být ve formátu PNG. Kresba nesmí obsahovat pozadí (např. bílý "
                            "papír), tj. pozadí musí být průhledné."),
                         pHlavni);
  png->setWordWrap(true);
  m->addWidget(png, 1, 0, 1, 3);
  m->addWidget(VytvorPohled(), 2, 0, 1, 3);
  eOtaceni = new QCheckBox(tr("Povolit náhodné otáčení značky"), pHlavni);
  eOtaceni->setObjectName(QStringLiteral("eOtaceni"));
  m->addWidget(eOtaceni, 3, 0, 1, 3);
  auto* otaceni =
      new QLabel(tr("Pokud otáčení značky povolíte, budou jednotlivé značky v půdorysu náhodně pootočené."), pHlavni);
  otaceni->setWordWrap(true);
  m->addWidget(otaceni, 4, 0, 1, 3);
  auto* barvy = new QHBoxLayout;
  barvy->addWidget(eBarvaZnacky);
  barvy->addWidget(eBarvaPozadi);
  barvy->addStretch(1);
  m->addLayout(barvy, 5, 0, 1, 3);
  m->setRowStretch(2, 1);
  Nahled->setMinimumSize(320, 320);
  Nahled->Kresli = [this](tPlatno& p) { Kresli(p); };
  Nahled->PriStisku = [this](QMouseEvent* e, Double x, Double y) { Stisk(e, x, y); };
  Nahled->PriPohybu = [this](QMouseEvent* e, Double x, Double y) { Pohyb(e, x, y); };
  Nahled->PriUvolneni = [this](QMouseEvent* e, Double x, Double y) { Uvolneni(e, x, y); };
}

// Deleting through unique_ptr needs the complete type of tObrazkovaZnacka, which is known here.
TZnackaObrazkovaForm::~TZnackaObrazkovaForm() = default;

// Without a symbol the circle starts in the middle with radius 0.5 and turning is allowed.
void TZnackaObrazkovaForm::Nastav(tObrazkovaZnacka* aZnacka) {
  ZnackaCil = aZnacka;
  ZnackaPracovni = std::make_unique<tObrazkovaZnacka>();
  ZnackaPracovni->Assign(aZnacka);
  // The working symbol is drawn with fixed geometry and no turning, so the picture stays still
  // while the circle moves over it. The real values live in the form's own fields.
  ZnackaPracovni->StredX = ZnackaPracovni->StredY = ZnackaPracovni->Polomer = 0.5;
  ZnackaPracovni->PovolitOtaceni = false;
  eSoubor->setText(ZnackaPracovni->SouborSObrazkem());
  eOtaceni->setChecked(aZnacka ? aZnacka->PovolitOtaceni : true);
  PracovniStredX = aZnacka ? aZnacka->StredX : 0.5;
  PracovniStredY = aZnacka ? aZnacka->StredY : 0.5;
  PracovniPolomer = aZnacka ? aZnacka->Polomer : 0.5;
  Nahled->update();
}

void TZnackaObrazkovaForm::showEvent(QShowEvent* aUdalost) {
  TEditorZnackyForm::showEvent(aUdalost);
  VychoziPohled();
  VybranyBod = -1;
  // The OK button's state must be settled before the focus is chosen: with no picture yet, the
  // focus goes to the button that opens one.
  PovolOk();
  if (btnOk->isEnabled())
    btnOk->setFocus();
  else
    btnOtevrit->setFocus();
}

void TZnackaObrazkovaForm::PovolOk() { btnOk->setEnabled(!ZnackaPracovni->SouborSObrazkem().isEmpty()); }

// A plain distance in preview units, not squared. At 96 dpi it is 10 pixels and at 144 dpi 15,
// divided by the zoom so that the reach on screen stays the same.
Double TZnackaObrazkovaForm::LimitTazeni() const {
  const Double pixely = std::nearbyint(logicalDpiX() / 96.0 * 10);
  return pixely / AktKoef();
}

void TZnackaObrazkovaForm::Kresli(tPlatno& Kde) {
  const Double k = AktKoef();
  tUniCanvas& c = *Kde.UniCanvas;
  NastavBarvuZnacky(Kde);
  ZnackaPracovni->Zobraz(Kde, 0, 0, k, true, true, nullptr);
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetColorBgra(Stribrna);
  const tDoublePoint ramecek[5] = {{-k, -k}, {k, -k}, {k, k}, {-k, k}, {-k, -k}};
  c.PolyLine(ramecek, 5);
  c.XXPen.SetColorBgra(CervenaObrazkove);
  // Fractions 0 to 1 map to -k to k around the centre. With k = 100, a centre of 0.75 gives 2 *
  // 0.25 * 100 = 50, and a radius of 0.5 gives 100, touching the frame when centred.
  const Double hx = 2 * (PracovniStredX - 0.5) * k, hy = 2 * (PracovniStredY - 0.5) * k;
  const Double r = 2 * PracovniPolomer * k, l = LimitTazeni() * k;
  c.Ellipse(hx - r, hy + r, hx + r, hy - r);
  // The small circle shows the area in which the centre can be grabbed; its size on screen does
  // not depend on the zoom.
  c.Ellipse(hx - l, hy + l, hx + l, hy - l);
}

// The inverse of the mapping in Kresli: with k = 100, x = 50 becomes 0.5 and then 0.5 / 2 + 0.5 =
// 0.75. For the edge, half the distance from the centre is the new radius.
void TZnackaObrazkovaForm::Tahni(Double x, Double y) {
  const Double k = AktKoef();
  x /= k;
  y /= k;
  if (VybranyBod == 0) {
    PracovniStredX = x / 2 + 0.5;
    PracovniStredY = y / 2 + 0.5;
  } else if (VybranyBod == 1) {
    PracovniPolomer = std::hypot(x - 2 * (PracovniStredX - 0.5), y - 2 * (PracovniStredY - 0.5)) / 2;
  }
  Nahled->update();
}

void TZnackaObrazkovaForm::Stisk(QMouseEvent* e, Double x, Double y) {
  if (Posouvej(e) || e->button() != Qt::LeftButton) return;
  fStisk = e->position();
  fPohnul = false;
  // A handle kept from an earlier click is not chosen again; the press moves it straight to the
  // pointer.
  if (VybranyBod == -1) {
    const Double k = AktKoef();
    const Double d = std::hypot(x / k - 2 * (PracovniStredX - 0.5), y / k - 2 * (PracovniStredY - 0.5));
    // The distance from the edge competes with the distance from the centre, and a tie goes to the
    // centre. With radius 0.5, a press 0.96 from the centre is 0.04 from the edge, so the edge is
    // taken.
    const Double h = std::fabs(d - 2 * PracovniPolomer);
    if (std::min(d, h) <= LimitTazeni()) VybranyBod = d > h ? 1 : 0;
  }
  if (VybranyBod >= 0) Tahni(x, y);
}

void TZnackaObrazkovaForm::Pohyb(QMouseEvent* e, Double x, Double y) {
  if (Posouvej(e)) return;
  // Without the left button the move only shows whether a press here would catch a handle, by the
  // same test as in Stisk.
  if (!(e->buttons() & Qt::LeftButton)) {
    const Double k = AktKoef();
    const Double d = std::hypot(x / k - 2 * (PracovniStredX - 0.5), y / k - 2 * (PracovniStredY - 0.5));
    const Boolean nad = std::min(d, std::fabs(d - 2 * PracovniPolomer)) <= LimitTazeni();
    Nahled->setCursor(nad ? Qt::SizeAllCursor : Qt::ArrowCursor);
    return;
  }
  if (VybranyBod < 0 || e->position() == fStisk) return;
  fPohnul = true;
  Tahni(x, y);
}

void TZnackaObrazkovaForm::Uvolneni(QMouseEvent* e, Double x, Double y) {
  if (Posouvej(e) || e->button() != Qt::LeftButton || VybranyBod < 0) return;
  // If no move was reported, the release position itself decides whether the press was a click or
  // a drag. A drag takes its final position from the release and then drops the handle.
  const QPointF d = e->position() - fStisk;
  // A click in place keeps the handle, so that it can be dragged later.
  if (!fPohnul && std::fabs(d.x()) <= 4 && std::fabs(d.y()) < 5) return;
  Tahni(x, y);
  VybranyBod = -1;
}

void TZnackaObrazkovaForm::aOtevritExecute() {
  QFileDialog dialog(this, tr("Otevřít obrázek"), QString(), tr("Obrázky formátu PNG (*.png)"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  OtevriObrazek(dialog.selectedFiles().constFirst());
}

// Checks and takes over a picture; until the last step succeeds, the working symbol keeps its
// previous file.
void TZnackaObrazkovaForm::OtevriObrazek(const QString& aSoubor) {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  QImage obrazek;
  QString chyba;
  try {
    tCteniObrazku cteni(NactiCelySoubor(aSoubor), "PNG");
    obrazek = cteni.Ctenar().read();
    // Both kinds of failure end with a null image and a text in chyba, so they are reported in one
    // place, after the cursor is restored.
    if (obrazek.isNull()) chyba = cteni.TextChyby();
  } catch (const Exception& e) {
    chyba = e.Message;
  }
  NastavKurzorObrazovky(kurzor);
  if (obrazek.isNull()) {
    PovolOk();
    throw Exception(Format(tr("Soubor %s není obrázek ve formátu PNG: %s"), {aSoubor, chyba}));
  }
  // This asks about the image format, not the pixels: a picture with an alpha channel but no
  // transparent spot passes without the question. Any answer other than 1 leaves everything as it
  // was.
  if (!obrazek.hasAlphaChannel() &&
      OtazkaAnoNe(tr("Vybraný obrázek není průhledný, tzn. bude se vždy zobrazovat jako obdélník, nebudou "
                     "skrz něj vidět ostatní prvky. Chcete jej i přesto použít?")) != 1) {
    PovolOk();
    return;
  }
  // The symbol stores the name returned here, not the path the user chose; an empty name means
  // failure.
  const QString nazev = PrevezmiObrazekDoSlozky(aSoubor);
  if (nazev.isEmpty()) {
    ZobrazZpravu(Format(tr("Vložení souboru %s se nezdařilo."), {aSoubor}));
  } else {
    eSoubor->setText(nazev);
    ZnackaPracovni->SetSouborSObrazkem(nazev);
    Nahled->update();
  }
  PovolOk();
}

void TZnackaObrazkovaForm::aOkExecute() {
  if (ZnackaCil) {
    ZnackaCil->SetSouborSObrazkem(ZnackaPracovni->SouborSObrazkem());
    ZnackaCil->StredX = PracovniStredX;
    ZnackaCil->StredY = PracovniStredY;
    ZnackaCil->Polomer = PracovniPolomer;
    ZnackaCil->PovolitOtaceni = eOtaceni->isChecked();
  }
  SmiZavrit = true;
  NastavModalResult(mrOk);
}

// Exact comparison of the fractions works because Nastav took them over unchanged, so an untouched
// circle compares equal. Without a target there is nothing to save.
Boolean TZnackaObrazkovaForm::Zmeneno() {
  if (!ZnackaCil) return false;
  return ZnackaPracovni->SouborSObrazkem() != ZnackaCil->SouborSObrazkem() || PracovniStredX != ZnackaCil->StredX ||
         PracovniStredY != ZnackaCil->StredY || PracovniPolomer != ZnackaCil->Polomer ||
         eOtaceni->isChecked() != ZnackaCil->PovolitOtaceni;
}
