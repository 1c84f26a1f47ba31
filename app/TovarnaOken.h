// The view windows of projects as the document makes, stores and reads them: plan
// windows are TZobrazeniForm, and each window has its record in the project file.
#pragma once

#include "core/Typy.h"
#include "project/ProjektSoubor.h"
#include "project/RozhraniOkna.h"

#include <QCoreApplication>

class TStream;
class TZobrazeniForm3D;
class tPar3D0Obj;

// Class tags of the windows in the project file.
constexpr Word KodZobrazeniForm = 950;
constexpr Word KodZobrazeniAxonForm = 951;
constexpr Word KodZobrazeniPerspForm = 952;

// Window state as stored: the low byte is 0 normal, 1 minimised, 2 maximised.
constexpr Word StavOknaNormalni = 0;
constexpr Word StavOknaIkona = 1;
constexpr Word StavOknaMaximalizovane = 2;

// One view window's record: number, scale, description and pan offset of its view,
// then its frame's state and bounds in pixels.
struct tZaznamOkna {
  Cardinal CisloOkna = 0;
  Double Meritko = -1;
  tInfoOknaObj Info;
  Double PosunX = 0, PosunY = 0;
  Word Stav = StavOknaNormalni;
  Integer Left = 0, Top = 0, Width = 0, Height = 0;

  void Put(TStream& s) const;
  // Files from version 223 up to 501.0 keep two more numbers, which are passed over. A scale
  // or offset that is no number, or a scale not above 0, reads as the kind's standard
  // scale and offset 0. Bounds no window can have read as none (width and height 0).
  void Get(TStream& s);
};

// Made and installed by the main window.
class tTovarnaOken : public tTovarnaOkenProjektu {
  Q_DECLARE_TR_FUNCTIONS(tTovarnaOken)
public:
  tTovarnaOken();
  ~tTovarnaOken() override;
  tTovarnaOken(const tTovarnaOken&) = delete;
  tTovarnaOken& operator=(const tTovarnaOken&) = delete;

  Word KodOkna(const iZobrazeniOkna& aOkno) const override;
  void ZapisOkno(const iZobrazeniOkna& aOkno, TStream& s) const override;
  // An unknown tag is a damaged file.
  iZobrazeniOkna* NactiOkno(Word aKod, tProjekt& aProjekt, TStream& s) override;
  Boolean InicializujOkno(iZobrazeniOkna& aOkno) override;
  Boolean JeOknoPudorysu(const iZobrazeniOkna& aOkno) const override;
  // Numbered, captioned, at 1:100, shown (the project's first window maximised), and
  // the main window's controls follow it.
  void VytvorOknoPudorysu(tProjekt& aProjekt) override;
  void VytvorOknoRozvrzeni(tProjekt& aProjekt, TObject* aRT) override;
  void VytvorOknoTerenu(tProjekt& aProjekt, TObject* aTeren) override;
  void ZobrazPrvniOkno(tProjekt& aProjekt) override;
};

// A new 3D window of the project showing aPar, or the project's last view of that kind;
// numbered, captioned, shown, and the main window's controls follow it.
TZobrazeniForm3D* VytvorNoveOkno3D(tProjekt& aProjekt, Boolean aPerspektiva, const tPar3D0Obj* aPar = nullptr);
