/*
 * Builds a project view window, ties it to its project and to the main window's MDI area, and
 * takes it apart again. Painting, input and numbered commands go to three helper objects the
 * window owns; the code here keeps what they share: the content shown, the scale, the current tool
 * and the flags for a pending redraw. A window starts as a plan, and xxINICIALIZACE then finds its
 * layout or terrain by id and picks the element list. Activation moves one file-wide pointer to
 * the last active window. Closing raises Zaviram first, so that late events are turned away, and
 * the destructor does the unlinking.
 */
#include "app/ZobrazeniForm.h"

#include "app/IkonyOken.h"
#include "app/MainForm.h"
#include "app/MalovaniZobrazeni.h"
#include "app/Obsluha.h"
#include "app/ObsluhaNastroje.h"
#include "app/PrikazyZobrazeni.h"
#include "app/VstupZobrazeni.h"
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "elements/Vykres.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "printing/RozvrzeniTisku.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/VlastnenePrvky.h"
#include "widgets/OpenGLInfoForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// The project's file name without its folder and ".prj".
QString JmenoProjektu(const tProjekt& aProjekt) {
  // The ending is dropped whatever its case: "a/Zahrada.PRJ" gives "Zahrada", while "plan.txt"
  // stays whole and an empty path gives an empty name.
  QString jmeno = QFileInfo(aProjekt.NazevSouboru).fileName();
  if (jmeno.endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive)) jmeno.chop(4);
  return jmeno;
}

}  // namespace

namespace {

// Not owned. The destructor clears it when it points at the window being destroyed, so that it is
// not left dangling.
TZobrazeniForm* gPosledniAktivniOkno = nullptr;

}  // namespace

// A drag reaches its window through this.
class TZobrazeniForm::tTazeniOkna : public iOknoTazeni {
public:
  // The window owns this adapter through fTazeni, so the reference stays valid as long as the
  // adapter exists.
  explicit tTazeniOkna(TZobrazeniForm& aOkno) : Okno(aOkno) {}

  tProjekt* Projekt() override { return Okno.Projekt(); }
  tPlatno& Platno() override { return *Okno.Platno(); }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override { Okno.VyvolejPrekresleni(aOdCasti); }
  // A window without a project, or a project without a grid, counts as having the grid off.
  Boolean RastrJeZapnuty() override {
    const tProjekt* p = Okno.Projekt();
    return p && p->Rastr && p->Rastr->JeZapnuty();
  }
  Double OtoceniRastruStupne() override {
    const tProjekt* p = Okno.Projekt();
    return p && p->Rastr ? p->Rastr->OtoceniStupne : 0;
  }
  // Ends the project's operation, marks the project as changed and asks all its windows, not just
  // the one under the drag, to redraw from aOdCasti. Without a project nothing happens.
  void DokonciOperaci(tCastiObrazu aOdCasti) override {
    tProjekt* p = Okno.Projekt();
    if (!p) return;
    p->EndOp();
    p->SetZmeneno(true);
    for (iZobrazeniOkna* o : p->Okna())
      if (tOkno* stav = DejStavOkna(o)) stav->VyvolejPrekresleni(aOdCasti);
  }

  TZobrazeniForm& Okno;
};

// The order matters: the canvas has to exist before NastavProjekt, which writes to it, and the
// scroll bars before UmistiOvladace, which reads their sizes. Joining the main window comes last,
// when the window is ready to be activated.
TZobrazeniForm::TZobrazeniForm(tProjekt& aProjekt, QWidget* aParent)
    : QWidget(aParent),
      fPlatno(std::make_unique<tPlatno>()),
      fTazeni(std::make_unique<tTazeniOkna>(*this)),
      fMalovani(std::make_unique<tMalovaniZobrazeni>(*this)),
      fVstup(std::make_unique<tVstupZobrazeni>(*this)),
      fPrikazy(std::make_unique<tPrikazyZobrazeni>(*this)) {
  // Until the window knows what it shows, it is named after the file being read.
  setWindowTitle(JmenoProjektu(aProjekt));
  setFocusPolicy(Qt::StrongFocus);
  // The window has several base classes; the cast picks its tOkno part, whose address can differ
  // from that of the QWidget part.
  fPlatno->MatOkno = static_cast<tOkno*>(this);

  PaintBox = new tPaintBoxZobrazeni(*this, this);
  // Mouse and wheel events of the paint box are handled in eventFilter of this window.
  PaintBox->installEventFilter(this);
  auto posuvnik = [this](Qt::Orientation aSmer) {
    auto* s = new QScrollBar(aSmer, this);
    // The starting value 0 lies in the middle, with 200 single steps or 20 pages of room either
    // way.
    s->setRange(-20000, 20000);
    s->setSingleStep(100);
    s->setPageStep(1000);
    // Without focus of its own the bar does not take the arrow keys from the window.
    s->setFocusPolicy(Qt::NoFocus);
    return s;
  };
  VertScroll = posuvnik(Qt::Vertical);
  HorizScroll = posuvnik(Qt::Horizontal);
  connect(HorizScroll, &QScrollBar::valueChanged, this, [this](int v) { HorizScrollChange(v); });
  connect(VertScroll, &QScrollBar::valueChanged, this, [this](int v) { VertScrollChange(v); });
  Centr = new QToolButton(this);
  Centr->setObjectName(QStringLiteral("Centr"));
  Centr->setFocusPolicy(Qt::NoFocus);
  Centr->setToolTip(tr("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));
  connect(Centr, &QToolButton::clicked, this, [this] { CentrClick(); });

  // The left button on an empty place starts the tool the settings name.
  switch (Konfigurace().LevePudorys) {
    case 0: NovaObsluha = &VytvorObsluhu<tMereniVzdalenosti>; break;
    case 1: NovaObsluha = &VytvorObsluhu<tZmenaMeritka>; break;
    case 2: NovaObsluha = &VytvorObsluhu<tPosunVykresu>; break;
    // Values other than 0, 1 and 2 end here, so an unknown setting still gives a tool. Only the
    // maker is stored; NastavObsluhu creates the tool.
    default: NovaObsluha = &VytvorObsluhu<tObsluhaObdelnikovyVyber>; break;
  }
  CasovacObsluhy = new QTimer(this);
  CasovacObsluhy->setSingleShot(true);
  connect(CasovacObsluhy, &QTimer::timeout, this, [this] {
    CasovacObsluhy->stop();
    // The tool may have been dropped between the start of the timer and its firing.
    if (Obsluha) Obsluha->OnTimer();
  });

  // This runs inside the constructor, so the virtual NastavBarvuPozadi it calls is the one of this
  // class even when a 3D window is being built.
  NastavProjekt(aProjekt, 0);
  resize(600, 400);
  // A hidden widget gets its resize event only when it is about to be shown, so the controls are
  // placed here by hand.
  UmistiOvladace();
  if (TMainForm* hlavni = TMainForm::Instance()) {
    // Listening before joining: the frame may activate the window as it takes it.
    connect(hlavni->Oblast(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* aPodokno) {
      // A dialog taking the focus reports no window; the view stays as it was.
      if (!aPodokno || Zaviram) return;
      // Each view window hears of each activation in the area and picks out its own part. If the
      // newly active window was told first, the pointer has already moved on, and the old window
      // then does not take it back.
      if (aPodokno->widget() == this)
        FormActivate();
      else if (gPosledniAktivniOkno == this)
        FormDeactivate();
    });
    hlavni->PridejOkno(this);
  }
}

// Zaviram goes up first so that activations and paint box events arriving during the teardown are
// ignored. The drag and the tool are ended while the project and the canvas are still there.
TZobrazeniForm::~TZobrazeniForm() {
  Zaviram = true;
  fVstup->PrerusTazeni();
  // One end is enough: a drag from another window onto this one would otherwise keep a pointer to
  // the adapter that is about to be freed.
  if (Tazeni.Zdroj == fTazeni.get() || Tazeni.Cil == fTazeni.get()) {
    Tazeni.Tahne = taNic;
    Tazeni.Zdroj = Tazeni.Cil = nullptr;
  }
  CasovacObsluhy->stop();
  // Left to member destruction, the tool would go after the canvas and the helpers, which are
  // declared later, although it was made with a reference to this window.
  Obsluha.reset();
  if (gPosledniAktivniOkno == this) gPosledniAktivniOkno = nullptr;
  if (TMainForm* hlavni = TMainForm::Instance()) {
    if (hlavni->InfoOkno() == static_cast<tOkno*>(this)) hlavni->ObnovStatus(nullptr, nullptr);
    hlavni->OdeberOkno(this);
  }
  fPlatno->UvolniUniCanvas();
  if (tProjekt* p = fProjekt) {
    // The window leaves the list before the list is tested for being empty. After ProjektBezOken
    // the project is not touched again, as it may no longer exist.
    p->OdeberOkno(this);
    // A project lives while it has a window.
    if (p->Okna().empty())
      if (TMainForm* hlavni = TMainForm::Instance()) hlavni->ProjektBezOken(p);
  }
}

TZobrazeniForm* TZobrazeniForm::PosledniAktivniOkno() { return gPosledniAktivniOkno; }

iOknoTazeni& TZobrazeniForm::OknoTazeni() { return *fTazeni; }

TZobrazeniForm* TZobrazeniForm::OknoTazeni(iOknoTazeni* aOkno) {
  // The cast gives nullptr both for a null pointer and for another implementation of iOknoTazeni.
  auto* t = dynamic_cast<tTazeniOkna*>(aOkno);
  return t ? &t->Okno : nullptr;
}

// ---- content

void TZobrazeniForm::NastavProjekt(tProjekt& aProjekt, Cardinal aCislo) {
  // The project and its element list are borrowed, not owned. The window begins as a plan over all
  // elements, whatever it will show later.
  fProjekt = &aProjekt;
  fPrvky = aProjekt.VsechnyPrvky.get();
  fCisloOkna = aCislo;
  Meritko = -1;
  Info.NastavPudorys();
  fPlatno->Projekt = &aProjekt;
  aProjekt.PridejOkno(this);
  NastavBarvuPozadi();
}

// Turns the ids held in Info into live objects and points Info, the element list and the canvas at
// the same one. Mind the sense of the result: false means the window can be used, and it is also
// the answer when there is no project.
Boolean TZobrazeniForm::xxINICIALIZACE() {
  if (!fProjekt) return false;
  switch (Info.fTypOkna) {
    case toRozvrzeniTisku: {
      // The layout by its element id; a window of a layout that is gone goes too.
      auto* rt = dynamic_cast<tRozvrzeniTisku*>(fProjekt->Rozvrzeni->NajdiPrvek(Info.CisloRozvrzeni()));
      if (!rt) return true;
      Info.NastavRozvrzeniTisku(rt, rt->IdPrvku());
      fPrvky = rt->Prvky.get();
      fPlatno->AktRT = rt;
      return false;
    }
    case toTeren: {
      // The terrain by its element id; a window of a terrain that is gone goes too.
      auto* t = dynamic_cast<iTerenOkna*>(NajdiTeren(*fProjekt, Info.CisloTerenu()));
      if (!t || !t->PrvkyTerenu()) {
        // A terrain without an element list is treated as gone too. The pointer is cleared so that
        // nothing reaches the old terrain before the window is freed.
        Info.fTer = nullptr;
        return true;
      }
      Info.NastavTeren(dynamic_cast<TObject*>(t), Info.CisloTerenu());
      fPrvky = t->PrvkyTerenu();
      fPlatno->AktTeren = Info.fTer;
      return false;
    }
    case toAxonometrie:
    case toPerspektiva: {
      fPrvky = fProjekt->VsechnyPrvky.get();
      // Without a drawing the index is -1. An index outside the list gives nullptr, so with two
      // terrains 0 and 1 are taken and 2 is not.
      const Integer i = fProjekt->Vykres ? fProjekt->Vykres->AktTerenIndex : -1;
      Info.PridejTerenKe3D(i >= 0 && i < fProjekt->Teren->GetCount() ? fProjekt->Teren->GetItem(i) : nullptr);
      return false;
    }
    default:
      fPrvky = fProjekt->VsechnyPrvky.get();
      return false;
  }
}

void TZobrazeniForm::ZmenilaSeKonfigurace() {
  // Nothing is painted yet; the redraw comes once, at the end, when colours and scale are both in
  // place.
  PrepocitejPlatno(false);
  NastavBarvuPozadi();
  // Set again even when unchanged.
  const Double m = Meritko;
  Meritko = -1;
  NastavMeritko(m);
  Prekresli();
}

void TZobrazeniForm::NastavBarevneSchema(Boolean aSvetle) {
  bool zmena = false;
  Konfigurace().NastavBarevneSchema(TypOkna(), aSvetle, zmena);
  // When the scheme did not really change, neither the windows nor the settings file are touched.
  if (!zmena) return;
  if (TMainForm* hlavni = TMainForm::Instance()) {
    for (iZobrazeniOkna* o : hlavni->SeznamOken)
      if (auto* f = dynamic_cast<TZobrazeniForm*>(o)) f->ZmenilaSeKonfigurace();
  } else {
    ZmenilaSeKonfigurace();
  }
  if (Konfigurace().AutoSaveCfg)
    Konfigurace().UlozDoSouboru(SlozkaUlozeniKonfigurace(), QStringLiteral("Config.dat"));
}

void TZobrazeniForm::OpenGl_Info() {
  TOpenGLInfoForm f(this);
  SpustModalne(f);
}

void TZobrazeniForm::NastavBarvuPozadi() {
  const TAlphaColor bgra = Konfigurace().DejBarevneSchema(TypOkna()).BarvaPlochyBgra;
  fPlatno->NastavBarvyBgra2(TypOkna(), 0);
  // Only the Window role is replaced in a copy of the palette; the other roles keep their colours.
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor::fromRgba(bgra));
  setPalette(paleta);
}

void TZobrazeniForm::VytvorJmenoOkna() {
  // The help's topic follows what the window shows: plan, print layout, terrain, axonometry, perspective.
  static constexpr int kontexty[] = {145, 128, 120, 208, 217};
  // The window kind is the index, so the table has to follow the order of tTypOkna and needs an
  // entry for each kind.
  NastavKontextNapovedy(*this, kontexty[TypOkna()]);
  if (!fProjekt) return;
  setWindowTitle(JmenoProjektu(*fProjekt) + QStringLiteral(" - ") + Info.DejTypOknaSlovne());
  // The frame's title bar and the window's tab show the frame's icon, which the frame
  // does not take over from the view inside it.
  const QIcon& ikona = IkonaOkna(TypOkna());
  setWindowIcon(ikona);
  if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget())) podokno->setWindowIcon(ikona);
}

// Deletes the window at once and bypasses closeEvent, so there is no question about saving. The
// window must have been made with new, and the caller must not use it afterwards.
void TZobrazeniForm::Uvolni() {
  Zaviram = true;
  delete this;
}

void TZobrazeniForm::ZobrazNaPopredi() {
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->AktivujOkno(this);
  show();
}

void TZobrazeniForm::ZmenVelikostOkna() {
  // In the MDI area it is the frame around the view that gets maximized; a view standing alone is
  // its own top-level window.
  QWidget* okno = window() == this ? this : parentWidget();
  if (!okno) return;
  if (okno->isMaximized())
    okno->showNormal();
  else
    okno->showMaximized();
}

// ---- redraw

void TZobrazeniForm::VyvolejPrekresleni(tCastiObrazu aOdCasti) { fMalovani->VyvolejPrekresleni(aOdCasti); }

Boolean TZobrazeniForm::Vykresli() { return fMalovani->Vykresli(); }

const QImage& TZobrazeniForm::Obraz() const { return fMalovani->Obraz(); }

QImage TZobrazeniForm::ObrazNaObrazovce() const { return Obraz(); }

void TZobrazeniForm::Prekresli() {
  // The flag is raised before the request, so a paint that is put off still counts as due, and
  // FormDeactivate will not mark the window as up to date.
  Dokreslit = true;
  VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::SETSYNC() {
  if (fProjekt) PosledniPrekresleniPri = fProjekt->CisloPosledniOperace;
}

Boolean TZobrazeniForm::OUTOFSYNC() const {
  // Any difference counts, also a lower number: painted at operation 14 and back at 12, the window
  // is out of step.
  return fProjekt && PosledniPrekresleniPri != fProjekt->CisloPosledniOperace;
}

// ---- activation and closing

void TZobrazeniForm::FormActivate() {
  // The previous window is needed before the pointer moves. The selection is dropped when the user
  // goes between different kinds of window of one project, such as plan and terrain, but kept
  // between two plans.
  TZobrazeniForm* minule = gPosledniAktivniOkno;
  if (minule && minule != this && minule->fProjekt && fProjekt && minule->fProjekt == fProjekt &&
      minule->TypOkna() != TypOkna())
    fProjekt->Deselect(minule);
  gPosledniAktivniOkno = this;
  // While the project is loading, the activation only moves the pointer.
  if (!fProjekt || fProjekt->Loading) return;
  fProjekt->MinuleOkno = static_cast<Integer>(fCisloOkna);
  UKAZ_STAV();
  // This has to come before the main window learns of the activation; ObnovPoAktivaci of the 3D
  // windows is written for that order.
  ObnovPoAktivaci();
  if (TMainForm* hlavni = TMainForm::Instance()) {
    hlavni->NastavAktivniOkno(this);
    hlavni->NastavOvladaciPrvky(this);
    hlavni->ObnovStatus(fProjekt, this);
  }
}

void TZobrazeniForm::ObnovPoAktivaci() {
  // With the value 2 the window is only marked as in step. Otherwise it is redrawn just when the
  // project has moved on, so turning to a current window costs no paint.
  if (Konfigurace().DalsiOkna2D == 2)
    SETSYNC();
  else if (OUTOFSYNC())
    Prekresli();
}

void TZobrazeniForm::FormDeactivate() {
  if (Zaviram || !fProjekt) return;
  gPosledniAktivniOkno = this;
  // Marking the window while a full redraw is pending would hide the missing paint from OUTOFSYNC
  // at the next activation.
  if (!Dokreslit) SETSYNC();
}

void TZobrazeniForm::closeEvent(QCloseEvent* aUdalost) {
  // A second close can arrive while the deferred deletion is waiting; it must not ask or clean up
  // again.
  if (Zaviram) {
    aUdalost->accept();
    return;
  }
  // The project asks to save when this is its last window; a refusal keeps it open.
  if (fProjekt && !fProjekt->MOHUZAVRITOKNO()) {
    aUdalost->ignore();
    return;
  }
  aUdalost->accept();
  // The window that takes over fills the frame as this one did (see TMainForm::OdeberOkno).
  if (auto* ramec = qobject_cast<QMdiSubWindow*>(parentWidget()))
    ramec->setProperty("Maximalizovane", ramec->isMaximized());
  // This window is still in the project's list, which it leaves in the destructor, so a size below
  // 2 means it is the last one.
  if (fProjekt && fProjekt->fPrehled && (fProjekt->Okna().size() < 2 || fProjekt->fPrehled->StejneOkno(this)))
    fProjekt->fPrehled->Zavri();
  if (fProjekt && fProjekt->fPodklady && fProjekt->fPodklady->StejneOkno(this)) fProjekt->fPodklady->Zavri();
  // Set only after the project has agreed, because a refused close must leave a working window.
  Zaviram = true;
  if (fProjekt) fProjekt->Deselect(this);
  if (TMainForm* hlavni = TMainForm::Instance()) {
    hlavni->ObnovStatus(nullptr, nullptr);
    hlavni->NastavOvladaciPrvky(nullptr);
  }
  // Deletion waits for the event loop, since Qt and the closeEvent of a derived window still use
  // the object after this returns.
  deleteLater();
}

void TZobrazeniForm::focusInEvent(QFocusEvent* aUdalost) {
  QWidget::focusInEvent(aUdalost);
  // A window outside the main window's frame (tests, a lone view) has no frame to
  // report its activation.
  if (!TMainForm::Instance() && gPosledniAktivniOkno != this) FormActivate();
}

void TZobrazeniForm::changeEvent(QEvent* aUdalost) { QWidget::changeEvent(aUdalost); }

// ---- layout

void TZobrazeniForm::resizeEvent(QResizeEvent* aUdalost) {
  QWidget::resizeEvent(aUdalost);
  if (Zaviram) return;
  // The controls are placed first because this gives the paint box its new size, on which the
  // recalculation depends.
  UmistiOvladace();
  PaintboxResized = true;
  PrepocitejPlatno(false);
}

void TZobrazeniForm::UmistiOvladace() {
  const Integer sv = VertScroll->sizeHint().width();
  const Integer vh = HorizScroll->sizeHint().height();
  const Integer w = width(), h = height();
  // With bars 16 wide, a 600 x 400 window puts the horizontal bar at y 383 with width 582, the
  // vertical one at x 583 with height 382, and leaves the paint box 582 x 382. The lower limits
  // keep a tiny window from getting negative sizes, and the paint box at least 1 x 1.
  HorizScroll->setGeometry(0, h - vh - 1, std::max(w - sv - 2, 0), vh);
  VertScroll->setGeometry(w - sv - 1, 0, sv, std::max(h - vh - 2, 0));
  PaintBox->setGeometry(0, 0, std::max(VertScroll->x() - 1, 1), std::max(HorizScroll->y() - 1, 1));
  Centr->setGeometry(VertScroll->x(), HorizScroll->y(), sv, vh);
}

// ---- input

bool TZobrazeniForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt != PaintBox || Zaviram) return QWidget::eventFilter(aObjekt, aUdalost);
  return ObsluhaSHlasenimChyb([&] {
    switch (aUdalost->type()) {
      case QEvent::MouseButtonPress:
      // Qt reports the second press of a fast pair as a double click instead of a press; handled
      // as a press, it is not lost.
      case QEvent::MouseButtonDblClick:
        fVstup->MysStisknuta(*static_cast<QMouseEvent*>(aUdalost));
        return true;
      case QEvent::MouseMove:
        fVstup->MysPohyb(*static_cast<QMouseEvent*>(aUdalost));
        return true;
      case QEvent::MouseButtonRelease:
        fVstup->MysUvolnena(*static_cast<QMouseEvent*>(aUdalost));
        return true;
      case QEvent::Wheel:
        fVstup->Kolecko(*static_cast<QWheelEvent*>(aUdalost));
        return true;
      default:
        return QWidget::eventFilter(aObjekt, aUdalost);
    }
  });
}

void TZobrazeniForm::keyPressEvent(QKeyEvent* aUdalost) {
  LastSState = aUdalost->modifiers();
  // A key the input handler does not take goes to QWidget, which leaves it to the parent.
  if (!ObsluhaSHlasenimChyb([&] { return fVstup->KlavesaStisknuta(*aUdalost); })) QWidget::keyPressEvent(aUdalost);
}

void TZobrazeniForm::keyReleaseEvent(QKeyEvent* aUdalost) {
  LastSState = aUdalost->modifiers();
  if (!ObsluhaSHlasenimChyb([&] { return fVstup->KlavesaUvolnena(*aUdalost); })) QWidget::keyReleaseEvent(aUdalost);
}

// ---- commands and tools

void TZobrazeniForm::ZpracujPrikaz(Integer aCislo, Integer aParametr) { fPrikazy->Proved(aCislo, aParametr); }

Boolean TZobrazeniForm::ZnaPrikaz(Integer aCislo) const { return fPrikazy->LzeProvest(aCislo); }

Boolean TZobrazeniForm::ObsluhaAktivni() const { return Obsluha && Obsluha->Aktivni; }

void TZobrazeniForm::ZobrazObsluhu(tPlatno& Kde) {
  if (Obsluha && Obsluha->Aktivni) Obsluha->Zobraz(Kde);
}

void TZobrazeniForm::NastavObsluhu(const tTridaObsluhy& aTrida) {
  // The old tool is destroyed before the new one is made, so two tools do not work on the window
  // at once. If NovaObsluha is empty as well, the window is left without a tool.
  Obsluha.reset();
  const tTridaObsluhy& trida = aTrida ? aTrida : NovaObsluha;
  if (trida) Obsluha = trida(*this);
}

void TZobrazeniForm::PripravCasovacObsluhy(Integer aCasMs) {
  // A new request replaces a waiting one: 300 ms asked for and, 100 ms later, 500 ms gives a
  // single firing 600 ms after the first call.
  CasovacObsluhy->stop();
  CasovacObsluhy->setInterval(aCasMs);
  CasovacObsluhy->start();
}
