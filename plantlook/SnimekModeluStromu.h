// A snapshot of a tree model: a 256 × 256 picture of the model rendered once for a set
// of rounded view parameters, with where the trunk's base and the tree's extent lie in
// it, stored on disk under the SHA-1 of its key ("MCC" files). The parameters are
// rounded so that few snapshots serve every tree of a kind; the tree's height does not
// enter the key.
#pragma once

#include "core/Proudy.h"
#include "databanks/Drevina.h"

#include <QImage>
#include <QString>

class TStream;
class tModelStromuDefinice;
class tPlatno;

// The view parameters of a snapshot before rounding.
struct tParametrySnimku {
  // The definition the tree grows from (not part of the key) and its own key; an
  // empty key for none.
  const tModelStromuDefinice* Definice = nullptr;
  TBytes DefiniceHash;
  int32_t Seminko = 0;
  SmallInt MaximalniVyskaCm = 0;
  tTvar TvarKoruny{};
  SmallInt Nadhled = 0;
  SmallInt VelikostProcent = 100;
  Integer PomerStran = 100, StdPomerStran = 100;
  Byte BarvaOlisteni = 0, BarvaKvetu = 0, BarvaPlodu = 0, BarvaKury = 0;
};

class tModelStromuSnimek {
public:
  static constexpr int Strana = 256;

  Single BazeKmeneX = 0, BazeKmeneY = 0;
  Single SirkaVObrazku = 0, VyskaVObrazku = 0;
  TBytes Hash;
  QImage Obrazek;

  // Elevations in five classes: 26, 47, 60, 73, 85 degrees.
  static SmallInt SjednotNadhled(SmallInt aNadhled);
  // One height per doubling: 2^b × √2 rounded down; 0 for 0 and less.
  static SmallInt SjednotVysku(SmallInt aVyska);
  // 5, then steps of 10 up to 100.
  static SmallInt SjednotVelikostProcent(SmallInt aVelikost);
  // The standard ratio as it is; else 5, steps of 10 up to 100, of 20 above.
  static SmallInt SjednotPomerStran(SmallInt aPomer, SmallInt aStdPomer);
  // The parameters rounded, the flower and fruit colours dropped.
  static tParametrySnimku Sjednot(const tParametrySnimku& p);
  // The key bytes of (already rounded) parameters.
  static TBytes SpocitejHash(const tParametrySnimku& p);
  // Four groups of ten upper-case hex digits of the key's SHA-1, in a folder named by
  // the first two of them.
  static QString NazevSouboru(const QString& aSlozkaDat, const TBytes& aHash);

  Boolean JePlatny() const { return Obrazek.width() == Strana && Obrazek.height() == Strana; }
  // The record after the file's 10-byte header.
  void Put(TStream& s) const;
  void Get(TStream& s);
  // False for a missing, foreign or damaged file, or a picture of another size.
  Boolean Nacti(const QString& aSoubor);
  // Through a temporary file renamed into place: a reader never sees half a file.
  Boolean Uloz(const QString& aSoubor) const;

  // Draws the picture upright into the current context: aVyska metres high, turned by
  // the exact elevation toward the viewer, aPozadovanyPomerStran wide in per cent.
  void GlZobraz(const tPlatno& Kde, Single aVyska, Single aPresnyNadhledStupnu, Integer aPozadovanyPomerStran) const;
};

// Renders the snapshot of rounded parameters off screen: the grown tree of the
// individual cache fitted into the picture at the elevation, with its foliage in the
// leaf colour. False when there is no tree or no OpenGL: such a snapshot is not kept.
Boolean VykresliSnimekModeluStromu(const tParametrySnimku& p, tModelStromuSnimek& aSnimek);
