// "Nastavení barev pro znázornění terénu": the editor of a terrain model's height colour
// scale. The scale is drawn as a bar with a handle under each colour stop; the left
// button drags an inner stop (below the handles it is deleted) or adds a stop where the
// bar is clicked, the right button changes a stop's colour. OK writes the edited copy
// into the caller's scale record.
#pragma once

#include "core/Typy.h"
#include "terrain3d/Teren.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QWidget>

class TNastaveniBarevTerenuForm;

// The paint box of the scale; it hands its mouse to the form.
class tPaletaBarevTerenuBox : public QWidget {
public:
  explicit tPaletaBarevTerenuBox(TNastaveniBarevTerenuForm& aForm, QWidget* aParent);

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;

private:
  TNastaveniBarevTerenuForm& fForm;
};

class TNastaveniBarevTerenuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TNastaveniBarevTerenuForm(QWidget* aParent = nullptr);

  // Remembers both, copies the scale and counts its stops.
  void Nastav(const tTeren* aTeren, tBarvyTerenu* aBarvy);
  void aOkExecute() override;
  void aRozmistitRovnomerneExecute();
  void aStandardniNastaveniExecute();

  // Margins of the bar in the box, the handles and arrows, in pixels.
  static constexpr Integer cHorni = 5, cLevy = 15, cPravy = 15, cDolni = 40;
  static constexpr Integer cSipkaDelka = 8, cSipkaSikme = 4;
  static constexpr Integer cTahlo = 5, cTahloVyska = 12;
  // In scale positions.
  static constexpr Integer cOdstupSousednichInd = 5;

  const tTeren* Teren = nullptr;
  tBarvyTerenu* OrigBarvy = nullptr;
  tBarvyTerenu Barvy{};
  Integer Pocet = 2;
  // 0 when no stop is dragged.
  Integer Tahne = 0;
  Boolean ChceMazat = false;
  Integer ChceZmenitBarvu = -1;

  tPaletaBarevTerenuBox* pbBarvy;

  // Geometry of the box (its client rectangle).
  Integer XIndexu(Integer aInd) const;
  Integer IndexX(Integer aX) const;
  Integer YTahel() const;
  Integer MazatLim() const;
  // The stop whose handle lies under the point; -1 for none.
  Integer NajdiTahlo(Integer aX, Integer aY) const;

  void Kresli(QPainter& aPainter) const;
  void MysDolu(Qt::MouseButton aTlacitko, Integer aX, Integer aY);
  void MysPohyb(Integer aX, Integer aY);
  void MysNahoru(Qt::MouseButton aTlacitko);

private:
  void SpocitejPocet();
  tTexturaTerenu Paleta() const;
  void KresliTahlo(QPainter& aPainter, Integer aIndex, Boolean aVybrane, Boolean aMazat) const;
  // Adds a stop between the neighbours around aX; the new stop's index or 0 for none.
  Integer PridejBarvu(Integer aX);
  void OdeberBarvu(Integer aIndex);
};
