// Growable point buffers that drawing and 3D code fill before handing the points to a
// canvas or to OpenGL in one block, plus the shared scratch instances of them.
//
// The points lie back to back in one block, so Body() can go straight to a drawing call;
// any append may move the block. Single appends drop an exact repeat of the last point so
// that zero-length edges never reach fills and tessellation; bulk appends keep everything.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"
#include "core/Vektory3D.h"

#include <memory>
#include <vector>

class tPlatno;

struct tBod2 {
  Integer x = 0, y = 0;
  constexpr bool operator==(const tBod2&) const = default;
};

template <class T>
class tDynBufferBodu {
public:
  Integer PocetBodu() const { return static_cast<Integer>(fBody.size()); }
  // Null while the buffer holds no block (new or emptied).
  T* Body() { return fBody.empty() ? nullptr : fBody.data(); }
  const T* Body() const { return fBody.empty() ? nullptr : fBody.data(); }
  const T& operator[](Integer i) const { return fBody[static_cast<size_t>(i)]; }

  void PridejBody(Integer Pocet, const T* Odkud) {
    if (Pocet <= 0 || Odkud == nullptr) return;
    fBody.insert(fBody.end(), Odkud, Odkud + Pocet);
    PosledniBod = fBody.back();
  }
  void PridejBody(const tDynBufferBodu& Odkud) {
    // Copied first: the source may be this very buffer.
    const std::vector<T> body = Odkud.fBody;
    PridejBody(static_cast<Integer>(body.size()), body.data());
  }
  // Empties the buffer and gives its block back.
  void Vymaz() { std::vector<T>().swap(fBody); }

  T PosledniBod{};

protected:
  // b may be a point of this buffer, which the push can move: it is copied first.
  void Pridej(const T& b) {
    PosledniBod = b;
    fBody.push_back(PosledniBod);
  }
  std::vector<T> fBody;
};

// Device points, with an extent that callers collect alongside.
class tDynAxy : public tDynBufferBodu<tBod2> {
public:
  void LineTo(Integer nx, Integer ny);
  void Vymaz();
  tBod2* Points() { return Body(); }
  void UpravExtrem(Double px, Double py);
  // Replace the content by plan points converted to device pixels.
  void TransFromBody(const tPlatno& Kde, Integer PocetBodu, const tBod* Zdroj);
  // Side view of 3D records: plan x across, height up.
  void TransFromBody3D(const tPlatno& Kde, Integer PocetBodu, const tBod3D* Zdroj);
  // Plan points at height 0 through the context's axonometric projection.
  void TransXYZFromBody(const tPlatno& Kde, Integer PocetBodu, const tBod* Zdroj);

  Boolean ExtremNastaven = false;
  Double ExX1 = 0, ExY1 = 0, ExX2 = 0, ExY2 = 0;
};

class tmglDynAxyz_D;

// Plan points with an order number and a flag travelling with each vertex.
class tDynAxyz : public tDynBufferBodu<tBod3D> {
public:
  // A repeat of x, y, z and the flag only renumbers the last record.
  void LineTo(Double nx, Double ny, Double nz, Integer Poradi, Boolean li);
  using tDynBufferBodu::PridejBody;
  // GL points back to plan records.
  void PridejBody(const tmglDynAxyz_D& aOdkud);
  // Appends the points moved sideways by Posun (to the right of the direction of travel).
  void PridejPosunuteBody(Integer Pocet, const tBod3D* Odkud, Double Posun, Boolean Uzavrene);
  // Beeps when the buffer holds no block, as callers must test the count first.
  tBod3D* Body();
};

// Plan points in doubles.
class tDynAxyF : public tDynBufferBodu<tBod> {
public:
  void LineTo(Double nx, Double ny);
  void Vymaz();
  // Repeats the first point at the end, even when it equals the last.
  void Uzavri();
  void PosunBody(Double aPosunX, Double aPosunY);
  void OtocBody(Double aUhelRad);
  void OtocBody(Double aUhelRad, Double aStredX, Double aStredY);
  Double DejDelku() const;
  // The closed ring of aPocetSegmentu + 1 points counter-clockwise from angle 0; empty
  // below 3 segments.
  void PripravKruznici(Double aStredX, Double aStredY, Double aPolomer, Integer aPocetSegmentu);
  // Appends an elliptic arc; with aBocniCary the centre before and after it (a pie slice).
  void PripravEliptickyOblouk(Double aStredX, Double aStredY, Double aPolomerX, Double aPolomerY,
                              Double aUhelZacatekRad, Double aUhelKonecRad, Integer aPocetSegmentu,
                              Boolean aBocniCary);
  void PripravObdelnik(Double aStredX, Double aStredY, Double aRozmerX, Double aRozmerY,
                       Double aUhelRad, Boolean aUzavrit);
  // Divides the polyline into equal pieces by length, writing the division points (first
  // and last included) into aCil.
  void Rozdel(tDynAxyF& aCil, Double aPozadovanyRozestup, Integer aPozadovanyPocetDilku,
              Boolean aPozadujeSudyPocetDilku) const;

  tBod* Bod() { return Body(); }
  tDoublePoint* DoublePoints() { return reinterpret_cast<tDoublePoint*>(Body()); }
};

class tDynAxyFlt : public tDynBufferBodu<tBodFlt> {
public:
  void LineTo(Single nx, Single ny);
  void PripravKruznici(Double aStredX, Double aStredY, Double aPolomer, Integer aPocetSegmentu);
  tBodFlt* SinglePoints() { return Body(); }
};

// Points in GL axes: plan x, height, minus plan y.
class tmglDynAxyz_D : public tDynBufferBodu<TVector3d> {
public:
  void Vymaz();
  void LineToXY(Double nx, Double ny);
  void LineToXZ(Double nx, Double nz);
  void LineToXYZ(Double nx, Double ny, Double nz);
  // A plan point (x, y) at height h.
  void PridejXYZ(Double nx, Double ny, Double nz);
  void PridejBod(const TVector3d& Bod);
  void PridejBod_Single(const TVector3f& Bod);
  void PridejBody_Single(Integer Pocet, const TVector3f* Odkud);
  using tDynBufferBodu::PridejBody;
  void PridejBody(Integer Pocet, const tBod3D* Odkud);
  void PridejVrchol(const tVrchol& Vrchol, Double Vyska);
  void PosunBody(Double ZmenaX, Double ZmenaY, Double ZmenaZ);
  TVector3d DejNormalu() const;
  // Minimum x, minimum z, maximum x, maximum z.
  void DejObalkuXZ(Double& MinX, Double& MinZ, Double& MaxX, Double& MaxZ) const;

  // The coordinate that two-coordinate appends fill in.
  Double StdHodnota = 0;
  Boolean NegovatY = true;

private:
  void PridejNeopakovany(const TVector3d& b, Boolean x, Boolean y, Boolean z);
};

// Holes of a polygon, one buffer each.
class tMglDynAxyz_D_List {
public:
  Integer Count() const { return static_cast<Integer>(fSeznam.size()); }
  tmglDynAxyz_D* Get(Integer i) const { return fSeznam[static_cast<size_t>(i)].get(); }
  tmglDynAxyz_D* Pridej();
  void Vymaz() { fSeznam.clear(); }

private:
  std::vector<std::unique_ptr<tmglDynAxyz_D>> fSeznam;
};

class tDynAXyz_D {
public:
  Integer PocetBodu() const { return static_cast<Integer>(fBody.size()); }
  void PridejXYZ(Double x, Double y, Double z) { fBody.push_back({x, y, z}); }
  void Vymaz() { fBody.clear(); }
  const TVector3d& operator[](Integer i) const { return fBody[static_cast<size_t>(i)]; }

private:
  std::vector<TVector3d> fBody;
};

// The fixed integer point list of at most 2000 points.
constexpr Integer MaxBoduXY = 2000;
using tXY = std::array<tBod2, MaxBoduXY + 1>;
extern tXY BodyXY;
extern Integer PocetBoduXY;
void VymazBodyXY();
void PridejBodXY(Integer x, Integer y);

// Shared scratch buffers: a user empties one before filling it and must not call another
// routine that uses the same buffer while it still needs the contents.
extern tDynAxy PomocneBodyXY;
extern tDynAxyz PomocneBodyXYZ;
extern tDynAxyF PomocneBodyF;
extern tmglDynAxyz_D PomocneBodyGl;
