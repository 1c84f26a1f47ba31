// The sky pictures of the perspective view: their files and where the sun stands in
// each, the picture in use kept in memory in RGB byte order, and the dome that wraps it
// around the viewer, uploaded tile by tile into the default texture as it is drawn.
#pragma once

#include "core/Typy.h"

#include <QImage>
#include <QString>

class tObloha {
public:
  static constexpr SmallInt PocetSnimkuOblohy = 30;
  // "Nebe01.jpg" for picture 0; no range check.
  static QString DejJmenoSouboru(SmallInt aSnimekNebe);
  // The sun's direction in the picture in radians; 0 outside 0..29.
  static Double DejPoziciSlunceX(SmallInt aSnimekNebe);
  // The tile edge of the dome for a picture: the largest of 128, 64, ... 1 that divides
  // both sides.
  static Integer HranaDlazdice(Integer aSirka, Integer aVyska);

  // Makes the picture aName of the textures folder the current one, decoded to at least
  // aNeedX × aNeedY (0, 0: full size). The same file in any letter case is kept when it
  // is large enough. A missing file leaves none; a damaged one raises and leaves none.
  void Load(const QString& aName, Integer aNeedX, Integer aNeedY);
  Boolean IsPrepared() const { return !fBitmap.isNull() && fBitmap.width() > 0 && fBitmap.height() > 0; }
  // Uploads tile (aAktX, aAktY) of a aTotalX × aTotalY division into the default
  // texture; nothing when the division does not fit the picture.
  void mglPriprav(Integer aAktX, Integer aAktY, Integer aTotalX, Integer aTotalY) const;
  void Clear();
  // The picture in RGB byte order; null when none.
  const QImage& Bitmapa() const { return fBitmap; }
  // Width and height of the file itself.
  Integer OrigX = 0, OrigY = 0;

private:
  QImage fBitmap;
  QString fAktFile;
};

// The sky object of the program.
tObloha& Obloha();

// A hemisphere of radius aSirka and height aVyska about the model-view origin (y up)
// carrying aObloha's picture, its top row at the zenith. Quads outside the viewport
// are neither uploaded nor drawn. Nothing without a picture.
class tSkyDome {
public:
  void Draw(Double aSirka, Double aVyska, const tObloha* aObloha) const;
};
