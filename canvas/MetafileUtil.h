// Turning a metafile into a raster picture: its pixel size from a resolution with a cap
// on the longer side, the rendering, and the choice between JPEG and PNG by size.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QImage>

class TMetafile;

// An encoded picture: the bytes of a JPEG or PNG file.
struct tZakodovanyObrazek {
  QByteArray Data;
  Boolean Jpeg = false;
};

// From the metafile's physical size; one without a physical size keeps its pixel size.
// aMaxPx < 1 leaves the size uncapped, otherwise the longer side becomes at most aMaxPx
// with the proportions kept.
void SpoctiVelikostMetafile(const TMetafile& aMetafile, Double aDpi, Integer aMaxPx, Integer& aSirka,
                            Integer& aVyska);
// The same from a size in millimetres; a side not above 0 takes the metafile's pixels.
void SpoctiVelikostMetafileZMm(const TMetafile& aMetafile, Double aDpi, Double aSirkaMm, Double aVyskaMm,
                               Integer aMaxPx, Integer& aSirka, Integer& aVyska);
// The cap alone, for sizes already in pixels.
void OmezVelikostMetafile(Integer aMaxPx, Integer& aSirka, Integer& aVyska);

// 24 bits, the metafile stretched over the whole of it on white.
QImage MetafileNaBitmapu(const TMetafile& aMetafile, Integer aSirka, Integer aVyska);
// The picture in a file format Qt writes ("JPG" with its quality, "PNG" with quality 0 the
// strongest compression); a failure raises.
QByteArray ZakodujObrazek(const QImage& aObrazek, const char* aFormat, int aKvalita);
// The smaller of a colour JPEG of quality 80 and a PNG at the strongest compression;
// equal sizes keep the JPEG.
tZakodovanyObrazek MetafileNaMensiObrazek(const TMetafile& aMetafile, Integer aSirka, Integer aVyska);
// The same choice for a picture already rendered.
tZakodovanyObrazek MensiKodovani(const QImage& aObrazek);

// A bitmap pasted from the clipboard as the bytes of a BMP file: a 1-bit bitmap keeps
// its bit per pixel, any other one is stored with 24.
QByteArray BitmapaZeSchranky(const QImage& aBitmapa);
