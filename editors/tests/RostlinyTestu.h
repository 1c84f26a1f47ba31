// What the dialog tests share: a project with a view window over its plan, a small
// databank of two trees (the second one without a width), plants placed in the plan,
// and the dialog shown with a scripted user.
#pragma once

#include "core/Format.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// A number written with a point, in the user's notation.
inline QString Cislo(const char* aText) {
  return QString::fromLatin1(aText).replace(u'.', FormatSettings().DecimalSeparator);
}

// The user's decimal separator set to a comma for the test's run.
class tDesetinnaCarka {
public:
  tDesetinnaCarka() : fPuvodni(FormatSettings().DecimalSeparator) { FormatSettings().DecimalSeparator = u','; }
  ~tDesetinnaCarka() { FormatSettings().DecimalSeparator = fPuvodni; }
  tDesetinnaCarka(const tDesetinnaCarka&) = delete;
  tDesetinnaCarka& operator=(const tDesetinnaCarka&) = delete;

private:
  QChar fPuvodni;
};

inline QLineEdit* Edit(QWidget& d, const char* aJmeno) { return d.findChild<QLineEdit*>(QString::fromLatin1(aJmeno)); }

inline void KlikniOk(QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton); }

template <class F>
TModalResult Spust(F& f, std::function<void(QDialog&)> aKrok) {
  NaplanujModalniKrok(std::move(aKrok));
  return f.Zobraz();
}

// A maple that flowers in May.
inline tDrevina KvetouciJavor() {
  tDrevina d = RostlinaZeVzoru({"Acer platanoides", 0, 1, 0, 2000, 1500, 80}, 1);
  d.Cha.kKvety[4] = 20;
  return d;
}

class tRostlinyTestu {
public:
  tRostlinyTestu()
      : Databanka({KvetouciJavor(),
                   RostlinaZeVzoru({"Bez sirky", 0, 1, 0, 1000, 0, 40}, 2)}),
        Pr(std::make_unique<tProjekt>()),
        Projekt(Pr.get()),
        Okno(*Projekt, Projekt->VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("okno")),
        Vyber(Projekt) {}
  ~tRostlinyTestu() { ZrusModalniKroky(); }
  tRostlinyTestu(const tRostlinyTestu&) = delete;
  tRostlinyTestu& operator=(const tRostlinyTestu&) = delete;

  // A plant of the taxon at the height in centimetres, added to the plan and selected.
  tRostlina* Pridej(SmallInt aRost, SmallInt aVyska) {
    auto* p = PridejPrvek(new tRostlina(Projekt), aRost);
    p->r->Vyska = aVyska;
    Rostliny.push_back(p);
    return p;
  }

  // Shows the selection in the dialog, types the texts into the boxes and clicks OK; the result of the dialog.
  template <class F>
  TModalResult NastavAPotvrd(F& f, std::vector<std::pair<const char*, QString>> aTexty, Boolean aNovy = false) {
    f.Nastav(&Vyber, &Okno, aNovy);
    return Spust(f, [&](QDialog& d) {
      for (const auto& [jmeno, text] : aTexty) Edit(d, jmeno)->setText(text);
      KlikniOk(d);
      if (d.isVisible()) d.reject();
    });
  }

  // A plant or planting of the taxon, ten years old, added to the plan and selected.
  template <class T>
  T* PridejPrvek(T* p, SmallInt aRost) {
    p->r->Rost = aRost;
    p->r->Vek = 10;
    return PridejDoVyberu(p);
  }

  // A new element added to the plan and selected for the dialog.
  template <class T>
  T* PridejDoVyberu(T* p) {
    Boolean ok = false;
    Projekt->PridejPrvek(*Projekt->VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
    Vyber.Add(p, false);
    return p;
  }

  tTestovaciDatabanka Databanka;
  QStringList Zaznam;
  std::unique_ptr<tProjekt> Pr;
  tProjekt* Projekt;
  tTestOknoProjektu Okno;
  tVyber Vyber;
  std::vector<tRostlina*> Rostliny;
};
