// What the project keeps of its view windows. The windows are forms of the application;
// the document reaches a form only through iZobrazeniOkna and its view state through
// tOkno (PrekresleniOkno.h), so that it runs and is tested without any window.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"

#include <QString>
#include <memory>
#include <QCoreApplication>

class TStream;
class tOkno;
class tInfoOknaObj;
class tParAxonometrie0Obj;
class tParAxonometrieObj;
class tParPerspektiva0Obj;
class tParPerspektivaObj;

// A view window form as the document sees it. The application implements it.
class iZobrazeniOkna {
public:
  virtual ~iZobrazeniOkna() = default;
  // Captions the window from the project's file name and its kind.
  virtual void VytvorJmenoOkna() = 0;
  // Closes and frees the window. Its going removes it from its project
  // (tProjekt::OdeberOkno), and the last window of a project frees the project.
  virtual void Uvolni() = 0;
  // The window's number within its project; 0 while it has none, and so for a window
  // that numbers nothing.
  virtual Cardinal CisloOkna() const { return 0; }
  // What the window shows; nullptr for a window without a description.
  virtual const tInfoOknaObj* InfoOkna() const { return nullptr; }
  // Shows the window and brings it to the front of the main window.
  virtual void ZobrazNaPopredi() {}
};

// A print layout or a terrain as its windows see it: the window caption names it.
class iObsahOkna {
public:
  virtual ~iObsahOkna() = default;
  virtual QString DejNazevObsahu() const = 0;
};

// The description of a view window: its kind, the print layout or terrain it shows
// (by pointer while open, by number in the file), the 3D view parameters and the
// picture parts the kind draws. Undo records keep copies of the window they were made in.
class tInfoOknaObj : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tInfoOknaObj)
public:
  // A plan.
  tInfoOknaObj();
  ~tInfoOknaObj() override;
  tInfoOknaObj(const tInfoOknaObj&) = delete;
  tInfoOknaObj& operator=(const tInfoOknaObj&) = delete;

  Integer fIdent = 0;
  tTypOkna fTypOkna = toPudorys;
  // Not owned: the terrain of a terrain window, or the one added to a 3D view.
  TObject* fTer = nullptr;
  tZobrazitCastiObrazu fZobrazitCasti;
  Integer fRozvrzeniTisku_CisloRozvrzeni = 0;
  // Not owned.
  TObject* fRozvrzeniTisku_RT = nullptr;
  Integer fTeren_CisloTerenu = 0;
  // Only in axonometric and perspective windows.
  std::unique_ptr<tParAxonometrieObj> fAxonometrie_ParAxonObj;
  std::unique_ptr<tParPerspektivaObj> fPerspektiva_ParPerspObj;

  Integer Ident() const { return fIdent; }
  tTypOkna TypOkna() const { return fTypOkna; }
  TObject* Ter() const { return fTer; }
  const tZobrazitCastiObrazu& ZobrazitCasti() const { return fZobrazitCasti; }
  Integer CisloRozvrzeni() const { return fRozvrzeniTisku_CisloRozvrzeni; }
  Integer CisloTerenu() const { return fTeren_CisloTerenu; }
  tParAxonometrieObj* ParAxonObj() const { return fAxonometrie_ParAxonObj.get(); }
  tParPerspektivaObj* ParPerspObj() const { return fPerspektiva_ParPerspObj.get(); }

  // Drops the 3D parameters and makes the kind a plan; content and numbers stay.
  void VymazVse();
  void NastavPudorys();
  void NastavRozvrzeniTisku(TObject* aRT, Integer aCisloRozvrzeni);
  void NastavTeren(TObject* aTeren, Integer aCisloTerenu);
  // The parameters are copied; the parts list stays as it was.
  void NastavAxonometrii(const tParAxonometrie0Obj* Par, TObject* aTer);
  void NastavPerspektivu(const tParPerspektiva0Obj* Par, TObject* aTer);
  // Only axonometric and perspective views take a terrain this way.
  void PridejTerenKe3D(TObject* aTeren);
  // nullptr leaves a plan.
  void Assign(const tInfoOknaObj* Source);
  void Assign(const tInfoOknaObj& Source) { Assign(&Source); }
  // (kind + 1) * 4096, or'ed with the number of a layout or terrain.
  void VytvorIdent();

  // The description of the window the state belongs to, the numbers taken from the
  // layout's or terrain's element id.
  void Nastav(const tOkno& aOkno);
  // Same kind and, for a print layout or terrain, the same one.
  Boolean JeStejneOkno(const tOkno& aOkno) const;
  // Same kind and, for a print layout or terrain, the same number.
  Boolean JeDruheOknoStejne(const tInfoOknaObj* DruheInfo) const;
  // "půdorys", "rozvržení A3", "terén", "axonometrie", ...; empty for an unknown kind.
  QString DejTypOknaSlovne() const;

  // Kind, identifier and by kind the layout's or terrain's number or the 3D
  // parameters. Get takes the identifier as stored and leaves the parts list alone.
  void Put(TStream& s) const;
  void Get(TStream& s);
};
