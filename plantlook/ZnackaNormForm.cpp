/*
 * Turns mouse presses, drags and list commands into changes of the parts in Elem, the working set
 * that OK assigns to ZnackaVysledek. Preview handlers divide positions by AktKoef, so LevyStisk,
 * Tah and PravyStisk work in symbol units, where the reference circle has radius 1. AktElem points
 * at the part being edited inside Elem and AktBod at its active point; both must be reset before
 * that part is destroyed. The list shows Elem backwards, so row r is index Count - 1 - r. Code
 * that changes AktElem has to bring the list, the actions and the preview up to date afterwards.
 */
#include "plantlook/ZnackaNormForm.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "plantlook/NahledZnacky.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The top byte is alpha, so FF makes these colours fully opaque; Kresli lowers the opacity
// separately where it needs to.
constexpr TAlphaColor Cervena = 0xFFFF0000u;
constexpr TAlphaColor Fuchsiova = 0xFFFF00FFu;
constexpr TAlphaColor Modra = 0xFF0000FFu;

// The list of parts: dropping a row on another moves the part there.
class tSeznamElementu : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  std::function<void(int, int)> Presun;

protected:
  // The event stays ignored and the base class is not called, so Qt does not move the rows itself.
  // Presun reorders the parts and the list is then rebuilt from them. A drop below the last row
  // counts as a drop on the last row; a drop on the same row does nothing.
  void dropEvent(QDropEvent* e) override {
    const int odkud = currentIndex().row();
    QTreeWidgetItem* cil = itemAt(e->position().toPoint());
    const int kam = cil ? indexOfTopLevelItem(cil) : topLevelItemCount() - 1;
    e->ignore();
    if (Presun && odkud >= 0 && kam >= 0 && odkud != kam) Presun(odkud, kam);
  }
};

// A small square: the part's own hatching colour, grey for the plant's, crossed out in
// red when the shape is not closed and so not hatched.
QIcon IkonaSrafovani(const tElementObecny& e) {
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter g(&p);
  // Zero in SrafovaniBarva means no colour of its own. The mask strips the alpha byte and leaves
  // the 24 colour bits.
  const QColor barva = e.SrafovaniBarva != 0 ? QColor::fromRgb(e.SrafovaniBarva & 0xFFFFFFu) : QColor(Qt::gray);
  g.fillRect(1, 1, 12, 12, QBrush(barva, e.SrafovaniBarva != 0 ? Qt::SolidPattern : Qt::BDiagPattern));
  g.setPen(Qt::black);
  // An outline drawn with width 11 covers 12 pixels, so it lies on the edge of the 12-pixel fill.
  g.drawRect(1, 1, 11, 11);
  if (!e.JeUzavreny()) {
    g.setPen(QPen(Qt::red, 3));
    g.drawLine(0, 13, 13, 0);
  }
  return QIcon(p);
}

}  // namespace

// ---- part dialog

TZnackaNormPrvekForm::TZnackaNormPrvekForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Součást ručně kreslené značky"));
  auto* m = new QVBoxLayout(pHlavni);
  auto* radek = new QHBoxLayout;
  radek->addWidget(new QLabel(tr("Součást značky:"), pHlavni));
  xNazev = new QLabel(pHlavni);
  xNazev->setObjectName(QStringLiteral("xNazev"));
  radek->addWidget(xNazev, 1);
  m->addLayout(radek);
  // Radio buttons exclude each other only within one parent, so each pair has its own group box
  // and the two choices stay independent.
  auto* srafovani = new QGroupBox(tr("Šrafování:"), pHlavni);
  auto* s = new QVBoxLayout(srafovani);
  eBezSrafovani = new QRadioButton(tr("bez šrafování"), srafovani);
  eBezSrafovani->setObjectName(QStringLiteral("eBezSrafovani"));
  eSeSrafovanim = new QRadioButton(tr("se šrafováním (podle prvku půdorysu)"), srafovani);
  eSeSrafovanim->setObjectName(QStringLiteral("eSeSrafovanim"));
  s->addWidget(eBezSrafovani);
  s->addWidget(eSeSrafovanim);
  m->addWidget(srafovani);
  auto* barva = new QGroupBox(tr("Barva šrafování:"), pHlavni);
  auto* b = new QGridLayout(barva);
  eBarvaPodlePrvku = new QRadioButton(tr("podle prvku půdorysu"), barva);
  eBarvaPodlePrvku->setObjectName(QStringLiteral("eBarvaPodlePrvku"));
  eBarvaVlastni = new QRadioButton(tr("vždy použít vybranou barvu:"), barva);
  eBarvaVlastni->setObjectName(QStringLiteral("eBarvaVlastni"));
  eBarva = new tBarva(barva);
  eBarva->setObjectName(QStringLiteral("eBarva"));
  eBarva->SmiBezBarvy = true;
  eBarva->setMinimumSize(60, 22);
  // A colour picked by the user also switches the radio button: no colour means following the plan
  // element, any other value means the own colour. Programove blocks this while Nastav fills the
  // controls.
  eBarva->OnChange = [this] {
    if (Programove) return;
    (eBarva->JeBezBarvy() ? eBarvaPodlePrvku : eBarvaVlastni)->setChecked(true);
  };
  b->addWidget(eBarvaPodlePrvku, 0, 0, 1, 2);
  b->addWidget(eBarvaVlastni, 1, 0);
  b->addWidget(eBarva, 1, 1);
  m->addWidget(barva);
  btnOk->setShortcut(QKeySequence(Qt::Key_F9));
}

// Keeps the pointer for aOkExecute, so the element must outlive the dialog. With null the controls
// stay as they are and OK writes nothing.
void TZnackaNormPrvekForm::Nastav(tElementObecny* aElement) {
  fElement = aElement;
  if (!aElement) return;
  Programove = true;
  xNazev->setText(aElement->DejNazevElementu());
  (aElement->Srafovat != 0 ? eSeSrafovanim : eBezSrafovani)->setChecked(true);
  (aElement->SrafovaniBarva != 0 ? eBarvaVlastni : eBarvaPodlePrvku)->setChecked(true);
  eBarva->NastavBarvaBgra(aElement->SrafovaniBarva);
  Programove = false;
}

// Writes straight into the element given to Nastav. Choosing the plan element's colour stores 0,
// which the icon and the preview read as no own colour, whatever the colour box still shows.
void TZnackaNormPrvekForm::aOkExecute() {
  if (fElement) {
    fElement->Srafovat = eSeSrafovanim->isChecked() ? 1 : 0;
    fElement->SrafovaniBarva = eBarvaPodlePrvku->isChecked() ? 0 : eBarva->BarvaBgra();
  }
  NastavModalResult(mrOk);
}

// ---- editor

TZnackaNormForm::TZnackaNormForm(QWidget* aParent)
    : TEditorZnackyForm(aParent, QT_TRANSLATE_NOOP("TEditorZnackyForm", "Barva &značky"),
                        QT_TRANSLATE_NOOP("TEditorZnackyForm", "Barva poza&dí")) {
  setWindowTitle(tr("Ručně kreslená značka"));
  NastavKontextNapovedy(*this, 160);
  auto* vlevo = new QVBoxLayout;
  auto* co = new QGroupBox(tr("&Co chcete kreslit:"), pHlavni);
  auto* c = new QVBoxLayout(co);
  eKruznice = new QRadioButton(tr("&kružnice"), co);
  eKruznice->setObjectName(QStringLiteral("eKruznice"));
  eCara = new QRadioButton(tr("čá&ra"), co);
  eCara->setObjectName(QStringLiteral("eCara"));
  eKrivka = new QRadioButton(tr("křivk&a"), co);
  eKrivka->setObjectName(QStringLiteral("eKrivka"));
  for (QRadioButton* r : {eKruznice, eCara, eKrivka}) c->addWidget(r);
  eCara->setChecked(true);
  vlevo->addWidget(co);
  const auto volba = [&](const char* aJmeno, const char* aText, bool aZaskrtnuta) {
    auto* b = new QCheckBox(tr(aText), pHlavni);
    b->setObjectName(QString::fromLatin1(aJmeno));
    // The initial state is set before the signal is connected, so building the form requests no
    // redraw here.
    b->setChecked(aZaskrtnuta);
    connect(b, &QCheckBox::toggled, Nahled, qOverload<>(&QWidget::update));
    vlevo->addWidget(b);
    return b;
  };
  eRastr = volba("eRastr", QT_TR_NOOP("Zobrazovat r&astr"), false);
  eCaraKeStredu = volba("eCaraKeStredu", QT_TR_NOOP("Zobrazovat čáru ke &středu"), false);
  ePrichytavatKeStredu = volba("ePrichytavatKeStredu", QT_TR_NOOP("Přichytávat ke středu"), true);
  ePrichytavatKCaram = volba("ePrichytavatKCaram", QT_TR_NOOP("Přichytávat k čarám a kružnicím"), true);
  auto* seznam = new tSeznamElementu(pHlavni);
  eElementy = seznam;
  eElementy->setObjectName(QStringLiteral("eElementy"));
  eElementy->setHeaderLabels({tr("Prvek"), tr("Šrafovat")});
  eElementy->setRootIsDecorated(false);
  eElementy->setDragDropMode(QAbstractItemView::InternalMove);
  seznam->Presun = [this](int aOdkud, int aKam) { Presun(aOdkud, aKam); };
  vlevo->addWidget(eElementy, 1);
  auto* barvy = new QHBoxLayout;
  barvy->addWidget(eBarvaZnacky);
  barvy->addWidget(eBarvaPozadi);
  vlevo->addLayout(barvy);

  const auto akce = [this](const char* aJmeno, const char* aText, QKeySequence aKlavesa, auto aObsluha) {
    QAction* a = VytvorAkci(this, aJmeno, tr(aText), {}, aKlavesa);
    connect(a, &QAction::triggered, this, aObsluha);
    return a;
  };
  aVymazat = akce("aVymazat", QT_TR_NOOP("&Vymazat"), QKeySequence(Qt::Key_Delete), [this] { aVymazatExecute(); });
  aPotvrdit = akce("aPotvrdit", QT_TR_NOOP("&Potvrdit"), QKeySequence(), [this] { aPotvrditExecute(); });
  aNastavitSrafovani = akce("aNastavitSrafovani", QT_TR_NOOP("Nastavit šrafování..."), QKeySequence(),
                            [this] { aNastavitSrafovaniExecute(); });
  QAction* neviditelne = akce("aOdstranitNeviditelne", QT_TR_NOOP("Odstranit neviditelné prvky"), QKeySequence(),
                              [this] { aOdstranitNeviditelneExecute(); });
  // With this policy the context menu consists of the actions added to the list in the next line.
  eElementy->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* a : {aVymazat, aPotvrdit, aNastavitSrafovani, neviditelne}) eElementy->addAction(a);
  connect(eElementy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* aPolozka) {
    // The row is turned into an index before the old selection is dropped. With three parts, row 0
    // gives 3 - 1 - 0 = 2, the part drawn last. aPotvrditExecute only clears the selection and
    // does not rebuild the rows.
    const Integer i = Elem.Count() - 1 - eElementy->indexOfTopLevelItem(aPolozka);
    aPotvrditExecute();
    if (i >= 0 && i < Elem.Count()) AktElem = Elem.Element(i);
    VyberVSeznamu();
    PovolAkce();
    Nahled->update();
  });
  connect(eElementy, &QTreeWidget::itemDoubleClicked, this, [this] { aNastavitSrafovaniExecute(); });

  auto* m = new QHBoxLayout(pHlavni);
  m->addLayout(vlevo);
  m->addWidget(VytvorPohled(), 1);
  Nahled->setMinimumSize(360, 360);
  Nahled->Kresli = [this](tPlatno& p) { Kresli(p); };
  Nahled->PriStisku = [this](QMouseEvent* e, Double x, Double y) {
    // Posouvej gets each mouse event first; when it returns true, the event must not reach the
    // drawing code.
    if (Posouvej(e)) return;
    const Double k = AktKoef();
    // The press position is kept in widget pixels, because the dead zone for dragging is measured
    // on the screen and not in symbol units.
    fStisk = e->position();
    fPohnul = false;
    if (e->button() == Qt::LeftButton) LevyStisk(x / k, y / k);
    if (e->button() == Qt::RightButton) PravyStisk(x / k, y / k);
  };
  Nahled->PriPohybu = [this](QMouseEvent* e, Double x, Double y) {
    if (Posouvej(e)) return;
    const Double k = AktKoef();
    // Without the left button the move only picks the cursor: a hand when some part is near enough
    // to be grabbed, a cross otherwise.
    if (!(e->buttons() & Qt::LeftButton)) {
      Integer bod = 0;
      Boolean nad = false;
      for (const auto& el : Elem.Polozky) nad = nad || el->DejVzdalenostSqr(x / k, y / k, false, bod) < LimitTazeni();
      Nahled->setCursor(nad ? Qt::PointingHandCursor : Qt::CrossCursor);
      return;
    }
    const QPointF d = e->position() - fStisk;
    // The dead zone is 4 pixels at 96 dpi (96 / 24). Until the pointer leaves it on one axis,
    // moves are ignored, so a shaky click does not shift the point. Once fPohnul is set, even the
    // smallest move counts, also back inside the zone.
    const Double mrtva = logicalDpiX() / 24.0;
    if (!AktElem || (!fPohnul && std::fabs(d.x()) <= mrtva && std::fabs(d.y()) <= mrtva)) return;
    fPohnul = true;
    Tah(x / k, y / k);
  };
  Nahled->PriUvolneni = [this](QMouseEvent* e, Double, Double) {
    if (Posouvej(e)) return;
    if (e->button() == Qt::LeftButton) Uvolneni();
  };
}

// Loads the parts into Elem and keeps a serialized snapshot of the symbol for Zmeneno. The
// selection is dropped before the list is filled, since AktElem may still refer to a part of the
// previous contents.
void TZnackaNormForm::Nastav(tNormalniZnacka* aZnacka) {
  ZnackaVysledek = aZnacka;
  PuvodniData.clear();
  Elem.Assign(aZnacka ? &aZnacka->Elementy : nullptr);
  if (aZnacka) {
    TMemoryStream m;
    aZnacka->Elementy.Put(m);
    PuvodniData = m.Data();
  }
  AktElem = nullptr;
  AktBod = 0;
  NaplnSeznam();
  PovolAkce();
  Nahled->update();
}

void TZnackaNormForm::showEvent(QShowEvent* aUdalost) {
  TEditorZnackyForm::showEvent(aUdalost);
  VychoziPohled();
  AktElem = nullptr;
  AktBod = 0;
  PovolAkce();
  btnOk->setFocus();
}

// Ten preview units turned into symbol units and squared, so it compares directly with
// DejVzdalenostSqr without a root. With AktKoef 100 it is 0.1 squared, 0.01; zooming in makes it
// smaller, so the reach on screen stays the same.
Double TZnackaNormForm::LimitTazeni() const {
  const Double l = 10 / AktKoef();
  return l * l;
}

// Collects the nearest candidate and moves the point only if it lies within LimitTazeni. The start
// value 1e20 means no candidate, so with both boxes off the point stays put. A part's point beats
// the centre only when strictly nearer. For (0.03, 0.04) the centre is at 0.0025 squared; with a
// limit of 0.01 the point becomes (0, 0) unless a part offers something closer.
void TZnackaNormForm::Prichyt(Double& x, Double& y) const {
  Double kx = x, ky = y, kd = 1e20;
  if (ePrichytavatKeStredu->isChecked()) kx = 0, ky = 0, kd = x * x + y * y;
  if (ePrichytavatKCaram->isChecked()) {
    Double px = x, py = y;
    if (Elem.PrichytBod(px, py, AktElem, AktBod)) {
      const Double d = (px - x) * (px - x) + (py - y) * (py - y);
      if (d < kd) kx = px, ky = py, kd = d;
    }
  }
  if (kd <= LimitTazeni()) x = kx, y = ky;
}

// With a part selected, the press goes to that part, which may change AktBod. Otherwise a new part
// of the chosen kind starts at the snapped point and becomes the selected one.
void TZnackaNormForm::LevyStisk(Double x, Double y) {
  Prichyt(x, y);
  if (AktElem) {
    AktElem->Kliknul(x, y, LimitTazeni(), AktBod);
  } else {
    std::unique_ptr<tElementObecny> e = VytvorElement(eKruznice->isChecked() ? ElemKruznice
                                                      : eKrivka->isChecked() ? ElemKrivka
                                                                             : ElemCara);
    e->InitData(x, y, AktBod);
    // The raw pointer is taken before ownership moves into the vector. Later growth of the vector
    // moves only the unique_ptrs, so AktElem stays valid. The list is filled after AktElem is set,
    // so that the new row gets selected.
    AktElem = e.get();
    Elem.Polozky.push_back(std::move(e));
    NaplnSeznam();
  }
  if (eCaraKeStredu->isChecked()) {
    CaraAkt = true;
    CaraX = x;
    CaraY = y;
  }
  // The point follows the press at once, because moves inside the dead zone do not reach Tah and a
  // plain click must still place it.
  AktElem->Tahne(x, y, AktBod);
  Nahled->setCursor(Qt::ClosedHandCursor);
  PovolAkce();
  Nahled->update();
}

// Ends the current editing, then selects the nearest part within reach together with its point.
// The limit shrinks to the best distance so far, so on a tie the earlier part wins. With nothing
// near, the selection stays empty.
void TZnackaNormForm::PravyStisk(Double x, Double y) {
  aPotvrditExecute();
  Double nej = LimitTazeni();
  for (const auto& e : Elem.Polozky) {
    Integer bod = 0;
    const Double d = e->DejVzdalenostSqr(x, y, false, bod);
    if (d < nej) {
      nej = d;
      AktElem = e.get();
      AktBod = bod;
    }
  }
  VyberVSeznamu();
  PovolAkce();
  Nahled->update();
}

void TZnackaNormForm::Tah(Double x, Double y) {
  if (!AktElem) return;
  Prichyt(x, y);
  AktElem->Tahne(x, y, AktBod);
  CaraX = x;
  CaraY = y;
  Nahled->update();
}

// Ends the drag but keeps the part selected, so the next left press continues with it. The list is
// rebuilt because its rows show whether a part is closed.
void TZnackaNormForm::Uvolneni() {
  if (!AktElem) return;
  AktElem->DokoncilTazeni(AktBod, LimitTazeni());
  AktBod = 0;
  CaraAkt = false;
  NaplnSeznam();
  Nahled->update();
}

// The part needs no saving here, as it is changed in place inside Elem; only the selection and the
// guide line are cleared.
void TZnackaNormForm::aPotvrditExecute() {
  AktElem = nullptr;
  AktBod = 0;
  CaraAkt = false;
  VyberVSeznamu();
  PovolAkce();
  Nahled->update();
}

void TZnackaNormForm::aVymazatExecute() {
  if (!AktElem) return;
  auto& p = Elem.Polozky;
  // The search relies on AktElem being a part of Elem, because erasing the end iterator is
  // undefined. Erasing destroys the part, so the pointer is cleared before the list is rebuilt and
  // compares against it.
  p.erase(std::find_if(p.begin(), p.end(), [this](const auto& e) { return e.get() == AktElem; }));
  AktElem = nullptr;
  AktBod = 0;
  NaplnSeznam();
  PovolAkce();
  Nahled->update();
}

void TZnackaNormForm::aOdstranitNeviditelneExecute() {
  // The selected part may be among those removed, so the selection is dropped first.
  aPotvrditExecute();
  Integer pocet = 0;
  // Going from the end keeps the indexes still to be visited valid after each erase.
  for (Integer i = Elem.Count() - 1; i >= 0; --i) {
    if (!Elem.Element(i)->JeDegenerovany()) continue;
    Elem.Polozky.erase(Elem.Polozky.begin() + i);
    ++pocet;
  }
  NaplnSeznam();
  Nahled->update();
  if (pocet > 0)
    ZobrazZpravu(Format(tr("Počet odstraněných neviditelných prvků: %d"), {pocet}));
  else
    ZobrazZpravu(tr("Značka žádné neviditelné prvky neobsahuje."));
}

// Works on the current row of the list rather than on AktElem. The dialog changes the part inside
// Elem directly, so only the list and the preview need refreshing after OK.
void TZnackaNormForm::aNastavitSrafovaniExecute() {
  QTreeWidgetItem* polozka = eElementy->currentItem();
  if (!polozka) return;
  const Integer i = Elem.Count() - 1 - eElementy->indexOfTopLevelItem(polozka);
  if (i < 0 || i >= Elem.Count()) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TZnackaNormPrvekForm dialog(this);
  dialog.Nastav(Elem.Element(i));
  NastavKurzorObrazovky(kurzor);
  if (dialog.ShowModal() != mrOk) return;
  NaplnSeznam();
  Nahled->update();
}

void TZnackaNormForm::aOkExecute() {
  if (ZnackaVysledek) ZnackaVysledek->Elementy.Assign(&Elem);
  SmiZavrit = true;
  NastavModalResult(mrOk);
}

void TZnackaNormForm::aStornoExecute() {
  if (AktElem) {
    aPotvrditExecute();
    return;
  }
  TEditorZnackyForm::aStornoExecute();
}

// Compares serialized bytes, so a changed order of parts counts as a change, while a part deleted
// right after it was drawn leaves nothing to report.
Boolean TZnackaNormForm::Zmeneno() {
  TMemoryStream m;
  Elem.Put(m);
  return m.Data() != PuvodniData;
}

bool TZnackaNormForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  // Enter confirms the part being drawn instead of moving to the next control.
  if (aUdalost->type() == QEvent::KeyPress && AktElem && isVisible()) {
    // The window check leaves Enter alone in the hatching dialog, which can be open while a part
    // is still selected here.
    auto* w = qobject_cast<QWidget*>(aObjekt);
    const int klavesa = static_cast<QKeyEvent*>(aUdalost)->key();
    if (w && w->window() == this && (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)) {
      aPotvrditExecute();
      return true;
    }
  }
  return TEditorZnackyForm::eventFilter(aObjekt, aUdalost);
}

// Has to be called after each change of AktElem. Removing invisible parts needs no selection, so
// its action is not switched here.
void TZnackaNormForm::PovolAkce() {
  for (QAction* a : {aVymazat, aPotvrdit, aNastavitSrafovani}) a->setEnabled(AktElem != nullptr);
}

// Rebuilds all rows, which deletes the old items, so no item pointer may be kept across this call.
// The part drawn last, on top of the others, gets row 0. The selection is restored from AktElem.
void TZnackaNormForm::NaplnSeznam() {
  eElementy->clear();
  for (Integer i = Elem.Count() - 1; i >= 0; --i) {
    const tElementObecny& e = *Elem.Element(i);
    auto* polozka = new QTreeWidgetItem(eElementy);
    polozka->setText(0, e.JeUzavreny() ? tr("%1 (uzavřený)").arg(e.DejNazevElementu()) : e.DejNazevElementu());
    if (e.Srafovat != 0) polozka->setIcon(1, IkonaSrafovani(e));
  }
  VyberVSeznamu();
}

// A null AktElem matches no part, so the current row is cleared. Setting the current item does not
// emit itemClicked, so the click handler is not triggered.
void TZnackaNormForm::VyberVSeznamu() {
  for (Integer i = 0; i < Elem.Count(); ++i) {
    if (Elem.Element(i) != AktElem) continue;
    eElementy->setCurrentItem(eElementy->topLevelItem(Elem.Count() - 1 - i));
    return;
  }
  eElementy->setCurrentItem(nullptr);
}

void TZnackaNormForm::Presun(Integer aOdkud, Integer aKam) {
  if (Elem.Count() < 2) return;
  // Rows become indexes. For parts A, B, C the rows read C, B, A; dropping row 0 on row 2 gives z
  // = 2 and na = 0, hence C, A, B and rows B, A, C. Inserting at na after the erase puts the part
  // exactly on the target row in both directions. The object itself stays where it is, so AktElem
  // remains valid.
  const Integer z = Elem.Count() - 1 - aOdkud, na = Elem.Count() - 1 - aKam;
  auto e = std::move(Elem.Polozky[static_cast<size_t>(z)]);
  Elem.Polozky.erase(Elem.Polozky.begin() + z);
  Elem.Polozky.insert(Elem.Polozky.begin() + na, std::move(e));
  NaplnSeznam();
  Nahled->update();
}

// Draws lines every 0.2 symbol units over the visible area, one step beyond its far edges.
void TZnackaNormForm::KresliRastr(tPlatno& Kde, Double k) {
  tUniCanvas& c = *Kde.UniCanvas;
  const TColor kontrast = DejKontrastniBarvu(PrevedBgraNaBarvu(Nahled->PozadiBgra));
  c.XXPen.SetColor(kontrast);
  c.XXPen.SetStyle(psSolid);
  const Single kryti = c.Opacity();
  const auto cary = [&](Double aOd, Double aDo, auto aKresli) {
    // Starting at a multiple of 0.2 ties the grid to the centre: from -1.3 the first line is at
    // -1.2. Repeated adding of 0.2 does not hit zero exactly, so the stronger axis line is
    // recognised with a tolerance.
    for (Double v = std::trunc(aOd / 0.2) * 0.2; v <= aDo + 0.2; v += 0.2) {
      c.SetOpacity(std::fabs(v) < 1e-9 ? 0.6f : 0.2f);
      aKresli(v);
    }
  };
  const Double x1 = Kde.LimX1 / k, x2 = Kde.LimX2 / k, y1 = Kde.LimY1 / k, y2 = Kde.LimY2 / k;
  cary(x1, x2, [&](Double x) { c.Line(x * k, (y1 - 0.2) * k, x * k, (y2 + 0.2) * k); });
  cary(y1, y2, [&](Double y) { c.Line((x1 - 0.2) * k, y * k, (x2 + 0.2) * k, y * k); });
  c.SetOpacity(kryti);
}

void TZnackaNormForm::Kresli(tPlatno& Kde) {
  const Double k = AktKoef();
  tUniCanvas& c = *Kde.UniCanvas;
  // The grid goes first so that the circle and the parts lie over it.
  if (eRastr->isChecked()) KresliRastr(Kde, k);
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetColorBgra(Fuchsiova);
  c.XXPen.SetStyle(psDot);
  c.XXPen.SetWidth(2);
  c.Ellipse(-k, k, k, -k);
  c.XXPen.SetStyle(psSolid);
  c.XXPen.SetWidth(1);
  for (const auto& e : Elem.Polozky) {
    const Boolean vybrany = e.get() == AktElem;
    // The colour is set again for each part, since the previous one may have left the pen red. It
    // is read back before the selection changes it, as it also fills parts without a colour of
    // their own.
    NastavBarvuZnacky(Kde);
    const TAlphaColor barvaZnacky = c.XXPen.ColorBgra();
    if (vybrany) c.XXPen.SetColorBgra(Cervena);
    tSrafovaniVPudoryseObj vypln;
    vypln.NastavPlnouBarvu(vybrany ? Cervena : e->SrafovaniBarva != 0 ? e->SrafovaniBarva : barvaZnacky, 0.5f);
    // Unselected parts pass -1 as the point; the lower bound of 0 keeps a selected part from
    // passing that value.
    e->Zobraz(Kde, 0, 0, k, true, &vypln, vybrany ? std::max(AktBod, 0) : -1);
  }
  if (CaraAkt) {
    // The guide line is half transparent, and the opacity and the solid pen are restored after it.
    const Single kryti = c.Opacity();
    c.SetOpacity(0.5f);
    c.XXPen.SetColorBgra(Modra);
    c.XXPen.SetStyle(psDash);
    c.Line(0, 0, CaraX * k, CaraY * k);
    c.XXPen.SetStyle(psSolid);
    c.SetOpacity(kryti);
  }
}
