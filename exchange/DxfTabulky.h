// The symbol tables of a DXF drawing besides layers and blocks: text styles, line
// types, dimension styles, viewports and application ids, the heads of the tables
// nobody fills (VIEW, UCS, BLOCK_RECORD), the dictionaries of the OBJECTS section and
// the sort-entities table that sets the draw order. Text styles and line types are
// read from files; every table is written, with the standard records a new drawing
// gets, so that the export opens in other CAD programs.
#pragma once

#include "exchange/DxfObjekt.h"

#include <map>
#include <unordered_map>

class tDxfStyle : public tDxfObject {
public:
  tDxfStyle(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {}

  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  // The installed family the style's texts are drawn with; worked out on first need.
  const QString& FontName_Pouzit() const;

  QString Name = QStringLiteral("Standard");  // NOI18N: DXF's own name
  QString FontFile;
  QString FontName = QStringLiteral("Arial");  // NOI18N: a font
  Boolean FontName_Nacteno = false;
  Double Height = 0;
  Double WidthFactor = 1;
  Double ObliqueAngle = 0;
  Boolean Bold = false;
  Boolean Italic = false;

private:
  mutable QString fFontName_Pouzit;
};

class tDxfLType : public tDxfObject {
public:
  using tDxfObject::tDxfObject;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;

  QString Name, Description;
};

class tDxfDimStyle : public tDxfObject {
public:
  using tDxfObject::tDxfObject;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;

  QString Name;
};

struct tDxfVector2 {
  Double x = 0, y = 0;
};

class tDxfVPort : public tDxfObject {
public:
  using tDxfObject::tDxfObject;
  void Save(tDxfWriter& w) const override;

  QString Name;
  tDxfVector2 LowerLeftCorner, UpperRightCorner{1, 1}, Center;
};

class tDxfAppId : public tDxfObject {
public:
  using tDxfObject::tDxfObject;
  void Save(tDxfWriter& w) const override;

  QString Name;
};

// One entry: Name names the object of HandleOfEntryObject.
class tDxfDictionary : public tDxfObject {
public:
  using tDxfObject::tDxfObject;
  void Save(tDxfWriter& w) const override;

  QString Name;
  uint64_t HandleOfEntryObject = 0;
};

// Writes the head of a symbol table from its group 2 on: name, handle, owner, count.
void DxfUlozHlavickuTabulky(tDxfWriter& w, const char* aNazev, const tDxfObject& aTabulka, Integer aPocet);

// A table keyed by the upper-case name: a record of a name already there replaces the
// earlier one. Records are enumerated in the order of their keys.
template <class T>
class tDxfTabulkaJmen : public tDxfObject {
public:
  using tDxfObject::tDxfObject;

  void Add(std::unique_ptr<T> aZaznam) { fList[aZaznam->Name.toUpper()] = std::move(aZaznam); }
  void Clear() { fList.clear(); }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  // nullptr when no record has the name.
  T* Dej(const QString& aNazev) const {
    const auto i = fList.find(aNazev.toUpper());
    return i == fList.end() ? nullptr : i->second.get();
  }
  Boolean Obsahuje(const QString& aNazev) const { return fList.contains(aNazev.toUpper()); }
  void UlozZaznamy(tDxfWriter& w) const {
    for (const auto& [k, z] : fList) z->Save(w);
  }
  auto begin() const { return fList.begin(); }
  auto end() const { return fList.end(); }

private:
  std::map<QString, std::unique_ptr<T>> fList;
};

// A table in the order its records were added.
template <class T>
class tDxfSeznamZaznamu : public tDxfObject {
public:
  using tDxfObject::tDxfObject;

  void Add(std::unique_ptr<T> aZaznam) { fList.push_back(std::move(aZaznam)); }
  void Clear() { fList.clear(); }
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  // An index out of range raises.
  T* GetItem(Integer i) const { return fList.at(static_cast<size_t>(i)).get(); }
  void UlozZaznamy(tDxfWriter& w) const {
    for (const auto& z : fList) z->Save(w);
  }

private:
  std::vector<std::unique_ptr<T>> fList;
};

class tDxfStyles : public tDxfTabulkaJmen<tDxfStyle> {
public:
  using tDxfTabulkaJmen::tDxfTabulkaJmen;

  tDxfStyle* GetStyle(const QString& aStyleName) const { return Dej(aStyleName); }
  // "Standard" in Arial unless the table has a style of that name.  // NOI18N: DXF's own name
  void CreateStandardStyle();
  // The first style of the font with the bold and italic asked for; with aAllowToCreate
  // a new "Style_<count + 1>" when none has them, else nullptr.
  tDxfStyle* GetStyleByParameters(const QString& aFontName, Boolean aBold, Boolean aItalic, Boolean aAllowToCreate);
  void Save(tDxfWriter& w) const override;
};

class tDxfLTypes : public tDxfTabulkaJmen<tDxfLType> {
public:
  using tDxfTabulkaJmen::tDxfTabulkaJmen;

  tDxfLType* GetLType(const QString& aLTypeName) const { return Dej(aLTypeName); }
  // BYBLOCK, BYLAYER and CONTINUOUS, each unless the table has it.
  void CreateStandardLTypes();
  void Save(tDxfWriter& w) const override;
};

class tDxfDimStyles : public tDxfTabulkaJmen<tDxfDimStyle> {
public:
  using tDxfTabulkaJmen::tDxfTabulkaJmen;

  tDxfDimStyle* GetDimStyle(const QString& aDimStyleName) const { return Dej(aDimStyleName); }
  void CreateStandardStyle();
  void Save(tDxfWriter& w) const override;
};

class tDxfVPorts : public tDxfSeznamZaznamu<tDxfVPort> {
public:
  using tDxfSeznamZaznamu::tDxfSeznamZaznamu;
  // "*ACTIVE".
  void CreateStandardVPort();
  void Save(tDxfWriter& w) const override;
};

class tDxfAppIds : public tDxfSeznamZaznamu<tDxfAppId> {
public:
  using tDxfSeznamZaznamu::tDxfSeznamZaznamu;
  // "ACAD".
  void CreateStandardAppId();
  void Save(tDxfWriter& w) const override;
};

// VIEW, UCS and BLOCK_RECORD: written as empty tables.
class tDxfPrazdnaTabulka : public tDxfObject {
public:
  tDxfPrazdnaTabulka(tDxfObject* aParent, tDxf* aRootDxf, const char* aNazev)
      : tDxfObject(aParent, aRootDxf), fNazev(aNazev) {}
  void Save(tDxfWriter& w) const override { DxfUlozHlavickuTabulky(w, fNazev, *this, 0); }

private:
  const char* fNazev;
};

// The OBJECTS section: the dictionaries one after another.
class tDxfDictionaries : public tDxfSeznamZaznamu<tDxfDictionary> {
public:
  using tDxfSeznamZaznamu::tDxfSeznamZaznamu;
  // The root dictionary with its one entry "ACAD_GROUP", an empty dictionary after it.
  void CreateStandardDictionaries();
  void Save(tDxfWriter& w) const override { UlozZaznamy(w); }
};

// Draw order: a sort handle per entity handle. Pairs 331 (the entity) and 5 (its sort
// handle) follow one another; the table's own handle comes before any 331.
class tDxfSortEntsTable : public tDxfObject {
public:
  using tDxfObject::tDxfObject;

  void ProcessValue(tDxfReader& r) override;
  // Writes nothing: written drawings are in draw order already.
  void Save(tDxfWriter& w) const override {}
  void Clear();
  Integer Count() const { return static_cast<Integer>(fEntries.size()); }
  // aHandle itself when the table has no pair for it.
  uint64_t GetSortHandle(uint64_t aHandle) const;

private:
  uint64_t fLastEntityHandle = 0;
  std::unordered_map<uint64_t, uint64_t> fEntries;
};
