/*
 * Gives DXF objects, entities and entity lists their common behaviour: reading group by group,
 * saving, the compact cache record, visibility, colour and the matrix of extruded entities. A
 * derived entity takes its own groups first and passes the rest up until tDxfObject picks out the
 * handle. On drawing, _BARVA gets the colour from DejSkutecnouBarvu, and layer "0" and colour 0
 * are resolved through the tDxfDisplayInfo handed down. Cache records depend on one another
 * through fMinuleCisloVrstvy in the reader and the writer, so they must be read in the order in
 * which they were written.
 */
#include "exchange/DxfObjekt.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/PixelyBarvy.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfTabulky.h"
#include "exchange/DxfZapis.h"
#include "platform/Vyjimky.h"

#include <algorithm>
#include <cstdlib>

tDxfObject::tDxfObject(tDxfObject* aParent, tDxf* aRootDxf) : Parent(aParent), RootDxf(aRootDxf) {
  // A new object has a handle at once; group 5 met later in ProcessValue replaces it. Without a
  // drawing it stays 0 and Save leaves it out.
  if (aRootDxf) Handle = aRootDxf->NewHandle();
}

void tDxfObject::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 5) Handle = r.ValueAsHandle();
}

void tDxfObject::Save(tDxfWriter& w) const {
  if (Handle != 0) w.TryWriteHandle(5, Handle);
  if (Parent) w.TryWriteHandle(330, HandleVlastnika());
}

void tDxfEntity::operator delete(tDxfEntity* e, std::destroying_delete_t) {
  // The flag has to be read before the destructor ends the object that holds it. Being a
  // destroying delete, this function must call the destructor itself.
  const Boolean vPametiVykresu = e->fVPametiVykresu;
  e->~tDxfEntity();
  if (!vPametiVykresu) ::operator delete(e);
}

std::pmr::memory_resource* DxfPametVykresu(tDxf* aDxf) {
  return aDxf ? &aDxf->Pamet() : std::pmr::new_delete_resource();
}

namespace {

Boolean JeHladina0(const tDxfLayer* l) { return l->Name == u'0'; }

}  // namespace

void tDxfEntity::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 8:
      Layer = r.ValueAsLayer();
      break;
    case 38:
      Elevation = r.ValueAsDouble();
      break;
    case 62:
      Color = static_cast<SmallInt>(r.ValueAsInteger());
      break;
    case 67:
      PaperSpace = r.ValueAsInteger() == 1;
      break;
    case 420:
      ColorRgb = r.ValueAsTrueColor();
      break;
    default:
      // Groups 210, 220 and 230 fill Extrusion; what is left can only matter to the base as a
      // handle.
      if (!DxfCtiBod(r, 210, Extrusion)) tDxfObject::ProcessValue(r);
  }
}

void tDxfEntity::Save(tDxfWriter& w) const {
  tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbEntity");
  // An entity read without a layer goes to layer "0" rather than nowhere.
  if (Layer)
    w.WriteString(8, Layer->Name);
  else
    w.WriteString(8, "0");
  w.WriteInteger(62, Color);
  // The true colour goes out only beside a palette index and only when it differs from that
  // palette entry. With Color 256 or 0 the layer or the block decides, so it is left out, just as
  // DejSkutecnouBarvu ignores it there.
  if (w.DxfVersion() >= DxfR13 && ColorRgb >= 0 && Color >= 1 && Color <= 255 &&
      ColorRgb != AciPalette[static_cast<size_t>(Color)])
    w.WriteInteger(420, static_cast<Integer>(ProhodRB(static_cast<uint32_t>(ColorRgb))));
  // The opacity sits in the low byte: 128 is written as 0x02000080, which is 33554560. The values
  // 0 and 255 leave the group out.
  if (w.DxfVersion() >= Dxf2004 && Opacity != 0 && Opacity != 255) w.WriteInteger(440, Opacity | 0x02000000);
}

// Results lie between 25 and 255, and the fraction is cut off: 0.5 gives 127, while 0.1 and
// anything below it give 25.
Byte tDxfEntity::OpacitySingle2Byte(Single v) {
  if (v >= 1) return 255;
  if (v <= 0.1f) return 25;
  return static_cast<Byte>(v * 255);
}

// An entity on layer "0" inside a block is shown or hidden with the layer handed down in
// DxfDisplayInfo; without one, layer "0" itself decides. An entity without a layer is visible.
Boolean tDxfEntity::IsVisible2D(const tDxfDisplayInfo* DxfDisplayInfo) const {
  if (!Layer) return true;
  if (!JeHladina0(Layer)) return Layer->Visible2D;
  if (DxfDisplayInfo && DxfDisplayInfo->Layer) return DxfDisplayInfo->Layer->Visible2D;
  return Layer->Visible2D;
}

TColor tDxfEntity::DejSkutecnouBarvu(const tDxfDisplayInfo* DxfDisplayInfo) const {
  // Widened to int before abs, so that even the lowest SmallInt has an absolute value. Color -3 is
  // drawn like 3.
  const int c = std::abs(static_cast<int>(Color));
  if (c == 256) {
    if (!Layer) return DxfNahradniBarva;
    if (JeHladina0(Layer) && DxfDisplayInfo && DxfDisplayInfo->CurrentDxfInsert && DxfDisplayInfo->Layer)
      return DxfDisplayInfo->Layer->Color2;
    return Layer->Color2;
  }
  // Tested before ColorRgb, so the colour of the block wins over a true colour stored in the
  // entity.
  if (c == 0) return DxfDisplayInfo ? DxfDisplayInfo->Color : DxfNahradniBarva;
  if (ColorRgb >= 0) return ColorRgb;
  return c <= 255 ? AciPalette[static_cast<size_t>(c)] : DxfNahradniBarva;
}

void tDxfEntity::_BARVA(tPlatno& Kde, const tDxfDisplayInfo* DxfDisplayInfo) const {
  // With DxfNemenitBarvy set, pen and brush keep the colours the caller gave them. Otherwise the
  // steps run in a fixed order: choose the colour, blend it by brightness, and swap it with the
  // background last, because that test needs the final colour.
  if (!Kde.DxfNemenitBarvy) {
    const auto* kresleny = dynamic_cast<const tDxf*>(Kde.AktDxf);
    TColor c = kresleny && kresleny->pZobrazeni.PotlacitBarvy2D ? PrevedBgraNaBarvu(kresleny->pZobrazeni.Barva2DBgra)
                                                                : DejSkutecnouBarvu(DxfDisplayInfo);
    if (Kde.PrevodBarev) c = SmichejBarvyPodleJasu(c, Kde.PrevodBarvaTmava, Kde.PrevodBarvaSvetla);
    // White paper drawings stay readable on a dark plan and the other way round.
    if (c == clWhite)
      c = Kde.Pozadi;
    else if (c == Kde.Pozadi)
      c = clWhite;
    Kde.UniCanvas->XXPen.SetColor(c);
    Kde.UniCanvas->Brush.SetColor(c);
  }
  if (!Kde.DxfNemenitTloustkuCary && RootDxf) Kde.UseWide(RootDxf->pZobrazeni.MinTloustkaCary2D);
}

// The left factor of MultiplyMatrix acts first, so the translation must be multiplied in last and
// from the left: the lift then runs along the entity's own z axis. With Extrusion {1, 0, 0} and
// aElevation 5 a point moves by 5 along world x before Matrix applies.
tDxfMatrix tDxfEntity::GetExtrudedMatrix(const tDxfMatrix& Matrix, Double aElevation) const {
  tDxfMatrix r = Extrusion == tDxfVector{0, 0, 1} ? Matrix : MultiplyMatrix(OcsMatrix(Extrusion), Matrix);
  if (aElevation != 0) r = MultiplyMatrix(TranslationMatrix(0, 0, aElevation), r);
  return r;
}

void tDxfEntity::ZapocitejDoHladiny() {
  if (Layer) ++Layer->PocetEntit;
}

// Bits 1, 2, 4 and 8 of the first byte tell which fields follow; a field not present keeps the
// value the new entity was made with. Without bit 8 the layer number of the preceding record
// holds. A number outside the layer list, -1 included, gives no layer.
void tDxfEntity::InternalRead(tDxfInternalReader& aReader) {
  Byte f = 0;
  aReader.ReadByte(f);
  if (f & 1) aReader.ReadSmallint(Color);
  if (f & 2) aReader.ReadNumber(Elevation);
  if (f & 4) aReader.ReadVector(Extrusion);
  if (f & 8) aReader.ReadSmallint(aReader.fMinuleCisloVrstvy);
  const tDxfLayers& vrstvy = aReader.Dxf()->Layers;
  const Integer i = aReader.fMinuleCisloVrstvy;
  Layer = i >= 0 && i < vrstvy.Count() ? vrstvy.GetItem(i) : nullptr;
}

void tDxfEntity::InternalWrite(tDxfInternalWriter& aWriter) const {
  const SmallInt vrstva = Layer ? static_cast<SmallInt>(aWriter.Dxf()->Layers.GetLayerNr(Layer->Name)) : SmallInt(-1);
  // The bits and the order of the fields must match InternalRead. An entity of Color 1, with
  // default elevation and extrusion and on the same layer as the one before, gives f = 1, and only
  // the colour follows.
  const Byte f = (Color != 256 ? 1 : 0) | (Elevation != 0 ? 2 : 0) | (Extrusion != tDxfVector{0, 0, 1} ? 4 : 0) |
                 (vrstva != aWriter.fMinuleCisloVrstvy ? 8 : 0);
  aWriter.WriteByte(f);
  if (f & 1) aWriter.WriteSmallint(Color);
  if (f & 2) aWriter.WriteNumber(Elevation);
  if (f & 4) aWriter.WriteVector(Extrusion);
  if (f & 8) {
    aWriter.WriteSmallint(vrstva);
    aWriter.fMinuleCisloVrstvy = vrstva;
  }
}

tDxfEntities::tDxfEntities(tDxfObject* aParent, tDxf* aRootDxf, Boolean aOwnsObjects)
    : tDxfObject(aParent, aRootDxf), fOwnsObjects(aOwnsObjects) {}

tDxfEntities::~tDxfEntities() { Clear(); }

void tDxfEntities::Add(std::unique_ptr<tDxfEntity> aEntity) {
  fList.push_back(fOwnsObjects ? aEntity.release() : aEntity.get());
}

// Only pointers are copied, so the target should be a list that does not own its entities;
// otherwise both lists would delete the same ones.
void tDxfEntities::CopyFrom(const tDxfEntities& aSource) { fList.insert(fList.end(), aSource.begin(), aSource.end()); }

void tDxfEntities::Sort(const tDxfSortEntsTable* aSortTable) {
  if (!aSortTable) return;
  std::vector<std::pair<uint64_t, tDxfEntity*>> klice;
  klice.reserve(fList.size());
  // The keys are fetched once per entity, not at each comparison. Entities 20, 21 and 22 with sort
  // handle 1F given to 22 come out as 22, 20, 21; equal keys keep their order because the sort is
  // stable.
  for (tDxfEntity* e : fList) klice.emplace_back(aSortTable->GetSortHandle(e->Handle), e);
  std::stable_sort(klice.begin(), klice.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < klice.size(); ++i) fList[i] = klice[i].second;
}

// Deleting runs the entity's destructor even when its memory belongs to the drawing, so an owning
// list must be cleared before that memory is released.
void tDxfEntities::Clear() {
  if (fOwnsObjects)
    for (tDxfEntity* e : fList) delete e;
  fList.clear();
}

tDxfEntity* tDxfEntities::GetItem(Integer i) const {
  if (i < 0 || i >= Count()) throw Exception(QStringLiteral("List index out of bounds (%1)").arg(i));
  return fList[static_cast<size_t>(i)];
}

void tDxfEntities::Save(tDxfWriter& w) const {
  for (const tDxfEntity* e : fList) e->Save(w);
}

void tDxfEntities::ConnectBlocks(tDxfBlocks& Blocks) {
  for (tDxfEntity* e : fList) e->ConnectBlocks(Blocks);
}

void tDxfEntities::MarkUsedBlocks() {
  for (tDxfEntity* e : fList) e->MarkUsedBlocks();
}

void tDxfEntities::SpocitejEntityVHladinach() {
  for (tDxfEntity* e : fList) e->ZapocitejDoHladiny();
}

void tDxfEntities::RemovePaperSpaceEntities() {
  std::erase_if(fList, [&](tDxfEntity* e) {
    if (!e->PaperSpace) return false;
    // Deleting inside the predicate works because erase_if asks once per element and does not look
    // at a pointer again after true.
    if (fOwnsObjects) delete e;
    return true;
  });
}

void tDxfEntities::InternalRead(tDxfInternalReader& aReader) {
  Clear();
  Integer n = 0;
  aReader.ReadInteger(n);
  // A cache that ends early stops the loop without an error, whereas an unknown type raises and
  // leaves the entities read so far in the list.
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) {
    Integer typ = 0;
    aReader.ReadEntityType(typ);
    std::unique_ptr<tDxfEntity> e = tDxfInternalReader::CreateEntity(typ, this, aReader.Dxf());
    if (!e)
      throw Exception(
          tr("Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = %1").arg(typ));
    e->InternalRead(aReader);
    Add(std::move(e));
  }
}

void tDxfEntities::InternalWrite(tDxfInternalWriter& aWriter) const {
  // Hatches and meshes would be records of no data that the reader refuses: the cache
  // leaves them out.
  auto vKesi = [](const tDxfEntity* e) { return e->GetInternalEntityType() != 16 && e->GetInternalEntityType() != 17; };
  // The count has to pass the same filter as the loop below, since the reader creates exactly that
  // many entities: five entities, two of them of type 16, give 3.
  aWriter.WriteInteger(static_cast<Integer>(std::count_if(fList.begin(), fList.end(), vKesi)));
  for (const tDxfEntity* e : fList) {
    if (!vKesi(e)) continue;
    aWriter.WriteEntityType(e->GetInternalEntityType());
    e->InternalWrite(aWriter);
  }
}

// With aKodX 11 the groups are 11, 21 and 31. Each call sets one coordinate, so a point given
// without z keeps the z it had. Callers try this first and go on to other codes when it returns
// false.
Boolean DxfCtiBod(const tDxfReader& r, Integer aKodX, tDxfVector& v) {
  const Integer k = r.GroupCode();
  if (k == aKodX)
    v.x = r.ValueAsDouble();
  else if (k == aKodX + 10)
    v.y = r.ValueAsDouble();
  else if (k == aKodX + 20)
    v.z = r.ValueAsDouble();
  else
    return false;
  return true;
}

void DxfZapisBod(tDxfWriter& w, SmallInt aKodX, const tDxfVector& v) {
  w.WriteDouble(aKodX, v.x);
  w.WriteDouble(static_cast<SmallInt>(aKodX + 10), v.y);
  w.WriteDouble(static_cast<SmallInt>(aKodX + 20), v.z);
}
