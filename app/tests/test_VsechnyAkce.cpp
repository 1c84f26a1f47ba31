// Nothing a user can reach ends silently with nothing done: every enabled action of the
// main window (its menu item, its button and its key), every button of its own and every
// key a view takes, in each kind of window, with and without a selection. Each is tried
// on a fresh scene; what the user can see before and after must differ: a dialog, a
// message, a text on screen, a check mark, a window, the drawing, the clipboard.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "canvas/Platno.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Vyjimky.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

namespace {

enum class tScena { BezOkna, Pudorys, PudorysSVyberem, Rozvrzeni };

const char* NazevSceny(tScena s) {
  switch (s) {
    case tScena::BezOkna: return "bez okna";
    case tScena::Pudorys: return "prázdný půdorys";
    case tScena::PudorysSVyberem: return "půdorys s výběrem";
    case tScena::Rozvrzeni: return "rozvržení tisku";
  }
  return "";
}

QString Otisk(const QImage& aObraz) {
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(aObraz.constBits(), aObraz.sizeInBytes()), QCryptographicHash::Md5)
          .toHex());
}

class VsechnyAkce : public tSpusteniTestu {
protected:
  void SetUp() override {
    tSpusteniTestu::SetUp();
    NastavVychoziModalniKrok([this](QDialog& d) {
      ++fDialogy;
      StiskniEsc(d);
    });
    // Dialogs shown outside the program's modal runner (Qt's own file and print
    // dialogs) are closed too, and counted.
    fHlidac.setInterval(50);
    QObject::connect(&fHlidac, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ++fDialogy;
        w->close();
      }
    });
    fHlidac.start();
  }

  void TearDown() override {
    fHlidac.stop();
    tSpusteniTestu::TearDown();
  }

  TZobrazeniForm* Pohled() const { return dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno()); }

  void ZpracujUdalosti() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void PripravScenu(tScena aScena) {
    for (int pokus = 0; pokus < 20 && !Hlavni->SeznamOken.empty(); ++pokus) {
      tProjekt* p = DejStavOkna(Hlavni->SeznamOken.front())->Projekt();
      p->SetZmeneno(false);
      p->Zavri();
      ZpracujUdalosti();
    }
    ASSERT_TRUE(Hlavni->SeznamOken.empty());
    // The floating panels as the program opened them: a step before may have closed one.
    for (const auto& [akce, zapnuta] : fPanely) Hlavni->Akce(akce)->setChecked(zapnuta);
    Hlavni->UpravMenu();
    QGuiApplication::clipboard()->clear();
    if (aScena != tScena::BezOkna) {
      Hlavni->NovyProjekt();
      ZpracujUdalosti();
      TZobrazeniForm* o = Pohled();
      ASSERT_NE(o, nullptr);
      tProjekt& p = *o->Projekt();
      if (aScena == tScena::PudorysSVyberem) {
        for (int i = 0; i < 2; ++i) {
          auto* k = new tKresleniKruznice(&p);
          k->Polomer = 1;
          k->SetX(3 * i);
          k->SetY(1);
          Boolean ok = false;
          p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(k), true, ok);
          p.Select(k, o, true);
        }
        p.EndOp();
      }
      if (aScena == tScena::Rozvrzeni) {
        NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrOk); });
        PosliPrikazOknu(o, 1031);
        ZpracujUdalosti();
        ASSERT_EQ(Pohled()->TypOkna(), toRozvrzeniTisku);
      }
    }
    // The user has looked around: no view is at the origin.
    for (iZobrazeniOkna* okno : Hlavni->SeznamOken)
      if (auto* o = dynamic_cast<TZobrazeniForm*>(okno)) o->PosunZobrazeni(2, 2);
    ZpracujUdalosti();
    ZaznamDialogu().Vymaz();
    fDialogy = 0;
  }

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
    Boolean nabidka = false;
    while (QWidget* w = QApplication::activePopupWidget()) {
      nabidka = true;
      w->close();
      ZpracujUdalosti();
    }
    if (!nabidka && Stav() == pred) aTiche << aCo;
  }

  // The visible, enabled button of that name in the scene as it is now.
  QAbstractButton* Tlacitko(const QString& aJmeno) const {
    for (QAbstractButton* b : Hlavni->findChildren<QAbstractButton*>(aJmeno))
      if (b->isVisible() && b->isEnabled()) return b;
    return nullptr;
  }

  // Remembers how the floating panels' switches stand after start-up.
  void ZapamatujPanely() {
    for (const char* akce : {"aCislovaniRostlinPanel", "aGpsPanel"})
      fPanely.emplace_back(QLatin1String(akce), Hlavni->Akce(QLatin1String(akce))->isChecked());
  }

  std::unique_ptr<TMainForm> Hlavni;
  std::vector<std::pair<QString, bool>> fPanely;
  int fDialogy = 0;
  QTimer fHlidac;
};

// The actions the user can reach now: registered by name, enabled and shown. Quitting
// is left out: it ends the window the test runs in, and says so by closing it.
QStringList DostupneAkce(const TMainForm& aHlavni) {
  QStringList jmena;
  for (QAction* a : aHlavni.findChildren<QAction*>()) {
    const QString jmeno = a->objectName();
    if (jmeno.isEmpty() || aHlavni.Akce(jmeno) != a || a->isSeparator() || a->menu()) continue;
    if (a->isEnabled() && a->isVisible() && jmeno != QLatin1String("aKonec")) jmena << jmeno;
  }
  jmena.sort();
  return jmena;
}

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
  Hlavni = std::make_unique<TMainForm>();
  Spust(*Hlavni, {});
  ZapamatujPanely();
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
                         ::testing::Values(tScena::BezOkna, tScena::Pudorys, tScena::PudorysSVyberem, tScena::Rozvrzeni));
