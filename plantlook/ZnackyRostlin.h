// The three kinds of the user's plant symbols: a symbol drawn from circles, lines and
// curves, a fractal branching symbol grown from a few parameters, and a picture. Symbol
// coordinates are in symbol radii: (xx, yy) lies at the plant's centre plus radius ×
// (xx, yy), y up.
#pragma once

#include "elements/SymbolyRostlinZnacky.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class tPlatno;
class tSrafovaniVPudoryseObj;

enum tTypElementu : Byte { ElemNic = 0, ElemKruznice = 1, ElemCara = 2, ElemKrivka = 3 };

struct tVrcholCary0 {
  Double xx = 0, yy = 0;
};

// One part of a drawn symbol.
class tElementObecny : public TObject {
public:
  explicit tElementObecny(tTypElementu aTyp) : TypElementu(aTyp) {}

  tTypElementu TypElementu;
  // 1: a closed shape takes the plant's hatching.
  Byte Srafovat = 0;
  // 0: hatched in the plant's own hatching colour.
  TAlphaColor SrafovaniBarva = 0;

  // The common part and the element's data; streams up to version 6178 hold the kind
  // alone as the common part.
  void Put(TStream& s) const;
  void Get(TStream& s);
  virtual QString DejNazevElementu() const = 0;
  // AktBod >= 0 (the editor) also marks every vertex.
  virtual void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ,
                      const tSrafovaniVPudoryseObj* Srafovani, Integer AktBod) const = 0;
  virtual Boolean JeUzavreny() const { return false; }

  // Editing, in symbol units; vertices count from 1 (a circle: 1 the centre, 2 the rim).
  virtual void InitData(Double x, Double y, Integer& Bod) = 0;
  // Selects the vertex hit within aLimit (squared), or adds one; Bod 0 when nothing.
  virtual void Kliknul(Double x, Double y, Double aLimit, Integer& Bod) = 0;
  virtual void Tahne(Double x, Double y, Integer Bod) = 0;
  // Dropping a vertex on its neighbour merges them.
  virtual void DokoncilTazeni(Integer, Double) {}
  // Squared distance from the point; Bod the vertex nearest.
  virtual Double DejVzdalenostSqr(Double x, Double y, Boolean JenVrcholy, Integer& Bod) const = 0;
  virtual Boolean JeDegenerovany() const = 0;
  // The nearest point worth snapping to, leaving out vertex aVynechany; false for none.
  virtual Boolean PrichytBod(Double& x, Double& y, Integer aVynechany) const;

protected:
  virtual void PutData(TStream& s) const = 0;
  virtual void GetData(TStream& s) = 0;
  // A mark of radius 4 screen pixels around a vertex.
  static void ZobrazBod(tPlatno& Kde, Double x, Double y);
};

struct tDataKruznice {
  Double xx = 0, yy = 0, r = 0.1;
};

class tElementKruznice : public tElementObecny {
public:
  tElementKruznice() : tElementObecny(ElemKruznice) {}
  tDataKruznice Data;

  QString DejNazevElementu() const override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, const tSrafovaniVPudoryseObj* Srafovani,
              Integer AktBod) const override;
  Boolean JeUzavreny() const override { return true; }
  void InitData(Double x, Double y, Integer& Bod) override;
  void Kliknul(Double x, Double y, Double aLimit, Integer& Bod) override;
  void Tahne(Double x, Double y, Integer Bod) override;
  Double DejVzdalenostSqr(Double x, Double y, Boolean JenVrcholy, Integer& Bod) const override;
  Boolean JeDegenerovany() const override;
  Boolean PrichytBod(Double& x, Double& y, Integer aVynechany) const override;

protected:
  void PutData(TStream& s) const override;
  void GetData(TStream& s) override;
};

// A polyline (tElementCara) or a smooth curve through its vertices' midpoints
// (tElementKrivka).
class tElementCara0 : public tElementObecny {
public:
  using tElementObecny::tElementObecny;
  std::vector<tVrcholCary0> Body;

  Integer PocetBodu() const { return static_cast<Integer>(Body.size()); }
  void PridejBody(Integer aPocet);
  // Inserts aPocet zero vertices before the 0-based position.
  void VlozBody(Integer aPozice, Integer aPocet);
  void OdstranBod(Integer k);
  Boolean JeUzavreny() const override;
  void InitData(Double x, Double y, Integer& Bod) override;
  void Kliknul(Double x, Double y, Double aLimit, Integer& Bod) override;
  void Tahne(Double x, Double y, Integer Bod) override;
  void DokoncilTazeni(Integer Bod, Double aLimit) override;
  Double DejVzdalenostSqr(Double x, Double y, Boolean JenVrcholy, Integer& Bod) const override;
  Boolean JeDegenerovany() const override;

protected:
  void PutData(TStream& s) const override;
  void GetData(TStream& s) override;
  void ZobrazVrcholy(tPlatno& Kde, Double sx, Double sy, Double koef, Integer AktBod) const;
};

class tElementCara : public tElementCara0 {
public:
  tElementCara() : tElementCara0(ElemCara) {}
  QString DejNazevElementu() const override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, const tSrafovaniVPudoryseObj* Srafovani,
              Integer AktBod) const override;
  Boolean PrichytBod(Double& x, Double& y, Integer aVynechany) const override;
};

class tElementKrivka : public tElementCara0 {
public:
  tElementKrivka() : tElementCara0(ElemKrivka) {}
  QString DejNazevElementu() const override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, const tSrafovaniVPudoryseObj* Srafovani,
              Integer AktBod) const override;
  Boolean PrichytBod(Double& x, Double& y, Integer aVynechany) const override;
};

// nullptr for ElemNic and unknown kinds.
std::unique_ptr<tElementObecny> VytvorElement(Byte aTyp);

// The parts of a drawn symbol in drawing order.
class tElementy : public TObject {
public:
  std::vector<std::unique_ptr<tElementObecny>> Polozky;

  Integer Count() const { return static_cast<Integer>(Polozky.size()); }
  tElementObecny* Element(Integer i) const { return Polozky[static_cast<size_t>(i)].get(); }
  void Put(TStream& s) const;
  // An empty stream leaves the list empty.
  void Get(TStream& s);
  // A deep copy; nullptr empties the list.
  void Assign(const tElementy* aZdroj);
  // Snaps (x, y) to the nearest point any element offers, leaving out vertex aVynechany
  // of aElement; false when none offered a point.
  Boolean PrichytBod(Double& x, Double& y, const tElementObecny* aElement, Integer aVynechany) const;
};

class tNormalniZnacka : public tZnacka {
public:
  tNormalniZnacka() : tZnacka(zn_Normalni) {}
  tElementy Elementy;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
              const tSrafovaniVPudoryseObj* Srafovani) override;
};

class tFraktalniZnacka : public tZnacka {
public:
  tFraktalniZnacka();

  // Per cent: length and thickness ratios of successive segments, the trunk's
  // thickness, first fork angle (of a right angle), ratio of fork angles, chance of
  // forking, randomness.
  SmallInt Plochost = 80, Ztenceni = 70, Tloustka = 24, Vetve = 4, Urovne = 7, Vidlice = 50, Vidlice2 = 100,
           Rozvetveni = 90, Nahoda = 34;
  // The symbol's own scale: its farthest branch point reaches about one radius.
  Double VlastniKoef = 1.0;
  // Each plant gets a random rotation.
  Boolean Otaceni = true;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
              const tSrafovaniVPudoryseObj* Srafovani) override;
  // Recomputes VlastniKoef from the parameters; draws from the global generator.
  void UpravKoef();

  struct tParametryVetve;

private:
  void KresliVetev(const tParametryVetve& P, Double x, Double y, Single Uhel, Single Vidl, Single Delka, Single t,
                   Integer Uroven, Integer KrokyOdVidlice) const;
  // Length of the first segment for a total length of 1.
  Double PrvniUsek() const;
};

class tObrazkovaZnacka : public tZnacka {
public:
  tObrazkovaZnacka() : tZnacka(zn_Obrazkova) {}

  const QString& SouborSObrazkem() const { return fSouborSObrazkem; }
  // A new name frees the loaded picture.
  void SetSouborSObrazkem(const QString& aSoubor);
  // The point of the picture on the plant's centre, in a square as wide as the longer
  // side centred on the picture (0..1, y up), and the radius in longer sides.
  Double StredX = 0.5, StredY = 0.5, Polomer = 0.5;
  Boolean PovolitOtaceni = true;

  void Assign(const tObrazkovaZnacka* aZdroj);
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
              const tSrafovaniVPudoryseObj* Srafovani) override;
  Boolean VyzadujePrekresleni() const override { return true; }
  // Loads the picture from the symbol folder when it is not loaded; a file that is no
  // PNG leaves no picture.
  void NactiObrazek();
  void UvolniObrazek();
  const QImage* Obrazek() const { return fPngObrazek.get(); }

private:
  QString fSouborSObrazkem;
  std::unique_ptr<QImage> fPngObrazek;
  QByteArray fPngRawData;
  std::unique_ptr<QImage> fBmpCache;
};

// A new symbol of the kind; nullptr for zn_Zadna and unknown kinds.
std::unique_ptr<tZnacka> VytvorZnacku(Byte aTyp);
