// What the project document asks of the main window: the status bar, the action
// states, the save dialog and the recent files. The application implements it; with
// none installed every call does nothing (and the save dialog is cancelled), so the
// document runs without windows.
#pragma once

#include "core/Typy.h"

#include <QString>

class tObjektTV;
class tProjekt;
class tOkno;
class tSeznamKategoriiPrvku;

class iHlavniOkno {
public:
  virtual ~iHlavniOkno() = default;
  // The status bar shows whether the active project has unsaved changes.
  virtual void UkazZmeneno(Boolean aZmeneno) = 0;
  // Recomputes the enabled and checked states of the actions.
  virtual void UpravMenu() = 0;
  // The layer box shows the common layer of the selection, or the working layer.
  virtual void UkazVrstvy() = 0;
  // The project and window whose information the status panel shows; none clears it.
  virtual void ObnovStatus(tProjekt* aProjekt, tOkno* aOkno) = 0;
  virtual tProjekt* InfoPrj() const = 0;
  // The status bar shows the project's time of day when it is the active window's.
  virtual void UkazCas(const tProjekt& aProjekt) {}
  // The same for the planting's age and the month shown.
  virtual void UkazStari(const tProjekt& aProjekt) {}
  virtual void UkazMesic(const tProjekt& aProjekt) {}
  // The save dialog, starting in aSlozka with aNazev proposed. False when cancelled.
  virtual Boolean VyberSouborProUlozeni(const QString& aSlozka, const QString& aNazev,
                                        QString& aVybrany) = 0;
  // Puts the file at the top of the recent files.
  virtual void PridejNaposledyOtevreny(const QString& aNazevSouboru) = 0;
  // Which kind of a selection of several kinds to edit: the chosen type code, -1 when
  // the user cancels (and always without a main window).
  virtual Integer VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy) { return -1; }
  // The print-layout chooser on the project's layouts: the layout chosen, nullptr when
  // the user cancels (and always without a main window).
  virtual tObjektTV* VyberRozvrzeniTisku(tProjekt& aProjekt) { return nullptr; }
  // Frees the makers' drawings that no open project places any more.
  virtual void OdstranZbytecneInterniDxfZCache() {}
};

// The main window that does nothing; tests override what they play.
class tBezHlavnihoOkna : public iHlavniOkno {
public:
  void UkazZmeneno(Boolean) override {}
  void UpravMenu() override {}
  void UkazVrstvy() override {}
  void ObnovStatus(tProjekt*, tOkno*) override {}
  tProjekt* InfoPrj() const override { return nullptr; }
  Boolean VyberSouborProUlozeni(const QString&, const QString&, QString&) override { return false; }
  void PridejNaposledyOtevreny(const QString&) override {}
};

// The installed main window, or the one that does nothing.
iHlavniOkno& HlavniOkno();
// Not owned; nullptr goes back to the one that does nothing.
void NastavHlavniOkno(iHlavniOkno* aOkno);

// A window that belongs to one project (its budget documents, its plant overview),
// closed with the project.
class iPomocneOknoProjektu {
public:
  virtual ~iPomocneOknoProjektu() = default;
  virtual void Zavri() = 0;
  // The window belongs to that view window and closes with it.
  virtual Boolean StejneOkno(const tOkno* aOkno) const { return false; }
};
