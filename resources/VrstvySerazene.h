// Sorted views of a project's layers and the element count per layer.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class tVrstvaObj;
class tVrstvySeznam;

// One entry of a sorted view; the layer belongs to the project.
class tRazeniVrstvaObj {
public:
  int32_t PuvodniCisloVrstvy = 0;
  // Filled in on request (DoplnPoctyPrvku), 0 otherwise.
  int64_t PocetPrvku = 0;
  tVrstvaObj* Vrstva = nullptr;
};

// The orders of a view: Compare answers -1, 0 or 1.
class tRazeniVrstvaObjPorovnani {
public:
  virtual ~tRazeniVrstvaObjPorovnani() = default;
  virtual int Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const = 0;
};

// Poradi ascending, awake first, number ascending: a total order.
class tRazeniVrstvaObjComparer : public tRazeniVrstvaObjPorovnani {
public:
  int Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const override;
};
// Poradi descending, awake first, number descending.
class tRazeniVrstvaObjOpacneComparer : public tRazeniVrstvaObjPorovnani {
public:
  int Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const override;
};
// Awake first, then by name ignoring case.
class tRazeniVrstvaObjComparerAbecedneAZ : public tRazeniVrstvaObjPorovnani {
public:
  int Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const override;
};
// Awake first, then by name ignoring case, Z to A.
class tRazeniVrstvaObjComparerAbecedneZA : public tRazeniVrstvaObjPorovnani {
public:
  int Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const override;
};

// Element count per layer number.
class tVrstvyPocetPrvku : public std::unordered_map<int16_t, int64_t> {
public:
  void PridejPrvek(int16_t aCisloVrstvy) { ++(*this)[aCisloVrstvy]; }
};

// A sorted view of a layer list. Entries point at the project's layers, so a change
// made through an entry changes the project's layer.
class tVrstvySeznamSerazeny {
public:
  int32_t Count() const { return static_cast<int32_t>(fPolozky.size()); }
  tRazeniVrstvaObj* GetItem(int32_t aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)).get(); }
  tRazeniVrstvaObj* operator[](int32_t aIndex) const { return GetItem(aIndex); }
  void Clear() { fPolozky.clear(); }

  // One entry per layer of aZdroj, then Serad(aOpacneRazeni).
  void PripravSeznam(const tVrstvySeznam& aZdroj, bool aOpacneRazeni);
  void Serad(bool aOpacneRazeni);
  void SeradAbecedne(bool aSestupne);
  // Moves the sleeping layers to the end; both groups keep their order.
  void DejUspaneNaKonec();
  // Stores each entry's position as its layer's Poradi.
  void PoznamenejPoradi();
  // Position of the entry, -1 when none.
  int32_t NajdiVrstvu(int32_t aCisloVrstvy) const;
  int32_t NajdiVrstvu(const tVrstvaObj* aVrstva) const;
  // The largest Poradi, never below 0.
  int32_t NejvyssiPoradi() const;
  bool ObsahujeBarevneOdliseni() const;
  // Every entry's count from aZdroj, 0 when it has none; null changes nothing.
  void DoplnPoctyPrvku(const tVrstvyPocetPrvku* aZdroj);

private:
  void Serad(const tRazeniVrstvaObjPorovnani& aPorovnani);

  std::vector<std::unique_ptr<tRazeniVrstvaObj>> fPolozky;
};
