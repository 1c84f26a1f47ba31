// What the project keeps of its view windows. The windows are forms of the application;
// the document reaches a form only through iZobrazeniOkna and its view state through
// tOkno (PrekresleniOkno.h), so that it runs and is tested without any window.
#pragma once

#include "core/Typy.h"

#include <QString>

class tOkno;

// A view window form as the document sees it. The application implements it.
class iZobrazeniOkna {
public:
  virtual ~iZobrazeniOkna() = default;
  // Captions the window from the project's file name and its kind.
  virtual void VytvorJmenoOkna() = 0;
  // Closes and frees the window. Its going removes it from its project
  // (tProjekt::OdeberOkno), and the last window of a project frees the project.
  virtual void Uvolni() = 0;
};

// The description of the window an operation was done in: its kind and, for a print
// layout or terrain window, the layout or terrain that holds the window's list.
class tInfoOknaObj : public TObject {
public:
  Integer fIdent = 0;
  tTypOkna fTypOkna = toPudorys;
  // Not owned; only compared.
  TObject* fTer = nullptr;
  TObject* fRozvrzeniTisku_RT = nullptr;

  void Assign(const tInfoOknaObj& aSource);
  void Nastav(const tOkno& aOkno);
  // Same kind and, for a print layout or terrain, the same one.
  Boolean JeStejneOkno(const tOkno& aOkno) const;
  // "půdorys", "rozvržení", "terén", "axonometrie" or "perspektiva".
  QString DejTypOknaSlovne() const;
};
