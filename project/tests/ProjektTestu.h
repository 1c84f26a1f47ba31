// A main window and a view window that stand in for the application in the tests of
// the project document: they write down what the project asked of them.
#pragma once

#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"

#include <QStringList>

#include <deque>

class tTestHlavniOkno : public iHlavniOkno {
public:
  tTestHlavniOkno() { NastavHlavniOkno(this); }
  ~tTestHlavniOkno() override { NastavHlavniOkno(nullptr); }

  void UkazZmeneno(Boolean aZmeneno) override { Zmeneno << aZmeneno; }
  void UpravMenu() override { ++UpravMenuPocet; }
  void UkazVrstvy() override {}
  void ObnovStatus(tProjekt* aProjekt, tOkno*) override { StavovyProjekt = aProjekt; }
  tProjekt* InfoPrj() const override { return StavovyProjekt; }
  // Answers with the next planned file name; an empty one, or none left, cancels.
  Boolean VyberSouborProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aVybrany) override {
    Dialogy << aSlozka + QStringLiteral("|") + aNazev;
    if (Soubory.empty()) return false;
    aVybrany = Soubory.front();
    Soubory.pop_front();
    return !aVybrany.isEmpty();
  }
  void PridejNaposledyOtevreny(const QString& aNazevSouboru) override { Naposledy << aNazevSouboru; }
  void OdstranZbytecneInterniDxfZCache() override { ++UvolneniDxfPocet; }
  void UkazCas(const tProjekt& aProjekt) override { Casy << QStringLiteral("%1:%2").arg(aProjekt.Stiny.Cas.Hodiny).arg(aProjekt.Stiny.Cas.Minuty, 2, 10, QLatin1Char('0')); }

  QList<Boolean> Zmeneno;
  int UpravMenuPocet = 0;
  int UvolneniDxfPocet = 0;
  tProjekt* StavovyProjekt = nullptr;
  std::deque<QString> Soubory;
  QStringList Dialogy;
  QStringList Naposledy;
  QStringList Casy;
};

// A view window: its form and its state in one, as the application's windows are.
class tTestOknoProjektu : public tOkno, public iZobrazeniOkna {
public:
  tTestOknoProjektu(tProjekt& aProjekt, tVlastnenePrvky* aPrvky, tTypOkna aTyp, QStringList& aZaznam, QString aJmeno)
      : fProjekt(&aProjekt), fPrvky(aPrvky), fTyp(aTyp), fZaznam(aZaznam), fJmeno(std::move(aJmeno)) {
    aProjekt.PridejOkno(this);
  }
  ~tTestOknoProjektu() override {
    if (fProjekt) fProjekt->OdeberOkno(this);
  }

  tProjekt* Projekt() const override { return fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fPrvky; }
  tPlatno* Platno() const override { return fPlatno; }
  // A drawing context for the commands that ask what the window shows.
  void NastavPlatno(tPlatno* aPlatno) { fPlatno = aPlatno; }
  tTypOkna TypOkna() const override { return fTyp; }
  Integer Ident() const override { return 1; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return nullptr; }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override {
    fZaznam << QStringLiteral("%1 prekresli %2").arg(fJmeno).arg(aOdCasti);
  }
  void ZobrazObsluhu(tPlatno&) override {}
  void PrepocitejPlatno(Boolean) override {}
  void Prekresli() override { ++Prekresleni; }
  int Prekresleni = 0;

  void VytvorJmenoOkna() override { fZaznam << fJmeno + QStringLiteral(" jmeno"); }
  // As the application's windows: the last window of a project frees the project.
  void Uvolni() override {
    fZaznam << fJmeno + QStringLiteral(" uvolneno");
    tProjekt* p = fProjekt;
    fProjekt = nullptr;
    p->OdeberOkno(this);
    if (p->Okna().empty()) delete p;
  }

private:
  tProjekt* fProjekt;
  tVlastnenePrvky* fPrvky;
  tTypOkna fTyp;
  QStringList& fZaznam;
  QString fJmeno;
  tPlatno* fPlatno = nullptr;
};

// A project whose plan a view window shows, for the commands that act on the selection.
struct tPlanSOknem {
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};
};
