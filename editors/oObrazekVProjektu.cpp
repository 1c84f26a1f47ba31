/*
 * Edits pictures placed in a plan or a print layout, with extra tools when exactly one is
 * selected. For that one a zoomable preview carries two markers, kept as fractions of the picture
 * so that they hold at any zoom. The distance between them, or the picture's original scale, is
 * turned into a new width and height in the boxes, and OKClick writes these to the elements. The
 * preview widget paints from a bitmap held by the dialog and passes mouse events on to it.
 * Programove is set while code fills widgets, so that their change handlers do nothing.
 */
#include "editors/oObrazekVProjektu.h"

#include "canvas/Obrazek.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/VelikostObrazku.h"
#include "editors/frObrazek.h"
#include "elements/ObrazekVProjektu.h"
#include "exchange/StrankyPdf.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/PrekresleniOkno.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/frKryti.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The zoom slider is logarithmic: position 1120 shows the picture at its own pixel size and 160
// steps double or halve it. The top, 1280, is therefore twice the size, and one step of 64 is a
// factor of about 1.32.
constexpr Integer StredZvetseni = 1120, KrokZvetseni = 64, MaxZvetseni = 1280;
// A larger preview is drawn straight, without a cache.
constexpr Integer MaxCache = 4999;
// The distance in pixels at which a marker can still be grabbed; it matches the circle that
// KresliZnacku draws.
constexpr Integer PolomerBodu = 20;

// Brightness is stored as 0 to 255 and shown as 0 to 100. A stored 128 gives 50.2 and so position
// 50; going back, 127.5 rounds to the even 128. The ends 0 and 255 map exactly to 0 and 100.
Integer JasNaPozici(Byte aJas) { return static_cast<Integer>(std::nearbyint(aJas * 100.0 / 255)); }
Byte PoziceNaJas(Integer aPozice) { return static_cast<Byte>(std::nearbyint(aPozice * 255.0 / 100)); }

// Draws a circle with four arms that stop 6 pixels short of the centre, so the picture stays
// visible around the marked point. The arms reach 27 pixels at most, which PresunBod must allow
// for when it repaints.
void KresliZnacku(QPainter& p, QPoint c, const QPen& aPero, Boolean aStred) {
  p.setPen(aPero);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(QPoint(c.x() - 20, c.y() - 20), QPoint(c.x() + 20, c.y() + 20)));
  p.drawLine(c.x(), c.y() - 26, c.x(), c.y() - 6);
  p.drawLine(c.x(), c.y() + 27, c.x(), c.y() + 6);
  p.drawLine(c.x() - 26, c.y(), c.x() - 6, c.y());
  p.drawLine(c.x() + 27, c.y(), c.x() + 6, c.y());
  if (aStred) p.drawPoint(c);
}

}  // namespace

// ---- the preview

tNahledObrazku::tNahledObrazku(TObrazekVProjektuForm& aForm, QWidget* aParent) : QWidget(aParent), fForm(aForm) {
  setObjectName(QStringLiteral("pNahled"));
  // Without tracking, Qt sends move events only while a button is held, and the cursor could not
  // change over a marker.
  setMouseTracking(true);
}

void tNahledObrazku::paintEvent(QPaintEvent*) {
  QPainter p(this);
  tVlozenyObrazek& o = fForm.frObrazek->Obrazek();
  // The cache is made on the first paint after ZrusNahled emptied it. The limit of 4999 pixels a
  // side keeps it under about 100 MB at 4 bytes a pixel; a larger preview is drawn again on each
  // paint.
  if (fForm.BmpProNahled.isNull() && width() <= MaxCache && height() <= MaxCache && width() > 0 && height() > 0) {
    fForm.BmpProNahled = QImage(size(), QImage::Format_RGB32);
    QPainter c(&fForm.BmpProNahled);
    o.NakresliNahled(c, fForm.BmpProNahled.rect(), 0, 0);
  }
  if (!fForm.BmpProNahled.isNull())
    p.drawImage(0, 0, fForm.BmpProNahled);
  else
    o.NakresliNahled(p, rect(), 0, 0);
  // Both wide white outlines go down before the thin red lines, so the outline of one marker
  // cannot cover the red of the other when they are close together.
  for (Integer i = 0; i < 2; ++i) KresliZnacku(p, fForm.PixelBodu(i), QPen(Qt::white, 3), false);
  for (Integer i = 0; i < 2; ++i) KresliZnacku(p, fForm.PixelBodu(i), QPen(Qt::red, 1), true);
  // The painter is closed before the labels are refreshed, so the resolution shown follows the
  // picture as it is after painting.
  p.end();
  fForm.ZobrazRozliseni();
}

// A left press near a marker starts dragging it and moves its centre to the cursor at once.
// Elsewhere it starts shifting the view. TahneBod is -1 when no marker is held, which is how the
// move handler tells the two apart.
void tNahledObrazku::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint m = e->position().toPoint();
  fForm.TahneBod = fForm.NajdiBod(m);
  if (fForm.TahneBod >= 0) {
    fForm.PresunBod(fForm.TahneBod, m);
  } else {
    fForm.Posun = true;
    fForm.PosunMinuleX = m.x();
    fForm.PosunMinuleY = m.y();
  }
}

void tNahledObrazku::mouseMoveEvent(QMouseEvent* e) {
  const QPoint m = e->position().toPoint();
  // With the left button up, only the cursor shape is updated to show whether a press here would
  // catch a marker.
  if (!(e->buttons() & Qt::LeftButton)) {
    setCursor(fForm.NajdiBod(m) >= 0 ? Qt::CrossCursor : Qt::ArrowCursor);
    return;
  }
  if (fForm.TahneBod >= 0) {
    fForm.PresunBod(fForm.TahneBod, m);
  } else if (fForm.Posun) {
    // The content moves with the scroll, so the grabbed point stays under the cursor.
    QScrollBar* h = fForm.scrNahled->horizontalScrollBar();
    QScrollBar* v = fForm.scrNahled->verticalScrollBar();
    // The start position is not updated during the drag, because coordinates are relative to the
    // preview, which moves itself. Pressed at 100 and moved to 90, the view scrolls by 10 and the
    // cursor is at 100 of the preview again.
    h->setValue(h->value() + fForm.PosunMinuleX - m.x());
    v->setValue(v->value() + fForm.PosunMinuleY - m.y());
  }
}

void tNahledObrazku::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // On release, buttons() no longer contains the left button, so this call takes the hover branch
  // and refreshes the cursor only. The last dragged position came from the move event before it.
  mouseMoveEvent(e);
  fForm.TahneBod = -1;
  fForm.Posun = false;
}

void tNahledObrazku::wheelEvent(QWheelEvent* e) {
  fForm.Koleckem(e->position().toPoint(), e->angleDelta().y());
  // An accepted event does not go on to the scroll area, which would otherwise scroll while the
  // preview zooms.
  e->accept();
}

// ---- the dialog

TObrazekVProjektuForm::TObrazekVProjektuForm(QWidget* aParent) : TVecForm(tr("Vložený obrázek"), aParent) {
  NastavKontextNapovedy(*this, 430);
  const auto edit = [this](const char* aJmeno, const QString& aTip = {}) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    if (!aTip.isEmpty()) e->setToolTip(aTip);
    return e;
  };
  const auto zaskrtavatko = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  const auto popisek = [this](const char* aJmeno) {
    auto* l = new QLabel(QStringLiteral("-"), pHlavni);
    l->setObjectName(QString::fromLatin1(aJmeno));
    return l;
  };
  const auto tlacitko = [this](QWidget* aRodic, QAction* a) {
    auto* b = new QToolButton(aRodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  };
  const auto akce = [this](const char* aJmeno, const QString& aText, const QString& aTip = {}) {
    auto* a = new QAction(aText, this);
    a->setObjectName(QString::fromLatin1(aJmeno));
    if (!aTip.isEmpty()) a->setToolTip(aTip);
    return a;
  };
  const auto posuvnik = [this](const char* aJmeno, int aMax, int aKrok, int aStranka) {
    auto* s = new QSlider(Qt::Horizontal, pHlavni);
    s->setObjectName(QString::fromLatin1(aJmeno));
    s->setRange(0, aMax);
    s->setSingleStep(aKrok);
    s->setPageStep(aStranka);
    return s;
  };

  frObrazek = new TfrObrazekFrame(pHlavni);
  frObrazek->setTitle(tr("Vlastnosti obrázku:"));
  frObrazek->NastavFormaty(true, true);
  // The frame calls this when its picture changes, so that the preview, the zoom and the
  // resolution follow.
  frObrazek->PoZmene = [this] { PoZmeneObrazku(); };
  eVyska = edit("eVyska");
  eSirka = edit("eSirka");
  eKreslitRamecek = zaskrtavatko("eKreslitRamecek", tr("Rámeček okolo obrázku"));
  eInverzeObrazovka = zaskrtavatko("eInverzeObrazovka", tr("&Invertovat barvy na obrazovce"));
  eInverzeTiskarna = zaskrtavatko("eInverzeTiskarna", tr("Invertovat barvy na tiskárně"));
  ePrebarvit = zaskrtavatko("ePrebarvit", tr("Přebarvit"));
  ePrebarvit->setToolTip(tr("Zapněte, chcete-li obrázek zobrazit v odstínech jedné barvy"));
  eNovaBarva = new tBarva(pHlavni);
  eNovaBarva->setObjectName(QStringLiteral("eNovaBarva"));
  eNovaBarva->NastavCaption(tr("Nová barva"));
  eNovaBarva->setToolTip(tr("Barva, do které se obrázek převede"));
  frKryti = new TfrKrytiFrame(pHlavni);
  frKryti->setObjectName(QStringLiteral("frKryti"));
  frKryti->PripravPosuvnik(clBlack);
  eJasMin = posuvnik("eJasMin", 100, 1, 5);
  eJasMax = posuvnik("eJasMax", 100, 1, 5);
  eJasMax->setValue(100);
  for (QSlider* s : {eJasMin, eJasMax}) {
    s->setTickInterval(10);
    s->setTickPosition(QSlider::TicksBelow);
  }

  auto* gVlastnosti = new QGroupBox(pHlavni);
  auto* mv = new QGridLayout(gVlastnosti);
  int r = 0;
  for (const auto& [popisek, e] : {std::pair{tr("&Šířka:"), eSirka}, {tr("&Výška:"), eVyska}}) {
    auto* l = new QLabel(popisek, gVlastnosti);
    l->setBuddy(e);
    mv->addWidget(l, r, 0);
    mv->addWidget(e, r++, 1);
  }
  for (QWidget* w : {static_cast<QWidget*>(eKreslitRamecek), static_cast<QWidget*>(eInverzeObrazovka),
                     static_cast<QWidget*>(eInverzeTiskarna), static_cast<QWidget*>(ePrebarvit)})
    mv->addWidget(w, r++, 0, 1, 2);
  mv->addWidget(eNovaBarva, r++, 0, 1, 2);
  mv->addWidget(frKryti, r++, 0, 1, 2);
  auto* gJas = new QGroupBox(tr("Úprava jasu:"), gVlastnosti);
  auto* mj = new QGridLayout(gJas);
  mj->addWidget(new QLabel(tr("Nejtmavší barva:"), gJas), 0, 0);
  mj->addWidget(eJasMin, 0, 1);
  mj->addWidget(new QLabel(tr("Nejsvětlejší barva:"), gJas), 1, 0);
  mj->addWidget(eJasMax, 1, 1);
  mv->addWidget(gJas, r++, 0, 1, 2);

  // Size by scale.
  gZmenaMeritka = new QGroupBox(tr("Nastavení velikosti podle měřítka:"), pHlavni);
  gZmenaMeritka->setObjectName(QStringLiteral("gZmenaMeritka"));
  eDpiX = popisek("eDpiX");
  eDpiY = popisek("eDpiY");
  ePxCmX = popisek("ePxCmX");
  ePxCmY = popisek("ePxCmY");
  eMeritkoProVypocet = edit("eMeritkoProVypocet", tr("Původní měřítko obrázku"));
  eUpravaVelikostiProVypocet = edit("eUpravaVelikostiProVypocet",
                                    tr("Úprava velikosti - např. v případě, že obrázek byl zmenšený před skenováním"));
  aNastavitVelikostPodleMeritka = akce(
      "aNastavitVelikostPodleMeritka", tr("Nastavit velikost podle měřítka"),
      tr("Nastaví velikost obrázku tak, aby byl obrázek stejně velký jako originál. Pro výpočet je třeba, aby obrázek "
         "obsahoval správné údaje o rozlišení a abyste zadali, v jakém měřítku byl původně a k jaké úpravě velikosti "
         "došlo (např. zmenšení na kopírce na 70 %)."));
  auto* mm = new QGridLayout(gZmenaMeritka);
  auto* vysvetleni =
      new QLabel(tr("Znáte-li původní měřítko obrázku, vyberte nebo zadejte měřítko a klikněte na tlačítko "
                    "Nastavit velikost podle měřítka."),
                 gZmenaMeritka);
  vysvetleni->setWordWrap(true);
  mm->addWidget(vysvetleni, 0, 0, 1, 6);
  mm->addWidget(new QLabel(tr("DPI"), gZmenaMeritka), 1, 1);
  mm->addWidget(new QLabel(tr("px/cm"), gZmenaMeritka), 1, 2);
  mm->addWidget(new QLabel(tr("Původní rozlišení X:"), gZmenaMeritka), 2, 0);
  mm->addWidget(eDpiX, 2, 1);
  mm->addWidget(ePxCmX, 2, 2);
  mm->addWidget(new QLabel(tr("Původní rozlišení Y:"), gZmenaMeritka), 3, 0);
  mm->addWidget(eDpiY, 3, 1);
  mm->addWidget(ePxCmY, 3, 2);
  mm->addWidget(new QLabel(tr("Měřítko: 1:"), gZmenaMeritka), 4, 0);
  mm->addWidget(eMeritkoProVypocet, 4, 1, 1, 2);
  mm->addWidget(new QLabel(tr("Úprava [%]:"), gZmenaMeritka), 5, 0);
  mm->addWidget(eUpravaVelikostiProVypocet, 5, 1, 1, 2);
  auto* meritka = new QHBoxLayout;
  for (Integer n : {50, 100, 150, 200, 250, 500}) {
    // The temporary byte array lives to the end of this statement, long enough for akce to copy
    // the name into a QString.
    QAction* a = akce(QStringLiteral("aMeritko%1").arg(n).toLatin1().constData(), QStringLiteral("1:%1").arg(n));
    // The scale is captured by value, so each button keeps its own number after the loop has moved
    // on.
    connect(a, &QAction::triggered, this, [this, n] { NastavMeritkoProVypocet(n); });
    meritka->addWidget(tlacitko(gZmenaMeritka, a));
  }
  mm->addLayout(meritka, 6, 0, 1, 6);
  mm->addWidget(tlacitko(gZmenaMeritka, aNastavitVelikostPodleMeritka), 7, 0, 1, 6);
  connect(aNastavitVelikostPodleMeritka, &QAction::triggered, this, [this] { aNastavitVelikostPodleMeritkaExecute(); });

  // The preview with its markers.
  gNahled = new QGroupBox(tr("Náhled:"), pHlavni);
  gNahled->setObjectName(QStringLiteral("gNahled"));
  auto* oznaceni =
      new QLabel(tr("Označte dva body v obrázku. Můžete pak zadat jejich vzdálenost nebo je použít na umístění "
                    "obrázku v půdorysu."),
                 gNahled);
  oznaceni->setWordWrap(true);
  eZvetseni = posuvnik("eZvetseni", MaxZvetseni, KrokZvetseni, 320);
  // Set before valueChanged is connected below, so it does not resize a preview that does not
  // exist yet.
  eZvetseni->setValue(StredZvetseni);
  eZvetseni->setToolTip(tr("Zvětšení náhledu"));
  QAction* aZmensit = akce("aZmensit", tr("Zmenšit zobrazení"));
  QAction* aZvetsit = akce("aZvetsit", tr("Zvětšit zobrazení"));
  QAction* aZobrazitCely = akce("aZobrazitCely", tr("Zobrazit celý obrázek"));
  aZadaniVzdalenostiPanel =
      akce("aZadaniVzdalenostiPanel", tr("Zadání vzdálenosti..."), tr("Zadání vzdálenosti dvou bodů"));
  // A tool button drops the trailing "..." from the caption it derives.
  aZadaniVzdalenostiPanel->setIconText(aZadaniVzdalenostiPanel->text());
  aZadaniVzdalenostiPanel->setCheckable(true);
  scrNahled = new QScrollArea(gNahled);
  scrNahled->setObjectName(QStringLiteral("scrNahled"));
  // The preview's size is set by the zoom, so the scroll area must not stretch it to its own size.
  scrNahled->setWidgetResizable(false);
  scrNahled->setMinimumSize(360, 200);
  pNahled = new tNahledObrazku(*this, scrNahled);
  scrNahled->setWidget(pNahled);
  pZadaniVzdalenosti = new QWidget(gNahled);
  pZadaniVzdalenosti->setObjectName(QStringLiteral("pZadaniVzdalenosti"));
  lVzdalenostBodu = new QLabel(tr("Skutečná vzdálenost označených bodů [%s]:"), pZadaniVzdalenosti);
  // The text with its %s is kept, because the label loses the placeholder once Nastav has put in a
  // unit, and a later Nastav may need another one.
  fPuvodniPopisekVzdalenostiBodu = lVzdalenostBodu->text();
  eVzdalenostBodu = new QLineEdit(pZadaniVzdalenosti);
  eVzdalenostBodu->setObjectName(QStringLiteral("eVzdalenostBodu"));
  auto* mz = new QGridLayout(pZadaniVzdalenosti);
  mz->setContentsMargins(0, 0, 0, 0);
  auto* zadejte =
      new QLabel(tr("Zadejte vzdálenost označených bodů. Velikost obrázku se upraví automaticky."), pZadaniVzdalenosti);
  zadejte->setWordWrap(true);
  mz->addWidget(zadejte, 0, 0, 1, 2);
  mz->addWidget(lVzdalenostBodu, 1, 0);
  mz->addWidget(eVzdalenostBodu, 1, 1);
  auto* mn = new QVBoxLayout(gNahled);
  mn->addWidget(oznaceni);
  auto* lista = new QHBoxLayout;
  for (QAction* a : {aZmensit, aZvetsit, aZobrazitCely, aZadaniVzdalenostiPanel}) lista->addWidget(tlacitko(gNahled, a));
  lista->addStretch(1);
  mn->addLayout(lista);
  // The zoom slider has a row of its own, ending where the preview's vertical scroll bar begins.
  auto* pZvetseni = new QHBoxLayout;
  pZvetseni->setContentsMargins(0, 0, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 0);
  pZvetseni->addWidget(eZvetseni);
  mn->addLayout(pZvetseni);
  mn->addWidget(scrNahled, 1);
  mn->addWidget(pZadaniVzdalenosti);

  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(frObrazek);
  vlevo->addWidget(gVlastnosti);
  vlevo->addStretch(1);
  // The scale settings under the preview, so that the dialog fits a laptop's screen.
  auto* vpravo = new QVBoxLayout;
  vpravo->addWidget(gNahled, 1);
  vpravo->addWidget(gZmenaMeritka);
  auto* hlavni = new QHBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addLayout(vlevo);
  hlavni->addLayout(vpravo, 1);
  // The hint would fix the dialog's size on Windows. Without it the window can be enlarged, and
  // resizeEvent fits the preview again.
  setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);

  // PrizpusobNahled moves the slider with Programove set and then resizes the preview itself, so
  // the work is done once.
  connect(eZvetseni, &QSlider::valueChanged, this, [this] {
    if (!Programove) NastavVelikostNahledu();
  });
  // QSlider keeps the value within its range, so repeated clicks stop at the smallest or largest
  // zoom.
  connect(aZvetsit, &QAction::triggered, this, [this] { eZvetseni->setValue(eZvetseni->value() + KrokZvetseni); });
  connect(aZmensit, &QAction::triggered, this, [this] { eZvetseni->setValue(eZvetseni->value() - KrokZvetseni); });
  connect(aZobrazitCely, &QAction::triggered, this, [this] { PrizpusobNahled(); });
  connect(aZadaniVzdalenostiPanel, &QAction::triggered, this, [this] { aZadaniVzdalenostiPanelExecute(); });
  // textChanged is also sent for setText. Without the flag, filling in the stored distance would
  // recompute the width and height just loaded from the element.
  connect(eVzdalenostBodu, &QLineEdit::textChanged, this, [this] {
    if (!Programove) PrepocitejVelikostPodleVzdalenosti();
  });
  pZadaniVzdalenosti->setVisible(false);
}

// Returns null for several elements, for none, or for one of another class. The callers use it as
// the test for whether the single-picture tools apply.
tObrazekVProjektu* TObrazekVProjektuForm::Jediny() const {
  return Pocet() == 1 ? dynamic_cast<tObrazekVProjektu*>(Prvek(0)) : nullptr;
}

void TObrazekVProjektuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  // Stays set for the whole filling, until the widgets hold the values of the elements.
  Programove = true;
  // Distances are entered in millimetres on a print layout and in metres elsewhere.
  const Boolean tisk = aOkno && aOkno->TypOkna() == toRozvrzeniTisku;
  lVzdalenostBodu->setText(QString(fPuvodniPopisekVzdalenostiBodu).replace(
      QStringLiteral("%s"), tisk ? QStringLiteral("mm") : QStringLiteral("m")));
  const tSmiseneHodnoty<tObrazekVProjektu> h(*this);
  if (const tObrazekVProjektu* a = h.Prvni()) {
    h.Cislo(eVyska, [](auto& p) { return p.Vyska; }, QStringLiteral("%.5n"));
    h.Cislo(eSirka, [](auto& p) { return p.Sirka; }, QStringLiteral("%.5n"));
    h.Zaskrtni(eKreslitRamecek, [](auto& p) { return p.KreslitRamecek; });
    h.Zaskrtni(eInverzeObrazovka, [](auto& p) { return p.InverzeObrazovka; });
    h.Zaskrtni(eInverzeTiskarna, [](auto& p) { return p.InverzeTiskarna; });
    h.Zaskrtni(ePrebarvit, [](auto& p) { return p.Prebarvit; });
    h.Cislo(eMeritkoProVypocet, [](auto& p) { return p.ZadaneMeritko; });
    h.Cislo(eUpravaVelikostiProVypocet, [](auto& p) { return p.ZadanaUprava; });
    // The colour and the two brightness sliders take the first picture's values without comparing
    // the others, because they are hidden for several pictures and OKClick writes them only for a
    // single one.
    eNovaBarva->NastavBarvaBgra(a->NovaBarvaBgra);
    eJasMin->setValue(JasNaPozici(a->JasMinimalni));
    eJasMax->setValue(JasNaPozici(a->JasMaximalni));
    // Opacity is stored as a fraction and shown in percent, so 0.35 becomes 35. Different values
    // leave the frame unset, and OKClick then keeps each picture's own.
    if (h.Shodne([](auto& p) { return p.Kryti; }))
      frKryti->NastavHodnota(static_cast<int32_t>(std::nearbyint(a->Kryti * 100)));
    else
      frKryti->NastavHodnotaZadana(false);
  }
  const tObrazekVProjektu* jediny = Jediny();
  frObrazek->setVisible(jediny);
  frObrazek->Enable(jediny);
  if (jediny) {
    frObrazek->Nastav(jediny->VlozenyObrazek);
    // The preview's raster, a large picture's while the waiting window shows; after
    // Storno the preview stays empty.
    try {
      frObrazek->Obrazek().PripravSCekanim({});
    } catch (const EAbort&) {
    }
    PoziceBodu[0] = jediny->ZadanyBod1;
    PoziceBodu[1] = jediny->ZadanyBod2;
    // A length of zero means that no distance was entered, so the box is emptied and the panel for
    // it starts closed.
    if (jediny->ZadanaDelka > 0)
      eVzdalenostBodu->setText(FloatToStr(jediny->ZadanaDelka));
    else
      eVzdalenostBodu->clear();
    aZadaniVzdalenostiPanel->setChecked(jediny->ZadanaDelka > 0);
  }
  for (QWidget* w : {static_cast<QWidget*>(eNovaBarva), static_cast<QWidget*>(eJasMin),
                     static_cast<QWidget*>(eJasMax), static_cast<QWidget*>(gNahled),
                     static_cast<QWidget*>(gZmenaMeritka)})
    w->setVisible(jediny);
  Programove = false;
  // Called after the flag is cleared, when the frame already holds the new picture on which both
  // results depend.
  ZobrazRozliseni();
  PovolZadaniVzdalenosti();
}

// The preview is fitted here because the room it has depends on the laid-out window. Clearing
// AktualizovatPriZavreni means that OKClick refreshes the picture only if this was asked for since
// the dialog was shown.
void TObrazekVProjektuForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  frObrazek->AktualizovatPriZavreni = false;
  PovolZadaniVzdalenosti();
  PrizpusobNahled();
}

// Supplies the picture of a newly inserted element, from the clipboard or from a PDF page handed
// over in TmpObject. The cast gives null for an object of another kind, and the dialog then keeps
// what it has.
void TObrazekVProjektuForm::AkceNovehoPrvku() {
  if (!DalsiParametryPrvku) return;
  if (DalsiParametryPrvku->VlozitZeSchranky) frObrazek->aVlozitExecute();
  if (const auto* stranka = dynamic_cast<const tObrazekStrankyPdf*>(DalsiParametryPrvku->TmpObject.get())) {
    // Lives to the end of the block, so the waiting cursor covers both the insertion of the page
    // and the size calculation.
    const tPresypaciHodiny hodiny;
    const Double sirkaMm = DalsiParametryPrvku->PuvodniSirkaMm, vyskaMm = DalsiParametryPrvku->PuvodniVyskaMm;
    frObrazek->VlozGraphic(stranka->Obrazek, sirkaMm, vyskaMm);
    // The new element takes the page's own proportions, so its frame and its hit area are
    // the page rather than the default box the page would be fitted into.
    Double w = 0, h = 0;
    // The adjustment is entered in percent and passed as a fraction, 70 as 0.7. When no size can
    // be worked out, the boxes keep their values.
    if (VelikostStranky(sirkaMm, vyskaMm, Okno && Okno->TypOkna() == toRozvrzeniTisku,
                        DesetinneCisloZEditu(eMeritkoProVypocet), DesetinneCisloZEditu(eUpravaVelikostiProVypocet) / 100,
                        w, h)) {
      eSirka->setText(Format(QStringLiteral("%.5n"), {w}));
      eVyska->setText(Format(QStringLiteral("%.5n"), {h}));
    }
  }
}

void TObrazekVProjektuForm::resizeEvent(QResizeEvent* aUdalost) {
  TVecForm::resizeEvent(aUdalost);
  // Resize events that come before the window is visible are ignored, as showEvent does the
  // fitting then.
  if (isVisible()) PrizpusobNahled();
}

// Brings everything that depends on the picture up to date: the resolution labels, the zoom, the
// distance panel and the cached preview.
void TObrazekVProjektuForm::PoZmeneObrazku() {
  ZobrazRozliseni();
  PrizpusobNahled();
  PovolZadaniVzdalenosti();
  ZrusNahled();
}

// An empty bitmap tells paintEvent to draw the picture anew. update only schedules that paint, so
// several calls in a row cost one redraw.
void TObrazekVProjektuForm::ZrusNahled() {
  BmpProNahled = QImage();
  pNahled->update();
}

// Locks the picture only long enough to copy its two resolutions; the pointer must not be used
// after OdemkniObrazek. Without a valid picture the labels show a dash and the button for sizing
// by scale is disabled.
void TObrazekVProjektuForm::ZobrazRozliseni() {
  tVlozenyObrazek& o = frObrazek->Obrazek();
  tObrazek* r = o.DejObrazekAZamkni(true, nullptr, {});
  Double x = 0, y = 0;
  const Boolean je = r && r->JePlatny();
  if (je) {
    x = r->OriginalResolutionPxNaCmX();
    y = r->OriginalResolutionPxNaCmY();
  }
  o.OdemkniObrazek(r);
  const auto ukaz = [&](QLabel* l, Double v) { l->setText(je ? Format(QStringLiteral("%.2n"), {v}) : QStringLiteral("-")); };
  // The resolution is held in pixels per centimetre and an inch is 2.54 cm, so 118.11 px/cm is
  // shown as 300 DPI.
  ukaz(eDpiX, x * 2.54);
  ukaz(eDpiY, y * 2.54);
  ukaz(ePxCmX, x);
  ukaz(ePxCmY, y);
  aNastavitVelikostPodleMeritka->setEnabled(je && x > 0 && y > 0);
}

void TObrazekVProjektuForm::NastavMeritkoProVypocet(Integer aMeritko) {
  eMeritkoProVypocet->setText(QString::number(aMeritko));
  eMeritkoProVypocet->setFocus();
  // The number is left selected, so typing replaces it at once.
  eMeritkoProVypocet->selectAll();
}

void TObrazekVProjektuForm::aNastavitVelikostPodleMeritkaExecute() {
  // The boxes are read before the picture is locked, so an exception from reading them cannot
  // leave it locked.
  const Double m = DesetinneCisloZEditu(eMeritkoProVypocet);
  const Double u = DesetinneCisloZEditu(eUpravaVelikostiProVypocet) / 100;
  tVlozenyObrazek& o = frObrazek->Obrazek();
  tObrazek* r = o.DejObrazekAZamkni(true, nullptr, {});
  Double w = 0, h = 0;
  const Boolean ok = r && r->JePlatny() &&
                     VelikostPodleMeritka(r->WidthOriginal(), r->HeightOriginal(), r->OriginalResolutionPxNaCmX(),
                                          r->OriginalResolutionPxNaCmY(), m, u, w, h);
  o.OdemkniObrazek(r);
  // With no valid picture or no computable size, the width and height boxes stay as they were.
  if (!ok) return;
  eSirka->setText(Format(QStringLiteral("%.5n"), {w}));
  eVyska->setText(Format(QStringLiteral("%.5n"), {h}));
}

// Turns a slider position into a factor: 1120 gives 1, 960 gives 0.5, 1280 gives 2 and 0 gives
// 1/128. PrizpusobNahled uses the inverse, so the two must be changed together.
Double TObrazekVProjektuForm::Zvetseni(Integer aPozice) { return std::pow(2.0, (aPozice - StredZvetseni) / 160.0); }

void TObrazekVProjektuForm::NastavVelikostNahledu() {
  tVlozenyObrazek& o = frObrazek->Obrazek();
  const Integer w0 = o.PuvodniSirka(), h0 = o.PuvodniVyska();
  if (w0 != 0 && h0 != 0) {
    const Double f = Zvetseni(eZvetseni->value());
    // A picture 3000 pixels wide at position 960 makes the preview 1500 wide. Without a picture
    // the preview fills the visible area instead.
    pNahled->resize(static_cast<int>(std::trunc(w0 * f)), static_cast<int>(std::trunc(h0 * f)));
  } else {
    pNahled->resize(scrNahled->maximumViewportSize());
  }
  // The cached bitmap has the old size, so it has to go with each change of zoom.
  ZrusNahled();
}

void TObrazekVProjektuForm::PrizpusobNahled() {
  tVlozenyObrazek& o = frObrazek->Obrazek();
  const Integer w0 = o.PuvodniSirka(), h0 = o.PuvodniVyska();
  if (w0 != 0 && h0 != 0) {
    // The area as if no scroll bars were shown.
    const QSize plocha = scrNahled->maximumViewportSize();
    // The smaller ratio lets the whole picture fit. For 3000 x 2000 pixels in an area of 750 x 400
    // the ratios are 0.25 and 0.2, so f is 0.2 and the slider value is 748.
    const Double f = std::min(Double(plocha.height()) / h0, Double(plocha.width()) / w0);
    Programove = true;
    // Cutting off the fraction rounds the zoom down, so the picture does not outgrow the area and
    // bring up scroll bars. The slider's upper end limits a small picture to twice its size.
    eZvetseni->setValue(static_cast<int>(std::trunc(StredZvetseni + std::log2(f) * 160)));
    Programove = false;
  }
  NastavVelikostNahledu();
}

// Zooms around the cursor. The point under it is remembered as a fraction of the preview, and
// after the zoom the scroll bars are moved by the distance that point has shifted.
void TObrazekVProjektuForm::Koleckem(QPoint aPixel, Integer aDelta) {
  const QSize pred = pNahled->size();
  if (pred.isEmpty()) return;
  const Double fx = std::clamp(Double(aPixel.x()) / pred.width(), 0.0, 1.0);
  const Double fy = std::clamp(Double(aPixel.y()) / pred.height(), 0.0, 1.0);
  // A usual wheel notch of 120 gives 120 * 64 / 400 = 19 slider steps, about 9 percent. The
  // slider's handler resizes the preview during this call, so the size read on the next line is
  // already the new one.
  eZvetseni->setValue(eZvetseni->value() + aDelta * KrokZvetseni / 400);
  const QSize po = pNahled->size();
  // The picture point under the cursor stays under it.
  const int dx = static_cast<int>(std::nearbyint(fx * po.width())) - aPixel.x();
  const int dy = static_cast<int>(std::nearbyint(fy * po.height())) - aPixel.y();
  // For example, a cursor at 200 in a preview 400 wide is at fraction 0.5; when the width grows to
  // 500 the point lies at 250, so the view scrolls on by 50.
  scrNahled->horizontalScrollBar()->setValue(scrNahled->horizontalScrollBar()->value() + dx);
  scrNahled->verticalScrollBar()->setValue(scrNahled->verticalScrollBar()->value() + dy);
}

// Turns a marker's stored fractions into pixels of the preview at its current zoom.
QPoint TObrazekVProjektuForm::PixelBodu(Integer aBod) const {
  return {static_cast<int>(std::nearbyint(PoziceBodu[aBod].xx * pNahled->width())),
          static_cast<int>(std::nearbyint(PoziceBodu[aBod].yy * pNahled->height()))};
}

// Returns 0 or 1 for the marker under the pixel, or -1 if there is none within reach or the
// preview has no area. Markers at an equal distance give 0, because only a strictly smaller
// distance replaces the first.
Integer TObrazekVProjektuForm::NajdiBod(QPoint aPixel) const {
  if (pNahled->width() <= 0 || pNahled->height() <= 0) return -1;
  const Double fx = Double(aPixel.x()) / pNahled->width(), fy = Double(aPixel.y()) / pNahled->height();
  Integer nejblizsi = 0;
  Double nejmensi = 0;
  for (Integer i = 0; i < 2; ++i) {
    const Double d = std::pow(PoziceBodu[i].xx - fx, 2) + std::pow(PoziceBodu[i].yy - fy, 2);
    if (i == 0 || d < nejmensi) {
      nejmensi = d;
      nejblizsi = i;
    }
  }
  const QPoint p = PixelBodu(nejblizsi);
  return std::nearbyint(std::hypot(p.x() - aPixel.x(), p.y() - aPixel.y())) <= PolomerBodu ? nejblizsi : -1;
}

void TObrazekVProjektuForm::PresunBod(Integer aBod, QPoint aPixel) {
  // A square of 71 pixels covers a whole marker, whose arms reach 27 pixels from the centre, with
  // room for the pen.
  const auto ctverec = [](QPoint c) { return QRect(c.x() - 35, c.y() - 35, 71, 71); };
  // The old place must be marked for repainting before the position changes, or the old marker
  // would stay on the screen.
  pNahled->update(ctverec(PixelBodu(aBod)));
  // The limits keep the marker on the picture when the mouse is dragged outside it, and the
  // divisor of at least 1 avoids dividing by zero.
  PoziceBodu[aBod] = {std::clamp(Double(aPixel.x()) / std::max(1, pNahled->width()), 0.0, 1.0),
                      std::clamp(Double(aPixel.y()) / std::max(1, pNahled->height()), 0.0, 1.0)};
  pNahled->update(ctverec(PixelBodu(aBod)));
  // With the distance panel switched on, the width and height boxes follow the marker while it is
  // dragged.
  PrepocitejVelikostPodleVzdalenosti();
}

void TObrazekVProjektuForm::PovolZadaniVzdalenosti() {
  tVlozenyObrazek& o = frObrazek->Obrazek();
  aZadaniVzdalenostiPanel->setEnabled(Pocet() <= 1 && o.PuvodniSirka() > 0 && o.PuvodniVyska() > 0);
  // The panel needs the button both checked and enabled. The check mark survives a time without a
  // picture, so the panel returns once there is one with a size.
  pZadaniVzdalenosti->setVisible(aZadaniVzdalenostiPanel->isChecked() && aZadaniVzdalenostiPanel->isEnabled());
}

void TObrazekVProjektuForm::aZadaniVzdalenostiPanelExecute() {
  PovolZadaniVzdalenosti();
  PrizpusobNahled();
  // Again once the panel has taken its room from the preview.
  QTimer::singleShot(0, this, [this] { PrizpusobNahled(); });
  if (aZadaniVzdalenostiPanel->isChecked()) {
    eVzdalenostBodu->setFocus();
    eVzdalenostBodu->selectAll();
  }
  ZrusNahled();
}

// Recomputes the width and height from the entered distance and the two markers. It does nothing
// while the panel is switched off, so dragging a marker then leaves the size alone, as does a
// distance that gives no result.
void TObrazekVProjektuForm::PrepocitejVelikostPodleVzdalenosti() {
  if (!aZadaniVzdalenostiPanel->isChecked()) return;
  const Double d = DesetinneCisloZEditu(eVzdalenostBodu);
  tVlozenyObrazek& o = frObrazek->Obrazek();
  Double w = 0, h = 0;
  if (!VelikostPodleVzdalenosti(d, o.PuvodniSirka(), o.PuvodniVyska(), PoziceBodu[0], PoziceBodu[1], w, h)) return;
  eSirka->setText(FloatToStr(w));
  eVyska->setText(FloatToStr(h));
}

void TObrazekVProjektuForm::OKClick() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The destructor puts the cursor back on every way out, also when an exception leaves the
  // method.
  struct tObnovKurzor {
    TKurzor k;
    ~tObnovKurzor() { NastavKurzorObrazovky(k); }
  } obnov{kurzor};
  // Read before the loop, so an exception from a badly filled box leaves the pictures unchanged.
  const Double sirka = DesetinneCisloZEditu(eSirka), vyska = DesetinneCisloZEditu(eVyska),
               meritko = DesetinneCisloZEditu(eMeritkoProVypocet),
               uprava = DesetinneCisloZEditu(eUpravaVelikostiProVypocet);
  const tSmiseneHodnoty<tObrazekVProjektu> h(*this);
  try {
    for (tObrazekVProjektu* p : h.Prvky) {
      if (JeZadano(eSirka)) p->Sirka = sirka;
      if (JeZadano(eVyska)) p->Vyska = vyska;
      if (JeZadano(eMeritkoProVypocet)) p->ZadaneMeritko = meritko;
      if (JeZadano(eUpravaVelikostiProVypocet)) p->ZadanaUprava = uprava;
      PrevezmiZaskrtnuti(eKreslitRamecek, p->KreslitRamecek);
      PrevezmiZaskrtnuti(eInverzeObrazovka, p->InverzeObrazovka);
      PrevezmiZaskrtnuti(eInverzeTiskarna, p->InverzeTiskarna);
      PrevezmiZaskrtnuti(ePrebarvit, p->Prebarvit);
      // Back from percent to a fraction, 35 to 0.35.
      if (frKryti->HodnotaZadana()) p->Kryti = frKryti->Hodnota() / 100.0f;
    }
    // The picture itself, its recolouring, brightness and markers belong to the single-picture
    // tools, so several pictures keep their own.
    if (tObrazekVProjektu* p = Jediny()) {
      frObrazek->ZiskejNastaveni(p->VlozenyObrazek);
      // Comes after ZiskejNastaveni, so that the refresh works with the settings just taken from
      // the frame.
      if (frObrazek->AktualizovatPriZavreni) p->VlozenyObrazek.Aktualizuj();
      // Crossed sliders are swapped.
      p->JasMinimalni = PoziceNaJas(std::min(eJasMin->value(), eJasMax->value()));
      p->JasMaximalni = PoziceNaJas(std::max(eJasMin->value(), eJasMax->value()));
      p->NovaBarvaBgra = eNovaBarva->BarvaBgra();
      p->ZadanaDelka = DesetinneCisloZEditu(eVzdalenostBodu);
      p->ZadanyBod1 = PoziceBodu[0];
      p->ZadanyBod2 = PoziceBodu[1];
    }
    // The plan's rasters now, not while it paints next; Storno leaves the pictures
    // shown as not loaded, the changes made.
    try {
      // Only EAbort is caught here, so after a cancelled wait the method still goes on to Zmenil
      // and UkonciOK. Other exceptions reach the outer handler.
      for (tObrazekVProjektu* p : h.Prvky) p->PripravObrazekKZobrazeni();
    } catch (const EAbort&) {
    }
  } catch (...) {
    // Some pictures may already have been changed when the exception came, so the change is
    // announced before it is passed on.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
