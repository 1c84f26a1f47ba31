// Mouse and keyboard of a view window: what a click would do at a point, selecting with
// the right button, moving, rotating and vertex editing by dragging, panning and zooming
// with the wheel, snapping, keys that send command numbers, and the hand-over to the
// window's interaction tool.
#pragma once

#include "core/Typy.h"

#include <Qt>

#include <memory>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class tObjektTV;
class tOperace;
class tTeren;
class TZobrazeniForm;

// The program's cursors: a vertex can be moved, a vertex can be added, a vertex is being
// moved, a move is running, a rotation is running, an element can be selected or moved,
// a vertex can be added with Shift.
enum tKurzorZobrazeni : Byte {
  kzNormalni, kzKriz, kzKrizPlus, kzKrizPresun, kzPresunAkt, kzOtocAkt, kzRuka, kzSelectKrizPlus
};

class tVstupZobrazeni {
public:
  explicit tVstupZobrazeni(TZobrazeniForm& aOkno);
  ~tVstupZobrazeni();
  // A drag cut short (its window closes) puts back what it changed.
  void PrerusTazeni();

  void MysStisknuta(QMouseEvent& e);
  void MysPohyb(QMouseEvent& e);
  void MysUvolnena(QMouseEvent& e);
  void Kolecko(QWheelEvent& e);
  // True when the key was handled here.
  Boolean KlavesaStisknuta(QKeyEvent& e);
  Boolean KlavesaUvolnena(QKeyEvent& e);

  // What a left press at the project point would start, with the element, line and
  // vertex concerned.
  tTypAkce DejTypAkce(Qt::KeyboardModifiers Shift, Double x, Double y, SmallInt& cara, Integer& bod,
                      tObjektTV*& prvek) const;
  // The window's cursor for a press there.
  void NastavKurzor(Qt::KeyboardModifiers Shift, Double x, Double y);
  tKurzorZobrazeni Kurzor() const { return fKurzor; }

private:
  void Stisk(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Qt::MouseButtons aDrzena, Integer X,
             Integer Y);
  void Pohyb(Qt::KeyboardModifiers Shift, Qt::MouseButtons aDrzena, Integer X, Integer Y);
  void Uvolneni(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Qt::MouseButtons aDrzena, Integer X,
                Integer Y);
  void StiskPravy(Qt::KeyboardModifiers Shift, Double x, Double y);
  void StiskLevy(Qt::KeyboardModifiers Shift, Double x, Double y, Double xPuvodni, Double yPuvodni,
                 Qt::MouseButton aTlacitko, Qt::MouseButtons aDrzena, Integer X, Integer Y);
  // The window's new tool gets the press, in project or pixel coordinates as it asks.
  void PredejStiskObsluze(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Double x, Double y, Integer X,
                          Integer Y);
  void ZacniOtaceni(Qt::KeyboardModifiers Shift, Double x, Double y);
  // A terrain line drag from the terrain's point nearest to (x, y); a beep without points.
  void ZacniUseckuTerenu(Qt::KeyboardModifiers Shift, tTeren& aTeren, Double x, Double y);
  // The drag's start bookkeeping with the cursor shown at once.
  void ZacniTazeni(Qt::KeyboardModifiers Shift, tKurzorZobrazeni aKurzor);
  void NastavKurzorOkna(tKurzorZobrazeni aKurzor);
  // The squared project length of the configured snap distance in pixels.
  Double VzdalenostPrichyceni() const;
  // A mouse move at the last mouse position, for a modifier that changed without one.
  void ZopakujPohyb(Qt::KeyboardModifiers Shift);
  Boolean ZnakKlavesy(QKeyEvent& e);
  // The operation of the drag that starts now; a drag's changes are one undo step.
  tOperace& OtevriOperaci();

  TZobrazeniForm& fOkno;
  tKurzorZobrazeni fKurzor = kzNormalni;
  // The last press was snapped to the grid (Alt held with grid snapping on).
  Boolean fNaRastru = false;
  // The modifiers at the last key event, to tell which of them changed since.
  Qt::KeyboardModifiers fMinuleKlavesy;
  // Open from the first change of a drag until the button is released.
  std::unique_ptr<tOperace> fOperace;
};
