/*
 * Lists the plant elements of a plan window's project with their prices, and turns them into a
 * report, a workbook or clipboard text. A tree row stores just the id of its element; the delegate
 * looks the element up at each paint and takes the texts from TextyRadku, while SestavStrom
 * decides which rows exist. Nastav supplies the window, and without one Projekt() is null and a
 * rebuild leaves the tree empty. PosledniOp remembers the operation number of the last build, and
 * TestujZmeny rebuilds when the project's number differs. The controls hold the working options,
 * which PripravPolozky reads back before each output.
 */
#include "app/frPodkladyProRozpocet.h"

#include "app/DokovaniOkna.h"
#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Zaokrouhlovani.h"
#include "core/Zpravy.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "editors/CenikyForm.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "printing/PodkladyProRozpocetRep.h"
#include "project/Operace.h"
#include "project/PodkladyProRozpocet.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "widgets/OvladaciPrvky.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace {

// Where a row keeps the id of its element; plant nodes keep none.
constexpr int RoleId = Qt::UserRole;

// TextCeny gets a whole number of hundredths, so 12.5 is passed as 1250. Rounding instead of
// truncating keeps a product such as 12.49999 from losing a hundredth.
QString Mena(Double aCastka) { return TextCeny(static_cast<Int64>(std::llround(aCastka * 100))); }

// An element row takes its texts from the element when drawn; a selected row of a tree
// without the focus shows on aqua.
class tRadkyPodkladu : public QStyledItemDelegate {
public:
  explicit tRadkyPodkladu(TfrPodkladyProRozpocetFrame& aFrame) : QStyledItemDelegate(aFrame.eTree), fFrame(aFrame) {}

  // The style option is const, so the colours are changed in a copy. Just the Inactive colour
  // group is touched, which leaves the highlight of a focused tree as the palette has it.
  void paint(QPainter* p, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QStyleOptionViewItem volby(aVolby);
    if (!fFrame.eTree->hasFocus()) {
      const QColor aqua(0, 255, 255);
      volby.palette.setColor(QPalette::Inactive, QPalette::Highlight, aqua);
      volby.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, KontrastniBarva(aqua));
    }
    QStyledItemDelegate::paint(p, volby, aIndex);
  }

protected:
  void initStyleOption(QStyleOptionViewItem* aVolby, const QModelIndex& aIndex) const override {
    QStyledItemDelegate::initStyleOption(aVolby, aIndex);
    // A plant's node has no parent index and keeps the text stored in it, its name.
    if (!aIndex.parent().isValid()) return;
    // The id is stored in column 0 alone, so the cells of the other columns must ask their sibling
    // there.
    const QModelIndex prvni = aIndex.siblingAtColumn(0);
    tObjektTV* prvek = nullptr;
    if (tProjekt* pr = fFrame.Projekt()) prvek = pr->VsechnyPrvky->NajdiPrvek(prvni.data(RoleId).toInt());
    const QStringList texty = prvek ? fFrame.TextyRadku(*prvek) : QStringList();
    // An element that is gone, or is no plant, gives an empty list, and the size test then leaves
    // the cell blank instead of reading past the end.
    aVolby->text = aIndex.column() < texty.size() ? texty[aIndex.column()] : QString();
    if (aIndex.column() >= TfrPodkladyProRozpocetFrame::xCenaKs)
      aVolby->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  }

private:
  static QColor KontrastniBarva(const QColor& c) {
    return QColor::fromRgb(PrevedBarvuNaBgra(DejKontrastniBarvu(PrevedBgraNaBarvu(0xFF000000u | c.rgb()))) & 0xFFFFFF);
  }

  TfrPodkladyProRozpocetFrame& fFrame;
};

// The action is added to its owner because a widget shortcut works only through a widget that has
// the action. It then fires while the focus is in the owner or one of its children.
QAction* Akce(QWidget* aVlastnik, const char* aJmeno, const QString& aText, const QString& aNapoveda,
              const QKeySequence& aZkratka = {}) {
  auto* a = new QAction(aText, aVlastnik);
  a->setObjectName(QString::fromLatin1(aJmeno));
  a->setToolTip(aNapoveda);
  a->setStatusTip(aNapoveda);
  a->setShortcut(aZkratka);
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  aVlastnik->addAction(a);
  return a;
}

QToolButton* Tlacitko(QAction* aAkce) {
  auto* b = new QToolButton;
  b->setDefaultAction(aAkce);
  // The first letter of the action's name is replaced, so aPridat gives btnPridat. Action names
  // therefore need a one-letter prefix.
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}

// A radio group of two choices with ids 0 and 1 in a titled box.
QGroupBox* Volba(QWidget* aVlastnik, QButtonGroup*& aSkupina, const char* aJmeno, const QString& aNadpis,
                 const QString& a0, const QString& a1) {
  auto* box = new QGroupBox(aNadpis);
  box->setObjectName(QString::fromLatin1(aJmeno));
  auto* r = new QVBoxLayout(box);
  // The group belongs to aVlastnik and makes the two buttons exclusive. Its ids are what
  // ZiskejParametry reads with checkedId, so the order of a0 and a1 decides which stored value
  // each choice means.
  aSkupina = new QButtonGroup(aVlastnik);
  int id = 0;
  for (const QString& text : {a0, a1}) {
    auto* b = new QRadioButton(text);
    b->setObjectName(QString::fromLatin1(aJmeno) + QString::number(id));
    aSkupina->addButton(b, id++);
    r->addWidget(b);
  }
  return box;
}

// The layout takes the parentless widgets under the new page, which then owns them. The closing
// stretch takes the spare width and keeps the columns at the left.
QWidget* Stranka(std::initializer_list<QWidget*> aPrvky) {
  auto* w = new QWidget;
  auto* r = new QHBoxLayout(w);
  for (QWidget* p : aPrvky) r->addWidget(p, 0, Qt::AlignTop);
  r->addStretch(1);
  return w;
}

// A value other than 0 picks the second button, so a stored 5 acts as 1. setChecked emits no
// clicked signal, so filling the controls does not start a rebuild of the tree.
void VyberSkupinu(QButtonGroup* aSkupina, int aId) {
  if (QAbstractButton* b = aSkupina->button(aId == 0 ? 0 : 1)) b->setChecked(true);
}

}  // namespace

// The order of the steps matters: the delegate needs eTree, the buttons need their actions, and
// NastavDokovani uses aDock, fObsah and Pages, so it comes after all of them. NastavParametry
// comes last, when the controls it fills exist.
TfrPodkladyProRozpocetFrame::TfrPodkladyProRozpocetFrame(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("frPodklady"));
  eCisla = Pojmenovany<QCheckBox>("eCisla", tr("Tisknout čísla/zkratky rostlin"));  // NOI18N
  eCesky = Pojmenovany<QCheckBox>("eCesky", tr("Tisknout národní názvy"));  // NOI18N
  eCeniky = Pojmenovany<QCheckBox>("eCeniky", tr("Tisknout ceníky"));  // NOI18N
  eHmotnosti = Pojmenovany<QCheckBox>("eHmotnosti", tr("Tisknout hmotnosti"));  // NOI18N
  eNazev = Pojmenovany<QCheckBox>("eNazev", tr("Tisknout název projektu"));  // NOI18N
  eRozlisitTypy = Pojmenovany<QCheckBox>("eRozlisitTypy", tr("Rozlišit typy výsadby"));  // NOI18N
  eRozlisitTypy->setEnabled(false);
  eZtratne = Pojmenovany<QCheckBox>("eZtratne", tr("Započítat ztratné"));  // NOI18N
  eRaditSkupiny = Pojmenovany<QCheckBox>("eRaditSkupiny", tr("Řadit dle skupin (listnáče, ...)"));  // NOI18N
  eJenViditelne = Pojmenovany<QCheckBox>("eJenViditelne", tr("Jen rostliny z viditelných vrstev"));  // NOI18N
  eJenViditelne->setToolTip(tr("Pokud volbu vypnete, budou v seznamu rostliny ze všech (i vypnutých) vrstev"));

  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->addTab(Stranka({Volba(this, eVelikosti, "eVelikosti", tr("Velikosti:"), tr("skutečné"), tr("ceníkové")),
                         SloupecPrvku({eCisla, eCesky, eCeniky}), SloupecPrvku({eHmotnosti, eNazev, eRozlisitTypy})}),
                tr("Nastavení"));
  Pages->addTab(Stranka({Volba(this, ePorizovaciNaklady, "ePorizovaciNaklady", tr("Ceny:"), tr("nákupní"),
                               tr("plánované (s pořizovacími náklady)")),
                         SloupecPrvku({eZtratne})}),
                tr("Ceny"));
  Pages->addTab(Stranka({Volba(this, eRaditPodle, "eRaditPodle", tr("Řadit položky podle:"),
                               tr("čísla/zkratky rostlin"), tr("vědeckého názvu")),
                         SloupecPrvku({eRaditSkupiny, eJenViditelne})}),
                tr("Řazení"));
  NastavKontextyStranek(*Pages, {381, 382, 383});

  eTree = new QTreeWidget;
  eTree->setObjectName(QStringLiteral("eTree"));
  eTree->setColumnCount(PocetSloupcu);
  eTree->setHeaderLabels(
      {tr("Vědecký název"), tr("Velikost"), tr("Specifik."), tr("Ceník"), tr("Cena/ks"), tr("Počet"), tr("Cena")});
  eTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  eTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  eTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // All rows share one height, which UkazUzel relies on when it works out from a single row how
  // many fit in the view.
  eTree->setUniformRowHeights(true);
  // setItemDelegate does not take ownership; the delegate is deleted with the tree because its
  // constructor makes eTree its parent.
  eTree->setItemDelegate(new tRadkyPodkladu(*this));
  eTree->header()->resizeSection(xNazev, 260);
  for (int s = xVelikost; s < PocetSloupcu; ++s) eTree->header()->resizeSection(s, s >= xCenaKs ? 100 : 70);
  eTree->setContextMenuPolicy(Qt::CustomContextMenu);
  eTree->installEventFilter(this);

  aPridat = Akce(this, "aPridat", tr("&Přidat/změnit"),
                 tr("Přidat tuto rostlinu do ceníku nebo pro tuto rostlinu vybrat z ceníku jinou velikost "
                    "či specifikaci"),
                 QKeySequence(Qt::Key_Insert));
  aZobrazit = Akce(this, "aZobrazit", tr("&Zobrazit"), tr("Zobrazit označenou rostlinu (rostliny) na výkrese"),
                   QKeySequence(Qt::Key_Space));
  aRozbalitVse = Akce(this, "aRozbalitVse", tr("Rozbalit"), tr("Rozbalit všechny položky"));
  aSbalitVse = Akce(this, "aSbalitVse", tr("Sbalit"), tr("Sbalit všechny položky"));
  aDock = Akce(this, "aDock", QString(), tr("Přepnout zobrazení (samostatné okno nebo panel)"),
               QKeySequence(Qt::CTRL | Qt::Key_D));
  aVykres = Akce(this, "aVykres", tr("&Výkres"),
                 tr("Přepne zaměření do výkresu (takže pak lze použít např. šipky pro posouvání výkresu "
                    "apod.)"),
                 QKeySequence(Qt::CTRL | Qt::Key_V));
  aNajit = Akce(this, "aNajit", tr("&Najít"),
                tr("Najít v podkladech pro rozpočet rostlinu, kterou jste označili na výkrese"));
  aTiskFR = Akce(this, "aTiskFR", tr("&Tisk"), tr("Tisk podkladů pro rozpočet"));
  aExcel = Akce(this, "aExcel", tr("&Excel"), tr("Exportovat podklady pro rozpočet do Excelu"));
  aKopirovat = Akce(this, "aKopirovat", tr("&Kopírovat"), tr("Kopírovat podklady pro rozpočet do schránky"));

  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  menu->addAction(aPridat);
  menu->addSeparator();
  menu->addAction(aZobrazit);
  menu->addAction(aNajit);
  // A scroll area reports the point in the coordinates of its viewport, so the viewport has to map
  // it; the tree's own origin lies above the header.
  connect(eTree, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& aBod) { menu->popup(eTree->viewport()->mapToGlobal(aBod)); });

  auto* dolni = new QHBoxLayout;
  for (QAction* a : {aDock, aRozbalitVse, aSbalitVse, aPridat, aZobrazit, aNajit, aVykres}) dolni->addWidget(Tlacitko(a));
  dolni->addStretch(1);
  for (QAction* a : {aTiskFR, aExcel, aKopirovat}) dolni->addWidget(Tlacitko(a));
  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  fObsah = new QBoxLayout(QBoxLayout::TopToBottom);
  fObsah->addWidget(Pages, 0, Qt::AlignTop);
  fObsah->addWidget(eTree, 1);
  hlavni->addLayout(fObsah, 1);
  hlavni->addLayout(dolni);
  NastavDokovani(false);

  const auto spoj = [this](QAction* a, void (TfrPodkladyProRozpocetFrame::*aObsluha)()) {
    connect(a, &QAction::triggered, this, SHlasenimChyb([this, aObsluha] { (this->*aObsluha)(); }));
  };
  spoj(aPridat, &TfrPodkladyProRozpocetFrame::aPridatExecute);
  spoj(aZobrazit, &TfrPodkladyProRozpocetFrame::aZobrazitExecute);
  spoj(aRozbalitVse, &TfrPodkladyProRozpocetFrame::aRozbalitVseExecute);
  spoj(aSbalitVse, &TfrPodkladyProRozpocetFrame::aSbalitVseExecute);
  spoj(aVykres, &TfrPodkladyProRozpocetFrame::aVykresExecute);
  spoj(aNajit, &TfrPodkladyProRozpocetFrame::aNajitExecute);
  spoj(aTiskFR, &TfrPodkladyProRozpocetFrame::aTiskFRExecute);
  spoj(aKopirovat, &TfrPodkladyProRozpocetFrame::aKopirovatExecute);
  // aExcelExecute takes a file name and returns a string, so it does not fit the member pointer of
  // spoj. The lambda calls it with the default empty name.
  connect(aExcel, &QAction::triggered, this, SHlasenimChyb([this] { aExcelExecute(); }));
  // The order and the choice of plants rebuild the tree.
  for (QAbstractButton* b : eRaditPodle->buttons())
    connect(b, &QAbstractButton::clicked, this, SHlasenimChyb([this] { SestavStrom(); }));
  for (QCheckBox* b : {eRaditSkupiny, eJenViditelne})
    connect(b, &QAbstractButton::clicked, this, SHlasenimChyb([this] { SestavStrom(); }));

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(100);
  Timer->start();
  NastavParametry(PracNastaveni);
}

TfrPodkladyProRozpocetFrame::~TfrPodkladyProRozpocetFrame() = default;

TZobrazeniForm* TfrPodkladyProRozpocetFrame::Okno() const { return fOkno; }

// fOkno is a QPointer and turns null when the window is destroyed, so callers must test the result
// each time instead of keeping it.
tProjekt* TfrPodkladyProRozpocetFrame::Projekt() const { return fOkno ? fOkno->Projekt() : nullptr; }

// A null window leaves the options as they are and disables aZobrazit. The tree is not rebuilt
// here; a caller that wants the plants of the new window at once calls SestavStrom.
void TfrPodkladyProRozpocetFrame::Nastav(TZobrazeniForm* aOkno) {
  fOkno = aOkno;
  if (tProjekt* pr = Projekt()) NastavParametry(*pr->PodkladyRozpoctu);
  aZobrazit->setEnabled(aOkno && aOkno->TypOkna() == toPudorys);
}

void TfrPodkladyProRozpocetFrame::NastavParametry(const tPodkladyProRozpocet_Nastaveni& n) {
  eJenViditelne->setChecked(n.JenViditelne);
  VyberSkupinu(ePorizovaciNaklady, n.PorizNaklady ? 1 : 0);
  eZtratne->setChecked(n.Ztratne);
  VyberSkupinu(eVelikosti, n.CenikoveVelikosti ? 1 : 0);
  eCisla->setChecked(n.Cisla);
  eCesky->setChecked(n.Cesky);
  eCeniky->setChecked(n.Cenik);
  eHmotnosti->setChecked(n.Hmotnosti);
  eNazev->setChecked(n.Nazev);
  VyberSkupinu(eRaditPodle, n.Razeni);
  eRaditSkupiny->setChecked(n.RaditSkupiny);
}

// The counterpart of NastavParametry: a new option has to be added to both. A group with no button
// checked answers -1, which is stored like the first choice.
void TfrPodkladyProRozpocetFrame::ZiskejParametry(tPodkladyProRozpocet_Nastaveni& n) const {
  n.JenViditelne = eJenViditelne->isChecked();
  n.PorizNaklady = ePorizovaciNaklady->checkedId() == 1;
  n.Ztratne = eZtratne->isChecked();
  n.CenikoveVelikosti = eVelikosti->checkedId() == 1;
  n.Cisla = eCisla->isChecked();
  n.Cesky = eCesky->isChecked();
  n.Cenik = eCeniky->isChecked();
  n.Hmotnosti = eHmotnosti->isChecked();
  n.Nazev = eNazev->isChecked();
  n.Razeni = eRaditPodle->checkedId() == 1 ? 1 : 0;
  n.RaditSkupiny = eRaditSkupiny->isChecked();
}

// Going through the id instead of keeping a pointer in the row means a row can outlive its element
// until the next rebuild.
tObjektTV* TfrPodkladyProRozpocetFrame::PrvekUzlu(const QTreeWidgetItem* aUzel) const {
  tProjekt* pr = Projekt();
  if (!pr || !aUzel || !aUzel->parent()) return nullptr;
  return pr->VsechnyPrvky->NajdiPrvek(aUzel->data(0, RoleId).toInt());
}

// The list must follow the order of tSloupec, because the delegate indexes it by column. The name
// column stays empty, as the name stands on the plant's node. With a price of 1250 hundredths and
// a count of 3, the unit price is 12.50 and the total 37.50.
QStringList TfrPodkladyProRozpocetFrame::TextyRadku(tObjektTV& aPrvek) const {
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  if (aPrvek.DejRostlinu(r, pocet) < 0 || !r) return {};
  const tSpecifikaceObj* spec = SpecifikaceRostliny(r->Spec);
  const tCenik* cenik = CenikRostliny(r->Cenik);
  QString jednCena = QStringLiteral("-"), cena = QStringLiteral("-");
  if (cenik) {
    tProjekt* pr = Projekt();
    // A negative Rost is not looked up. A plant that is not found counts as no perennial in the
    // price search below.
    const tDrevina* d = Dreviny && r->Rost >= 0 ? Dreviny->RStrom_P(r->Rost, pr ? pr->DrevinyMale.get() : nullptr) : nullptr;
    tPolozkaCeniku e;
    // A negative answer means the list has no item for this plant, specification and height, and
    // both prices stay as dashes.
    if (cenik->Vyhledej(r->Rost, r->Spec, r->Vyska, d && d->JeTrvalka(), e) >= 0) {
      jednCena = Mena(e.Cena / 100.0);
      cena = Mena(e.Cena / 100.0 * pocet);
    }
  }
  return {QString(),
          QString::number(r->Vyska),
          spec ? spec->Zkratka : QStringLiteral("?"),
          r->Cenik == 0 ? QStringLiteral("-") : cenik ? cenik->Zkratka : QStringLiteral("!"),
          jednCena,
          QString::number(pocet),
          cena};
}

void TfrPodkladyProRozpocetFrame::SestavStrom() {
  tProjekt* pr = Projekt();
  // The tree stands for this state of the project even when a step below fails.
  struct tKonec {
    TfrPodkladyProRozpocetFrame& f;
    tProjekt* pr;
    // Runs on the early return and on an exception too, so drawing is never left switched off.
    // Recording the number after a failed build also keeps TestujZmeny from repeating that build
    // until the next operation.
    ~tKonec() {
      f.eTree->setUpdatesEnabled(true);
      f.PosledniOp = pr ? pr->CisloPosledniOperace : -1;
    }
  } konec{*this, pr};
  eTree->setUpdatesEnabled(false);
  // Collapsed plants are remembered by name, since the items themselves are deleted by clear().
  // Nodes with the same name share the state.
  std::set<QString> sbalene;
  for (int i = 0; i < eTree->topLevelItemCount(); ++i)
    if (!eTree->topLevelItem(i)->isExpanded()) sbalene.insert(eTree->topLevelItem(i)->text(0));
  QString vybranyText;
  // An id of 0 means that a plant's node was selected, because such a node stores no id and
  // toInt() then gives 0. Text and id have to be read before clear().
  int vybraneId = 0;
  if (const QTreeWidgetItem* v = PosledniVybrany()) {
    vybranyText = v->text(0);
    vybraneId = v->data(0, RoleId).toInt();
  }
  eTree->clear();
  if (!pr) return;

  const std::vector<tObjektTV*> prvky =
      PrvkyPodkladu(*pr, eJenViditelne->isChecked(), eRaditSkupiny->isChecked(), eRaditPodle->checkedId() != 1);
  QTreeWidgetItem* rostlina = nullptr;
  QTreeWidgetItem* vybrat = nullptr;
  SmallInt minula = -1;
  QFont tucne = eTree->font();
  tucne.setBold(true);
  for (tObjektTV* p : prvky) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    p->DejRostlinu(r, pocet);
    // A node starts wherever the plant differs from the one before, so equal plants must lie next
    // to each other in the list: 5, 5, 8 gives two nodes, but 5, 8, 5 would give three. The null
    // test covers a first element whose Rost is -1, the starting value of minula.
    if (!rostlina || r->Rost != minula) {
      const tDrevina* d = Dreviny && r->Rost >= 0 ? Dreviny->RStrom_P(r->Rost, pr->DrevinyMale.get()) : nullptr;
      rostlina = new QTreeWidgetItem(eTree, {d ? d->DejNazevVedecky() : QStringLiteral("?")});
      rostlina->setFirstColumnSpanned(true);
      rostlina->setFont(0, tucne);
      minula = r->Rost;
      if (!vybrat && vybraneId == 0 && rostlina->text(0) == vybranyText) vybrat = rostlina;
    }
    // The row is selectable over its whole width.
    auto* radek = new QTreeWidgetItem(rostlina, {QString(100, u' ')});
    radek->setData(0, RoleId, p->IdPrvku());
    if (!vybrat && vybraneId != 0 && p->IdPrvku() == vybraneId && radek->text(0) == vybranyText) vybrat = radek;
  }
  for (int i = 0; i < eTree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* u = eTree->topLevelItem(i);
    // A plant missing from the set is opened, so one that is new to the project starts expanded.
    u->setExpanded(!sbalene.contains(u->text(0)));
  }
  if (vybrat) {
    eTree->setCurrentItem(vybrat);
    UkazUzel(vybrat);
  }
}

// Comparing two numbers is cheap enough for frequent calls. Without a project nothing happens, and
// emptying the tree then takes a direct call of SestavStrom.
void TfrPodkladyProRozpocetFrame::TestujZmeny() {
  tProjekt* pr = Projekt();
  if (pr && pr->CisloPosledniOperace != PosledniOp) SestavStrom();
}

void TfrPodkladyProRozpocetFrame::NastavRozbaleni(Boolean aRozbalit) {
  eTree->setUpdatesEnabled(false);
  if (aRozbalit)
    eTree->expandAll();
  else
    eTree->collapseAll();
  eTree->setUpdatesEnabled(true);
  eTree->clearSelection();
  eTree->setFocus();
}

void TfrPodkladyProRozpocetFrame::UkazUzel(QTreeWidgetItem* aUzel) {
  if (!aUzel) return;
  // The rectangle of a node hidden under a collapsed parent is empty, and the lower limit of 1
  // avoids dividing by zero.
  const int vyska = std::max(eTree->visualItemRect(aUzel).height(), 1);
  const int radku = eTree->viewport()->height() / vyska;
  QTreeWidgetItem* horni = aUzel;
  // Walks up half a view. With a view 400 high and rows of 20, 20 rows fit, so the row 10 places
  // higher goes to the top and the node lands in the eleventh. Near the start of the tree the walk
  // ends early.
  for (int i = 0; i < radku / 2; ++i) {
    QTreeWidgetItem* predchozi = eTree->itemAbove(horni);
    if (!predchozi) break;
    horni = predchozi;
  }
  eTree->scrollToItem(horni, QAbstractItemView::PositionAtTop);
  // Scrolls again only if the node is still out of view after the first step.
  eTree->scrollToItem(aUzel);
}

void TfrPodkladyProRozpocetFrame::NastavDokovani(Boolean aDokovano) {
  aDock->setIcon(tDokovaniOkna::IkonaPrepnuti(aDokovano));
  fObsah->setDirection(aDokovano ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // Beside the tree the pages take the width their options need, above it the whole width.
  Pages->setSizePolicy(aDokovano ? QSizePolicy::Maximum : QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QTreeWidgetItem* TfrPodkladyProRozpocetFrame::PosledniVybrany() const {
  QTreeWidgetItem* aktualni = eTree->currentItem();
  // The current item need not be selected, since Ctrl+click can deselect it; then the last of the
  // selected items is taken.
  if (aktualni && aktualni->isSelected()) return aktualni;
  const QList<QTreeWidgetItem*> vybrane = eTree->selectedItems();
  return vybrane.isEmpty() ? nullptr : vybrane.last();
}

// Lets the user pick a price-list item and writes its plant, list and specification into the
// element in one operation. A plant's node, or a row whose element is gone, ends the command
// silently.
void TfrPodkladyProRozpocetFrame::aPridatExecute() {
  tProjekt* pr = Projekt();
  tObjektTV* prvek = PrvekUzlu(PosledniVybrany());
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  if (!pr || !prvek || prvek->DejRostlinu(r, pocet) < 0 || !r) return;
  tPolozkaCeniku nova{};
  nova.Rost = r->Rost;
  nova.Spec = r->Spec;
  // Integer division rounds the height down to a multiple of 20, so a height of 130 proposes a new
  // item for 120 to 140.
  nova.vOd = static_cast<SmallInt>(r->Vyska / 20 * 20);
  nova.vDo = static_cast<SmallInt>(nova.vOd + 20);
  Integer vybCenik = -1, vybIndex = -1;
  {
    TDbfCenikyForm vyber(window());
    // The dialog counts price lists from 0 and the element from 1, so an element without a list
    // passes -1; the opposite shift follows when the choice is stored.
    if (vyber.VyberPolozku(r->Cenik - 1, r->Rost, r->Spec, r->Vyska, &nova, vybCenik, vybIndex) != mrOk) {
      eTree->setFocus();
      return;
    }
  }
  // The item is copied, so the steps below do not depend on the price list staying unchanged.
  const tPolozkaCeniku e = Ceniky()[vybCenik].Dej(vybIndex);
  tOperace operace(*pr, fOkno.data());
  // The element is announced to the operation before its first field changes, and Potvrd follows
  // the last change; a new field has to be set between the two.
  operace.Meni(prvek);
  r->Rost = e.Rost;
  r->Cenik = static_cast<Byte>(vybCenik + 1);
  r->Spec = static_cast<Byte>(e.Spec);
  // A height outside the item's range becomes its middle, and the age and the crown
  // follow it.
  if (r->Vyska < e.vOd || r->Vyska > e.vDo) {
    r->Vyska = static_cast<SmallInt>((e.vOd + e.vDo) / 2);
    try {
      // r->Rost already holds the plant of the chosen item, so age and crown are worked out for
      // the new plant.
      const tDrevina* d = Dreviny && r->Rost >= 0 ? Dreviny->RStrom_P(r->Rost, pr->DrevinyMale.get()) : nullptr;
      if (!d) throw Exception(tr("Rostlinu nelze najít v databance."));
      const Integer vek = VekRostlinyDleVelikosti(*d, NasobADel(r->Vyska, 100, r->KoeficientRustu));
      r->Vek = static_cast<SmallInt>(vek);
      Single vyskaM = 0, sirkaM = 0;
      const Single sirka = SpoctiRozmery(*d, vek, 0, 0, 0, r->KoeficientRustu, nullptr, vyskaM, sirkaM);
      r->Sirka = static_cast<SmallInt>(std::nearbyint(sirka * 100.0));
    } catch (const Exception& chyba) {
      ZobrazZpravu(Format(tr("Při dopočítávání parametrů rostlin(y) došlo k chybě: %s"), {chyba.Message}));
    }
  }
  prvek->Changed(chVlastnosti, 0, 0);
  operace.Potvrd();
  pr->SetZmeneno(true);
  pr->PrekresliVsechny(true);
  pr->EndOp();
  eTree->setFocus();
}

void TfrPodkladyProRozpocetFrame::aZobrazitExecute() {
  tProjekt* pr = Projekt();
  TMainForm* hlavni = TMainForm::Instance();
  auto* aktivni = hlavni ? dynamic_cast<TZobrazeniForm*>(hlavni->AktivniOkno()) : nullptr;
  if (!pr || !fOkno || !aktivni) return;
  // The lines below count on this call not returning, as nothing else stops them outside a plan.
  if (aktivni->TypOkna() != toPudorys) ZobrazZpravuAPrerus(tr("Nejprve se přepněte do okna s půdorysem."));
  // The old selection is dropped first, so the drawing ends with just the elements of the selected
  // rows. Plant nodes give no element and are skipped, which means selecting a node does not
  // select the rows under it.
  pr->Deselect(fOkno.data());
  for (QTreeWidgetItem* u : eTree->selectedItems())
    if (tObjektTV* p = PrvekUzlu(u)) pr->Select(p, fOkno.data(), true);
  fOkno->VyvolejPrekresleni(coPrvkyNevybrane);
  eTree->setFocus();
}

void TfrPodkladyProRozpocetFrame::aVykresExecute() {
  TMainForm* hlavni = TMainForm::Instance();
  auto* aktivni = hlavni ? dynamic_cast<TZobrazeniForm*>(hlavni->AktivniOkno()) : nullptr;
  // An active plan is preferred even when it is not the window of this frame; from another kind of
  // window the focus goes back to the frame's own.
  TZobrazeniForm* cil = aktivni && aktivni->TypOkna() == toPudorys ? aktivni : fOkno.data();
  if (!cil) return;
  if (hlavni) {
    hlavni->activateWindow();
    hlavni->AktivujOkno(cil);
  }
  cil->activateWindow();
  cil->setFocus(Qt::OtherFocusReason);
}

void TfrPodkladyProRozpocetFrame::aNajitExecute() {
  // Brings the tree up to date first, so that a plant drawn a moment ago already has its row.
  TestujZmeny();
  eTree->clearSelection();
  tProjekt* pr = Projekt();
  if (pr) {
    const std::vector<tObjektTV*> vybrane = pr->Vyber->DejPrvky();
    // Searches from the end of the selection and stops at the first plant that has a row. One
    // without a row, such as a plant left out by eJenViditelne, passes the turn to the next.
    for (auto it = vybrane.rbegin(); it != vybrane.rend(); ++it) {
      if ((*it)->DejRostlinu() < 0) continue;
      for (QTreeWidgetItemIterator u(eTree); *u; ++u) {
        if (!(*u)->parent() || (*u)->data(0, RoleId).toInt() != (*it)->IdPrvku()) continue;
        eTree->setCurrentItem(*u);
        UkazUzel(*u);
        return;
      }
    }
  }
  // Reached without a project or when no selected element has a row; the tree is then left without
  // a selection.
  Pipni();
}

void TfrPodkladyProRozpocetFrame::PripravPolozky(tPolozkyPodkladu& aPolozky) {
  // Reads the controls at each output, so a changed option takes effect without being stored in
  // the project first.
  ZiskejParametry(PracNastaveni);
  aPolozky.Nastav(Projekt(), PracNastaveni);
}

void TfrPodkladyProRozpocetFrame::aTiskFRExecute() {
  // The inner block ends hodiny before Tisk starts, while polozky has to live on because the
  // report works from it.
  tPolozkyPodkladu polozky;
  {
    const tPresypaciHodiny hodiny;
    PripravPolozky(polozky);
    polozky.Priprav();
  }
  tPodkladyProRozpocetRep(polozky).Tisk();
}

QString TfrPodkladyProRozpocetFrame::aExcelExecute(const QString& aSoubor) {
  const tPresypaciHodiny hodiny;
  tPolozkyPodkladu polozky;
  PripravPolozky(polozky);
  return polozky.ExportujDoExcelu(aSoubor);
}

void TfrPodkladyProRozpocetFrame::aKopirovatExecute() {
  const tPresypaciHodiny hodiny;
  tPolozkyPodkladu polozky;
  PripravPolozky(polozky);
  QApplication::clipboard()->setText(polozky.GetAsString());
}

bool TfrPodkladyProRozpocetFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt != eTree || aUdalost->type() != QEvent::KeyPress) return QWidget::eventFilter(aObjekt, aUdalost);
  const auto* k = static_cast<QKeyEvent*>(aUdalost);
  // The keypad flag is removed from the comparison but kept aside: Insert and Space match with or
  // without it, while Plus and Minus need both it and Ctrl.
  const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
  const bool numerickaKlavesnice = k->modifiers() & Qt::KeypadModifier;
  QAction* akce = nullptr;
  if (k->key() == Qt::Key_D && m == Qt::ControlModifier) akce = aDock;
  else if (k->key() == Qt::Key_Space && m == Qt::NoModifier) akce = aZobrazit;
  else if (k->key() == Qt::Key_Insert && m == Qt::NoModifier) akce = aPridat;
  else if (k->key() == Qt::Key_Plus && numerickaKlavesnice && m == Qt::ControlModifier) akce = aRozbalitVse;
  else if (k->key() == Qt::Key_Minus && numerickaKlavesnice && m == Qt::ControlModifier) akce = aSbalitVse;
  if (!akce) return QWidget::eventFilter(aObjekt, aUdalost);
  // The key is swallowed even when its action is disabled, so Space outside a plan does not fall
  // through to the tree and change the selection.
  if (akce->isEnabled()) akce->trigger();
  return true;
}
