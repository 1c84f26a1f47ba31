// Nothing a user can reach ends silently with nothing done: every enabled action of the
// main window (its menu item, its button and its key), every button of its own and every
// key a view takes, in each kind of window, with and without a selection. Each is tried
// on a fresh scene; what the user can see before and after must differ: a dialog, a
// message, a text on screen, a check mark, a window, the drawing, the clipboard. And no
// action of the table stays disabled in every scene but those named with their reason.
#include "app/AkceTabulka.h"
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Vyjimky.h"
#include "printing/RozvrzeniTisku.h"
#include "project/NastaveniProjektu.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

namespace {

QString Otisk(const QImage& aObraz) {
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(aObraz.constBits(), aObraz.sizeInBytes()), QCryptographicHash::Md5)
          .toHex());
}

class VsechnyAkce : public tScenyHlavnihoOkna {
protected:
  // What the user sees of the program.
  QStringList Stav() {
    QStringList s;
    s << QStringLiteral("zprávy %1, dialogy %2").arg(ZaznamDialogu().Zobrazene.size()).arg(fDialogy);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      s << QString::fromLatin1(w->metaObject()->className()) + w->windowTitle();
      for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible()) s << l->text();
      for (QWidget* panel : w->findChildren<QWidget*>())
        if (!panel->objectName().isEmpty() && panel->isWindow()) s << panel->objectName() << (panel->isVisible() ? "+" : "-");
    }
    s << Hlavni->statusBar()->currentMessage();
    for (QAction* a : Hlavni->findChildren<QAction*>())
      if (!a->objectName().isEmpty())
        s << a->objectName() + (a->isChecked() ? "+" : "-") + (a->isEnabled() ? "e" : "d") + (a->isVisible() ? "v" : "h");
    for (QMdiSubWindow* w : Hlavni->Oblast()->subWindowList())
      s << w->windowTitle() << QString::number(w->windowState()) << QString::number(w->isVisible())
        << QStringLiteral("%1 %2 %3 %4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    if (QMdiSubWindow* w = Hlavni->Oblast()->activeSubWindow()) s << QStringLiteral("aktivní ") + w->windowTitle();
    // Where each view stands: an empty plan looks the same anywhere, yet the pointer's
    // coordinates tell where it is.
    for (iZobrazeniOkna* okno : Hlavni->SeznamOken)
      if (auto* o = dynamic_cast<TZobrazeniForm*>(okno))
        s << QStringLiteral("posun %1 %2").arg(o->Platno()->PosunX).arg(o->Platno()->PosunY);
    for (iZobrazeniOkna* o : Hlavni->SeznamOken)
      if (tProjekt* p = DejStavOkna(o)->Projekt())
        s << p->NazevSouboru << QString::number(p->Zmeneno()) << QString::number(p->VsechnyPrvky->GetCount())
          << QString::number(p->Vyber->GetCount()) << QString::number(p->UndoData->Count())
          << QString::number(p->UndoData->AktPozice)
          << QStringLiteral("rastr %1 %2 %3").arg(p->Rastr->PlusX).arg(p->Rastr->PlusY).arg(p->Rastr->OtoceniStupne);
    if (TZobrazeniForm* o = Pohled()) {
      s << QString::number(o->Meritko) << QString::number(bool(o->NovaObsluha)) << QString::number(bool(o->Obsluha));
      if (auto* f = o->NovaObsluha.target<std::unique_ptr<tObsluha> (*)(TZobrazeniForm&)>())
        s << QString::number(reinterpret_cast<quintptr>(*f));
      for (QScrollBar* b : o->findChildren<QScrollBar*>()) s << QString::number(b->value());
      s << Otisk(o->PaintBox->grab().toImage());
    }
    const QMimeData* schranka = QGuiApplication::clipboard()->mimeData();
    if (schranka) s << schranka->formats() << schranka->text();
    return s;
  }

  // After the step: a pop-up menu counts as shown and is closed.
  void Zkus(const QString& aCo, const std::function<void()>& aKrok, QStringList& aTiche) {
    const QStringList pred = Stav();
    // The application drops the silent abort; what it leaves behind tells the rest.
    try {
      aKrok();
    } catch (const EAbort&) {
    }
    ZpracujUdalosti();
    if (!ZavriNabidky() && Stav() == pred) aTiche << aCo;
  }

  // The visible, enabled button of that name in the scene as it is now.
  QAbstractButton* Tlacitko(const QString& aJmeno) const {
    for (QAbstractButton* b : Hlavni->findChildren<QAbstractButton*>(aJmeno))
      if (b->isVisible() && b->isEnabled()) return b;
    return nullptr;
  }
};

// Buttons that are no action's button: the view's own and those of the panels.
QStringList DostupnaTlacitka(const TMainForm& aHlavni) {
  QStringList jmena;
  for (QAbstractButton* b : aHlavni.findChildren<QAbstractButton*>()) {
    const QString jmeno = b->objectName();
    if (jmeno.isEmpty() || jmeno.startsWith(QLatin1String("qt_")) || !b->isVisible() || !b->isEnabled()) continue;
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->defaultAction()) continue;
    if (!jmena.contains(jmeno)) jmena << jmeno;
  }
  return jmena;
}

}  // namespace

// One scene a test, so that the scenes run side by side.
class VsechnyAkceVeScene : public VsechnyAkce, public ::testing::WithParamInterface<tScena> {};

TEST_P(VsechnyAkceVeScene, ZadnaDostupnaAkceNeskonciBezeSlova) {
  SpustHlavni();
  QStringList tiche;
  int vyzkouseno = 0;
  const tScena scena = GetParam();
  const QString kde = QString::fromUtf8(NazevSceny(scena)) + QStringLiteral(": ");
  PripravScenu(scena);
  if (HasFatalFailure()) return;
  const QStringList akce = DostupneAkce(*Hlavni);
  const QStringList tlacitka = DostupnaTlacitka(*Hlavni);
  for (const QString& jmeno : akce) {
    PripravScenu(scena);
    QAction* a = Hlavni->Akce(jmeno);
    // A check mark that already shows the state the action chooses is its answer.
    const bool zaskrtnuta = a->isCheckable() && a->isChecked();
    Zkus(kde + jmeno, [a] { a->trigger(); }, tiche);
    if (zaskrtnuta && a->isChecked() && !tiche.isEmpty() && tiche.last() == kde + jmeno) tiche.removeLast();
    ++vyzkouseno;
  }
  for (const QString& jmeno : tlacitka) {
    PripravScenu(scena);
    QAbstractButton* b = Tlacitko(jmeno);
    if (!b) continue;
    Zkus(kde + jmeno, [b] { b->click(); }, tiche);
  }
  // The keys a view takes itself; a key it leaves alone does nothing by right.
  const std::vector<int> klavesy = {Qt::Key_E, Qt::Key_D, Qt::Key_X, Qt::Key_Y,    Qt::Key_U,   Qt::Key_V,  Qt::Key_N,
                                    Qt::Key_P, Qt::Key_B, Qt::Key_I, Qt::Key_Q,    Qt::Key_W,   Qt::Key_S,  Qt::Key_H,
                                    Qt::Key_O, Qt::Key_R, Qt::Key_T, Qt::Key_Home, Qt::Key_End, Qt::Key_F5, Qt::Key_Left};
  for (const int klavesa : scena == tScena::BezOkna ? std::vector<int>() : klavesy) {
    // In a perspective they widen or narrow the field of view, which an empty garden
    // does not show.
    if (scena == tScena::Perspektiva && (klavesa == Qt::Key_Home || klavesa == Qt::Key_End)) continue;
    PripravScenu(scena);
    const QString text = klavesa < 0x100 ? QString(QChar(klavesa)).toLower() : QString();
    Boolean prijata = false;
    Zkus(kde + QStringLiteral("klávesa ") + QKeySequence(klavesa).toString(),
         [&] {
           QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, text);
           QApplication::sendEvent(Pohled(), &stisk);
           prijata = stisk.isAccepted();
         },
         tiche);
    if (!prijata && !tiche.isEmpty() && tiche.last().endsWith(QKeySequence(klavesa).toString())) tiche.removeLast();
  }
  EXPECT_GT(vyzkouseno, 10);
  EXPECT_TRUE(tiche.isEmpty()) << tiche.size() << " beze slova:\n" << tiche.join('\n').toStdString();
  PripravScenu(tScena::Pudorys);
  Hlavni->Akce(QStringLiteral("aKonec"))->trigger();
  EXPECT_FALSE(Hlavni->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sceny, VsechnyAkceVeScene,
                         ::testing::Values(tScena::BezOkna, tScena::Pudorys, tScena::PudorysSVyberem, tScena::Rozvrzeni,
                                           tScena::Teren, tScena::Axonometrie, tScena::Perspektiva));

// Every action of the table is offered somewhere: in one scene or another, or after the
// first steps a user takes in it, the user finds it enabled and shown. The rest are named
// with what they wait for: the design keeps a few disabled everywhere, others need
// something these scenes do not have.
TEST_F(VsechnyAkce, KazdaAkceJeNekdeKDispozici) {
  SpustHlavni();
  QSet<QString> nekde;
  const auto sesbirej = [&] {
    ZpracujUdalosti();
    for (const QString& jmeno : DostupneAkce(*Hlavni)) nekde << jmeno;
  };
  for (const tScena scena : {tScena::BezOkna, tScena::Pudorys, tScena::PudorysSVyberem, tScena::Rozvrzeni,
                             tScena::Teren, tScena::Axonometrie, tScena::Perspektiva}) {
    PripravScenu(scena);
    if (HasFatalFailure()) return;
    sesbirej();
  }
  // In the plan: the pointer over the drawing, the circles copied, duplicated, the copies
  // sent to the back, and that undone.
  PripravScenu(tScena::PudorysSVyberem);
  QWidget* plocha = Pohled()->PaintBox;
  QMouseEvent pohyb(QEvent::MouseMove, plocha->rect().center(), plocha->mapToGlobal(plocha->rect().center()),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(plocha, &pohyb);
  for (const char* krok : {"aKopirovat", "aDuplikovat", "aPrenestDoPozadi", "aUndo"}) {
    Hlavni->Akce(QLatin1String(krok))->trigger();
    sesbirej();
  }
  const QMap<QString, QStringList> ceka = {
      // The design's own: no window finds elements by number, the hatch exports are a
      // developer's, the cadastre import is not offered and 1040 has no command behind it.
      {"nikdy", {"aNajitPodleId", "aDebugExportSrafovaniZPudorysu", "aDebugExportSrafovaniZDxfPodkladu",
                 "aImportovatPodkladyRuian", "aPripojeneMapy"}},
      {"poloha GPS", {"aGpsMojePozice", "aGpsPresunoutPrvek"}},
      {"otevřený plovoucí panel", {"aCislovaniRostlinPanelZavrit", "aGpsPanelZavrit"}},
      {"rostliny ve výkresu, vybraná rostlina nebo uložený pohled",
       {"aPrekreslit", "aPrecislovat", "aRucneZadatCislo", "aFotoNeboPohled", "aCislovaniRostlinKotaAutomaticky",
        "aCislovaniRostlinKotaVynesenaSCarami", "aCislovaniRostlinKotaVynesenaBezCar",
        "aCislovaniRostlinPodtrzeniZapnout", "aCislovaniRostlinPodtrzeniVypnout",
        "aCislovaniRostlinVynaseciCaraZapnout", "aCislovaniRostlinVynaseciCaraVypnout",
        "aCislovaniRostlinVyneseniDelka1", "aCislovaniRostlinVyneseniDelka2", "aCislovaniRostlinVyneseniDelka3",
        "aCislovaniRostlinVyneseniDelka4", "aCislovaniRostlinVyneseniDelka5", "aCislovaniRostlinVyneseniDelka6",
        "aCislovaniRostlinVyneseniDelkaZmensit", "aCislovaniRostlinVyneseniDelkaZvetsit",
        "aCislovaniRostlinZarovnaniAutomaticky", "aCislovaniRostlinZarovnaniVlevo",
        "aCislovaniRostlinZarovnaniNaStred", "aCislovaniRostlinZarovnaniVpravo", "aCislovaniRostlinVzdyDovnitr0",
        "aCislovaniRostlinVzdyDovnitr1", "aCislovaniRostlinPresKmen0", "aCislovaniRostlinPresKmen1",
        "aCislovaniRostlinOtocitDolevaHodne", "aCislovaniRostlinOtocitDolevaMalo",
        "aCislovaniRostlinOtocitDopravaMalo", "aCislovaniRostlinOtocitDopravaHodne"}},
      {"aktivní bod prvku", {"aPrvekVymazatBod", "aPrvekBodOblouk", "aPrvekBodVrchol", "aPrvekNuzky"}},
      {"šrafovaný prvek", {"aVybratStejneSrafovane", "aPrvekSrafovaniOtocit", "aPrvekSrafovaniPodleHrany"}},
      {"vodicí čáry", {"aVodiciCaryV", "aVodiciCaryNic"}},
      {"ochranná pásma, podklady WMS, 3D pohledy v rozvržení, vybraný prvek rozvržení",
       {"aOchrannaPasmaZkontrolovat", "aZobrazeniWms", "aRTAktualizovat3DPohledy", "aZarovnatPrvek"}},
      // The terrain switch of the 3D windows comes with their work.
      {"prostorová okna", {"aTerenUkazTeren"}},
  };
  QSet<QString> vyjmenovane;
  for (const QStringList& jmena : ceka) vyjmenovane.unite(QSet<QString>(jmena.begin(), jmena.end()));
  QStringList nikde;
  for (const std::vector<tSkupinaAkci>* skupiny : {&SkupinyAkci(), &SkupinyVkladani()})
    for (const tSkupinaAkci& skupina : *skupiny)
      for (const tRadekAkce& radek : skupina.Radky) {
        const QString jmeno = QLatin1String(radek.Jmeno);
        if (!nekde.contains(jmeno) && !vyjmenovane.contains(jmeno) && jmeno != QLatin1String("aKonec")) nikde << jmeno;
      }
  EXPECT_TRUE(nikde.isEmpty()) << nikde.size() << " disabled in every scene:\n" << nikde.join('\n').toStdString();
  for (const QString& jmeno : ceka.value(QStringLiteral("nikdy"))) EXPECT_FALSE(nekde.contains(jmeno)) << jmeno.toStdString();
}

// The left button's tools of an axonometry from the tool menu: panning moves the picture's
// centre, turning turns it, and the chosen tool shows checked and on the tool bar.
TEST_F(VsechnyAkce, NastrojeAxonometrieZNabidky) {
  SpustHlavni();
  PripravScenu(tScena::Axonometrie);
  auto* okno = dynamic_cast<TZobrazeniAxonForm*>(Pohled());
  ASSERT_TRUE(okno);
  QWidget* plocha = okno->PaintBox;
  const QPoint stred = plocha->rect().center();
  const auto tahni = [&] {
    QTest::mousePress(plocha, Qt::LeftButton, {}, stred);
    for (int i = 1; i <= 4; ++i) QTest::mouseEvent(QTest::MouseMove, plocha, Qt::NoButton, {}, stred + QPoint(20 * i, 0));
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred + QPoint(80, 0));
    ZpracujUdalosti();
  };
  QAction* posun = Hlavni->Akce(QStringLiteral("aObsluhaPosunVykresu"));
  QAction* otaceni = Hlavni->Akce(QStringLiteral("aObsluhaOtaceniAxon"));
  ASSERT_TRUE(posun->isEnabled() && otaceni->isEnabled() && otaceni->isVisible());
  // The tool bar's mouse button follows the chosen tool and is never shown pressed.
  auto* tlacitko = qobject_cast<QToolButton*>(Hlavni->Ovladac(QStringLiteral("btObsluha")));
  ASSERT_TRUE(tlacitko);
  const auto tlacitkoUkazuje = [&](QAction* aNastroj) {
    ZpracujUdalosti();
    EXPECT_EQ(tlacitko->defaultAction(), aNastroj);
    EXPECT_FALSE(tlacitko->isChecked());
    EXPECT_EQ(tlacitko->toolTip(),
              QStringLiteral("Funkce levého tlačítka myši (když není vybraný žádný prvek):\n") + aNastroj->toolTip());
  };
  posun->trigger();
  EXPECT_TRUE(posun->isChecked());
  EXPECT_FALSE(otaceni->isChecked());
  tlacitkoUkazuje(posun);
  const Double x = okno->Axon().StredX, y = okno->Axon().StredY, u = okno->Axon().Otoceni;
  tahni();
  EXPECT_TRUE(okno->Axon().StredX != x || okno->Axon().StredY != y);
  EXPECT_EQ(okno->Axon().Otoceni, u);
  otaceni->trigger();
  EXPECT_TRUE(otaceni->isChecked());
  EXPECT_FALSE(posun->isChecked());
  tlacitkoUkazuje(otaceni);
  tahni();
  EXPECT_NE(okno->Axon().Otoceni, u);
  // Esc gives the left button back the tool the settings choose for 3D.
  posun->trigger();
  const auto leve3D = Konfigurace().Leve3D;
  Konfigurace().Leve3D = 0;
  QTest::keyClick(okno, Qt::Key_Escape);
  EXPECT_TRUE(otaceni->isChecked());
  tlacitkoUkazuje(otaceni);
  Konfigurace().Leve3D = 2;
  QTest::keyClick(okno, Qt::Key_Escape);
  EXPECT_TRUE(posun->isChecked());
  tlacitkoUkazuje(posun);
  Konfigurace().Leve3D = leve3D;
}

// Printing from a plan or a terrain explains the way through a print layout; a layout
// goes to its own printing, which finds an empty one has nothing to print.
TEST_F(VsechnyAkce, TiskPudorysuVysvetliCestuPresRozvrzeni) {
  SpustHlavni();
  for (const tScena scena : {tScena::Pudorys, tScena::Teren}) {
    PripravScenu(scena);
    if (HasFatalFailure()) return;
    QAction* tisk = Hlavni->Akce(QStringLiteral("aTisk"));
    ASSERT_TRUE(tisk->isEnabled()) << NazevSceny(scena);
    tisk->trigger();
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << NazevSceny(scena);
    EXPECT_TRUE(ZaznamDialogu().Texty().first().startsWith(
        QStringLiteral("Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit "
                       "prvek \"Oblast pro tisk\"")));
    EXPECT_TRUE(ZaznamDialogu().Texty().first().endsWith(
        QStringLiteral("Přidat oblast tisku.\n\nPodrobnější vysvětlení naleznete v nápovědě.")));
    EXPECT_EQ(fDialogy, 0);
  }
  PripravScenu(tScena::Rozvrzeni);
  Hlavni->Akce(QStringLiteral("aTisk"))->trigger();
  ZpracujUdalosti();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().first().startsWith(QStringLiteral("Rozvržení tisku je prázdné")));
}

// The layout's "Zobrazit prvky výkresu" shows whether its print areas show the plan, and
// turns that off and on again.
TEST_F(VsechnyAkce, PrvkyVykresuVRozvrzeniVypnoutAZapnout) {
  SpustHlavni();
  PripravScenu(tScena::Rozvrzeni);
  if (HasFatalFailure()) return;
  auto* rt = dynamic_cast<tRozvrzeniTisku*>(Pohled()->Info.fRozvrzeniTisku_RT);
  ASSERT_TRUE(rt);
  QAction* prepinac = Hlavni->Akce(QStringLiteral("aRTZobrazitPrvkyPudorysu"));
  Hlavni->UpravMenu();
  ASSERT_TRUE(prepinac->isEnabled());
  EXPECT_TRUE(rt->ZobrazitPrvkyVykresu);
  EXPECT_TRUE(prepinac->isChecked());
  prepinac->trigger();
  EXPECT_FALSE(rt->ZobrazitPrvkyVykresu);
  EXPECT_FALSE(prepinac->isChecked());
  prepinac->trigger();
  EXPECT_TRUE(rt->ZobrazitPrvkyVykresu);
  EXPECT_TRUE(prepinac->isChecked());
  // A layout saved without the plan's elements shows the switch off when its window is active.
  rt->ZobrazitPrvkyVykresu = false;
  Hlavni->UpravMenu();
  EXPECT_FALSE(prepinac->isChecked());
}
