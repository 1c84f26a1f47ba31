// Every part of a DXF drawing is a tDxfObject; every drawable part a tDxfEntity.
// An object reads itself pair by pair (ProcessValue), writes itself (Save) and reads
// and writes its compact cache record (InternalRead, InternalWrite) in the same
// field order. Codes an entity does not know go to its base; malformed or surplus
// values are dropped, not reported.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfGeometrie.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>
#include <QCoreApplication>

class tDxf;
class tDxfReader;
class tDxfWriter;
class tDxfBlocks;
class tDxfLayer;
class tDxfLimits;
class tDxfInsert;
class tDxfInternalReader;
class tDxfInternalWriter;
class tDxfSortEntsTable;
class tPlatno;

class tDxfObject : public TObject {
public:
  // Takes the next handle of the drawing when one is given.
  tDxfObject(tDxfObject* aParent, tDxf* aRootDxf);
  tDxfObject(const tDxfObject&) = delete;
  tDxfObject& operator=(const tDxfObject&) = delete;

  // Group 5 is the handle; other codes are ignored.
  virtual void ProcessValue(tDxfReader& r);
  // The handle and the owner's handle (R13 and later).
  virtual void Save(tDxfWriter& w) const;
  // The handle a file names as the owner.
  virtual uint64_t HandleVlastnika() const { return Parent ? Parent->Handle : 0; }
  virtual void ConnectBlocks(tDxfBlocks& Blocks) {}

  tDxfObject* Parent;
  tDxf* RootDxf;
  uint64_t Handle = 0;
};

// Asks, while a drawing is drawn, whether the user has pressed a key or a button since
// it began, inside its blocks too: one insert can unfold into millions of entities.
class tHlidacPreruseniDxf {
public:
  // Without a mark (nullptr) the drawing is never stopped.
  explicit tHlidacPreruseniDxf(const uint64_t* aZnacka) : fZnacka(aZnacka) {}
  // Asks the input service every 4,096 calls; once stopped, stays stopped.
  Boolean Preruseno();
  Boolean Zastaveno() const { return fPreruseno; }

private:
  const uint64_t* fZnacka;
  uint32_t fPocet = 0;
  Boolean fPreruseno = false;
};

// Handed down while a drawing is drawn: the insert whose block is being drawn, the
// layer that entities on layer "0" follow, the colour that BYBLOCK takes and who asks
// for the user's interruption.
struct tDxfDisplayInfo {
  const tDxfDisplayInfo* ParentDxfDisplayInfo = nullptr;
  const tDxfInsert* CurrentDxfInsert = nullptr;
  tDxfLayer* Layer = nullptr;
  TColor Color = 0;
  tHlidacPreruseniDxf* Preruseni = nullptr;
};

class tDxfEntity : public tDxfObject {
public:
  tDxfEntity(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {}

  // An entity read into the drawing aRootDxf, made in the drawing's memory (tBlokovaPamet);
  // without a drawing, on the heap.
  template <class T>
  static std::unique_ptr<T> VytvorVeVykresu(tDxfObject* aParent, tDxf* aRootDxf);
  // Deleting an entity made in a drawing's memory only ends it: the memory goes back
  // with the drawing's.
  static void operator delete(tDxfEntity* e, std::destroying_delete_t);

  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  // The entity's code in the compact cache.
  virtual Integer GetInternalEntityType() const = 0;
  virtual void MarkUsedBlocks() {}
  // Adds the entity's points through Matrix (nullptr: none) to Limits.
  virtual void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {}
  virtual Boolean IsVisible2D(const tDxfDisplayInfo* DxfDisplayInfo) const;
  virtual Boolean IsVisible3D(const tDxfDisplayInfo* DxfDisplayInfo) const { return IsVisible2D(DxfDisplayInfo); }
  virtual void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {}
  // Draws the entity into the current OpenGL context; texts and hatches draw nothing.
  virtual void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {}
  virtual void InternalRead(tDxfInternalReader& aReader);
  virtual void InternalWrite(tDxfInternalWriter& aWriter) const;
  // Counts the entity on its layer.
  virtual void ZapocitejDoHladiny();

  Single OpacitySingle() const { return OpacityByte2Single(Opacity); }
  void SetOpacitySingle(Single v) { Opacity = OpacitySingle2Byte(v); }
  static Single OpacityByte2Single(Byte b) { return b / 255.0f; }
  static Byte OpacitySingle2Byte(Single v);

  // The colour the entity is drawn in.
  TColor DejSkutecnouBarvu(const tDxfDisplayInfo* DxfDisplayInfo) const;
  // Sets pen and brush of the canvas for drawing the entity in the plan.
  void _BARVA(tPlatno& Kde, const tDxfDisplayInfo* DxfDisplayInfo) const;
  // Sets the OpenGL colour for drawing the entity in 3D.
  void Barva3D(tPlatno& Kde) const;
  // Raises by Elevation, turns from the object coordinate system into world
  // coordinates, then applies Matrix.
  tDxfMatrix GetExtrudedMatrix(const tDxfMatrix& Matrix, Double aElevation) const;
  tDxfMatrix GetExtrudedMatrix(tDxfMatrixp Matrix, Double aElevation) const {
    return GetExtrudedMatrix(Matrix ? *Matrix : IdentityMatrix, aElevation);
  }

  // 256 by layer, 0 by block, 1..255 palette; a negative number counts by its absolute value.
  SmallInt Color = 256;
  // True colour, 0x00BBGGRR; −1 none.
  TColor ColorRgb = -1;
  tDxfLayer* Layer = nullptr;
  Boolean PaperSpace = false;
  Byte Opacity = 255;

private:
  Boolean fVPametiVykresu = false;

public:
  Double Elevation = 0;
  tDxfVector Extrusion{0, 0, 1};
};

// The memory that entities and vertices of aDxf are made in; the heap's without a drawing.
std::pmr::memory_resource* DxfPametVykresu(tDxf* aDxf);

template <class T>
std::unique_ptr<T> tDxfEntity::VytvorVeVykresu(tDxfObject* aParent, tDxf* aRootDxf) {
  static_assert(std::is_base_of_v<tDxfEntity, T>);
  if (!aRootDxf) return std::make_unique<T>(aParent, aRootDxf);
  T* e = ::new (DxfPametVykresu(aRootDxf)->allocate(sizeof(T), alignof(T))) T(aParent, aRootDxf);
  e->fVPametiVykresu = true;
  return std::unique_ptr<T>(e);
}

// Model space, paper space, a block's entities. A copy that only refers to entities
// (a sorted view) does not own them.
class tDxfEntities : public tDxfObject {
  Q_DECLARE_TR_FUNCTIONS(tDxfEntities)
public:
  tDxfEntities(tDxfObject* aParent, tDxf* aRootDxf, Boolean aOwnsObjects);
  ~tDxfEntities() override;

  void Add(std::unique_ptr<tDxfEntity> aEntity);
  // Room for aPocet entities more: a list filled without moving, whose unused room
  // never takes memory of the system's (it is reserved, not touched).
  void Rezervuj(size_t aPocet) { fList.reserve(fList.size() + aPocet); }
  // Appends the entities of aSource without taking them over.
  void CopyFrom(const tDxfEntities& aSource);
  // By the sort handles of the table, the own handle where it has none.
  void Sort(const tDxfSortEntsTable* aSortTable);
  void Clear();
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  // An index out of range raises.
  tDxfEntity* GetItem(Integer i) const;
  auto begin() const { return fList.begin(); }
  auto end() const { return fList.end(); }

  void Save(tDxfWriter& w) const override;
  void ConnectBlocks(tDxfBlocks& Blocks) override;
  void MarkUsedBlocks();
  void SpocitejEntityVHladinach();
  void RemovePaperSpaceEntities();
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

private:
  std::vector<tDxfEntity*> fList;
  Boolean fOwnsObjects;
};

// Groups aKodX, aKodX + 10 and aKodX + 20 are x, y and z of v; false for other codes.
Boolean DxfCtiBod(const tDxfReader& r, Integer aKodX, tDxfVector& v);
void DxfZapisBod(tDxfWriter& w, SmallInt aKodX, const tDxfVector& v);
