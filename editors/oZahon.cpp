/*
 * Builds the flower bed dialog, fills it from the selected beds and writes it back on OK. Nastav
 * reduces the selection to two beds, the first one and a copy that takes over differing values,
 * and shows a value only where the two agree; OKClick then leaves alone the bed's own fields whose
 * controls are undetermined. Colours and weights sit in two parallel arrays of seven, leaves
 * first, and feed three previews through SmesBarev. Programove is set while Nastav fills the
 * controls, so that the change handlers neither start the repaint timers nor reveal hidden slider
 * thumbs.
 */
#include "editors/oZahon.h"

#include "canvas/Kresleni2DNahoda.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "editors/frKoty.h"
#include "editors/frMulcovani.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Zahon.h"
#include "platform/KontextNapovedy.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Gives 10 + 13 + 13 = 36 entries. They are suggestions, since the combo box is editable and
// OKClick takes other numbers too, through OmezKsNaM2.
QStringList NabidkaKsNaM2() {
  QStringList s;
  for (Integer i = 1; i <= 10; ++i) s << QString::number(i);
  for (Integer i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30, 35}) s << QString::number(i);
  for (Integer i = 40; i <= 100; i += 5) s << QString::number(i);
  return s;
}

// A number out of range moves to the nearer limit instead of being refused: 0 gives 0.01 and 5000
// gives 1000, so a typed zero does not reach a bed.
Double OmezKsNaM2(Double aHodnota) { return std::clamp(aHodnota, 0.01, 1000.0); }

tNahledSmesiBarev::tNahledSmesiBarev(tZdroj aZdroj, QWidget* aParent) : QWidget(aParent), fZdroj(std::move(aZdroj)) {
  setFixedSize(96, 40);
}

// The vectors start empty for each painting because the source appends to them.
// KresliNahodnyVzorek gets no palette as an argument, so PripravPaletuZPodilu has to run right
// before it; with three previews in the dialog, a palette prepared for another one would show the
// wrong mixture.
void tNahledSmesiBarev::paintEvent(QPaintEvent*) {
  QPainter p(this);
  std::vector<TAlphaColor> barvy;
  std::vector<Byte> vahy;
  if (fZdroj && fZdroj(barvy, vahy)) {
    PripravPaletuZPodilu(barvy, vahy);
    KresliNahodnyVzorek(p, rect());
  } else {
    p.fillRect(rect(), palette().color(QPalette::Window));
  }
}

TZahonForm::TZahonForm(QWidget* aParent) : TTrvalkaForm(tr("Květinový záhon"), tr("&Výška záhonu:"), aParent) {
  NastavKontextNapovedy(*this, 201);
  NastavKontextyStranek(*Pages, {227, 228, 344, 229, 230, 346, 462});
  auto* bezTaxonu = new QPushButton(tr("Bez taxonu"));
  bezTaxonu->setObjectName(QStringLiteral("aOdstranitTaxon"));
  bezTaxonu->setAutoDefault(false);
  connect(bezTaxonu, &QPushButton::clicked, this, [this] { aOdstranitTaxonExecute(); });
  eKsNaM2 = new QComboBox;
  eKsNaM2->setObjectName(QStringLiteral("eKsNaM2"));
  eKsNaM2->setEditable(true);
  eKsNaM2->addItems(NabidkaKsNaM2());
  eKsNaM2->setMaxVisibleItems(20);
  eZnacka = new QComboBox;
  eZnacka->setObjectName(QStringLiteral("eZnacka"));
  // The order of the items is the stored coding: Nastav and OKClick use the index itself as
  // JednotliveRostliny, from 0 for no mark to 6. A new mark belongs at the end, or existing beds
  // would change theirs.
  eZnacka->addItems({tr("- žádné -"), tr("šikmé křížky malé"), tr("šikmé křížky velké "), tr("rovné křížky malé"),
                     tr("rovné křížky velké"), tr("kolečka malá"), tr("kolečka velká")});
  eTrojspon = new QCheckBox(tr("Trojspon"));
  eTrojspon->setObjectName(QStringLiteral("eTrojspon"));
  ePokryv = new QCheckBox(tr("Půdní pokryv (nezobrazovat jednotlivé rostliny)"));
  ePokryv->setObjectName(QStringLiteral("ePokryv"));
  auto* f = new QFormLayout;
  f->addRow(bezTaxonu);
  f->addRow(tr("Počet ks/m2:"), eKsNaM2);
  f->addRow(tr("Rozmístění:"), eZnacka);
  Obecne->addLayout(f);
  // Side by side, so that the page with its colours fits a laptop's screen unscrolled.
  auto* rozmisteni = new QHBoxLayout;
  rozmisteni->addWidget(eTrojspon);
  rozmisteni->addWidget(ePokryv, 1);
  Obecne->addLayout(rozmisteni);

  auto* barvy = new QGroupBox(tr("Barvy"));
  auto* g = new QGridLayout(barvy);
  for (size_t i = 0; i < 7; ++i) {
    // Indices 0 and 1 are leaf colours, 2 to 6 flower colours, and k restarts at 0 in each group.
    // For i = 4 that gives k = 2, the names eKvety2 and eKvetyV2, the caption number 3 and grid
    // row 6.
    const Boolean list = i < 2;
    const size_t k = list ? i : i - 2;
    eBarvy[i] = new tBarva;
    eBarvy[i]->setObjectName((list ? QStringLiteral("eListy%1") : QStringLiteral("eKvety%1")).arg(k));
    eBarvy[i]->NastavCaption(tr("Barva &%1").arg(k + 1));
    eBarvy[i]->SmiBezBarvy = k == 0;
    eBarvy[i]->PrepniDoBgra();
    eVahy[i] = new QSlider(Qt::Horizontal);
    eVahy[i]->setObjectName((list ? QStringLiteral("eListyV%1") : QStringLiteral("eKvetyV%1")).arg(k));
    eVahy[i]->setRange(0, 100);
    eVahy[i]->setPageStep(10);
    eVahy[i]->setTickInterval(10);
    eVahy[i]->setTickPosition(QSlider::TicksBelow);
    // The first press on a mixed weight shows its thumb again.
    connect(eVahy[i], &QSlider::sliderPressed, this, [this, i] {
      ZobrazPosuvnik(eVahy[i], eVahy[i]->value());
      ZmenaBarvy(i);
    });
    // Covers changes made without pressing the thumb, such as by the arrow keys. While Nastav is
    // filling the controls, a changed value must not bring back a hidden thumb.
    connect(eVahy[i], &QSlider::valueChanged, this, [this, i] {
      if (!Programove && JePosuvnikSkryty(eVahy[i])) ZobrazPosuvnik(eVahy[i], eVahy[i]->value());
      ZmenaBarvy(i);
    });
    eBarvy[i]->OnChange = [this, i] { ZmenaBarvy(i); };
    // Rows 0 and 3 belong to the two headings, hence the shift by 1 for leaves (rows 1 and 2) and
    // by 2 for flowers (rows 4 to 8).
    const int radek = static_cast<int>(i) + (list ? 1 : 2);
    g->addWidget(eBarvy[i], radek, 0);
    g->addWidget(eVahy[i], radek, 1);
  }
  g->addWidget(new QLabel(tr("Barva olistění:")), 0, 0);
  g->addWidget(new QLabel(tr("Barva květů:")), 3, 0);
  pxListy = new tNahledSmesiBarev([this](auto& b, auto& v) { return SmesBarev(0, 2, b, v); });
  pxKvety = new tNahledSmesiBarev([this](auto& b, auto& v) { return SmesBarev(2, 7, b, v); });
  pxVse = new tNahledSmesiBarev([this](auto& b, auto& v) { return SmesBarev(0, 7, b, v); });
  const std::array<std::pair<tNahledSmesiBarev*, const char*>, 3> nahledy{
      {{pxListy, "pxListy"}, {pxKvety, "pxKvety"}, {pxVse, "pxVse"}}};
  const std::array<QString, 3> popisky{tr("Jen olistění:"), tr("Jen květy:"), tr("S olistěním:")};
  for (size_t k = 0; k < 3; ++k) {
    nahledy[k].first->setObjectName(QString::fromLatin1(nahledy[k].second));
    // The labels take rows 0, 3 and 6 of the third column, and each preview spans the two rows
    // below its label.
    g->addWidget(new QLabel(popisky[k]), static_cast<int>(3 * k), 2);
    g->addWidget(nahledy[k].first, static_cast<int>(3 * k) + 1, 2, 2, 1, Qt::AlignTop);
  }
  TimerListy = new QTimer(this);
  TimerKvety = new QTimer(this);
  for (const auto& dvojice : {std::pair{TimerListy, pxListy}, std::pair{TimerKvety, pxKvety}}) {
    QTimer* timer = dvojice.first;
    tNahledSmesiBarev* nahled = dvojice.second;
    timer->setSingleShot(true);
    timer->setInterval(50);
    // The combined preview depends on both groups, so either timer repaints it together with its
    // own.
    connect(timer, &QTimer::timeout, this, [this, nahled] {
      nahled->update();
      pxVse->update();
    });
  }
  Obecne->addWidget(barvy);
  Obecne->addStretch(1);
  eNeuvadetMnozstvi = new QCheckBox(tr("Neuvádět množství rostlin"));
  eNeuvadetMnozstvi->setObjectName(QStringLiteral("eNeuvadetMnozstvi"));
  Upresneni->addRow(eNeuvadetMnozstvi);
  frMulc->eMulcovaniPolomer->setEnabled(false);
}

TZahonForm::~TZahonForm() = default;

// The cast is unchecked, so the dialog must be opened over beds only.
tZahon* TZahonForm::Zahon(Integer aIndex) const { return static_cast<tZahon*>(Prvek(aIndex)); }

// Appends as it goes, so after false the vectors may hold part of the colours and must not be
// used. The range 2 to 7 gives the five flower colours.
Boolean TZahonForm::SmesBarev(size_t aOd, size_t aDo, std::vector<TAlphaColor>& aBarvy, std::vector<Byte>& aVahy) const {
  for (size_t k = aOd; k < aDo; ++k) {
    if (eBarvy[k]->JeBezBarvy() || JePosuvnikSkryty(eVahy[k])) return false;
    aBarvy.push_back(eBarvy[k]->BarvaBgra());
    aVahy.push_back(static_cast<Byte>(eVahy[k]->value()));
  }
  return true;
}

// Calling start() on a running timer begins its interval again, which merges quick changes into
// one repaint. Nothing starts while Nastav fills the dialog, as it updates the previews itself at
// the end.
void TZahonForm::ZmenaBarvy(size_t aIndex) {
  if (!Programove) (aIndex < 2 ? TimerListy : TimerKvety)->start();
}

void TZahonForm::aOdstranitTaxonExecute() {
  RostlinaPracovni->Rost = -1;
  ZobrazTaxon();
}

void TZahonForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  frMulc->Init(Projekt());
  // Clears the flag on every way out from here, exceptions included; left set, it would stop the
  // previews from following the user's changes.
  struct tKonec {
    TZahonForm& f;
    ~tKonec() { f.Programove = false; }
  } konec{*this};
  Programove = true;
  const tZahon& a = *Zahon(0);
  const std::unique_ptr<tObjektTV> kopie = a.Klonuj();
  tZahon& b = static_cast<tZahon&>(*kopie);
  // The copy b takes a value only from a bed that differs from a, so in the end a and b agree on a
  // field exactly when all the beds do. Densities 8, 12, 8 leave a with 8 and b with 12: the third
  // bed equals a and does not overwrite the 12.
  for (Integer i = 1; i < Pocet(); ++i) {
    const tZahon& e = *Zahon(i);
    if (!(e.NadTerenem == a.NadTerenem)) b.NadTerenem = e.NadTerenem;
    if (e.Trojspon != a.Trojspon) b.Trojspon = e.Trojspon;
    if (e.Pokryv != a.Pokryv) b.Pokryv = e.Pokryv;
    if (e.JednotliveRostliny != a.JednotliveRostliny) b.JednotliveRostliny = e.JednotliveRostliny;
    if (!(e.KsNaM2 == a.KsNaM2)) b.KsNaM2 = e.KsNaM2;
    if (e.Stalezeleny != a.Stalezeleny) b.Stalezeleny = e.Stalezeleny;
    for (size_t k = 0; k < 5; ++k) {
      if (e.BarvyKvetuBgra[k] != a.BarvyKvetuBgra[k]) b.BarvyKvetuBgra[k] = e.BarvyKvetuBgra[k];
      if (e.KvetyV[k] != a.KvetyV[k]) b.KvetyV[k] = e.KvetyV[k];
    }
    for (size_t k = 0; k < 2; ++k) {
      if (e.BarvyListuBgra[k] != a.BarvyListuBgra[k]) b.BarvyListuBgra[k] = e.BarvyListuBgra[k];
      if (e.ListyV[k] != a.ListyV[k]) b.ListyV[k] = e.ListyV[k];
    }
    b.r->Kombinuj(*a.r, *e.r);
    b.Srafovani->Kombinuj(*a.Srafovani, *e.Srafovani);
  }
  NastavSpolecne(*a.r, *b.r, a.NadTerenem, b.NadTerenem, a.Stalezeleny, b.Stalezeleny, *a.Srafovani, *b.Srafovani);
  // The grey state is offered just for several beds; OKClick reads it as leave unchanged.
  PovolSedeCheckBoxy({eTrojspon, ePokryv, eNeuvadetMnozstvi}, Pocet() > 1);
  NastavCheckBoxVice(eTrojspon, a.Trojspon, b.Trojspon);
  NastavCheckBoxVice(ePokryv, a.Pokryv, b.Pokryv);
  NastavCheckBoxVice(eNeuvadetMnozstvi, a.r->NeuvadetMnozstvi, b.r->NeuvadetMnozstvi);
  eKsNaM2->setEditText(a.KsNaM2 == b.KsNaM2 ? FloatToStr(a.KsNaM2) : QString());
  eZnacka->setCurrentIndex(a.JednotliveRostliny == b.JednotliveRostliny ? a.JednotliveRostliny : -1);
  for (size_t k = 0; k < 7; ++k) {
    const TAlphaColor ba = k < 2 ? a.BarvyListuBgra[k] : a.BarvyKvetuBgra[k - 2];
    const TAlphaColor bb = k < 2 ? b.BarvyListuBgra[k] : b.BarvyKvetuBgra[k - 2];
    NastavBarvuVice(eBarvy[k], ba, bb);
    const Byte va = k < 2 ? a.ListyV[k] : a.KvetyV[k - 2], vb = k < 2 ? b.ListyV[k] : b.KvetyV[k - 2];
    if (va == vb)
      ZobrazPosuvnik(eVahy[k], va);
    else
      SkryjPosuvnik(eVahy[k]);
  }
  frKoty->PovolAkce();
  aSrafovaniPodleBarvyKvetu->setEnabled(Pocet() == 1);
  ZjistiDuplicituInvKodu();
  for (QWidget* w : {pxListy, pxKvety, pxVse}) w->update();
}

// Fills only the controls; the beds get the values in OKClick, where the density is also limited.
void TZahonForm::PouzijNavrh(const tNavrhTrvalky& n) {
  for (size_t k = 0; k < 7; ++k) {
    eBarvy[k]->NastavBarvaBgra(k < 2 ? n.BarvyListu[k] : n.BarvyKvetu[k - 2]);
    ZobrazPosuvnik(eVahy[k], k < 2 ? n.VahyListu[k] : n.VahyKvetu[k - 2]);
  }
  eKsNaM2->setEditText(FloatToStr(n.KsNaM2));
  for (QWidget* w : {pxListy, pxKvety, pxVse}) w->update();
}

// Picks the coloured swatch with the greatest weight. The comparison is strict, so weights 30, 60,
// 60, 0, 0 give the second flower colour, and starting from -1 lets a colour of weight 0 win when
// none is heavier. Without any colour the result is 0.
TAlphaColor TZahonForm::DejHlavniBarvuKvetu() const {
  TAlphaColor barva = 0;
  Integer vaha = -1;
  for (size_t k = 2; k < 7; ++k)
    if (!eBarvy[k]->JeBezBarvy() && eVahy[k]->value() > vaha) {
      barva = eBarvy[k]->BarvaBgra();
      vaha = eVahy[k]->value();
    }
  return barva;
}

void TZahonForm::OKClick() {
  if (!OverDuplicituInvKodu()) return;
  tRostlinaObj n;
  Double nadTerenem = 0;
  PrevezmiSpolecne(n, nadTerenem);
  // A blank box has to be told from a typed 0: blank keeps the density of each bed, while 0
  // becomes 0.01.
  const Boolean ksZadano = !eKsNaM2->currentText().trimmed().isEmpty();
  const Double ks = ksZadano ? OmezKsNaM2(DesetinneCisloZComboBoxu(eKsNaM2)) : 0;
  // Zmenil is called from the destructor, so it comes after UkonciOK and also runs when writing a
  // bed throws halfway.
  struct tKonec {
    TZahonForm& f;
    ~tKonec() { f.Zmenil(); }
  } konec{*this};
  for (Integer i = 0; i < Pocet(); ++i) {
    tZahon& e = *Zahon(i);
    ZapisSpolecne(*e.r, n, e.NadTerenem, nadTerenem, e.Stalezeleny, *e.Srafovani);
    if (ksZadano) e.KsNaM2 = ks;
    if (eZnacka->currentIndex() >= 0) e.JednotliveRostliny = static_cast<int8_t>(eZnacka->currentIndex());
    if (eTrojspon->checkState() != Qt::PartiallyChecked) e.Trojspon = eTrojspon->isChecked();
    if (ePokryv->checkState() != Qt::PartiallyChecked) e.Pokryv = ePokryv->isChecked();
    if (eNeuvadetMnozstvi->checkState() != Qt::PartiallyChecked) e.r->NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
    for (size_t k = 0; k < 7; ++k) {
      TAlphaColor& barva = k < 2 ? e.BarvyListuBgra[k] : e.BarvyKvetuBgra[k - 2];
      Byte& vaha = k < 2 ? e.ListyV[k] : e.KvetyV[k - 2];
      // Colour and weight are decided separately: beds that differ only in a weight keep their
      // weights and still take a newly chosen colour. The slider's range of 0 to 100 fits a Byte.
      if (!eBarvy[k]->JeBezBarvy()) barva = eBarvy[k]->BarvaBgra();
      if (!JePosuvnikSkryty(eVahy[k])) vaha = static_cast<Byte>(eVahy[k]->value());
    }
  }
  UkonciOK();
}
