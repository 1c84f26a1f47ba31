// The list of a project's elements: kind, position in plan, national-grid and geographic
// coordinates, the element's two descriptions, layer, category, area and length; for the
// selection, the working layer, the displayed layers or all elements, sorted by kind or
// by position, and exported to a spreadsheet.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <vector>
#include <QCoreApplication>

class tObjektTV;
class tProjekt;
class tSeznamPrvku_Nastaveni;

struct tSeznamVsechPrvkuZaznam {
  tObjektTV* Prvek = nullptr;
  Double LokalniX = 0, LokalniY = 0;
  // The drawing knows where the plot lies: the next four are filled.
  Boolean GlobalniSouradnice = false;
  Double JtskY = 0, JtskX = 0;
  // Of the current terrain model at the position, rounded as the coordinates; 0 without
  // one or outside it.
  Double Vyska = 0;
  Double GpsSirka = 0, GpsDelka = 0;
  Double Plocha = 0, Delka = 0;
  QString DruhPrvku, NazevVrstvy, Kategorie, Info1, Info2;

  void NastavPrvek(tObjektTV* aPrvek) { Prvek = aPrvek; }
  // Every number 0 and every text empty without an element or a project.
  void DoplnUdajePodleProjektu(tProjekt* aProjekt);
};

class tSeznamVsechPrvku {
  Q_DECLARE_TR_FUNCTIONS(tSeznamVsechPrvku)
public:
  explicit tSeznamVsechPrvku(tProjekt* aProjekt) : fProjekt(aProjekt) {}

  std::vector<tSeznamVsechPrvkuZaznam> Polozky;

  // nullptr: the project's own settings.
  void SestavPrehled(const tSeznamPrvku_Nastaveni* aNastaveni);
  void ZapisPrvek(tObjektTV* aPrvek);
  // Empty file name: the desktop opens the workbook.
  void ExportDoExcelu(const QString& aSoubor = {}) const;

private:
  tProjekt* fProjekt;
};
