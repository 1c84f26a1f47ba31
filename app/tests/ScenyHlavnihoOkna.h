// The started program in the scenes a user works in: no window, an empty plan, a plan
// with two selected circles, a print layout, a new terrain model in its window, the
// axonometry and the perspective of a plan; each made afresh, as the program opened it.
// The program's dialogs close as by Esc once they are looked at; Qt's own modal dialogs
// (files, printing) are closed as they show.
#pragma once

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/SpusteniTestu.h"
#include "elements/JednoduchePrvky.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

enum class tScena { BezOkna, Pudorys, PudorysSVyberem, Rozvrzeni, Teren, Axonometrie, Perspektiva };

inline const char* NazevSceny(tScena s) {
  switch (s) {
    case tScena::BezOkna: return "bez okna";
    case tScena::Pudorys: return "prázdný půdorys";
    case tScena::PudorysSVyberem: return "půdorys s výběrem";
    case tScena::Rozvrzeni: return "rozvržení tisku";
    case tScena::Teren: return "modelace terénu";
    case tScena::Axonometrie: return "axonometrie";
    case tScena::Perspektiva: return "perspektiva";
  }
  return "";
}

class tScenyHlavnihoOkna : public tSpusteniTestu {
protected:
  void SetUp() override {
    tSpusteniTestu::SetUp();
    NastavVychoziModalniKrok([this](QDialog& d) {
      ++fDialogy;
      PriDialogu(d);
      StiskniEsc(d);
    });
    fHlidac.setInterval(50);
    QObject::connect(&fHlidac, &QTimer::timeout, [this] {
      // A pop-up menu a pressed button opened waits in a loop of its own.
      if (ZaviratNabidky)
        if (QWidget* nabidka = QApplication::activePopupWidget()) nabidka->close();
      if (QWidget* w = QApplication::activeModalWidget()) {
        ++fDialogy;
        if (auto* d = qobject_cast<QDialog*>(w); d && !QByteArray(w->metaObject()->className()).startsWith('Q'))
          PriDialogu(*d);
        w->close();
      }
    });
    fHlidac.start();
  }

  void TearDown() override {
    fHlidac.stop();
    tSpusteniTestu::TearDown();
  }

  // A dialog of the program's own as it shows, before it is closed.
  virtual void PriDialogu(QDialog&) {}

  // The main window started, with the floating panels' switches remembered.
  void SpustHlavni() {
    Hlavni = std::make_unique<TMainForm>();
    Spust(*Hlavni, {});
    for (const char* akce : {"aCislovaniRostlinPanel", "aGpsPanel"})
      fPanely.emplace_back(QLatin1String(akce), Hlavni->Akce(QLatin1String(akce))->isChecked());
  }

  TZobrazeniForm* Pohled() const { return dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno()); }

  void ZpracujUdalosti() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Pop-up menus a step opened are closed; true when there was one.
  Boolean ZavriNabidky() {
    Boolean nabidka = false;
    while (QWidget* w = QApplication::activePopupWidget()) {
      nabidka = true;
      w->close();
      ZpracujUdalosti();
    }
    return nabidka;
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
      if (aScena == tScena::Teren) {
        // A new model from the manager, zero at 250 m above sea level.
        NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
        NaplanujModalniKrok([](QDialog& d) {
          d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("250"));
          StiskniTlacitko(d, QStringLiteral("btnOk"));
        });
        PosliPrikazOknu(o, 1106);
        ZpracujUdalosti();
        ASSERT_EQ(Pohled()->TypOkna(), toTeren);
        // As saved with its new model.
        p.SetZmeneno(false);
      }
      if (aScena == tScena::Axonometrie || aScena == tScena::Perspektiva) {
        PosliPrikazOknu(o, aScena == tScena::Axonometrie ? 1043 : 1092);
        ZpracujUdalosti();
        ASSERT_EQ(Pohled()->TypOkna(), aScena == tScena::Axonometrie ? toAxonometrie : toPerspektiva);
      }
    }
    // The user has looked around: no view is at the origin.
    for (iZobrazeniOkna* okno : Hlavni->SeznamOken)
      if (auto* o = dynamic_cast<TZobrazeniForm*>(okno)) o->PosunZobrazeni(2, 2);
    ZpracujUdalosti();
    ZaznamDialogu().Vymaz();
    fDialogy = 0;
  }

  std::unique_ptr<TMainForm> Hlavni;
  // The watch closes pop-up menus too (while a walk presses buttons); a test that looks
  // for the menu a command opens leaves it off.
  Boolean ZaviratNabidky = false;
  std::vector<std::pair<QString, bool>> fPanely;
  int fDialogy = 0;
  QTimer fHlidac;
};

// The commands the user reaches now from the main window: each enabled item of its menus
// and their submenus, and each button of its tool bars, known by the action's name or,
// where it has none, by its menus' titles and its text. Quitting is left out: it ends the
// window the test runs in, and says so by closing it.
inline std::vector<std::pair<QString, QAction*>> PrikazyHlavnihoOkna(const TMainForm& aHlavni) {
  std::vector<std::pair<QString, QAction*>> prikazy;
  QStringList znamy;
  std::function<void(const QList<QAction*>&, const QString&)> projdi = [&](const QList<QAction*>& aAkce,
                                                                           const QString& aCesta) {
    for (QAction* a : aAkce) {
      if (a->isSeparator() || !a->isVisible() || qobject_cast<QWidgetAction*>(a)) continue;
      const QString cesta = aCesta + u'/' + QString(a->text()).remove(u'&');
      if (QMenu* nabidka = a->menu()) {
        // A menu filled as it opens (recent files, windows) is filled now.
        emit nabidka->aboutToShow();
        projdi(nabidka->actions(), cesta);
        continue;
      }
      const QString klic = a->objectName().isEmpty() ? cesta : a->objectName();
      if (!a->isEnabled() || klic == QLatin1String("aKonec") || znamy.contains(klic)) continue;
      znamy << klic;
      prikazy.emplace_back(klic, a);
    }
  };
  projdi(aHlavni.menuBar()->actions(), {});
  for (QToolBar* lista : aHlavni.findChildren<QToolBar*>())
    if (lista->isVisible()) projdi(lista->actions(), lista->objectName());
  return prikazy;
}

// The command of the key PrikazyHlavnihoOkna gives, nullptr when the user cannot reach it now.
inline QAction* PrikazHlavnihoOkna(const TMainForm& aHlavni, const QString& aKlic) {
  for (const auto& [klic, akce] : PrikazyHlavnihoOkna(aHlavni))
    if (klic == aKlic) return akce;
  return nullptr;
}

// The actions the user can reach now: registered by name, enabled and shown. Quitting
// is left out: it ends the window the test runs in, and says so by closing it.
inline QStringList DostupneAkce(const TMainForm& aHlavni) {
  QStringList jmena;
  for (QAction* a : aHlavni.findChildren<QAction*>()) {
    const QString jmeno = a->objectName();
    if (jmeno.isEmpty() || aHlavni.Akce(jmeno) != a || a->isSeparator() || a->menu()) continue;
    if (a->isEnabled() && a->isVisible() && jmeno != QLatin1String("aKonec")) jmena << jmeno;
  }
  jmena.sort();
  return jmena;
}
