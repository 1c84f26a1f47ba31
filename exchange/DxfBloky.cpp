/*
 * Reads, writes, connects, checks and draws block definitions and the inserts that place them. An
 * insert arrives from DXF or the cache with just the name of its block; connecting turns that name
 * into a raw pointer into the block list, and the nesting check, the marking of used blocks,
 * measuring, counting and drawing all follow that pointer. So blocks and inserts have to be read
 * first, then connected, then checked. While a block is being measured, counted or drawn it
 * carries a visited mark, shared by all its inserts, which stops a block that contains itself. A
 * dimension goes the same way as an insert of its anonymous block.
 */
#include "exchange/DxfBloky.h"

#include "core/Format.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"
#include "platform/Vyjimky.h"

#include <algorithm>
#include <numbers>
#include <unordered_map>
#include <QCoreApplication>

namespace {

// Marks a block as being visited for as long as it lives.
class tNavsteva {
public:
  // The mark is a plain flag, not a counter, so test fNavstiven before making one of these: a
  // second one on the same block would clear the mark of the first when it ends. The destructor
  // clears it on early returns and exceptions too.
  explicit tNavsteva(const tDxfBlock& aBlok) : fBlok(aBlok) { fBlok.fNavstiven = true; }
  ~tNavsteva() { fBlok.fNavstiven = false; }

private:
  const tDxfBlock& fBlok;
};

// Reads pairs up to the next group 0 and pushes that one back.
void PreskocZaznam(tDxfReader& r) {
  // Reads before it tests, because the current pair is itself the group 0 that opens the skipped
  // record. Pushing back the next group 0 lets the caller's loop meet it as the start of a record.
  do r.ReadNextValue();
  while (r.GroupCode() != 0 && !r.Eof());
  if (r.GroupCode() == 0) r.Back();
}

}  // namespace

tDxfBlock::tDxfBlock(tDxfObject* aParent, tDxf* aRootDxf)
    : tDxfObject(aParent, aRootDxf), Entities(this, aRootDxf, true) {
  // Without a drawing there is no source of handles; the value stays 0 and Save leaves the handle
  // of ENDBLK out.
  if (aRootDxf) HandleEndBlk = aRootDxf->NewHandle();
}

void tDxfBlock::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 0: {
      if (r.ValueIs("ENDBLK") || r.ValueIs("ENDSEC")) return;
      std::unique_ptr<tDxfEntity> e = r.CreateEntity(&Entities);
      if (!e) {
        PreskocZaznam(r);
        return;
      }
      try {
        // The entity joins the list once it has been read whole; when reading throws, the
        // unique_ptr frees the partial one.
        r.ReadWholeObject(*e);
        Entities.Add(std::move(e));
      } catch (const std::exception&) {
        // A broken entity is left out; the block goes on.
      }
      return;
    }
    case 1:
      XRef = r.ValueAsString();
      return;
    case 2:
    // Groups 2 and 3 both carry the name, as Save writes it twice; the later one read stands.
    case 3:
      Name = r.ValueAsString();
      return;
    default:
      if (!DxfCtiBod(r, 10, Base)) tDxfObject::ProcessValue(r);
  }
}

void tDxfBlock::Save(tDxfWriter& w) const {
  w.WriteString(0, "BLOCK");
  tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbEntity");
  w.WriteInteger(8, 0);
  w.TryWriteSubclassMarker("AcDbBlockBegin");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
  DxfZapisBod(w, 10, Base);
  w.WriteString(3, Name);
  Entities.Save(w);
  w.WriteString(0, "ENDBLK");
  if (HandleEndBlk != 0) w.TryWriteHandle(5, HandleEndBlk);
  if (Parent) w.TryWriteHandle(330, Parent->Handle);
  w.TryWriteSubclassMarker("AcDbEntity");
  w.WriteInteger(8, 0);
  w.TryWriteSubclassMarker("AcDbBlockEnd");
}

// Base is not applied here: the matrix an insert passes in already contains the shift by it.
void tDxfBlock::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits) return;
  for (const tDxfEntity* e : Entities) e->GetLimits(Limits, Matrix);
}

void tDxfBlock::InternalRead(tDxfInternalReader& aReader) {
  // The order has to match InternalWrite. XRef and the handles are not kept in the cache.
  aReader.ReadString(Name);
  aReader.ReadVector(Base);
  Entities.InternalRead(aReader);
}

void tDxfBlock::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteString(Name);
  aWriter.WriteVector(Base);
  Entities.InternalWrite(aWriter);
}

// The index can be stale, as Name is public and may change after it was made. A hit therefore
// counts if the block still has the name, and a miss falls back to the plain search. Say block 3
// was indexed as "A" and renamed "B": looking up "B" misses, the search finds 3 and drops the
// index, and the next call builds it anew. A name no block has costs a full search each time.
Integer tDxfBlocks::GetBlockNr(const QString& SrName) const {
  if (fIndex.empty())
    for (size_t i = 0; i < fList.size(); ++i)
      if (!fIndex.contains(fList[i]->Name)) fIndex.insert(fList[i]->Name, static_cast<Integer>(i));
  if (const auto i = fIndex.constFind(SrName); i != fIndex.cend() && fList[static_cast<size_t>(*i)]->Name == SrName)
    return *i;
  // A block named since the index was made: found by the plain search, indexed anew.
  for (size_t i = 0; i < fList.size(); ++i)
    if (fList[i]->Name == SrName) {
      fIndex.clear();
      return static_cast<Integer>(i);
    }
  return -1;
}

void tDxfBlocks::CreateStandardBlocks() {
  for (const char* n : {"*Paper_Space", "*Model_Space"}) {
    auto b = std::make_unique<tDxfBlock>(this, RootDxf);
    b->Name = QString::fromLatin1(n);
    Add(std::move(b));
  }
}

void tDxfBlocks::ConnectBlocks(tDxfBlocks& Blocks) {
  for (auto& b : fList) b->ConnectBlocks(Blocks);
}

namespace {

// What the walk of the blocks knows of one block.
struct tStavBloku {
  // 1 while the block is on the path being walked, 2 once it is done.
  Byte Barva = 0;
  // Levels of inserts below the block, 0 when it inserts nothing; Pocet is its entities with
  // inserts expanded, each insert itself counted too.
  Integer Hloubka = 0;
  int64_t Pocet = 0;
};

// The insert's block, or nullptr for any other entity.
tDxfBlock* VlozenyBlok(const tDxfEntity* e) {
  // The cast also accepts a tDxfDimension, which derives from tDxfInsert. An insert left
  // unconnected gives nullptr as well and counts as a plain entity.
  const auto* v = dynamic_cast<const tDxfInsert*>(e);
  return v ? v->Block : nullptr;
}

// Nesting and expanded count of a list of entities whose inserted blocks are all done.
void SectiEntity(const tDxfEntities& aEntity, const std::unordered_map<const tDxfBlock*, tStavBloku>& aStav,
                 Integer& aHloubka, int64_t& aPocet) {
  aHloubka = 0;
  aPocet = 0;
  // Example: block A holds 3 lines, so depth 0 and count 3. Block B holds a line and two inserts
  // of A: 1 + (1 + 3) + (1 + 3) = 9, depth 1.
  for (const tDxfEntity* e : aEntity) {
    aPocet += 1;
    if (const tDxfBlock* b = VlozenyBlok(e)) {
      const tStavBloku& s = aStav.at(b);
      aHloubka = std::max(aHloubka, s.Hloubka + 1);
      aPocet += s.Pocet;
    }
    // Past the cap the exact figure no longer matters, and it stays far from overflow.
    aPocet = std::min(aPocet, DxfNejviceEntitPoRozlozeni + 1);
  }
}

}  // namespace

EVnoreniBloku::EVnoreniBloku()
    : Exception(Format(QCoreApplication::translate("DxfBloky", "Bloky výkresu jsou vnořeny do sebe ve více než %d úrovních."),
                       {DxfNejvetsiVnoreniBloku})) {}

// Works by block names alone, so it can run before the inserts are connected. Bottom-up, A without
// inserts gets 0 below, B inserting A gets 1, C inserting B gets 2. Top-down, C read first puts B
// at 1 above, and B then puts A at 2. The sum of both for the block just read is the chain through
// it.
void tHlidacVnoreniBloku::PoBloku(const tDxfBlock& aBlok) {
  Integer pod = 0;
  for (const tDxfEntity* e : aBlok.Entities)
    if (const auto* v = dynamic_cast<const tDxfInsert*>(e))
      if (const auto d = fPod.constFind(v->Name); d != fPod.cend()) pod = std::max(pod, *d + 1);
  // Taken before the loop below raises fNad, so that a block inserting itself does not lengthen
  // its own chain; such cycles are for OverVnoreni to cut.
  const Integer nad = fNad.value(aBlok.Name, 0);
  if (nad + pod > DxfNejvetsiVnoreniBloku) throw EVnoreniBloku();
  // The first block of a name is the one inserts find.
  if (!fPod.contains(aBlok.Name)) fPod.insert(aBlok.Name, pod);
  for (const tDxfEntity* e : aBlok.Entities)
    if (const auto* v = dynamic_cast<const tDxfInsert*>(e)) {
      Integer& n = fNad[v->Name];
      n = std::max(n, nad + 1);
    }
}

void tDxfBlocks::OverVnoreni(const tDxfEntities& aModel) {
  std::unordered_map<const tDxfBlock*, tStavBloku> stav;
  struct tKrok {
    tDxfBlock* Blok;
    Integer Dalsi;
  };
  // The blocks as the drawing inserts them first, so that a cycle is cut where the
  // drawing would meet a block again; then those inserted by none of it.
  std::vector<tDxfBlock*> koreny;
  for (const tDxfEntity* e : aModel)
    if (tDxfBlock* b = VlozenyBlok(e)) koreny.push_back(b);
  for (const auto& b : fList) koreny.push_back(b.get());
  std::vector<tKrok> cesta;
  // Depth-first walk with its own stack: Barva 0 is untouched, 1 on the path, 2 done. Blocks the
  // model does not reach are walked too, so their cycles are cut, but their depth and size do not
  // count against the limits.
  for (tDxfBlock* koren : koreny) {
    if (stav[koren].Barva != 0) continue;
    stav[koren].Barva = 1;
    cesta.push_back({koren, 0});
    while (!cesta.empty()) {
      tKrok& k = cesta.back();
      if (k.Dalsi < k.Blok->Entities.Count()) {
        tDxfEntity* e = k.Blok->Entities.GetItem(k.Dalsi);
        tDxfBlock* b = VlozenyBlok(e);
        tStavBloku* s = b ? &stav[b] : nullptr;
        // Barva 1 alone means a cycle; a block done earlier and inserted again has 2 and stays
        // connected. The cut insert keeps its Name.
        if (s && s->Barva == 1) {
          // The block is on the path: it would insert itself.
          static_cast<tDxfInsert*>(e)->Block = nullptr;
        } else if (s && s->Barva == 0) {
          s->Barva = 1;
          // The push may move the vector's contents and leave k dangling, hence the immediate
          // continue. Dalsi is not advanced: the same insert is looked at again once its block is
          // done, and then passed.
          cesta.push_back({b, 0});
          continue;
        }
        ++k.Dalsi;
        continue;
      }
      tStavBloku& hotovy = stav[k.Blok];
      // Each block inserted here is done or cut off by now, so the lookup of its figures cannot
      // fail.
      SectiEntity(k.Blok->Entities, stav, hotovy.Hloubka, hotovy.Pocet);
      hotovy.Barva = 2;
      cesta.pop_back();
    }
  }
  Integer hloubka = 0;
  int64_t pocet = 0;
  SectiEntity(aModel, stav, hloubka, pocet);
  // A depth of 256 passes and 257 is refused. The capped count still exceeds the limit by one, so
  // the test below catches it.
  if (hloubka > DxfNejvetsiVnoreniBloku) throw EVnoreniBloku();
  if (pocet > DxfNejviceEntitPoRozlozeni)
    throw Exception(Format(QCoreApplication::translate("DxfBloky", "Výkres by po rozložení bloků měl více než %d objektů."),
                           {static_cast<Integer>(DxfNejviceEntitPoRozlozeni)}));
}

void tDxfBlocks::ClearIsUsedFlag() {
  for (auto& b : fList) b->IsUsed = false;
}

void tDxfBlocks::RemoveUnusedBlocks() {
  // Inserts hold raw pointers to these blocks, so the marks have to be complete first:
  // ClearIsUsedFlag, then MarkUsedBlocks over everything that is kept, then this. The positions
  // shift, so the index goes too.
  std::erase_if(fList, [](const std::unique_ptr<tDxfBlock>& b) { return !b->IsUsed; });
  fIndex.clear();
}

void tDxfBlocks::Save(tDxfWriter& w) const {
  for (const auto& b : fList) b->Save(w);
}

void tDxfBlocks::InternalRead(tDxfInternalReader& aReader) {
  Clear();
  Integer n = 0;
  aReader.ReadInteger(n);
  // NaKonci ends the loop when the data is shorter than the count claims. The inserts read here
  // still need ConnectBlocks.
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) {
    auto b = std::make_unique<tDxfBlock>(this, aReader.Dxf());
    b->InternalRead(aReader);
    Add(std::move(b));
  }
}

void tDxfBlocks::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteInteger(Count());
  for (const auto& b : fList) b->InternalWrite(aWriter);
}

// The attribute list takes no handle: the drawing's handles go to what it writes.
tDxfInsert::tDxfInsert(tDxfObject* aParent, tDxf* aRootDxf)
    : tDxfEntity(aParent, aRootDxf), Attributes(this, nullptr, true) {}

void tDxfInsert::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 2:
      Name = r.ValueAsString();
      return;
    case 41:
      Scale.x = r.ValueAsDouble();
      return;
    case 42:
      Scale.y = r.ValueAsDouble();
      return;
    case 43:
      Scale.z = r.ValueAsDouble();
      return;
    case 50:
      Rotation = r.ValueAsDouble();
      return;
    case 0:
      break;
    default:
      if (!DxfCtiBod(r, 10, Point)) tDxfEntity::ProcessValue(r);
      return;
  }
  if (!r.ValueIs("ATTRIB")) return;
  while (!r.Eof() && !(r.GroupCode() == 0 && r.ValueIs("SEQEND"))) {
    if (r.GroupCode() == 0 && r.ValueIs("ATTRIB"))
      if (std::unique_ptr<tDxfEntity> a = r.CreateEntity(&Attributes)) {
        try {
          r.ReadWholeObject(*a);
          Attributes.Add(std::move(a));
        } catch (const std::exception&) {
          // A broken attribute is left out.
        }
      }
    r.ReadNextValue();
  }
  if (r.ValueIs("SEQEND") && !r.Eof()) {
    // Moves past SEQEND and pushes back the pair after it, so that the insert goes on with the
    // pairs of the SEQEND record instead of meeting its group 0 again.
    r.ReadNextValue();
    r.Back();
  }
}

void tDxfInsert::Save(tDxfWriter& w) const {
  w.WriteString(0, "INSERT");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbBlockReference");
  if (Attributes.Count() > 0) w.WriteInteger(66, 1);
  w.WriteString(2, Name);
  DxfZapisBod(w, 10, Point);
  if (Scale.x != 1) w.WriteDouble(41, Scale.x);
  if (Scale.y != 1) w.WriteDouble(42, Scale.y);
  if (Scale.z != 1) w.WriteDouble(43, Scale.z);
  if (Rotation != 0) w.WriteDouble(50, Rotation);
  if (Extrusion != tDxfVector{0, 0, 1}) DxfZapisBod(w, 210, Extrusion);
  if (Attributes.Count() == 0) return;
  Attributes.Save(w);
  w.WriteString(0, "SEQEND");
  // Each save draws a fresh handle from the drawing, as none is stored for SEQEND.
  if (w.Dxf()) w.TryWriteHandle(5, w.Dxf()->NewHandle());
  w.TryWriteHandle(330, Handle);
  w.TryWriteSubclassMarker("AcDbEntity");
  w.WriteString(8, Layer ? Layer->Name : QStringLiteral("0"));
}

void tDxfInsert::ConnectBlocks(tDxfBlocks& Blocks) {
  const Integer i = Blocks.GetBlockNr(Name);
  // The pointer is good while the list owns the block: adding others does not move it, clearing or
  // removing does, and then the inserts have to be connected again.
  Block = i >= 0 ? Blocks.GetItem(i) : nullptr;
}

void tDxfInsert::MarkUsedBlocks() {
  Attributes.MarkUsedBlocks();
  std::vector<tDxfBlock*> cekajici{Block};
  while (!cekajici.empty()) {
    tDxfBlock* b = cekajici.back();
    cekajici.pop_back();
    // Skips inserts without a block, and blocks already marked, which also ends cycles. Marks left
    // from an earlier pass would hide the blocks below them.
    if (!b || b->IsUsed) continue;
    b->IsUsed = true;
    for (tDxfEntity* e : b->Entities) {
      if (auto* v = dynamic_cast<tDxfInsert*>(e)) {
        v->Attributes.MarkUsedBlocks();
        cekajici.push_back(v->Block);
      } else {
        e->MarkUsedBlocks();
      }
    }
  }
}

// Block must not be null here; the callers test it. The factors apply from left to right: with
// Base (1, 0), Scale 2, Rotation 90 and Point (10, 5), the block's point (3, 0) goes to (2, 0),
// (4, 0), (0, 4) and finally (10, 9), before extrusion and G.
tDxfMatrix tDxfInsert::InsertionMatrix(const tDxfMatrix& G) const {
  tDxfMatrix m = TranslationMatrix(-Block->Base.x, -Block->Base.y, -Block->Base.z);
  m = MultiplyMatrix(m, ScaleMatrix(Scale.x, Scale.y, Scale.z));
  m = MultiplyMatrix(m, RotationMatrixZ(Rotation * std::numbers::pi / 180));
  m = MultiplyMatrix(m, TranslationMatrix(Point.x, Point.y, Point.z));
  return MultiplyMatrix(m, GetExtrudedMatrix(G, 0));
}

void tDxfInsert::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0 || !Block || Block->fNavstiven) return;
  const tNavsteva n(*Block);
  const tDxfMatrix m = InsertionMatrix(Matrix ? *Matrix : IdentityMatrix);
  Block->GetLimits(Limits, &m);
}

tDxfDisplayInfo tDxfInsert::ZaznamBloku(const tDxfDisplayInfo* DxfDisplayInfo) const {
  tDxfDisplayInfo info = DxfDisplayInfo ? *DxfDisplayInfo : tDxfDisplayInfo{};
  info.CurrentDxfInsert = this;
  // An insert on layer "0" keeps the layer handed down, so nested inserts on "0" follow the
  // nearest outer insert on another layer.
  if (Layer && Layer->Name != u'0') info.Layer = Layer;
  // Resolved against the outer record, not the copy being filled, so that a BYBLOCK insert takes
  // the colour of the insert around it.
  info.Color = DejSkutecnouBarvu(DxfDisplayInfo);
  return info;
}

void tDxfInsert::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!Block || Block->fNavstiven) return;
  const tNavsteva n(*Block);
  const tDxfDisplayInfo info = ZaznamBloku(DxfDisplayInfo);
  const tDxfMatrix m = InsertionMatrix(Matrix);
  for (const tDxfEntity* e : Block->EntitiesSorted()) {
    if (info.Preruseni && info.Preruseni->Preruseno()) return;
    e->Zobraz(&info, m, Kde);
  }
  // Uses Matrix, not m: attributes already have their final place, and m would move them a second
  // time. An interruption above leaves them out.
  for (const tDxfEntity* a : Attributes) a->Zobraz(&info, Matrix, Kde);
}

void tDxfInsert::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!Block || Block->fNavstiven) return;
  const tNavsteva n(*Block);
  const tDxfDisplayInfo info = ZaznamBloku(DxfDisplayInfo);
  const tDxfMatrix m = InsertionMatrix(Matrix);
  for (const tDxfEntity* e : Block->Entities) {
    if (info.Preruseni && info.Preruseni->Preruseno()) return;
    e->Zobraz_GL(&info, Kde, m);
  }
}

void tDxfInsert::ZapocitejDoHladiny() {
  tDxfEntity::ZapocitejDoHladiny();
  if (!Block || Block->fNavstiven) return;
  const tNavsteva n(*Block);
  // Three inserts of a block with 4 plain entities count 3 + 3 × 4 = 15 in all.
  Block->Entities.SpocitejEntityVHladinach();
}

void tDxfInsert::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadString(Name);
  Byte f = 0;
  aReader.ReadByte(f);
  aReader.ReadVector(Point);
  // With the bit clear, Scale keeps the 1, 1, 1 of a new insert, which is the case where
  // InternalWrite leaves it out.
  if (f & 1) aReader.ReadVector(Scale);
  aReader.ReadNumber(Rotation);
  Attributes.InternalRead(aReader);
}

void tDxfInsert::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteString(Name);
  const Boolean meritko = Scale != tDxfVector{1, 1, 1};
  aWriter.WriteByte(meritko ? 1 : 0);
  aWriter.WriteVector(Point);
  if (meritko) aWriter.WriteVector(Scale);
  aWriter.WriteNumber(Rotation);
  Attributes.InternalWrite(aWriter);
}

void tDxfDimension::ProcessValue(tDxfReader& r) {
  const Integer k = r.GroupCode();
  if (k == 2) {
    Name = r.ValueAsString();
    return;
  }
  // Group 12 has to be tried before the range below, which would swallow it. Dropping 41 to 43 and
  // 50 keeps Scale and Rotation at their defaults; a dimension's angle of 90 would otherwise turn
  // a block that is already drawn turned.
  if (k == 0 || DxfCtiBod(r, 12, Point)) return;
  // 10 to 59 and 70 to 79 are the dimension's own points, sizes and flags.
  if ((k >= 10 && k <= 59) || (k >= 70 && k <= 79)) return;
  tDxfEntity::ProcessValue(r);
}
