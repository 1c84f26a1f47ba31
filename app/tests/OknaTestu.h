// View windows that stand in for the real ones in the tests of the main window: a
// widget that is its own view state, registered with the main window and its project,
// stored in a project file as its kind only.
#pragma once

#include "app/MainForm.h"
#include "platform/Proud.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"

#include <QWidget>

class tTestOknoZobrazeni : public QWidget, public tOkno, public iZobrazeniOkna {
public:
  tTestOknoZobrazeni(tProjekt& aProjekt, tTypOkna aTyp) : fProjekt(&aProjekt), fTyp(aTyp) {
    aProjekt.PridejOkno(this);
    if (TMainForm* hlavni = TMainForm::Instance()) hlavni->PridejOkno(this);
  }
  ~tTestOknoZobrazeni() override {
    if (TMainForm* hlavni = TMainForm::Instance()) hlavni->OdeberOkno(this);
  }

  tProjekt* Projekt() const override { return fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fProjekt->VsechnyPrvky.get(); }
  tPlatno* Platno() const override { return nullptr; }
  tTypOkna TypOkna() const override { return fTyp; }
  Integer Ident() const override { return 1; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return nullptr; }
  void VyvolejPrekresleni(tCastiObrazu) override {}
  void ZobrazObsluhu(tPlatno&) override {}
  void PrepocitejPlatno(Boolean) override {}
  void Prekresli() override {}

  void VytvorJmenoOkna() override { setWindowTitle(fProjekt->NazevSouboru); }
  // As the application's windows: the main window lets a project go with its last window.
  void Uvolni() override {
    tProjekt* p = fProjekt;
    p->OdeberOkno(this);
    delete this;
    if (p->Okna().empty())
      if (TMainForm* hlavni = TMainForm::Instance()) hlavni->ProjektBezOken(p);
  }

private:
  tProjekt* fProjekt;
  tTypOkna fTyp;
};

class tTestTovarnaOken : public tTovarnaOkenProjektu {
public:
  tTestTovarnaOken() { NastavTovarnuOkenProjektu(this); }
  ~tTestTovarnaOken() override { NastavTovarnuOkenProjektu(nullptr); }

  Word KodOkna(const iZobrazeniOkna&) const override { return 950; }
  void ZapisOkno(const iZobrazeniOkna& o, TStream& s) const override {
    s.WriteValue<Byte>(dynamic_cast<const tTestOknoZobrazeni&>(o).TypOkna());
  }
  iZobrazeniOkna* NactiOkno(Word aKod, tProjekt& p, TStream& s) override {
    if (aKod != 950) return nullptr;
    return new tTestOknoZobrazeni(p, static_cast<tTypOkna>(s.ReadValue<Byte>()));
  }
  Boolean InicializujOkno(iZobrazeniOkna&) override { return false; }
  Boolean JeOknoPudorysu(const iZobrazeniOkna& o) const override {
    return dynamic_cast<const tTestOknoZobrazeni&>(o).TypOkna() == toPudorys;
  }
  void VytvorOknoPudorysu(tProjekt& p) override { new tTestOknoZobrazeni(p, toPudorys); }
  void ZobrazPrvniOkno(tProjekt&) override {}
};
