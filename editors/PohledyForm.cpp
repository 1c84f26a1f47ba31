/*
 * Lists the project's saved views in a grid and carries out the commands on the selected one,
 * closing with a result for the caller. Nastav collects the views into SeznamPohledu, whose index
 * is also the grid row, so a change of the list is followed by NaplnMrizku. NastavAktAxon or
 * NastavAktPersp hands over the current 3D view and sets ExAkt, which decides the commands
 * offered. Edits go through an operation on the project, while moves rewrite the views' order
 * numbers directly; both set Zmenil. The preview is drawn through a timer or by a double click,
 * and the closing commands meet in Ukonci.
 */
#include "editors/PohledyForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "editors/ExportObrazku.h"
#include "editors/HromadnyExportPohleduForm.h"
#include "editors/TovarnaEditoru.h"
#include "elements/EditorPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/CekaciKurzor.h"
#include "widgets/MrizkaSPresouvanim.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Equal places are decided by the id, so the order is definite even before the views are numbered:
// places 1, 0, 0 with ids 5, 9, 7 give 7, 9, 5.
void SeradPohledy(std::vector<tPohled*>& aPohledy) {
  std::stable_sort(aPohledy.begin(), aPohledy.end(), [](const tPohled* a, const tPohled* b) {
    if (a->PoradiVSeznamu != b->PoradiVSeznamu) return a->PoradiVSeznamu < b->PoradiVSeznamu;
    return a->IdPrvku() < b->IdPrvku();
  });
}

// Numbering from 0 removes ties and gaps: places 0, 0, 4 become 0, 1, 2.
void PrecislujPohledy(const std::vector<tPohled*>& aPohledy) {
  for (size_t i = 0; i < aPohledy.size(); ++i) aPohledy[i]->PoradiVSeznamu = static_cast<Integer>(i);
}

namespace {

// The views' order numbers are saved with them: a move or a sort that changes one is a
// change of the project.
class tPoradiPohledu {
public:
  // Has to be built before the renumbering, as it remembers the numbers found at this moment. It
  // keeps pointers, so the views must outlive it.
  explicit tPoradiPohledu(const std::vector<tPohled*>& aPohledy) {
    for (const tPohled* p : aPohledy) fPuvodni.emplace_back(p, p->PoradiVSeznamu);
  }
  // Looks at the numbers through the views and not at the order of the list. Renumbering alone can
  // count as a change: 0, 0, 0 turned into 0, 1, 2 gives true though no row moved.
  Boolean Zmeneno() const {
    return std::any_of(fPuvodni.begin(), fPuvodni.end(),
                       [](const auto& z) { return z.first->PoradiVSeznamu != z.second; });
  }

private:
  std::vector<std::pair<const tPohled*, Integer>> fPuvodni;
};

}  // namespace

TPohledyForm::TPohledyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Pohledy"));
  NastavKontextNapovedy(*this, 220);
  // The actions come first, because the context menu and the buttons are built from them.
  VytvorAkce();
  VytvorOvladaciPrvky();
}

// Defined here, where tPohled is a complete type; the header only declares it, and vyb_NovyPohled
// has to be able to delete one.
TPohledyForm::~TPohledyForm() = default;

void TPohledyForm::VytvorAkce() {
  // Creates an action owned by the form and connects it to its command. The context menu, the
  // buttons and the shortcuts thus share one enabled state, which UpravAkce sets.
  const auto akce = [this](const char* aJmeno, const QString& aText, const QString& aNapoveda, QKeySequence aKlavesa,
                           auto aPrikaz) {
    QAction* a = VytvorAkci(this, aJmeno, aText, aNapoveda, aKlavesa);
    connect(a, &QAction::triggered, this, SHlasenimChyb(aPrikaz));
    return a;
  };
  aZobrazit = akce("aZobrazit", tr("Z&obrazit"), tr("Zobrazit vybraný pohled"), {}, [this] { Zobrazit(); });
  aUpravit = akce("aUpravit", tr("&Upravit"), tr("Upravit vlastnosti vybraného pohledu"),
                  QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { Upravit(); });
  aOdstranit = akce("aOdstranit", tr("O&dstranit"), tr("Odstranit vybraný pohled"),
                    QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Odstranit(); });
  aExportovat = akce("aExportovat", tr("&Exportovat"), tr("Exportovat prostorové zobrazení do souboru"), {},
                     [this] { Exportovat(); });
  aHromadnyExport = akce("aHromadnyExport", tr("&Hromadný export..."),
                         tr("Automaticky exportovat větší množství pohledů"), {}, [this] { HromadnyExport(); });
  aZavrit = akce("aZavrit", tr("Zavřít"), QString(), {}, [this] { Zavrit(); });
  aZmenit =
      akce("aZmenit", tr("Z&měnit pohled dle aktuálního zobrazení"),
           tr("Změnit označený pohled, takže bude obsahovat parametry aktuálního zobrazení"), {}, [this] { Zmenit(); });
  aNovyPerspektiva =
      akce("aNovyPerspektiva", tr("V &perspektivě"),
           tr("Perspektivní zobrazení se blíží tomu, jak výsadbu vidí skutečný pozorovatel. Pozorovatele "
              "lze umístit kamkoli dovnitř i vně výsadby, nastavit výšku pozorování apod."),
           QKeySequence(Qt::CTRL | Qt::Key_P), [this] { NovyPohled(2036); });
  aNovyAxonometrie = akce("aNovyAxonometrie", tr("V &axonometrii"),
                          tr("Axonometrické zobrazení je zobrazení technické, je možné zadat pozorované místo, nadhled "
                             "apod."),
                          QKeySequence(Qt::CTRL | Qt::Key_A), [this] { NovyPohled(2037); });
  aNovyAktualniPerspektiva =
      akce("aNovyAktualniPerspektiva", tr("Uložit &aktuální pohled v perspektivě"),
           tr("Uložit aktuální perspektivní pohled, takže jej budete moci kdykoli snadno vyvolat"), {},
           [this] { UlozitAktualni(2); });
  aNovyAktualniAxonometrie =
      akce("aNovyAktualniAxonometrie", tr("Uložit &aktuální pohled v axonometrii"),
           tr("Uložit aktuální axonometrický pohled, takže jej budete moci kdykoli snadno vyvolat"), {},
           [this] { UlozitAktualni(1); });
  aSeraditAbecedne =
      akce("aSeraditAbecedne", tr("Seřadit abecedně"), tr("Seřadit abecedně"), {}, [this] { SeraditAbecedne(); });
  aPosunoutNahoru = akce("aPosunoutNahoru", tr("Posunout nahoru"), tr("Posunout nahoru"), {}, [this] { Posunout(-1); });
  aPosunoutDolu = akce("aPosunoutDolu", tr("Posunout dolů"), tr("Posunout dolů"), {}, [this] { Posunout(1); });
}

void TPohledyForm::VytvorOvladaciPrvky() {
  btnOk->hide();
  btnStorno->setText(tr("Zavřít"));
  Grid = new tMrizkaSPresouvanim(0, 3, pHlavni);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setHorizontalHeaderLabels({tr("Číslo"), tr("Typ"), tr("Jméno pohledu")});
  // The type column fits its texts in this desktop's font, and the grid shows its columns
  // whole beside its scroll bar.
  const int sirky[] = {40, std::max(37, Grid->fontMetrics().horizontalAdvance(QStringLiteral("Persp.")) + 8),
                       341};  // NOI18N: a type as the views name it
  for (int i = 0; i < 3; ++i) Grid->setColumnWidth(i, sirky[i]);
  // With the type column at its least width of 37 the columns take 40 + 37 + 341 = 418 pixels; the
  // scroll bar and the frame on both sides are added.
  Grid->setMinimumWidth(sirky[0] + sirky[1] + sirky[2] + Grid->verticalScrollBar()->sizeHint().width() +
                        2 * Grid->frameWidth());
  Grid->verticalHeader()->hide();
  Grid->verticalHeader()->setDefaultSectionSize(19);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->SmiTahnoutZeSloupce = [](int) { return true; };
  // The grid counts rows from 0, Presun from 1.
  Grid->PriPresunu = [this](int aOdkud, int aKam) { Presun(aOdkud + 1, aKam + 1); };
  connect(Grid, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this] { Zobrazit(); }));
  // Rows changed by the code itself are passed over, as their callers update the actions and the
  // preview. Timer is created further down, so no row may become current before this method ends.
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] {
    if (Programove) return;
    UpravAkce();
    RestartujCasovac(Timer);
  });
  const auto oddelovac = [this] {
    auto* a = new QAction(this);
    a->setSeparator(true);
    return a;
  };
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aZobrazit, aUpravit, aOdstranit, aExportovat, aHromadnyExport, oddelovac(), aPosunoutNahoru,
                    aPosunoutDolu, aSeraditAbecedne});

  eNahled = new QLabel(pHlavni);
  eNahled->setObjectName(QStringLiteral("eNahled"));
  eNahled->setFixedSize(300, 200);
  eNahled->setFrameShape(QFrame::Panel);
  eNahled->setAlignment(Qt::AlignCenter);
  eNahled->setToolTip(OrgNahledHint);
  eNahled->installEventFilter(this);
  eNahledPovolen = PojmenovanyBox(QStringLiteral("eNahledPovolen"), tr("Zobrazo&vat náhled"),
                                  tr("Pokud je volba vypnutá, můžete náhled vyvolat poklepáním do prostoru "
                                     "vlevo. Výchozi hodnotu můžete zvolit v nastavení programu."));
  // Switching either way makes the next drawing a forced one. Switching off leaves the picture
  // shown, and a double click can still redraw it.
  connect(eNahledPovolen, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    NahledObnovit = true;
    if (aZapnuto) RestartujCasovac(Timer);
  });
  Timer = new QTimer(this);
  // One shot after a second without a further change, so that running through the rows does not
  // render a view for every row passed.
  Timer->setSingleShot(true);
  Timer->setInterval(1000);
  // The box is tested when the time is up, since it may have been switched off while the timer
  // ran.
  connect(Timer, &QTimer::timeout, this, SHlasenimChyb([this] {
            if (eNahledPovolen->isChecked()) Nahled();
          }));
  eProgress = new QProgressBar(pHlavni);
  eProgress->hide();

  bNovyAktualni = new QPushButton(pHlavni);
  bNovyAktualni->setObjectName(QStringLiteral("bNovyAktualni"));
  // One button serves both kinds of view; ExAkt is read at the click, because it is set after the
  // form is built.
  connect(bNovyAktualni, &QPushButton::clicked, this, [this] {
    (ExAkt == 1 ? aNovyAktualniAxonometrie : aNovyAktualniPerspektiva)->trigger();
  });

  auto* m = new QGridLayout(pHlavni);
  m->addWidget(new QLabel(tr("Prosím vyberte, co chcete udělat:"), pHlavni), 0, 0, 1, 2);
  auto* novy = new QGroupBox(tr("Vytvořit nový pohled:"), pHlavni);
  auto* n = new QHBoxLayout(novy);
  n->addWidget(bNovyAktualni);
  n->addWidget(TlacitkoAkce(aNovyPerspektiva, novy, "b"));
  n->addWidget(TlacitkoAkce(aNovyAxonometrie, novy, "b"));
  n->addStretch(1);
  m->addWidget(novy, 1, 0, 1, 2);
  m->addWidget(new QLabel(tr("E&xistující pohledy:"), pHlavni), 2, 0, 1, 2);
  m->addWidget(Grid, 3, 0);
  auto* vpravo = new QVBoxLayout;
  vpravo->addWidget(eNahled);
  vpravo->addWidget(eNahledPovolen);
  for (QAction* a : {aZobrazit, aUpravit, aOdstranit, aExportovat, aHromadnyExport, aZmenit})
    vpravo->addWidget(TlacitkoAkce(a, pHlavni, "b"));
  vpravo->addStretch(1);
  m->addLayout(vpravo, 3, 1);
  m->addWidget(eProgress, 4, 0, 1, 2);
}

void TPohledyForm::Nastav(tProjekt& aProjekt, tOkno* aOkno) {
  pProjekt = &aProjekt;
  pOkno = aOkno;
  // The list holds plain pointers to views the project owns. It is gathered once, so a view
  // removed later has to be taken out of it too, as Odstranit does.
  SeznamPohledu.clear();
  for (Integer i = 0; i < aProjekt.VsechnyPrvky->GetCount(); ++i)
    if (auto* p = dynamic_cast<tPohled*>(aProjekt.VsechnyPrvky->GetItem(i))) SeznamPohledu.push_back(p);
  SeradPohledy(SeznamPohledu);
  // The box starts unchecked, so switching it on here emits toggled, and that starts the timer for
  // the first preview.
  eNahledPovolen->setChecked(Konfigurace().ZapnoutNahledPohledu);
  NaplnMrizku();
}

// ExAkt holds one kind at a time: if both kinds are handed over, the later call decides.
void TPohledyForm::NastavAktAxon(const tParAxonometrie0Obj& aPar) {
  AktAxonObj.Assign(&aPar);
  ExAkt = 1;
  UpravAkce();
}

void TPohledyForm::NastavAktPersp(const tParPerspektiva0Obj& aPar) {
  AktPerspObj.Assign(&aPar);
  ExAkt = 2;
  UpravAkce();
}

void TPohledyForm::NaplnMrizku() {
  // The row is looked up in the list as it is now. When the caller has already reordered it, the
  // row may name another view, and the caller then selects the right one itself.
  const tPohled* vybrany = VybranyPohled();
  // Changing the rows can move the current cell, which must not start a preview. The flag is no
  // counter: VyberPohled clears it at its end, so it is called after the filling.
  Programove = true;
  // An empty list still gets one blank row; VybranyPohled checks the row against the list and
  // gives nullptr for it.
  Grid->setRowCount(std::max<int>(static_cast<int>(SeznamPohledu.size()), 1));
  for (int r = 0; r < Grid->rowCount(); ++r) {
    const tPohled* p = size_t(r) < SeznamPohledu.size() ? SeznamPohledu[size_t(r)] : nullptr;
    const QString texty[] = {p ? QStringLiteral("%1.").arg(r + 1) : QString(), p ? p->DejTypPohledu() : QString(),
                             p ? p->Jmeno : QString()};
    for (int s = 0; s < 3; ++s) {
      auto* bunka = new QTableWidgetItem(texty[s]);
      bunka->setTextAlignment((s == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      Grid->setItem(r, s, bunka);
    }
  }
  Programove = false;
  VyberPohled(vybrany);
}

tPohled* TPohledyForm::VybranyPohled() const {
  const int r = Grid->currentRow();
  return r >= 0 && size_t(r) < SeznamPohledu.size() ? SeznamPohledu[size_t(r)] : nullptr;
}

// A null pointer or a view outside the list clears the current cell. No preview is started here;
// callers that want one start the timer.
void TPohledyForm::VyberPohled(const tPohled* aPohled) {
  const auto it = std::find(SeznamPohledu.begin(), SeznamPohledu.end(), aPohled);
  Programove = true;
  if (it != SeznamPohledu.end())
    Grid->setCurrentCell(static_cast<int>(it - SeznamPohledu.begin()), 0);
  else
    Grid->setCurrentCell(-1, -1);
  Programove = false;
  UpravAkce();
}

void TPohledyForm::UpravAkce() {
  const tPohled* p = VybranyPohled();
  aZmenit->setVisible(ExAkt != 0);
  // The current view can replace only a saved one of its own kind, since the parameters of an
  // axonometry and a perspective are different types.
  aZmenit->setEnabled(p && ExAkt != 0 && p->JePerspektiva() == (ExAkt == 2));
  for (QAction* a : {aZobrazit, aUpravit, aOdstranit, aExportovat}) a->setEnabled(p != nullptr);
  // New views are started from a plan window, and only when no current 3D view was handed over.
  const Boolean zPudorysu = ExAkt == 0 && pOkno && pOkno->TypOkna() == toPudorys;
  for (QAction* a : {aNovyPerspektiva, aNovyAxonometrie}) {
    a->setVisible(zPudorysu);
    a->setEnabled(zPudorysu);
  }
  aNovyAktualniAxonometrie->setVisible(ExAkt == 1);
  aNovyAktualniAxonometrie->setEnabled(ExAkt == 1);
  aNovyAktualniPerspektiva->setVisible(ExAkt == 2);
  aNovyAktualniPerspektiva->setEnabled(ExAkt == 2);
  bNovyAktualni->setVisible(ExAkt == 1 || ExAkt == 2);
  bNovyAktualni->setText((ExAkt == 1 ? aNovyAktualniAxonometrie : aNovyAktualniPerspektiva)->text());
  // Row numbers from 1, with 0 for no view. Of three views, row 1 can go only down, row 3 only up,
  // and 0 disables both moves.
  const int r = p ? Grid->currentRow() + 1 : 0;
  const int pocet = static_cast<int>(SeznamPohledu.size());
  aPosunoutNahoru->setEnabled(r > 1);
  aPosunoutDolu->setEnabled(r >= 1 && r < pocet);
  aSeraditAbecedne->setEnabled(pocet > 0);
  aHromadnyExport->setEnabled(pocet > 0);
}

void TPohledyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  Grid->setFocus();
  // Returns to the view left selected last time. Ukonci stores 0 for none, and an id that is no
  // longer in the list leaves the selection as it is.
  if (pProjekt && pProjekt->LastPohledID > 0) {
    const auto it = std::find_if(SeznamPohledu.begin(), SeznamPohledu.end(),
                                 [this](const tPohled* p) { return p->IdPrvku() == pProjekt->LastPohledID; });
    if (it != SeznamPohledu.end()) VyberPohled(*it);
  }
  UpravAkce();
}

bool TPohledyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == eNahled && aUdalost->type() == QEvent::MouseButtonDblClick) {
    // A double click asks for a redraw even of the view already shown, and works with the preview
    // switched off.
    NahledObnovit = true;
    SHlasenimChyb([this] { Nahled(); })();
    return true;
  }
  if (aObjekt == Grid && aUdalost->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(aUdalost);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      SHlasenimChyb([this] { Zobrazit(); })();
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

void TPohledyForm::Nahled() {
  // A drawing asked for directly makes the waiting one needless.
  Timer->stop();
  tPohled* p = VybranyPohled();
  // The comparison is by pointer, so it cannot notice that the same view has new contents; whoever
  // changes a view sets NahledObnovit.
  if (!NahledObnovit && p == LastNahled) return;
  LastNahled = p;
  NahledObnovit = false;
  if (!p || !pProjekt) {
    eNahled->clear();
    eNahled->setToolTip(OrgNahledHint);
    return;
  }
  tCekaciKurzor kurzor;
  const int vyska = eNahled->height();
  // The picture keeps the ratio 3:2 within the label: with 300 by 200 pixels the width is min(300,
  // 200 * 3 / 2) = 300.
  QImage obraz(std::min(eNahled->width(), vyska * 3 / 2), vyska, QImage::Format_RGB888);
  // A new QImage has undefined pixels, so it is filled before the view is drawn into it.
  obraz.fill(Qt::white);
  p->Exportuj(*pProjekt, obraz, false, false, 0, nullptr);
  eNahled->setPixmap(QPixmap::fromImage(obraz));
  eNahled->setToolTip(p->Jmeno + QStringLiteral("\n") + OrgNahledHint);
}

void TPohledyForm::PoZmene() {
  NaplnMrizku();
  NahledObnovit = true;
  RestartujCasovac(Timer);
}

void TPohledyForm::Zobrazit() {
  tPohled* p = VybranyPohled();
  if (!p) return;
  // The caller finds the view here after the dialog has closed; the dialog itself opens no window.
  vyb_Zobrazit = p;
  Ukonci();
}

void TPohledyForm::Upravit() {
  tPohled* p = VybranyPohled();
  if (!p || !pProjekt) return;
  // The editor is chosen by the element code of the view, so both kinds of view go through this
  // one method.
  const std::unique_ptr<iEditorPrvku> editor = TovarnaVsechEditoru().VytvorEditor(p->WhoAmI(nullptr, pProjekt));
  if (!editor) return;
  tVyber jeden(pProjekt);
  jeden.Add(p, false);
  tOperace operace(*pProjekt, pOkno);
  // The view is announced to the operation before the editor gets hold of it, so that its state
  // before the change can be kept.
  operace.Meni(p);
  // The view edited is the last one chosen, in the step: taking it back gives the project
  // the last view it had.
  operace.MeniStavProjektu();
  pProjekt->LastPohledID = p->IdPrvku();
  editor->Nastav(&jeden, nullptr, false);
  // Cancelling leaves before Potvrd, and neither Zmenil nor the preview is touched.
  if (editor->Zobraz() != mrOk) return;
  operace.Potvrd();
  Zmenil = true;
  // The editor may have renamed the view, so the rows are written again; the pointer is the same,
  // hence the forced preview.
  NaplnMrizku();
  NahledObnovit = true;
  RestartujCasovac(Timer);
}

void TPohledyForm::Odstranit() {
  tPohled* p = VybranyPohled();
  if (p && pProjekt && OtazkaAnoNe(Format(tr("Opravdu chcete odstranit pohled \"%s\"?"), {p->Jmeno})) == 1) {
    pProjekt->Deselect(pOkno);
    tVyber jeden(pProjekt);
    jeden.Add(p, false);
    // The pointers to the view leave the form before the project removes it; neither the list nor
    // the preview may refer to it afterwards.
    if (LastNahled == p) LastNahled = nullptr;
    SeznamPohledu.erase(std::find(SeznamPohledu.begin(), SeznamPohledu.end(), p));
    pProjekt->ZrusPrvky(pOkno, jeden);
    Zmenil = true;
    // The row number stays while the list is shorter, so the following view becomes selected:
    // without the second of A, B, C, row 2 is C. After the last one is removed nothing is
    // selected.
    PoZmene();
  }
  UpravAkce();
}

void TPohledyForm::Exportovat() {
  tPohled* p = VybranyPohled();
  if (!p || !pProjekt) return;
  const std::unique_ptr<tPar3D0Obj> par = p->VytvorParametry();
  // The suggested name joins the project's file name without its last suffix and the view's name:
  // a project x.y.z with a view Vchod gives "x.y - Vchod" before UpravNazevSouboru adjusts it.
  const QString soubor =
      UpravNazevSouboru(QFileInfo(pProjekt->NazevSouboru).completeBaseName() + QStringLiteral(" - ") + p->Jmeno);
  eProgress->show();
  // The destructor hides the progress bar on whatever way the method is left, an exception
  // included.
  struct tSkryj {
    QProgressBar* p;
    ~tSkryj() { p->hide(); }
  } skryj{eProgress};
  const QSize obrazovka = VelikostObrazovky();
  ExportObrazku(*pProjekt, *par, p->JePerspektiva(), p->SirkaObrazku(), obrazovka.width(), obrazovka.height(),
                soubor, p->Jmeno, true, true, true, nullptr, eProgress);
}

void TPohledyForm::HromadnyExport() {
  if (!pProjekt) return;
  // The block ends the waiting cursor once the views are loaded, before the dialog starts waiting
  // for the user.
  THromadnyExportPohleduForm f(this);
  {
    tCekaciKurzor kurzor;
    f.Nastav(*pProjekt);
  }
  SpustModalne(f);
}

// The command is only noted and the dialog closed; the caller sends it on.
void TPohledyForm::NovyPohled(Integer aPrikaz) {
  vyb_Prikaz = aPrikaz;
  Ukonci();
}

void TPohledyForm::UlozitAktualni(Integer aExAkt) {
  if (!pProjekt) return;
  // A new view needs a working layer to go into; a negative number means that none is chosen.
  if (pProjekt->PracovniVrstva < 0) {
    ZobrazZpravu(tr("Nejprve vyberte pracovní vrstvu."));
    return;
  }
  if (ExAkt != aExAkt) return;
  // The element stays in prvek until it proves to be a view; an early return deletes it.
  std::unique_ptr<tObjektTV> prvek =
      VytvorPrvekDleKodu(ExAkt == 2 ? kpPohledPerspektiva : kpPohledAxonometrie, pProjekt);
  auto* pohled = dynamic_cast<tPohled*>(prvek.get());
  if (!pohled) return;
  // The cast to the common base lets the conditional yield a reference to either object; the two
  // types have no common type otherwise.
  pohled->PrevezmiParametry(ExAkt == 2 ? static_cast<const tPar3D0Obj&>(AktPerspObj) : AktAxonObj);
  // The symbol stands where the parameters put the view.
  pohled->Changed(chVlastnosti, 0, 0);
  // Ownership passes from the general pointer to the typed one with nothing in between that could
  // fail. The view is not in the project yet; the caller inserts it.
  prvek.release();
  vyb_NovyPohled.reset(pohled);
  Zmenil = true;
  Ukonci();
}

void TPohledyForm::Zmenit() {
  tPohled* p = VybranyPohled();
  // The same conditions as for enabling the action, tested again because the method is public.
  if (!p || !pProjekt || ExAkt == 0 || p->JePerspektiva() != (ExAkt == 2)) return;
  if (OtazkaAnoNe(tr("Opravdu chcete změnit označený pohled - nastavit mu parametry podle aktuálního "
                     "zobrazení?")) != 1)
    return;
  pProjekt->Deselect(pOkno);
  tOperace operace(*pProjekt, pOkno);
  operace.Meni(p);
  // The project's state is announced before LastPohledID changes, so the id belongs to the same
  // step as the view.
  operace.MeniStavProjektu();
  pProjekt->LastPohledID = p->IdPrvku();
  p->PrevezmiParametry(ExAkt == 2 ? static_cast<const tPar3D0Obj&>(AktPerspObj) : AktAxonObj);
  p->Changed(chVlastnosti, 0, 0);
  operace.Potvrd();
  Zmenil = true;
  // Only the parameters were replaced and the rows stay as they are, but the view's pointer is the
  // same and the preview would otherwise be taken as current.
  NahledObnovit = true;
  RestartujCasovac(Timer);
}

void TPohledyForm::SeraditAbecedne() {
  const tPohled* vybrany = VybranyPohled();
  const tPoradiPohledu puvodni(SeznamPohledu);
  PrecislujPohledy(SeznamPohledu);
  Zmenil = Zmenil || puvodni.Zmeneno();
  QCollator porovnani;
  // Names differing only in case compare as equal, and the stable sort leaves such views in the
  // order they had.
  porovnani.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(SeznamPohledu.begin(), SeznamPohledu.end(),
                   [&](const tPohled* a, const tPohled* b) { return porovnani.compare(a->Jmeno, b->Jmeno) < 0; });
  NaplnMrizku();
  VyberPohled(vybrany);
}

void TPohledyForm::Posunout(Integer aSmer) {
  tPohled* p = VybranyPohled();
  // Rows are counted from 1 and aSmer is -1 or 1. No selection gives r = 0, but p is null then and
  // the method ends before r is used as an index.
  const Integer r = Grid->currentRow() + 1, s = r + aSmer;
  if (!p || s < 1 || s > static_cast<Integer>(SeznamPohledu.size())) return;
  const tPoradiPohledu puvodni(SeznamPohledu);
  // The swap needs distinct places; two equal ones would change nothing. With places 0, 1, 2,
  // moving row 2 up swaps 1 and 0, and the sort then puts that view first.
  PrecislujPohledy(SeznamPohledu);
  std::swap(SeznamPohledu[size_t(r - 1)]->PoradiVSeznamu, SeznamPohledu[size_t(s - 1)]->PoradiVSeznamu);
  SeradPohledy(SeznamPohledu);
  // Zmenil only gathers: moving a view back later does not clear it.
  Zmenil = Zmenil || puvodni.Zmeneno();
  NaplnMrizku();
  // The refill kept the row number, which now belongs to the neighbour, so the moved view is
  // selected again.
  VyberPohled(p);
}

void TPohledyForm::Presun(Integer aOdkud, Integer aKam) {
  const Integer pocet = static_cast<Integer>(SeznamPohledu.size());
  if (aOdkud == aKam || aOdkud < 1 || aOdkud > pocet || aKam < 1) return;
  // A drop below the last view counts as a drop on it.
  aKam = std::min(aKam, pocet);
  const tPoradiPohledu puvodni(SeznamPohledu);
  tPohled* p = SeznamPohledu[size_t(aOdkud - 1)];
  SeznamPohledu.erase(SeznamPohledu.begin() + (aOdkud - 1));
  // aKam is the row the view has afterwards, so it needs no correction for the removal: in A, B,
  // C, D a move from 1 to 3 leaves B, C, D and inserts at index 2, giving B, C, A, D.
  SeznamPohledu.insert(SeznamPohledu.begin() + (aKam - 1), p);
  PrecislujPohledy(SeznamPohledu);
  Zmenil = Zmenil || puvodni.Zmeneno();
  NaplnMrizku();
  VyberPohled(p);
}

void TPohledyForm::Zavrit() { Ukonci(); }

// The way out shared by closing and by the commands that end the dialog. The selected view is
// remembered in the project even when nothing was changed.
void TPohledyForm::Ukonci() {
  if (pProjekt) {
    const tPohled* p = VybranyPohled();
    pProjekt->LastPohledID = p ? p->IdPrvku() : 0;
  }
  // mrOk comes from a changed project, a new view to insert or a command to send. A view chosen
  // for showing does not count here; it is left in vyb_Zobrazit.
  NastavModalResult(Zmenil || vyb_NovyPohled || vyb_Prikaz ? mrOk : mrCancel);
}
