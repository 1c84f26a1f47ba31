/*
 * Builds and runs the property dialog for one or more selected title blocks. Nastav loads the
 * values the blocks share and copies the cells into BunkyPracovniObj, on which all cell editing
 * takes place; the blocks themselves are written in OKClick. One cell at a time sits in the editor
 * panel: UlozEditorPole puts it back into the working copy and NastavEditorPole loads another, so
 * storing has to come before loading. The grid and the preview are drawn from that working copy
 * and from the type currently checked, not from the blocks. While fProgramove is set, the handlers
 * that test it ignore changes the code makes itself.
 */
#include "editors/oPopisovePole.h"

#include "core/CislaZEditu.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/frObrazek.h"
#include "elements/PopisovePole.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QFrame>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The pair CR LF must be replaced before the single characters, or one line break would show as
// two marks: "a\r\nb" becomes "a ↵ b". The argument is taken by value, so the caller's text stays
// as it was.
QString TextDoMrizky(QString aText) {
  return aText.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "))
      .replace(u'\r', QStringLiteral(" ↵ "))
      .replace(u'\n', QStringLiteral(" ↵ "));
}

}  // namespace

TPopisovePoleForm::TPopisovePoleForm(QWidget* aParent) : TVecForm(tr("Popisové pole"), aParent) {
  NastavKontextNapovedy(*this, 107);
  // Fields that sit in a panel of their own pass that panel as parent, so hiding the panel hides
  // them too.
  const auto edit = [this](const QString& aJmeno, QWidget* aRodic = nullptr) {
    auto* e = new QLineEdit(aRodic ? aRodic : pHlavni);
    e->setObjectName(aJmeno);
    return e;
  };
  eSirka = edit(QStringLiteral("eSirka"));
  eVyska = edit(QStringLiteral("eVyska"));
  eStdVelikost = edit(QStringLiteral("eStdVelikost"));
  eStdVelikost->setToolTip(tr("Tato velikost se použije pro všechny položky, kde nezadáte velikost jinou."));
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(QFontDatabase::families());
  frLogo = new TfrObrazekFrame(pHlavni);
  frLogo->setObjectName(QStringLiteral("frLogo"));
  frLogo->setTitle(tr("Logo:"));
  frLogo->NastavFormaty(false, true);
  // PoZmeneLoga reads eTyp and eNahled, which are created further down, so the logo must not be
  // changed before the constructor has finished.
  frLogo->PoZmene = [this] { PoZmeneLoga(); };
  ePozadiBarva = new tBarva(pHlavni);
  ePozadiBarva->setObjectName(QStringLiteral("ePozadiBarva"));
  ePozadiBarva->NastavCaption(tr("Barva pozadí"));
  ePozadiBarva->PrepniDoBgra();
  ePozadiBarva->SmiBezBarvy = true;
  eVnejsiOkrajBarva = new tBarva(pHlavni);
  eVnejsiOkrajBarva->setObjectName(QStringLiteral("eVnejsiOkrajBarva"));
  eVnejsiOkrajBarva->NastavCaption(tr("Barva vnějšího okraje"));
  eVnejsiOkrajBarva->PrepniDoBgra();
  eVnejsiOkrajBarva->SmiBezBarvy = true;
  eVnejsiOkrajSirka = edit(QStringLiteral("eVnejsiOkrajSirka"));
  eVnejsiOkrajSirka->setToolTip(tr("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));

  // The title block's settings on the left; its fields, the one being edited included, on
  // the right, so that the whole editor fits a laptop's screen.
  auto* obal = new QHBoxLayout(pHlavni);
  auto* m = new QGridLayout;
  obal->addLayout(m, 1);
  auto* vpravo = new QVBoxLayout;
  obal->addLayout(vpravo, 1);
  int r = 0;
  // Puts a label and its widget side by side in row r and leaves r alone, so two pairs can share a
  // row until the caller advances it.
  const auto radek = [&](const QString& aPopis, QWidget* aPrvek, int aSloupec) {
    m->addWidget(new QLabel(aPopis, pHlavni), r, aSloupec);
    m->addWidget(aPrvek, r, aSloupec + 1);
  };
  radek(tr("&Šířka:"), eSirka, 0);
  radek(tr("&Výška:"), eVyska, 2);
  ++r;
  radek(tr("Std. ve&likost písma:"), eStdVelikost, 0);
  radek(tr("Standardní &písmo:"), ePismo, 2);
  ++r;
  // The order of the captions matters: the id of the checked button is stored as Typ, and
  // PoZmeneLoga relies on 1 being the simplified block and 2 the simplified one with a logo.
  m->addWidget(VytvorVolby(pHlavni, tr("&Typ popisového pole:"),
                           {tr("st&andardní A"), tr("zj&ednodušené"),
                            tr("zjednodušené s logem"), tr("standardní B")},
                           "eTyp", true, eTyp),
               r++, 0, 1, 4);
  m->addWidget(
      VytvorVolby(pHlavni, tr("Otočení popisového pole:"), {QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°")}, "eNatoceni", true, eNatoceni),
      r++, 0, 1, 4);
  m->addWidget(frLogo, r++, 0, 1, 4);

  auto* pSloupce = new QHBoxLayout;
  pSloupce->addWidget(new QLabel(tr("Pozice sloupců:"), pHlavni));
  // The arrays of positions are used from index 1, here and in the other loops. Five positions are
  // the inner boundaries of six columns.
  for (int i = 1; i <= 5; ++i) {
    ePoziceSloupcu[static_cast<size_t>(i)] = edit(QStringLiteral("ePoziceSloupcu%1").arg(i));
    ePoziceSloupcu[static_cast<size_t>(i)]->setToolTip(tr("Pozice v procentech z celkové šířky"));
    pSloupce->addWidget(new QLabel(QStringLiteral("%1.:").arg(i), pHlavni));
    pSloupce->addWidget(ePoziceSloupcu[static_cast<size_t>(i)]);
  }
  m->addLayout(pSloupce, r++, 0, 1, 4);
  // The row positions get a panel of their own because ObnovPoziceRadku hides them together when
  // they do not belong to the chosen type.
  pPoziceRadku = new QWidget(pHlavni);
  pPoziceRadku->setObjectName(QStringLiteral("pPoziceRadku"));
  // Five positions a line, under those of the columns.
  auto* lRadky = new QGridLayout(pPoziceRadku);
  lRadky->setContentsMargins(0, 0, 0, 0);
  lRadky->addWidget(new QLabel(tr("Pozice řádků:"), pPoziceRadku), 0, 0);
  for (int i = 1; i <= 9; ++i) {
    ePoziceRadku[static_cast<size_t>(i)] = edit(QStringLiteral("ePoziceRadku%1").arg(i), pPoziceRadku);
    ePoziceRadku[static_cast<size_t>(i)]->setToolTip(tr("Pozice v procentech z celkové výšky"));
    // Label and field take two grid columns each, after the caption in column 0. For i = 7 the
    // label lands in row 1, column 3, and the field beside it in column 4.
    lRadky->addWidget(new QLabel(QStringLiteral("%1.:").arg(i), pPoziceRadku), (i - 1) / 5, 1 + (i - 1) % 5 * 2);
    lRadky->addWidget(ePoziceRadku[static_cast<size_t>(i)], (i - 1) / 5, 2 + (i - 1) % 5 * 2);
  }
  m->addWidget(pPoziceRadku, r++, 0, 1, 4);
  aSloupceStejneSiroke =
      VytvorAkci(this, "aSloupceStejneSiroke", tr("Sloupce stejně široké"), tr("Sloupce stejně široké"));
  aRadkyStejneVysoke = VytvorAkci(this, "aRadkyStejneVysoke", tr("Řádky stejně vysoké"), tr("Řádky stejně vysoké"));
  aVychoziFormatPoli =
      VytvorAkci(this, "aVychoziFormatPoli", tr("Výchozí formát polí"),
                 tr("Nastavit výchozí formát všech polí (výchozí zarovnání, bez zadané velikosti písma atd.)"));
  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aSloupceStejneSiroke, aRadkyStejneVysoke, aVychoziFormatPoli}) {
    auto* b = new QToolButton(pHlavni);
    b->setDefaultAction(a);
    tlacitka->addWidget(b);
  }
  m->addLayout(tlacitka, r++, 0, 1, 4);
  auto* barvy = new QHBoxLayout;
  barvy->addWidget(ePozadiBarva);
  barvy->addWidget(eVnejsiOkrajBarva);
  barvy->addWidget(new QLabel(tr("Šířka vnějšího okraje:"), pHlavni));
  barvy->addWidget(eVnejsiOkrajSirka);
  m->addLayout(barvy, r, 0, 1, 4);
  // The empty row after the last one takes the spare height, so the settings stay together at the
  // top.
  m->setRowStretch(++r, 1);
  // Room for a size in millimetres with its decimals, and for a position in per cent.
  const int sirkaCisla = fontMetrics().horizontalAdvance(QStringLiteral("0000,000")) + 16;
  for (int sloupec : {1, 3}) {
    m->setColumnStretch(sloupec, 1);
    m->setColumnMinimumWidth(sloupec, sirkaCisla);
  }
  const int sirkaProcent = fontMetrics().horizontalAdvance(QStringLiteral("00,000")) + 16;
  // One loop serves both arrays; the test on i keeps the column fields within their five entries.
  for (size_t i = 1; i <= 9; ++i) {
    ePoziceRadku[i]->setMinimumWidth(sirkaProcent);
    if (i <= 5) ePoziceSloupcu[i]->setMinimumWidth(sirkaProcent);
  }

  auto* gNahled = new QGroupBox(tr("Náhled - umístění polí:"), pHlavni);
  auto* ln = new QVBoxLayout(gNahled);
  ln->addWidget(new QLabel(tr("Kliknutím můžete pole vybrat:"), gNahled));
  eNahled = new QWidget(gNahled);
  eNahled->setObjectName(QStringLiteral("eNahled"));
  eNahled->setMinimumSize(240, 110);
  // The preview is a plain QWidget: its painting and its mouse clicks are both handled in
  // eventFilter.
  eNahled->installEventFilter(this);
  ln->addWidget(eNahled);
  vpravo->addWidget(gNahled);

  // The column number doubles as the part of the cell: 0 is its name, 1 the heading and 2 the
  // content. The selection handler passes it on unchanged as aPoradi.
  Grid1 = new QTableWidget(PocetBunekPopPole, 3, pHlavni);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setHorizontalHeaderLabels({tr("Pole"), tr("Nadpis pole"), tr("Obsah pole")});
  Grid1->verticalHeader()->hide();
  // The grid only displays and selects; text is changed in the editor panel, which keeps the line
  // breaks that the grid replaces with marks.
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setColumnWidth(0, 100);
  Grid1->setColumnWidth(1, 175);
  Grid1->setColumnWidth(2, 175);
  vpravo->addWidget(Grid1, 1);

  auto* gPole = new QGroupBox(tr("Úprava označeného pole:"), pHlavni);
  auto* lp = new QGridLayout(gPole);
  ePoleOznaceni = new QLabel(QStringLiteral("-"), gPole);
  ePoleOznaceni->setObjectName(QStringLiteral("ePoleOznaceni"));
  ePoleText = new QPlainTextEdit(gPole);
  ePoleText->setObjectName(QStringLiteral("ePoleText"));
  lp->addWidget(new QLabel(tr("Pole:"), gPole), 0, 0);
  lp->addWidget(ePoleOznaceni, 0, 1);
  lp->addWidget(new QLabel(tr("Text:"), gPole), 1, 0);
  lp->addWidget(ePoleText, 1, 1);
  pFormatovani = new QGroupBox(tr("Formátování:"), gPole);
  pFormatovani->setObjectName(QStringLiteral("pFormatovani"));
  auto* lf = new QGridLayout(pFormatovani);
  ePoleVelikostPisma = edit(QStringLiteral("ePoleVelikostPisma"), pFormatovani);
  ePoleVelikostPisma->setToolTip(
      tr("Velikost písma vybraného pole. Můžete napsat přímo velikost, nebo hodnotu v procentech (např. 150 %) oproti "
         "standardní velikosti písma."));
  lf->addWidget(new QLabel(tr("Velikost písma:"), pFormatovani), 0, 0);
  lf->addWidget(ePoleVelikostPisma, 0, 1);
  lf->addWidget(new QLabel(tr("(můžete použít %)"), pFormatovani), 0, 2);
  // The styles, the horizontal and the vertical alignments a line each.
  auto* styly = new QVBoxLayout;
  // Shared by the two lambdas below: novyRadekStylu has to run before the first akce, which would
  // otherwise insert through a null pointer.
  QHBoxLayout* radekStylu = nullptr;
  const auto novyRadekStylu = [&] {
    radekStylu = new QHBoxLayout;
    radekStylu->addStretch();
    styly->addLayout(radekStylu);
  };
  const auto akce = [&](const char* aJmeno, const QString& aText, QActionGroup* aSkupina) {
    QAction* a = VytvorAkci(this, aJmeno, aText, aText);
    a->setCheckable(true);
    if (aSkupina) aSkupina->addAction(a);
    auto* b = new QToolButton(pFormatovani);
    b->setDefaultAction(a);
    // Inserted before the trailing stretch, so the buttons stay on the left in the order they were
    // created.
    radekStylu->insertWidget(radekStylu->count() - 1, b);
    return a;
  };
  novyRadekStylu();
  // The index is the meaning: 0 bold, 1 italic, 2 underlined, 3 struck out, as NastavEditorPole
  // and UlozEditorPole read them. Without a group the four can be combined freely.
  aFormatovani = {akce("aFormatovaniTucne", tr("Tučné písmo"), nullptr),
                  akce("aFormatovaniKurziva", tr("Kurzíva"), nullptr),
                  akce("aFormatovaniPodtrzene", tr("Podtržení"), nullptr),
                  akce("aFormatovaniSkrtnute", tr("Přeškrtnuté písmo"), nullptr)};
  // An action group is exclusive by default, so checking one alignment releases the previous one.
  auto* skupinaX = new QActionGroup(this);
  novyRadekStylu();
  // The position in this list is the value stored in AlignX: left 0, centre 1, right 2, justified
  // 3.
  aZarovnaniX = {akce("aZarovnaniXVlevo", tr("Zarovnat doleva"), skupinaX),
                 akce("aZarovnaniXNaStred", tr("Zarovnat vodorovně na střed"), skupinaX),
                 akce("aZarovnaniXVpravo", tr("Zarovnat doprava"), skupinaX),
                 akce("aZarovnaniXDoBloku", tr("Zarovnat do bloku"), skupinaX)};
  auto* skupinaY = new QActionGroup(this);
  novyRadekStylu();
  // In the order of AlignY: top 0, bottom 1, centre 2.
  aZarovnaniY = {akce("aZarovnaniYNahoru", tr("Zarovnat nahoru"), skupinaY),
                 akce("aZarovnaniYDolu", tr("Zarovnat dolů"), skupinaY),
                 akce("aZarovnaniYNaStred", tr("Zarovnat svisle na střed"), skupinaY)};
  // The signal comes from a user's choice and not from setChecked, so loading a cell into the
  // editor does not store it straight back.
  for (QActionGroup* g : {skupinaX, skupinaY})
    connect(g, &QActionGroup::triggered, this, [this] {
      UlozEditorPole();
      eNahled->update();
    });
  lf->addLayout(styly, 1, 0, 1, 5);
  ePoleBarvaPozadi = new tBarva(pFormatovani);
  ePoleBarvaPozadi->setObjectName(QStringLiteral("ePoleBarvaPozadi"));
  ePoleBarvaPozadi->NastavCaption(tr("Barva pozadí"));
  ePoleBarvaPozadi->PrepniDoBgra();
  ePoleBarvaPozadi->SmiBezBarvy = true;
  lf->addWidget(new QLabel(tr("Pozadí:"), pFormatovani), 0, 3);
  lf->addWidget(ePoleBarvaPozadi, 0, 4);
  pMinulaBarva = new QFrame(pFormatovani);
  pMinulaBarva->setObjectName(QStringLiteral("pMinulaBarva"));
  pMinulaBarva->setToolTip(tr("Naposledy vybraná barva - kliknutím lze aplikovat na vybrané pole"));
  pMinulaBarva->setFrameShape(QFrame::Box);
  pMinulaBarva->setFixedSize(ePoleBarvaPozadi->sizeHint().height(), ePoleBarvaPozadi->sizeHint().height());
  pMinulaBarva->setAutoFillBackground(true);
  pMinulaBarva->installEventFilter(this);
  // Starts as opaque white, until a colour is chosen for a cell.
  NastavMinulouBarvu(0xFFFFFFFF);
  lf->addWidget(pMinulaBarva, 0, 5, Qt::AlignLeft);
  // A colour the user gives a cell is kept at hand for the next cells.
  ePoleBarvaPozadi->OnChange = [this] {
    // Loading a cell also sets this colour, and fProgramove keeps that from replacing the
    // remembered one. Zero stands for no colour and is not remembered.
    if (!fProgramove && ePoleBarvaPozadi->BarvaBgra() != 0) NastavMinulouBarvu(ePoleBarvaPozadi->BarvaBgra());
  };
  lp->addWidget(pFormatovani, 2, 0, 1, 2);
  vpravo->addWidget(gPole);

  connect(eTyp, &QButtonGroup::idClicked, this, [this] { eTypClick(); });
  // Row -1 means that no cell is current, and column 0 holds only the name. The fProgramove test
  // stops VyberBunku, which moves the current cell itself, from calling itself again through this
  // signal.
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int aRadek, int aSloupec) {
    if (!fProgramove && aRadek >= 0 && aSloupec >= 1) VyberBunku(aRadek, aSloupec);
  });
  connect(aVychoziFormatPoli, &QAction::triggered, this, [this] { aVychoziFormatPoliExecute(); });
  connect(aSloupceStejneSiroke, &QAction::triggered, this, [this] { aSloupceStejneSirokeExecute(); });
  connect(aRadkyStejneVysoke, &QAction::triggered, this, [this] { aRadkyStejneVysokeExecute(); });
}

// Gives null when the element at the index is not a title block.
tPopisovePole* TPopisovePoleForm::Pole(Integer aIndex) const { return dynamic_cast<tPopisovePole*>(Prvek(aIndex)); }

// Follows the checked button rather than the stored Typ, so the grid and the preview show a newly
// chosen type before OK is pressed. With no button checked, the id passed on is -1.
std::span<const tPopisovePole_DefiniceBunky> TPopisovePoleForm::Rozlozeni() const {
  return RozlozeniPopPole(eTyp->checkedId());
}

// Fills the dialog from the selection. A setting on which the blocks differ is shown as empty,
// unchecked or without colour, and OKClick must then leave it alone in each block.
void TPopisovePoleForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPopisovePole> h(*this);
  const tPopisovePole* a = h.Prvni();
  if (!a) return;
  // Held until all widgets are filled, so the handlers do not take half-loaded values for the
  // user's changes.
  fProgramove = true;
  h.Cislo(eSirka, [](auto& p) { return p.Sirka; }, QStringLiteral("%.3n"));
  h.Cislo(eVyska, [](auto& p) { return p.Vyska; }, QStringLiteral("%.3n"));
  h.Cislo(eStdVelikost, [](auto& p) { return p.StdVelikost; });
  h.Cislo(eVnejsiOkrajSirka, [](auto& p) { return p.VnejsiOkrajSirka; });
  ePismo->setEditText(h.Shodne([](auto& p) { return p.Pismo; }) ? a->Pismo : QString());
  const Boolean stejnyTyp = h.Shodne([](auto& p) { return p.Typ; });
  // -1 marks a selection of mixed types. The row positions can be shown and written back only
  // while the chosen type equals this one.
  fSpolecnyTyp = stejnyTyp ? a->Typ : -1;
  VyberVolbu(eTyp, fSpolecnyTyp);
  VyberVolbu(eNatoceni, h.Shodne([](auto& p) { return p.Natoceni; }) ? a->Natoceni : -1);
  ePozadiBarva->NastavBarvaBgra(h.Shodne([](auto& p) { return p.PozadiBarvaBgra; }) ? a->PozadiBarvaBgra : 0);
  eVnejsiOkrajBarva->NastavBarvaBgra(h.Shodne([](auto& p) { return p.VnejsiOkrajBarvaBgra; }) ? a->VnejsiOkrajBarvaBgra
                                                                                              : 0);
  // Cleared after loading because OKClick writes a colour only when its flag is set. Differing
  // colours are shown as 0, and a flag left over from loading would write that 0 into every block.
  ePozadiBarva->Zmenil = eVnejsiOkrajBarva->Zmenil = false;

  // The working cells start as those of the first block; texts, sizes and backgrounds that are not
  // common to all blocks are then blanked.
  BunkyPracovniObj = a->BunkyObj;
  for (Integer i = 0; i < PocetBunekPopPole; ++i)
    for (Integer o = 1; o <= 2; ++o) {
      tBunkaPopPoleNova0& b = BunkyPracovniObj.Bunka(i, o);
      if (!h.Shodne([&](auto& p) { return p.BunkyObj.Bunka(i, o).Text; })) b.Text.clear();
      if (!h.Shodne([&](auto& p) { return p.BunkyObj.Bunka(i, o).Velikost; })) b.Velikost = 0;
      if (!h.Shodne([&](auto& p) { return p.BunkyObj.Bunka(i, o).BarvaPozadiBgra; })) b.BarvaPozadiBgra = 0;
    }
  // Taken after the blanking, so a difference from this copy means a change made in the dialog. If
  // two blocks hold "A" and "B", both copies hold an empty text and OK leaves the blocks alone;
  // typing "C" writes it to both.
  BunkyPuvodniObj = BunkyPracovniObj;
  for (size_t i = 1; i <= 5; ++i)
    h.Cislo(ePoziceSloupcu[i], [i](auto& p) { return p.PoziceSloupcu[i]; }, QStringLiteral("%.3n"));
  // Emptied first, since the loop below fills nothing for mixed types and only some of the nine
  // fields for a common one.
  for (size_t i = 1; i <= 9; ++i) ePoziceRadku[i]->clear();
  // Row positions are kept separately for each type, so they can be compared only within a common
  // one. A type with n rows has n - 1 inner boundaries.
  if (stejnyTyp)
    for (size_t i = 1; i < static_cast<size_t>(DejPocetRadku(a->Typ)); ++i)
      h.Cislo(ePoziceRadku[i], [i, t = a->Typ](auto& p) { return p.PoziceRadku[t][i]; }, QStringLiteral("%.3n"));
  const Boolean jeden = h.Prvky.size() == 1;
  frLogo->setVisible(jeden);
  frLogo->Enable(jeden);
  if (jeden) frLogo->Nastav(a->Logo);
  // The logo and the cell formatting are offered for a single block only. UlozEditorPole and
  // OKClick follow the same rule.
  pFormatovani->setHidden(!jeden);
  // No cell is in the editor yet. Without this, the VyberBunku call below would first store the
  // editor's old contents into the freshly loaded working copy.
  fEditorPole = fEditorPoradi = -1;
  fProgramove = false;
  ObnovPoziceRadku();
  ObnovGrid();
  VyberBunku(0, 1);
}

// The fields hold the positions of the common type, so they are hidden while another type is
// checked. Their texts are kept and reappear when the user returns to the original type.
void TPopisovePoleForm::ObnovPoziceRadku() {
  const Boolean plati = fSpolecnyTyp >= 0 && eTyp->checkedId() == fSpolecnyTyp;
  pPoziceRadku->setHidden(!plati);
  aRadkyStejneVysoke->setEnabled(plati);
  const Integer n = DejPocetRadku(eTyp->checkedId());
  // With n = 7 rows, fields 1 to 6 can be edited and 7 to 9 are locked.
  for (Integer i = 1; i <= 9; ++i) ePoziceRadku[static_cast<size_t>(i)]->setReadOnly(i >= n);
}

// The cells do not depend on the type, so nothing is stored or lost here; only the greying, the
// preview and the row fields follow the new choice.
void TPopisovePoleForm::eTypClick() {
  ObnovGrid();
  eNahled->update();
  ObnovPoziceRadku();
}

// A logo set while the plain simplified type is checked switches to its variant with a logo. The
// button is changed from code, so eTypClick is called directly to refresh what depends on the
// type.
void TPopisovePoleForm::PoZmeneLoga() {
  if (eTyp->checkedId() == 1) {
    VyberVolbu(eTyp, 2);
    eTypClick();
  }
  eNahled->update();
}

// Loads a cell without storing the one shown before; a caller that wants that one kept runs
// UlozEditorPole first. An invalid cell or part leaves the panel blank, using the values of a
// default cell.
void TPopisovePoleForm::NastavEditorPole(Integer aPole, Integer aPoradi) {
  fProgramove = true;
  fEditorPole = aPole;
  fEditorPoradi = aPoradi;
  const Boolean platne = aPole >= 0 && aPole < PocetBunekPopPole && (aPoradi == 1 || aPoradi == 2);
  const tBunkaPopPoleNova0 prazdna;
  const tBunkaPopPoleNova0& b = platne ? BunkyPracovniObj.Bunka(aPole, aPoradi) : prazdna;
  ePoleOznaceni->setText(
      platne ? QStringLiteral("%1 (%2)").arg(DejNazevBunky(aPole), aPoradi == 1 ? tr("nadpis pole") : tr("obsah pole"))
             : QString());
  ePoleText->setPlainText(b.Text);
  // An empty field means that the cell has no size of its own. A size of 150 marked as a
  // percentage is shown as "150 %", the form UlozEditorPole reads back.
  ePoleVelikostPisma->setText(!platne || b.Velikost <= 0 ? QString()
                              : b.VelikostVProcentech   ? FloatToStr(b.Velikost) + QStringLiteral(" %")
                                                        : FloatToStr(b.Velikost));
  const Boolean styly[4] = {b.Tucne, b.Kurziva, b.Podtrzene, b.Skrtnute};
  for (size_t i = 0; i < 4; ++i) aFormatovani[i]->setChecked(platne && styly[i]);
  for (size_t i = 0; i < 4; ++i) aZarovnaniX[i]->setChecked(platne && b.AlignX == i);
  for (size_t i = 0; i < 3; ++i) aZarovnaniY[i]->setChecked(platne && b.AlignY == i);
  ePoleBarvaPozadi->NastavBarvaBgra(platne ? b.BarvaPozadiBgra : 0);
  // Cleared whatever it was on entry, so a caller that needs the flag afterwards has to set it
  // again.
  fProgramove = false;
}

// Stores the editor panel into the working copy, leaving the blocks untouched. It does nothing
// while no cell is loaded, and it throws when the font size cannot be evaluated.
void TPopisovePoleForm::UlozEditorPole() {
  if (fEditorPole < 0 || fEditorPole >= PocetBunekPopPole || (fEditorPoradi != 1 && fEditorPoradi != 2)) return;
  tBunkaPopPoleNova0& b = BunkyPracovniObj.Bunka(fEditorPole, fEditorPoradi);
  // Line ends are first reduced to LF and then widened to CR LF, so an existing CR LF does not end
  // up with two CRs.
  b.Text = ePoleText->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
  // Skipped for several blocks, whose formatting is not shown. isHidden reports explicit hiding
  // only, while isVisible would also be false before the dialog itself is on screen.
  if (!pFormatovani->isHidden()) {
    // "150 %" loses its sign and is evaluated as 150 with the percentage flag set; "12" gives 12
    // without it. The sign has to go before the expression is evaluated.
    QString t = ePoleVelikostPisma->text().trimmed();
    const Boolean procenta = t.endsWith(u'%');
    if (procenta) t = t.chopped(1).trimmed();
    Double velikost = 0;
    try {
      velikost = t.isEmpty() ? 0 : VyhodnotVyraz(t);
    } catch (...) {
      // The faulty size is focused and selected, and the exception goes on to the caller, so
      // neither a move to another cell nor OK continues past it.
      NastavFokusBezChyby(ePoleVelikostPisma);
      ePoleVelikostPisma->selectAll();
      throw;
    }
    // Zero and negative results both become 0, which means no size of the cell's own.
    b.Velikost = velikost > 0 ? velikost : 0;
    b.VelikostVProcentech = procenta;
    b.Tucne = aFormatovani[0]->isChecked();
    b.Kurziva = aFormatovani[1]->isChecked();
    b.Podtrzene = aFormatovani[2]->isChecked();
    b.Skrtnute = aFormatovani[3]->isChecked();
    b.BarvaPozadiBgra = ePoleBarvaPozadi->BarvaBgra();
    // If no alignment is checked, the stored one stays.
    for (size_t i = 0; i < 4; ++i)
      if (aZarovnaniX[i]->isChecked()) b.AlignX = static_cast<Byte>(i);
    for (size_t i = 0; i < 3; ++i)
      if (aZarovnaniY[i]->isChecked()) b.AlignY = static_cast<Byte>(i);
  }
  ObnovGrid();
}

// Store first, load second: the other way round, the new cell's contents would replace the edits
// not yet saved.
void TPopisovePoleForm::VyberBunku(Integer aPole, Integer aPoradi) {
  UlozEditorPole();
  NastavEditorPole(aPole, aPoradi);
  // Set again because NastavEditorPole has cleared it; otherwise moving the current cell would
  // come back here through the grid's signal.
  fProgramove = true;
  Grid1->setCurrentCell(aPole, aPoradi);
  fProgramove = false;
  eNahled->update();
}

void TPopisovePoleForm::ObnovGrid() {
  const std::span<const tPopisovePole_DefiniceBunky> rozlozeni = Rozlozeni();
  for (Integer i = 0; i < PocetBunekPopPole; ++i)
    for (Integer s = 0; s < 3; ++s) {
      const QString text = s == 0 ? DejNazevBunky(i) : TextDoMrizky(BunkyPracovniObj.Bunka(i, s).Text);
      QTableWidgetItem* polozka = Grid1->item(i, s);
      // Items are created on the first pass and reused later; the table owns them.
      if (!polozka) Grid1->setItem(i, s, polozka = new QTableWidgetItem);
      polozka->setText(text);
      if (s == 0) continue;
      // A cell the chosen arrangement leaves out is greyed.
      const Boolean umisteno = std::any_of(rozlozeni.begin(), rozlozeni.end(),
                                           [&](const auto& d) { return d.Pole == i && d.Poradi == s; });
      // The empty brush restores the normal background when a cell comes back into use after a
      // change of type. Greyed cells keep their contents and can still be selected.
      polozka->setBackground(umisteno ? QBrush() : QBrush(QColor(0xD0, 0xD0, 0xD0)));
    }
}

// Turns a point in the preview into a cell of the layout. The outputs are written only when it
// returns true.
Boolean TPopisovePoleForm::BunkaNaNahledu(QPoint aBod, Integer& aPole, Integer& aPoradi) const {
  const std::span<const tPopisovePole_DefiniceBunky> rozlozeni = Rozlozeni();
  // The layout has units of its own; its size is the furthest right and bottom edge reached by its
  // boxes.
  Integer maxX = 0, maxY = 0;
  for (const auto& d : rozlozeni) {
    maxX = std::max(maxX, d.PoziceX + d.RozsahX);
    maxY = std::max(maxY, d.PoziceY + d.RozsahY);
  }
  const QRect r = eNahled->rect();
  // Rules out an empty layout and a widget no larger than its margins, which would make the
  // divisors below zero or negative.
  if (maxX < 1 || maxY < 1 || r.width() <= 4 || r.height() <= 4) return false;
  // With a width of 244 and 6 units across, x = 102 gives 100 * 6 / 240 = 2.5, hence unit 2.
  // Truncation goes towards zero, so the two pixels of the left margin still count as unit 0.
  const Integer u = static_cast<Integer>(std::trunc(Double(aBod.x() - r.left() - 2) * maxX / (r.width() - 4)));
  const Integer v = static_cast<Integer>(std::trunc(Double(aBod.y() - r.top() - 2) * maxY / (r.height() - 4)));
  for (const auto& d : rozlozeni)
    if (d.PoziceX <= u && u < d.PoziceX + d.RozsahX && d.PoziceY <= v && v < d.PoziceY + d.RozsahY) {
      // A box whose number lies outside the cells has nothing to edit, so clicking it selects
      // nothing.
      if (d.Pole < 0 || d.Pole >= PocetBunekPopPole) return false;
      aPole = d.Pole;
      aPoradi = d.Poradi;
      return true;
    }
  return false;
}

// Has to run inside the paint event of eNahled, since it opens a painter on that widget; other
// methods call update() instead.
void TPopisovePoleForm::KresliNahled() {
  QPainter p(eNahled);
  const QRect r = eNahled->rect();
  p.fillRect(r, Qt::white);
  p.fillRect(r.adjusted(3, 3, -3, -3), QColor(0xD0, 0xD0, 0xD0));
  const std::span<const tPopisovePole_DefiniceBunky> rozlozeni = Rozlozeni();
  Integer maxX = 0, maxY = 0;
  for (const auto& d : rozlozeni) {
    maxX = std::max(maxX, d.PoziceX + d.RozsahX);
    maxY = std::max(maxY, d.PoziceY + d.RozsahY);
  }
  if (maxX < 1 || maxY < 1) return;
  // Units are scaled to pixels inside the frame: with a width of 245 and 6 units, unit 3 falls at
  // 240 * 3 / 6 + 2 = 122. Neighbouring boxes use the same edge coordinate, so no gap opens
  // between them.
  const auto px = [&](Integer u) { return static_cast<int>(std::nearbyint((r.width() - 5.0) * std::clamp(u, 0, maxX) / maxX)) + r.left() + 2; };
  const auto py = [&](Integer v) { return static_cast<int>(std::nearbyint((r.height() - 5.0) * std::clamp(v, 0, maxY) / maxY)) + r.top() + 2; };
  p.setPen(Qt::black);
  for (const auto& d : rozlozeni) {
    const QRect box(QPoint(px(d.PoziceX), py(d.PoziceY)), QPoint(px(d.PoziceX + d.RozsahX), py(d.PoziceY + d.RozsahY)));
    // The edited part comes first in red, then the other part of the same cell in pale red, then
    // the cell's own background. A background with zero alpha counts as none and any other is
    // drawn opaque.
    QColor vypln = Qt::white;
    if (d.Pole == fEditorPole && d.Poradi == fEditorPoradi)
      vypln = Qt::red;
    else if (d.Pole == fEditorPole)
      vypln = QColor(0xFF, 0xD0, 0xD0);
    else if (d.Pole >= 0 && d.Pole < PocetBunekPopPole && (BunkyPracovniObj.Bunka(d.Pole, d.Poradi).BarvaPozadiBgra >> 24) != 0)
      vypln = QColor::fromRgb(BunkyPracovniObj.Bunka(d.Pole, d.Poradi).BarvaPozadiBgra | 0xFF000000u);
    p.setBrush(vypln);
    p.drawRect(box);
    // The logo is drawn in its own box, or in the content box of BunkaLoga as long as that cell
    // has no text; blanks alone count as no text.
    if (d.Pole == PoleLogo || (d.Pole == BunkaLoga && d.Poradi == 2 && BunkyPracovniObj.Bunka(BunkaLoga, 2).Text.trimmed().isEmpty()))
      frLogo->Obrazek().NakresliNahled(p, box.adjusted(1, 1, -1, -1), 1, 1);
  }
  // Without a brush the outer frame is only an outline; a filled one would cover the boxes.
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(2, 2, -3, -3));
}

// The alpha is forced to full, so the sample never looks transparent: 0x00FF0000 is kept as
// 0xFFFF0000.
void TPopisovePoleForm::NastavMinulouBarvu(TAlphaColor aBarvaBgra) {
  fMinulaBarvaBgra = aBarvaBgra | 0xFF000000u;
  QPalette p = pMinulaBarva->palette();
  p.setColor(QPalette::Window, QColor::fromRgba(fMinulaBarvaBgra));
  pMinulaBarva->setPalette(p);
}

// Handled events return true and go no further, so the preview's own paint handler does not run;
// the rest goes to the base class.
Boolean TPopisovePoleForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == eNahled && aUdalost->type() == QEvent::Paint) {
    KresliNahled();
    return true;
  }
  if (aObjekt == pMinulaBarva && aUdalost->type() == QEvent::MouseButtonRelease) {
    // This only sets the colour button in the editor; the cell receives the colour when
    // UlozEditorPole next runs.
    ePoleBarvaPozadi->NastavBarvaBgra(fMinulaBarvaBgra);
    return true;
  }
  if (aObjekt == eNahled && aUdalost->type() == QEvent::MouseButtonPress) {
    Integer pole = -1, poradi = -1;
    // A click beside the boxes is consumed without changing the selection.
    if (BunkaNaNahledu(static_cast<QMouseEvent*>(aUdalost)->position().toPoint(), pole, poradi)) VyberBunku(pole, poradi);
    return true;
  }
  return TVecForm::eventFilter(aObjekt, aUdalost);
}

void TPopisovePoleForm::aVychoziFormatPoliExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete všem polím nastavit výchozí formátování? Vyplněné údaje zůstanou "
                     "zachovány, změní se pouze formátování.")) != 1)
    return;
  // The panel is reloaded below, so text typed but not yet stored would be lost without this.
  UlozEditorPole();
  // With no type checked the id is -1, and type 0 is used instead.
  BunkyPracovniObj.NastavVychoziParametry(static_cast<Byte>(std::max(eTyp->checkedId(), 0)), false);
  NastavEditorPole(fEditorPole, fEditorPoradi);
  eNahled->update();
}

// Fills in multiples of one sixth: 16.667, 33.333, 50, 66.667 and 83.333. The blocks change only
// on OK.
void TPopisovePoleForm::aSloupceStejneSirokeExecute() {
  for (Integer i = 1; i <= 5; ++i) ePoziceSloupcu[static_cast<size_t>(i)]->setText(Format(QStringLiteral("%.3n"), {i * 100.0 / 6}));
}

// With n = 8 the step is 12.5 and seven fields are filled; the locked ones stay as they are.
void TPopisovePoleForm::aRadkyStejneVysokeExecute() {
  const Integer n = DejPocetRadku(eTyp->checkedId());
  for (Integer i = 1; i < n; ++i) ePoziceRadku[static_cast<size_t>(i)]->setText(Format(QStringLiteral("%.3n"), {i * 100.0 / n}));
}

// Works in two stages: everything typed is read and checked, then merged into each block. An
// exception in the first stage leaves the blocks unchanged.
void TPopisovePoleForm::OKClick() {
  // The cell still in the editor is not in the working copy until this call.
  UlozEditorPole();
  // Every number is read into a scratch block before any block changes.
  tPopisovePole T(nullptr);
  T.Sirka = DesetinneCisloZEditu(eSirka);
  T.Vyska = DesetinneCisloZEditu(eVyska);
  T.StdVelikost = DesetinneCisloZEditu(eStdVelikost);
  T.VnejsiOkrajSirka = DesetinneCisloZEditu(eVnejsiOkrajSirka);
  // Each column is left at least 3 per cent: position 1 may lie from 3 to 85 and position 5 from
  // 15 to 97.
  for (Integer i = 1; i <= 5; ++i)
    T.PoziceSloupcu[static_cast<size_t>(i)] = DesetinneCisloVRozsahu(ePoziceSloupcu[static_cast<size_t>(i)], 3 * i, 100 - 3 * (6 - i), true);
  const Integer typ = eTyp->checkedId();
  // The same condition as in ObnovPoziceRadku: once another type is chosen, the hidden fields
  // still hold the old type's positions and must not be written under the new one.
  const Boolean radky = fSpolecnyTyp >= 0 && typ == fSpolecnyTyp;
  const Integer n = DejPocetRadku(typ);
  // Rows get at least 4 per cent each: with n = 8, position 1 may lie from 4 to 72 and position 7
  // from 28 to 96.
  if (radky)
    for (Integer i = 1; i < n; ++i)
      T.PoziceRadku[static_cast<size_t>(typ)][static_cast<size_t>(i)] =
          DesetinneCisloVRozsahu(ePoziceRadku[static_cast<size_t>(i)], 4 * i, 100 - 4 * (n - i), true);
  const tSmiseneHodnoty<tPopisovePole> h(*this);
  const Boolean jeden = h.Prvky.size() == 1;
  try {
    for (tPopisovePole* p : h.Prvky) {
      // An empty field may stand for differing values, so each number is copied only where
      // something was entered.
      if (JeZadano(eSirka)) p->Sirka = T.Sirka;
      if (JeZadano(eVyska)) p->Vyska = T.Vyska;
      if (JeZadano(eStdVelikost)) p->StdVelikost = T.StdVelikost;
      if (JeZadano(eVnejsiOkrajSirka)) p->VnejsiOkrajSirka = T.VnejsiOkrajSirka;
      if (!ePismo->currentText().isEmpty()) p->Pismo = ePismo->currentText();
      // With no type checked, each block keeps its own.
      if (typ >= 0) p->Typ = static_cast<Byte>(typ);
      if (eNatoceni->checkedId() >= 0) p->Natoceni = static_cast<Byte>(eNatoceni->checkedId());
      if (ePozadiBarva->Zmenil) p->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
      if (eVnejsiOkrajBarva->Zmenil) p->VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->BarvaBgra();
      for (Integer i = 0; i < PocetBunekPopPole; ++i)
        for (Integer o = 1; o <= 2; ++o) {
          const tBunkaPopPoleNova0& w = BunkyPracovniObj.Bunka(i, o);
          const tBunkaPopPoleNova0& puvodni = BunkyPuvodniObj.Bunka(i, o);
          tBunkaPopPoleNova0& b = p->BunkyObj.Bunka(i, o);
          // Compared with the copy made at loading and not with the block, so a text blanked
          // because the blocks differ is not written over them.
          if (w.Text != puvodni.Text) b.Text = w.Text;
          if (w.Velikost != puvodni.Velikost) b.Velikost = w.Velikost;
          // The formatting can be edited for a single block only, so only there is the whole cell
          // copied. The assignment replaces the text as well, so the one settled above is set
          // aside and put back.
          if (jeden) {
            const QString text = b.Text;
            b = w;
            b.Text = text;
          }
        }
      for (Integer i = 1; i <= 5; ++i)
        if (JeZadano(ePoziceSloupcu[static_cast<size_t>(i)]))
          p->PoziceSloupcu[static_cast<size_t>(i)] = T.PoziceSloupcu[static_cast<size_t>(i)];
      if (radky)
        for (Integer i = 1; i < n; ++i)
          if (JeZadano(ePoziceRadku[static_cast<size_t>(i)]))
            p->PoziceRadku[static_cast<size_t>(typ)][static_cast<size_t>(i)] =
                T.PoziceRadku[static_cast<size_t>(typ)][static_cast<size_t>(i)];
      // The ranges above test each position alone, so 50 for the first column and 20 for the
      // second both pass. These calls come after the merge, when the block has its full set of
      // positions.
      p->ZkontrolujPoziceSloupcu();
      p->ZkontrolujPoziceRadku();
      if (jeden) {
        // With several blocks the logo frame is hidden and was not loaded, so it must not
        // overwrite their logos.
        frLogo->ZiskejNastaveni(p->Logo);
        if (frLogo->AktualizovatPriZavreni) p->Logo.Aktualizuj();
      }
    }
  } catch (...) {
    // Some blocks may already have been altered when a later step throws, so the change is
    // announced before the exception goes on.
    Zmenil();
    throw;
  }
  Zmenil();
  // Reached only when every block has been written without an exception.
  UkonciOK();
}
