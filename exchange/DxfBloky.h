// Block definitions (the BLOCKS section) and the INSERT entities that place them. An
// insert draws its block through one insertion matrix; entities on layer "0" inside
// the block follow the insert's layer, BYBLOCK entities its colour. When a drawing is
// loaded, an insert by which a block would insert itself, directly or through others,
// is cut off, and a drawing nested too deep or too large once its blocks are expanded
// is refused (tDxfBlocks::OverVnoreni). In a drawing built in memory a block met again
// inside itself is drawn, measured and counted once per level and then left out.
#pragma once

#include "exchange/DxfObjekt.h"
#include "platform/Vyjimky.h"

#include <QHash>

// The deepest nesting of blocks a loaded drawing may have: drawing walks the levels.
constexpr Integer DxfNejvetsiVnoreniBloku = 256;
// The most entities a loaded drawing may have with every insert replaced by its block.
constexpr int64_t DxfNejviceEntitPoRozlozeni = 5'000'000;

class tDxfBlock;

// A drawing refused for the nesting of its blocks while it is being read.
class EVnoreniBloku : public Exception {
public:
  EVnoreniBloku();
};

// Watches the nesting of the blocks as the BLOCKS section is read, so that a drawing
// nested far too deep is refused at its first block past DxfNejvetsiVnoreniBloku, not
// after the whole file. Blocks defined top-down (each inserting one defined later) count
// the levels above them, blocks defined bottom-up those below; drawings mixing the
// orders are left to tDxfBlocks::OverVnoreni after the reading.
class tHlidacVnoreniBloku {
public:
  // Raises EVnoreniBloku when the chain through the block just read is too deep.
  void PoBloku(const tDxfBlock& aBlok);

private:
  // Levels of inserts above a block name among the blocks read, and below a block read.
  QHash<QString, Integer> fNad, fPod;
};

class tDxfBlock : public tDxfObject {
public:
  // Takes a second handle for its ENDBLK record.
  tDxfBlock(tDxfObject* aParent, tDxf* aRootDxf);

  // Group 0 records inside the block are its entities.
  void ProcessValue(tDxfReader& r) override;
  // BLOCK, the entities and ENDBLK.
  void Save(tDxfWriter& w) const override;
  void ConnectBlocks(tDxfBlocks& Blocks) override { Entities.ConnectBlocks(Blocks); }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const;
  const tDxfEntities& EntitiesSorted() const { return Entities; }
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

  QString Name;
  tDxfVector Base;
  tDxfEntities Entities;
  QString XRef;
  Boolean IsUsed = false;
  uint64_t HandleEndBlk = 0;
  // Set while the block is being drawn, measured or counted: an insert of it met
  // then closes a cycle.
  mutable Boolean fNavstiven = false;
};

class tDxfBlocks : public tDxfObject {
public:
  using tDxfObject::tDxfObject;

  void Add(std::unique_ptr<tDxfBlock> aBlock) {
    fList.push_back(std::move(aBlock));
    fIndex.clear();
  }
  void Clear() {
    fList.clear();
    fIndex.clear();
  }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  tDxfBlock* GetItem(Integer i) const { return fList.at(static_cast<size_t>(i)).get(); }
  // Exact, case-sensitive; −1 when no block has the name.
  Integer GetBlockNr(const QString& SrName) const;
  // The empty "*Paper_Space" and "*Model_Space" of a new drawing.
  void CreateStandardBlocks();
  void ConnectBlocks(tDxfBlocks& Blocks) override;
  // After ConnectBlocks: cuts off every insert by which a block would insert itself and
  // raises with a Czech message when aModel, expanded, nests deeper than
  // DxfNejvetsiVnoreniBloku or holds more than DxfNejviceEntitPoRozlozeni entities.
  // Walks the blocks without recursion, each once.
  void OverVnoreni(const tDxfEntities& aModel);
  void ClearIsUsedFlag();
  void RemoveUnusedBlocks();
  void Save(tDxfWriter& w) const override;
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

private:
  std::vector<std::unique_ptr<tDxfBlock>> fList;
  // Position by name, the first of a name; made on the first search after a change.
  mutable QHash<QString, Integer> fIndex;
};

class tDxfInsert : public tDxfEntity {
public:
  tDxfInsert(tDxfObject* aParent, tDxf* aRootDxf);

  // The ATTRIB records after the insert are its attributes, up to SEQEND, whose handle
  // and layer the insert takes.
  void ProcessValue(tDxfReader& r) override;
  // With its attributes and their SEQEND.
  void Save(tDxfWriter& w) const override;
  void ConnectBlocks(tDxfBlocks& Blocks) override;
  Integer GetInternalEntityType() const override { return 10; }
  // This insert's block and every block it inserts, walked without recursion.
  void MarkUsedBlocks() override;
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  Boolean IsVisible2D(const tDxfDisplayInfo* DxfDisplayInfo) const override { return true; }
  // The block through the insertion matrix, then the attributes, which lie where the
  // insert lies.
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  // In 3D the block in file order, without the attributes.
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;
  // Counts the insert on its layer and its block's entities once more on theirs.
  void ZapocitejDoHladiny() override;

  // T(−Base) × S(Scale) × Rz(Rotation) × T(Point) × the insert's extrusion × G.
  tDxfMatrix InsertionMatrix(const tDxfMatrix& G) const;
  // The display record the block's entities are drawn with: layer "0" follows this
  // insert's layer, BYBLOCK its colour.
  tDxfDisplayInfo ZaznamBloku(const tDxfDisplayInfo* DxfDisplayInfo) const;

  QString Name;
  tDxfVector Point;
  tDxfVector Scale{1, 1, 1};
  Double Rotation = 0;
  tDxfBlock* Block = nullptr;
  tDxfEntities Attributes;
};

// A DIMENSION: its lines, arrows and text are an anonymous block ("*D…") that CAD
// programs write with it, drawn as an insert of that block without turning or scale,
// moved by the dimension's insertion point when it has one. Written back as that insert.
class tDxfDimension : public tDxfInsert {
public:
  using tDxfInsert::tDxfInsert;

  // The block's name and the insertion point; the measured points and the text
  // settings, which the block already shows, are passed over.
  void ProcessValue(tDxfReader& r) override;
};
