// Every property dialog the program has, opened as the user opens it (F2 on the element
// in a plan window), fits the work area of a 1366 × 768 screen whole, with its buttons on
// it and none of its pages scrolled, its labels name their controls instead of showing an
// ampersand, it shows every text whole, and F1 in it opens its topic in the help window;
// so does every dialog the user reaches in the scenes a user works in: each command of the
// main window's menus and tool bars, and each button of the dialogs and windows those open
// that opens a further one. The texts of the panels and messages those commands show are
// whole too, and a message that sends the user to the help has its topic.
#include "app/MainForm.h"
#include "app/ObnovaAutosave.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "app/tests/TemataNapovedy.h"
#include "app/tests/VadyDialogu.h"
#include "editors/Dreviny1Form.h"
#include "editors/DrevinyRustForm.h"
#include "editors/ExportJtskForm.h"
#include "editors/HlaseniOPrubehu.h"
#include "editors/HromadnyExportPohleduForm.h"
#include "editors/ImportJtskForm.h"
#include "editors/ObjektNaZdiForm.h"
#include "editors/ObjektyNaZdiArchiv.h"
#include "editors/TiskPudorysuForm.h"
#include "editors/VlastniFotkaForm.h"
#include "editors/WmsServerDetForm.h"
#include "editors/oPripojeneDxf.h"
#include "editors/oPripojeneWms.h"
#include "elements/KodyPrvku.h"
#include "inventory/ImportInventarizaceForm.h"
#include "inventory/InventarizaceZobrazForm.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "elements/TovarnaPrvku.h"
#include "plantlook/ModelStromuPripravaForm.h"
#include "platform/KontextNapovedy.h"
#include "platform/OknoZpravy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "printing/NahledReportu.h"
#include "resources/Material.h"
#include "project/VlastnenePrvky.h"
#include "widgets/InfoProjektuForm.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/NovinkyForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {

class VsechnyDialogy : public tSpusteniTestu {};

// The pages of a dialog that scroll: an element's properties open whole on a laptop's
// screen, nothing of them behind a scroll bar.
QStringList PosouvaneStranky(const QDialog& aDialog) {
  QStringList vady;
  for (const QScrollArea* plocha : aDialog.findChildren<QScrollArea*>())
    if (plocha->isVisible() && (plocha->verticalScrollBar()->isVisible() || plocha->horizontalScrollBar()->isVisible()))
      vady << QStringLiteral("%1 \"%2\": %3 se posouvá (obsah %4 × %5 v %6 × %7)")
                  .arg(QString::fromLatin1(aDialog.metaObject()->className()), aDialog.windowTitle(),
                       plocha->objectName())
                  .arg(plocha->widget()->minimumSizeHint().width())
                  .arg(plocha->widget()->minimumSizeHint().height())
                  .arg(plocha->viewport()->width())
                  .arg(plocha->viewport()->height());
  return vady;
}

// A button that opens something further: not one that closes its window, nor a box.
bool OteviraDalsi(const QAbstractButton& aTlacitko) {
  if (!qobject_cast<const QPushButton*>(&aTlacitko) && !qobject_cast<const QToolButton*>(&aTlacitko)) return false;
  if (qobject_cast<const QDialogButtonBox*>(aTlacitko.parentWidget())) return false;
  static const QStringList zaviraci = {"OK", "Storno", "Zavřít", "Cancel", "Close", "btnOk", "btnStorno", "btnZavrit"};
  return !zaviraci.contains(QString(aTlacitko.text()).remove(u'&').trimmed()) && !zaviraci.contains(aTlacitko.objectName());
}

// Each dialog once, by its class and title, and each window the commands leave open; in
// them the buttons that open further dialogs are pressed, two levels deep.
class VsechnyDialogyPrikazu : public tScenyHlavnihoOkna {
protected:
  void PriDialogu(QDialog& d) override {
    const QString kdo = QString::fromLatin1(d.metaObject()->className()) + u' ' + d.windowTitle();
    if (fOtevrene.contains(kdo)) return;
    fOtevrene << kdo;
    // The preview opens filling the screen (maximized where a window manager is).
    if (dynamic_cast<TNahledReportuForm*>(&d)) d.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    fVady << VadyDialogu(d) << VadyNapovedy(d);
    StiskniTlacitka(d);
  }
  void StiskniTlacitka(QWidget& aOkno) {
    if (fHloubka >= 2) return;
    ++fHloubka;
    const Boolean zavirat = ZaviratNabidky;
    ZaviratNabidky = true;
    const QPointer<QWidget> okno(&aOkno);
    QList<QPointer<QAbstractButton>> tlacitka;
    for (QAbstractButton* b : aOkno.findChildren<QAbstractButton*>())
      if (b->isVisible() && OteviraDalsi(*b)) tlacitka << b;
    for (const QPointer<QAbstractButton>& b : tlacitka) {
      if (!okno || !okno->isVisible()) break;
      if (!b || !b->isVisible() || !b->isEnabled()) continue;
      try {
        b->click();
      } catch (const Exception&) {
      }
      ZpracujUdalosti();
      ZavriNabidky();
    }
    ZaviratNabidky = zavirat;
    --fHloubka;
  }
  // The messages a step showed, each once, in the boxes the user sees.
  void PriZpravach() {
    for (const tZpravaDialogu& zprava : ZaznamDialogu().Zobrazene) {
      const QString kdo = QStringLiteral("QMessageBox \"") + zprava.Titulek + QStringLiteral("\" ") + zprava.Text;
      if (fOtevrene.contains(kdo)) continue;
      fOtevrene << kdo;
      const std::unique_ptr<QMessageBox> box = OknoZpravy(zprava, Hlavni.get());
      box->show();
      ZpracujUdalosti();
      fVady << OrezaneTexty(*box, kdo);
      // A message that sends the user to the help opens a topic of its own there.
      if ((zprava.Text.contains(QStringLiteral("nápověd"), Qt::CaseInsensitive) ||
           zprava.Text.contains(QStringLiteral("help"), Qt::CaseInsensitive)) &&
          KontextNapovedy(*box) <= 0)
        fVady << kdo + QStringLiteral(": odkazuje na nápovědu, F1 v ní ukáže jen obsah");
      if (!JazykTestu().isEmpty()) fVady << CeskeTextyOkna(*box, kdo);
    }
    ZaznamDialogu().Vymaz();
  }
  // The panels and windows a step left open beside the main window.
  void PriOknech() {
    QWidgetList okna = QApplication::topLevelWidgets();
    for (QDockWidget* panel : Hlavni->findChildren<QDockWidget*>())
      if (!panel->isFloating()) okna << panel;
    for (QWidget* okno : okna) {
      if (okno == Hlavni.get() || !okno->isVisible() || okno->windowType() == Qt::Popup ||
          okno->windowType() == Qt::ToolTip)
        continue;
      const QString kdo = QString::fromLatin1(okno->metaObject()->className()) + u' ' + okno->windowTitle();
      if (fOtevrene.contains(kdo)) continue;
      fOtevrene << kdo;
      fVady << OrezaneTexty(*okno, kdo);
      if (!JazykTestu().isEmpty()) fVady << CeskeTextyOkna(*okno, kdo);
      // The help window explains itself; a notice that takes no input has no F1; the
      // program's other windows have their topics.
      const bool bezVstupu = okno->windowFlags() & (Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
      if (!qobject_cast<TNapovedaForm*>(okno->window()) && !bezVstupu) fVady << VadyNapovedy(*okno);
      StiskniTlacitka(*okno);
    }
  }
  QStringList fOtevrene, fVady;
  int fHloubka = 0;
};

}  // namespace

TEST_F(VsechnyDialogy, VlastnostiKazdehoPrvkuSeVejdouAPopiskyPojmenujiOvladace) {
  TMainForm hlavni;
  Spust(hlavni, {});
  hlavni.NovyProjekt();
  QApplication::processEvents();
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(okno, nullptr);
  tProjekt& p = *okno->Projekt();
  QStringList vady, otevrene;
  NastavVychoziModalniKrok([&](QDialog& d) {
    otevrene << d.windowTitle();
    vady << VadyDialogu(d) << VadyNapovedy(d);
    vady << PosouvaneStranky(d);
    StiskniEsc(d);
  });
  for (SmallInt kod = 1; kod <= kpTrojuhelnikTerenu; ++kod) {
    std::unique_ptr<tObjektTV> prvek;
    try {
      prvek = VytvorPrvekDleKodu(kod, &p);
    } catch (const Exception&) {
      continue;
    }
    if (!prvek || !VytvorEditorPrvku(kod)) continue;
    tObjektTV* vlozeny = prvek.get();
    Boolean ok = false;
    p.PridejPrvek(*p.VsechnyPrvky, std::move(prvek), true, ok);
    if (!ok) continue;
    p.EndOp();
    p.Deselect(okno);
    p.Select(vlozeny, okno, true);
    PosliPrikazOknu(okno, 1008);
    QApplication::processEvents();
    p.Deselect(okno);
  }
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_GT(otevrene.size(), 60) << otevrene.join(u'\n').toStdString();
  EXPECT_TRUE(vady.isEmpty()) << vady.join(u'\n').toStdString();
  p.SetZmeneno(false);
}

// One scene a test, so that the scenes run side by side. A 3D window's commands are those
// of the axonometry: the perspective's are the same and take long to draw.
class VsechnyDialogyVeScene : public VsechnyDialogyPrikazu, public ::testing::WithParamInterface<tScena> {};

TEST_P(VsechnyDialogyVeScene, SeVejdouAPopiskyPojmenujiOvladace) {
  SpustHlavni();
  const tScena scena = GetParam();
  PripravScenu(scena);
  if (HasFatalFailure()) return;
  QStringList prikazy;
  for (const auto& [klic, akce] : PrikazyHlavnihoOkna(*Hlavni)) prikazy << klic;
  for (const QString& klic : prikazy) {
    PripravScenu(scena);
    QAction* prikaz = PrikazHlavnihoOkna(*Hlavni, klic);
    if (!prikaz) continue;
    try {
      prikaz->trigger();
    } catch (const EAbort&) {
    }
    ZpracujUdalosti();
    ZavriNabidky();
    PriOknech();
    PriZpravach();
  }
  EXPECT_GT(fOtevrene.size(), 5) << fOtevrene.join(u'\n').toStdString();
  EXPECT_TRUE(fVady.isEmpty()) << fVady.join(u'\n').toStdString();
  PripravScenu(tScena::BezOkna);
}

// The status bar at the main window's first size (910 pixels wide, not maximised) with the
// pointer's coordinates of a plan and of a print layout: every panel's text whole, none over
// another.
TEST_F(VsechnyDialogyPrikazu, StavovyRadekSeVejdeVPrvniVelikostiOkna) {
  SpustHlavni();
  for (const tScena scena : {tScena::Pudorys, tScena::Rozvrzeni}) {
    PripravScenu(scena);
    if (HasFatalFailure()) return;
    Hlavni->showNormal();
    Hlavni->resize(910, 700);
    ZpracujUdalosti();
    QWidget* plocha = Pohled()->PaintBox;
    // Far from the origin, where the coordinates are longest.
    Pohled()->PosunZobrazeni(-12345, 9876);
    QStatusBar* radek = Hlavni->statusBar();
    const QLabel* souradnice = radek->findChild<QLabel*>(QStringLiteral("xSouradnice"));
    // The pointer is moved by the window system, whose move comes back when it comes: on a
    // busy machine after a while.
    QTest::mouseMove(plocha, plocha->rect().bottomLeft() + QPoint(5, -5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !souradnice->text().isEmpty(); }, 10000)) << NazevSceny(scena);
    ZpracujUdalosti();
    fVady << OrezaneTexty(*radek, QStringLiteral("stavový řádek, ") + QLatin1String(NazevSceny(scena)), radek);
  }
  EXPECT_TRUE(fVady.isEmpty()) << fVady.join(u'\n').toStdString();
  PripravScenu(tScena::BezOkna);
}

INSTANTIATE_TEST_SUITE_P(Sceny, VsechnyDialogyVeScene,
                         ::testing::Values(tScena::BezOkna, tScena::PudorysSVyberem, tScena::Rozvrzeni, tScena::Teren,
                                           tScena::Axonometrie));

namespace {

// The material chooser as a construction's material button opens it, on the page of the
// kind of material: colours, a standard texture or one of the user's own.
std::unique_ptr<QDialog> VyberMaterialu(tTypMaterialu aTyp) {
  static tMaterial material;
  material.Typ = aTyp;
  auto vyber = std::make_unique<TMaterialVyberForm>();
  vyber->Nastav(&material);
  return vyber;
}

}  // namespace

// The dialogs that the scenes above do not reach: those opened from other dialogs (the
// record editor of the databank on its own photos' page, the WMS server's settings and
// the address of a server of one's own, the material chooser of a construction's material
// button), at start-up, while printing or importing, the preparation of all tree models at
// once with a gauge for each of eight threads, the step-by-step dialogs of the S-JTSK
// points (every step's labels are there from the start), the DXF background's settings with
// their layers' page and the batch export of the 3D views. The camera's window "Fotografie"
// of the tree inventory is reached by neither: it opens only on a camera that the platform
// offers, and a test machine has none.
TEST(VsechnyDialogyMimoPrikazy, SeVejdouAPopiskyPojmenujiOvladace) {
  // An attached drawing with a layer, as the DXF background's settings show it.
  tProjekt projekt;
  tDxf vykres;
  vykres.Layers.DejNeboVytvor(QStringLiteral("Zeleň"));
  const std::function<std::unique_ptr<QDialog>()> dialogy[] = {
      [] { return std::make_unique<TTiskPudorysuForm>(); },
      [] { return std::make_unique<TObjektNaZdiForm>(); },
      [] { return std::make_unique<TObjektyNaZdiArchivFrmForm>(); },
      [] { return std::make_unique<THlaseniOPrubehuForm>(); },
      [] { return std::make_unique<TAutoLoadForm>(); },
      [] { return std::make_unique<TImportInventarizaceForm>(); },
      [] { return std::make_unique<TInventarizaceZobrazForm>(); },
      []() -> std::unique_ptr<QDialog> {
        // The preview opens filling the screen (maximized where a window manager is).
        auto nahled = std::make_unique<TNahledReportuForm>();
        nahled->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        return nahled;
      },
      [] { return std::make_unique<TNovinkyForm>(); },
      [] { return std::make_unique<TPoznamkyKProjektuForm>(); },
      [] { return std::make_unique<TImportJtskForm>(); },
      [] { return std::make_unique<TExportJtskForm>(); },
      []() -> std::unique_ptr<QDialog> {
        auto editor = std::make_unique<TDreviny1Form>();
        editor->Pages->setCurrentWidget(editor->frVlastniFotka);
        return editor;
      },
      [] { return std::make_unique<ToPripojeneWmsForm>(); },
      [] { return VyberMaterialu(tmBarva); },
      [] { return VyberMaterialu(tmTextInt); },
      [] { return VyberMaterialu(tmTextExt); },
      [] { return std::make_unique<TWmsServerDetForm>(); },
      [] { return std::make_unique<TModelStromuPripravaForm>(nullptr, 8); },
      [&]() -> std::unique_ptr<QDialog> {
        auto dxf = std::make_unique<ToPripojeneDXFForm>();
        dxf->Nastav2(&vykres, false, &projekt);
        return dxf;
      },
      [] { return std::make_unique<THromadnyExportPohleduForm>(); },
  };
  // F1 as the program has it, with the help beside the build's program.
  const QString slozkaProgramu = SlozkaProgramu;
  SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
  PripravNapovedu();
  QStringList vady;
  for (const auto& vytvor : dialogy) {
    // Labels find their controls as the window shows.
    const std::unique_ptr<QDialog> dialog = vytvor();
    dialog->show();
    // Measured as the window system has shown it, also on a busy machine.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << dialog->windowTitle().toStdString();
    QApplication::processEvents();
    vady << VadyDialogu(*dialog) << VadyNapovedy(*dialog);
  }
  SlozkaProgramu = slozkaProgramu;
  EXPECT_TRUE(vady.isEmpty()) << vady.join(u'\n').toStdString();
}

// The growth curve editor while a point is dragged, for a tall and broad plant: the group
// of the current value shows whole beside the table, each of its values in full, and no
// row of the group or the table is cut or scrolled out of sight.
TEST(VsechnyDialogyMimoPrikazy, RustovaKrivkaUkazujeAktualniHodnotuCelou) {
  TDrevinyRustForm f;
  tRustovaKrivka rust = {10, 20, 35, 50, 65, 80, 90, 95, 100, 100};
  f.NASTAV(rust, 4500, 3800, 150, {2, 5, 10, 20, 30, 45, 60, 80, 110, 150});
  f.show();
  QApplication::processEvents();
  const QPoint bod = f.Bod(4);
  QTest::mousePress(f.pxRust, Qt::LeftButton, {}, bod);
  QTest::mouseMove(f.pxRust, bod - QPoint(0, 30));
  QApplication::processEvents();
  ASSERT_TRUE(f.Akt->isVisible());
  QStringList vady = VadyDialogu(f);
  for (QLabel* l : f.Akt->findChildren<QLabel*>()) {
    if (CoZakryva(*l, f)) vady << QStringLiteral("\"%1\" cut or out of sight").arg(l->text());
    if (l->width() < l->sizeHint().width()) vady << QStringLiteral("\"%1\" narrower than its text").arg(l->text());
  }
  for (const auto* radek : {&f.r, &f.v, &f.s})
    for (QLabel* l : *radek)
      if (CoZakryva(*l, f)) vady << QStringLiteral("table: \"%1\" cut or out of sight").arg(l->text());
  QTest::mouseRelease(f.pxRust, Qt::LeftButton, {}, bod - QPoint(0, 30));
  EXPECT_TRUE(vady.isEmpty()) << vady.join(u'\n').toStdString();
}
