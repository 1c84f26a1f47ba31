// The drawing state both metafile kinds play into: the object table, the saved states,
// the mapping from logical units to the target and the drawing calls. Used only by the
// EMF and WMF readers of Metafile*.cpp.
#pragma once

#include "core/Typy.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QImage;

struct tObjektGdi {
  enum tDruh : Byte { ogPero, ogStetec, ogPismo, ogJiny } Druh = ogJiny;
  QPen Pero;
  QBrush Stetec;
  QFont Pismo;
  // Font height in logical units (negative: character height) and the turn in tenths
  // of a degree.
  Double VyskaPisma = 0;
  Integer Natoceni = 0;
};

struct tStavGdi {
  Integer MapMode = 1;
  QPointF OknoPocatek, PohledPocatek;
  QSizeF OknoRozsah{1, 1}, PohledRozsah{1, 1};
  QTransform Svet;
  tObjektGdi Pero, Stetec, Pismo;
  QColor BarvaTextu = Qt::black, BarvaPozadi = Qt::white;
  Boolean Nepruhledne = true;
  Qt::FillRule Vyplnovani = Qt::OddEvenFill;
  Cardinal ZarovnaniTextu = 0;
  QPointF Poloha;
};

class tPrehravacGdi {
public:
  // aZarizeniNaCil: from device units to the painter's pixels; aPxNaMm for the metric
  // mapping modes (0 when the metafile has no reference device).
  tPrehravacGdi(QPainter& aPainter, const QTransform& aZarizeniNaCil, Double aPxNaMmX, Double aPxNaMmY,
                Cardinal aPocetObjektu);
  ~tPrehravacGdi();

  tStavGdi Dc;
  // In WMF the window maps straight onto the frame.
  Boolean OknoNaRamec = false;
  QRectF Ramec;

  // Objects: EMF gives the index, WMF takes the lowest free one.
  void Vytvor(Cardinal aIndex, tObjektGdi aObjekt);
  void VytvorNaVolne(tObjektGdi aObjekt);
  void Vyber(Cardinal aIndex);
  void VyberStandardni(Cardinal aCislo);
  void Smaz(Cardinal aIndex);
  void Uloz();
  void Obnov(Integer aKolik);

  // Logical units to target pixels.
  QTransform Transformace() const;
  void NastavSvet(const QTransform& aSvet);

  void Kresli(const QPainterPath& aCesta, Boolean aVyplnit, Boolean aObrys);
  void Lomenice(std::span<const QPointF> aBody, Boolean aUzavrena);
  void Bezier(std::span<const QPointF> aBody, Boolean aOdPolohy);
  void MoveTo(QPointF aBod);
  void LineTo(QPointF aBod);
  void Obdelnik(const QRectF& aObdelnik, QSizeF aZaobleni = {});
  void Elipsa(const QRectF& aObdelnik);
  void Text(QPointF aBod, const QString& aText);
  // The source part of the picture stretched over the logical rectangle.
  void Obrazek(const QRectF& aCil, const QImage& aObrazek, const QRectF& aZdroj);
  // A fill of the rectangle with the current brush (a blit without a bitmap).
  void Vypln(const QRectF& aCil);

  // Path brackets: while a path is open the shapes go into it.
  void ZacniCestu();
  void UkonciCestu() { fVCeste = false; }
  void UzavriObrazec() { fCesta.closeSubpath(); }
  void KresliCestu(Boolean aVyplnit, Boolean aObrys);

private:
  QPen PeroCile() const;

  QPainter& fPainter;
  QTransform fZarizeniNaCil;
  Double fPxNaMmX, fPxNaMmY;
  std::vector<std::optional<tObjektGdi>> fObjekty;
  std::vector<tStavGdi> fZasobnik;
  Boolean fVCeste = false;
  QPainterPath fCesta;
};

// A colour reference (0x00BBGGRR).
QColor BarvaGdi(Cardinal aColorRef);
// LOGPEN and LOGBRUSH into Qt; the width is in logical units.
tObjektGdi PeroGdi(Cardinal aStyl, Double aSirka, Cardinal aBarva);
tObjektGdi StetecGdi(Cardinal aStyl, Cardinal aBarva, Cardinal aSrafa);
tObjektGdi PismoGdi(Integer aVyska, Integer aNatoceni, Integer aTloustka, Boolean aKurziva, Boolean aPodtrzene,
                    Boolean aPreskrtnute, const QString& aNazev);

// The bytes of one record; a read past its end answers 0 and marks the record bad, so
// that a damaged record is skipped whole.
class tCteniZaznamu {
public:
  tCteniZaznamu(const char* aData, qsizetype aDelka) : fData(aData), fDelka(aDelka) {}
  Boolean Chyba = false;

  Boolean Ma(int64_t aPozice, int64_t aDelka) const { return aPozice >= 0 && aDelka >= 0 && aPozice <= fDelka - aDelka; }
  template <class T>
  T Cti(int64_t aPozice) {
    if (!Ma(aPozice, sizeof(T))) {
      Chyba = true;
      return T{};
    }
    T v;
    std::memcpy(&v, fData + aPozice, sizeof v);
    return v;
  }
  Cardinal U32(int64_t p) { return Cti<uint32_t>(p); }
  Integer I32(int64_t p) { return Cti<int32_t>(p); }
  Integer I16(int64_t p) { return Cti<int16_t>(p); }
  Word U16(int64_t p) { return Cti<uint16_t>(p); }
  Double F32(int64_t p) { return Cti<float>(p); }
  const char* Data(int64_t aPozice) const { return fData + aPozice; }
  qsizetype Delka() const { return fDelka; }

private:
  const char* fData;
  qsizetype fDelka;
};

class QByteArray;
void PrehrajEmf(const QByteArray& aData, tPrehravacGdi& aGdi);
void PrehrajWmf(const QByteArray& aData, tPrehravacGdi& aGdi);
