/*
 * Reads table records from DXF pairs, writes the tables back and settles which installed font a
 * text style is drawn with. Reading goes pair by pair: a record's ProcessValue picks out the codes
 * it keeps and hands the rest to tDxfObject, except in the sort-entities table, which drops them.
 * Writing goes from the table down: its Save writes the head with the record count, then
 * UlozZaznamy saves the records, which open with UlozZacatekZaznamu except for dimension styles
 * and dictionaries. Symbol table records created here get their table as parent, the owner they
 * are written with.
 */
#include "exchange/DxfTabulky.h"

#include "canvas/Pisma.h"
#include "canvas/Zarizeni.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfZapis.h"

#include <QFileInfo>

namespace {

// Separate bits of group 1071, so a bold italic style carries their sum, 50331648.
constexpr Integer StyleTucne = 33554432;
constexpr Integer StyleKurziva = 16777216;

// Record type, handle, owner and the symbol table record markers.
void UlozZacatekZaznamu(tDxfWriter& w, const char* aTyp, const tDxfObject& aZaznam, const char* aZnacka) {
  w.WriteString(0, aTyp);
  // The qualified call skips the record's own Save, which is what called this function; a virtual
  // call would recurse without end.
  aZaznam.tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
  w.TryWriteSubclassMarker(aZnacka);
}

// The file of the installed font the style is drawn with, without its folder.
QString SouborPisma(const tDxfStyle& s) {
  tPainterFontMetrics m;
  // Without metrics the name is empty, and tDxfStyle::Save then leaves out group 3.
  if (!GetPainterFontData().GetMetrics(s.FontName, s.Bold ? 700 : 400, 5, s.Italic ? 2 : 0, m)) return {};
  return QFileInfo(m.FileName).fileName();
}

}  // namespace

void DxfUlozHlavickuTabulky(tDxfWriter& w, const char* aNazev, const tDxfObject& aTabulka, Integer aPocet) {
  w.WriteString(2, aNazev);
  w.TryWriteHandle(5, aTabulka.Handle);
  w.TryWriteHandle(330, 0);
  w.TryWriteSubclassMarker("AcDbSymbolTable");
  w.WriteInteger(70, aPocet);
}

void tDxfStyle::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 2:
      Name = r.ValueAsString();
      break;
    case 3:
      FontFile = r.ValueAsString();
      break;
    case 40:
      Height = r.ValueAsDouble();
      break;
    case 41:
      WidthFactor = r.ValueAsDouble();
      break;
    case 50:
      ObliqueAngle = r.ValueAsDouble();
      break;
    case 1000:
      FontName = r.ValueAsString();
      // Tells a family given by the file from the Arial default; FontName_Pouzit goes by FontName
      // only when this is set.
      FontName_Nacteno = true;
      break;
    case 1071: {
      const Integer f = r.ValueAsInteger();
      Bold = f & StyleTucne;
      Italic = f & StyleKurziva;
      break;
    }
    default:
      tDxfObject::ProcessValue(r);
  }
}

void tDxfStyle::Save(tDxfWriter& w) const {
  UlozZacatekZaznamu(w, "STYLE", *this, "AcDbTextStyleTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
  // Zero is also the value a new style starts with, so leaving the group out reads back the same.
  if (Height != 0) w.WriteDouble(40, Height);
  if (ObliqueAngle != 0) w.WriteDouble(50, ObliqueAngle);
  if (const QString soubor = SouborPisma(*this); !soubor.isEmpty()) w.WriteString(3, soubor);
  // The family name is extended data, which must name its application first; R12
  // files have none.
  if (w.DxfVersion() > DxfR12) {
    w.WriteString(1001, "ACAD");
    w.WriteString(1000, FontName);
    if (Bold || Italic) w.WriteInteger(1071, (Bold ? StyleTucne : 0) | (Italic ? StyleKurziva : 0));
  }
}

// Tries the family read from the file, then the font file, then Arial. The result is never empty,
// so an empty cache means not worked out yet. Nothing here resets the cache: a FontName or
// FontFile changed after the first call has no effect on it.
const QString& tDxfStyle::FontName_Pouzit() const {
  if (!fFontName_Pouzit.isEmpty()) return fFontName_Pouzit;
  const tPainterFontData& pisma = GetPainterFontData();
  if (FontName_Nacteno && !FontName.isEmpty()) {
    QString nahrada;
    if (pisma.FontExists(FontName) || pisma.FontExistsInGdi(FontName, nahrada))
      fFontName_Pouzit = FontName;
    else if (!FontFile.isEmpty())
      fFontName_Pouzit = PainterFontFilesMapping().value(FontFile.toUpper());
  } else if (!FontFile.isEmpty()) {
    // Shape fonts have no family of their own: one named like the file stands in.
    QString f = FontFile.toUpper();
    // Both lookups below see the bare name: "romans.shx" becomes "ROMANS". The length test keeps a
    // name of just ".SHX" from being cut to nothing; other extensions stay on.
    if (f.size() > 4 && f.endsWith(QLatin1String(".SHX"))) f.chop(4);
    fFontName_Pouzit = pisma.FontExists(f) ? f : PainterFontFilesMapping().value(f);
  }
  if (fFontName_Pouzit.isEmpty()) fFontName_Pouzit = QStringLiteral("Arial");
  return fFontName_Pouzit;
}

void tDxfStyles::CreateStandardStyle() {
  if (Obsahuje(QStringLiteral("STANDARD"))) return;
  // No field is set because a new tDxfStyle already holds the standard values.
  Add(std::make_unique<tDxfStyle>(this, RootDxf));
}

// Compares the font name with its case, and FontName itself, not the family actually used for
// drawing.
tDxfStyle* tDxfStyles::GetStyleByParameters(const QString& aFontName, Boolean aBold, Boolean aItalic,
                                            Boolean aAllowToCreate) {
  for (const auto& [k, s] : *this)
    if (s->FontName == aFontName && s->Bold == aBold && s->Italic == aItalic) return s.get();
  if (!aAllowToCreate) return nullptr;
  auto s = std::make_unique<tDxfStyle>(this, RootDxf);
  // Set before Add, which takes the table key from the name. With three styles in the table the
  // new one is "Style_4".
  s->Name = QStringLiteral("Style_%1").arg(Count() + 1);
  s->FontName = aFontName;
  s->Bold = aBold;
  s->Italic = aItalic;
  // Taken before the move empties s; the table owns the style, so the pointer lasts only as long
  // as the record stays there.
  tDxfStyle* r = s.get();
  Add(std::move(s));
  return r;
}

void tDxfStyles::Save(tDxfWriter& w) const {
  DxfUlozHlavickuTabulky(w, "STYLE", *this, Count());
  UlozZaznamy(w);
}

void tDxfLType::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 2)
    Name = r.ValueAsString();
  else if (r.GroupCode() == 3)
    Description = r.ValueAsString();
  else
    tDxfObject::ProcessValue(r);
}

void tDxfLType::Save(tDxfWriter& w) const {
  UlozZacatekZaznamu(w, "LTYPE", *this, "AcDbLinetypeTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
  w.WriteString(3, Description);
  // The record keeps no dash pattern, so these groups are constants: no dash elements and a
  // pattern length of 0.
  w.WriteInteger(72, 65);
  w.WriteInteger(73, 0);
  w.WriteDouble(40, 0);
}

void tDxfLTypes::CreateStandardLTypes() {
  for (const char* n : {"BYBLOCK", "BYLAYER", "CONTINUOUS"}) {
    // Tested name by name, so a line type read from a file keeps its description and only the
    // absent ones are added.
    if (Obsahuje(QLatin1String(n))) continue;
    auto t = std::make_unique<tDxfLType>(this, RootDxf);
    t->Name = QLatin1String(n);
    if (t->Name == QLatin1String("CONTINUOUS")) t->Description = QStringLiteral("Solid line");
    Add(std::move(t));
  }
}

void tDxfLTypes::Save(tDxfWriter& w) const {
  DxfUlozHlavickuTabulky(w, "LTYPE", *this, Count());
  UlozZaznamy(w);
}

void tDxfDimStyle::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 2)
    Name = r.ValueAsString();
  else
    tDxfObject::ProcessValue(r);
}

void tDxfDimStyle::Save(tDxfWriter& w) const {
  w.WriteString(0, "DIMSTYLE");
  // A dimension style has its handle in group 105 instead of 5, which is why the record head is
  // written out here and not by UlozZacatekZaznamu.
  if (Handle != 0) w.TryWriteHandle(105, Handle);
  w.TryWriteHandle(330, Parent ? Parent->Handle : 0);
  w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
  w.TryWriteSubclassMarker("AcDbDimStyleTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
}

void tDxfDimStyles::CreateStandardStyle() {
  if (Obsahuje(QStringLiteral("STANDARD"))) return;
  auto s = std::make_unique<tDxfDimStyle>(this, RootDxf);
  s->Name = QStringLiteral("Standard");
  Add(std::move(s));
}

void tDxfDimStyles::Save(tDxfWriter& w) const {
  DxfUlozHlavickuTabulky(w, "DIMSTYLE", *this, Count());
  // This marker belongs to the table, so it has to stand between the head and the first record.
  if (w.DxfVersion() >= Dxf2004) w.TryWriteSubclassMarker("AcDbDimStyleTable");
  UlozZaznamy(w);
}

void tDxfVPort::Save(tDxfWriter& w) const {
  UlozZacatekZaznamu(w, "VPORT", *this, "AcDbViewportTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
  w.WriteDouble(10, LowerLeftCorner.x);
  w.WriteDouble(20, LowerLeftCorner.y);
  w.WriteDouble(11, UpperRightCorner.x);
  w.WriteDouble(21, UpperRightCorner.y);
  w.WriteDouble(12, Center.x);
  w.WriteDouble(22, Center.y);
}

// Adds without looking for an existing record, and this list does not replace by name: a second
// call gives a second "*ACTIVE". CreateStandardAppId behaves likewise.
void tDxfVPorts::CreateStandardVPort() {
  auto v = std::make_unique<tDxfVPort>(this, RootDxf);
  v->Name = QStringLiteral("*ACTIVE");
  Add(std::move(v));
}

void tDxfVPorts::Save(tDxfWriter& w) const {
  DxfUlozHlavickuTabulky(w, "VPORT", *this, Count());
  UlozZaznamy(w);
}

void tDxfAppId::Save(tDxfWriter& w) const {
  UlozZacatekZaznamu(w, "APPID", *this, "AcDbRegAppTableRecord");
  w.WriteString(2, Name);
  w.WriteInteger(70, 0);
}

void tDxfAppIds::CreateStandardAppId() {
  auto a = std::make_unique<tDxfAppId>(this, RootDxf);
  a->Name = QStringLiteral("ACAD");
  Add(std::move(a));
}

void tDxfAppIds::Save(tDxfWriter& w) const {
  DxfUlozHlavickuTabulky(w, "APPID", *this, Count());
  UlozZaznamy(w);
}

void tDxfDictionary::Save(tDxfWriter& w) const {
  w.WriteString(0, "DICTIONARY");
  tDxfObject::Save(w);
  w.TryWriteSubclassMarker("AcDbDictionary");
  if (!Name.isEmpty()) w.WriteString(3, Name);
  if (HandleOfEntryObject != 0) w.TryWriteHandle(350, HandleOfEntryObject);
}

void tDxfDictionaries::CreateStandardDictionaries() {
  // The root dictionary belongs to no object; the group dictionary belongs to it.
  auto koren = std::make_unique<tDxfDictionary>(nullptr, RootDxf);
  // The parent pointer stays valid after the moves below, which pass on ownership and leave the
  // dictionary where it is in memory.
  auto skupiny = std::make_unique<tDxfDictionary>(koren.get(), RootDxf);
  koren->Name = QStringLiteral("ACAD_GROUP");
  // Copies the number, so the group dictionary must exist by now and keep its handle afterwards.
  koren->HandleOfEntryObject = skupiny->Handle;
  Add(std::move(koren));
  Add(std::move(skupiny));
}

// A 331 is held until a nonzero 5 completes the pair. With handles 5=1F, 331=2A, 5=30, the first 5
// finds nothing held and is dropped, then 2A gets sort handle 30. An entity listed twice keeps the
// later one.
void tDxfSortEntsTable::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 331) {
    fLastEntityHandle = r.ValueAsHandle();
  } else if (r.GroupCode() == 5) {
    const uint64_t h = r.ValueAsHandle();
    if (h != 0 && fLastEntityHandle != 0) {
      fEntries[fLastEntityHandle] = h;
      // Uses up the held entity, so another 5 without its own 331 cannot overwrite the pair.
      fLastEntityHandle = 0;
    }
  }
}

void tDxfSortEntsTable::Clear() {
  fEntries.clear();
  // Otherwise a 331 left without its 5 would pair with the first 5 of the next table read.
  fLastEntityHandle = 0;
}

uint64_t tDxfSortEntsTable::GetSortHandle(uint64_t aHandle) const {
  const auto i = fEntries.find(aHandle);
  return i == fEntries.end() ? aHandle : i->second;
}
