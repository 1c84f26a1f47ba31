// Element lists: the project's plan, print layouts and terrains, the selection and the
// temporary lists of commands. The order is the drawing order (index 0 at the bottom).
//
// A tPrvky only refers to its elements and never frees them: selections, search results
// and the temporary lists of commands. The lists that own their elements (the project's
// plan, print layouts and terrains, the copies of an undo step) are tVlastnenePrvky
// (VlastnenePrvky.h), which take and give elements only as std::unique_ptr.
#pragma once

#include "core/Typy.h"
#include "core/Obalka.h"
#include "core/PlochaTabulka.h"
#include "elements/DokumentPrvku.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>
#include <QCoreApplication>

class TStream;
class tObjektTV;
class tProjekt;
class tPrevodDrevin;
class tSeznamKategoriiPrvku;
class tProstorovyIndex;
class tPrecislovani;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;



// Ids from here on are handed out only while a list is being read.
constexpr Integer PrvniDocasneId = 0x70000000;

// Elements asked about in one pass over a list; the value marks those already taken.
using tMnozinaPrvku = tPlochaTabulka<const tObjektTV*, bool>;

class tPrvky : public TObject, public iSeznamPrvku {
  Q_DECLARE_TR_FUNCTIONS(tPrvky)
public:
  // aTeren and aRozvrzeniTisku: the terrain or print layout that holds the list, if any.
  explicit tPrvky(tProjekt* aProjekt, TObject* aTeren = nullptr, TObject* aRozvrzeniTisku = nullptr);
  // Takes the project, terrain and layout of aVzor (none without one).
  explicit tPrvky(const tPrvky* aVzor);
  ~tPrvky() override;
  tPrvky(const tPrvky&) = delete;
  tPrvky& operator=(const tPrvky&) = delete;

  tProjekt* Projekt() const { return fProjekt; }
  iDokumentPrvku* DokumentPrvku() const override;
  iRozvrzeniPrvku* DejRozvrzeniPrvku() const override;
  TObject* Teren() const { return fTeren; }
  TObject* RozvrzeniTisku() const { return fRozvrzeniTisku; }

  Integer GetCount() const { return static_cast<Integer>(fPolozky.size()); }
  tObjektTV* GetItem(Integer aIndex) const { return fPolozky.at(static_cast<size_t>(aIndex)); }
  void SetItem(Integer aIndex, tObjektTV* aPrvek) {
    MeniSeSeznam();
    fPolozky.at(static_cast<size_t>(aIndex)) = aPrvek;
    ZmenilSeSeznam();
  }
  tObjektTV* PosledniPrvek() const { return fPolozky.empty() ? nullptr : fPolozky.back(); }
  // The elements in order, without empty places: what a command walks while the list
  // itself may change (the selection while elements are deselected).
  std::vector<tObjektTV*> DejPrvky() const override;

  // Room for aPocet more elements made at once: a command adding many knows how many.
  virtual void Rezervuj(size_t aPocet) { fPolozky.reserve(fPolozky.size() + aPocet); }
  // Refuses nullptr with -1; attached maps go below every other element.
  virtual Integer Add(tObjektTV* aPrvek, Boolean PridelitRodice);
  virtual void Insert(Integer aIndex, tObjektTV* aPrvek);
  virtual void Delete(Integer aIndex);
  // The index it had, -1 when absent.
  virtual Integer Remove(tObjektTV* aPrvek);
  virtual Integer IndexOf(const tObjektTV* aPrvek) const;
  virtual void Clear();
  // Only when both indexes are valid and differ.
  virtual void Move(Integer aOdkud, Integer aKam);
  tObjektTV* NajdiPrvek(Integer aId) const override;
  Integer PocetPrvkuSeznamu() const override { return GetCount(); }
  tObjektTV* PrvekSeznamu(Integer aIndex) const override { return GetItem(aIndex); }
  // Through the spatial index; visible in the list's project, when it has one.
  tObjektTV* NajdiNejblizsiViditelny(Double x, Double y, Double aLimit, Word aKod,
                                     Double& aVzdalenost) const override;
  // Where the selected elements (Sel) stand in the list: how many there are, and the
  // first and last places of selected and of unselected ones (-1 for none). Kept with
  // the list until its elements or anyone's selection change.
  struct tOznaceni {
    Integer Vybranych = 0;
    Integer PrvniVybrany = -1, PosledniVybrany = -1, PrvniNevybrany = -1, PosledniNevybrany = -1;
  };
  const tOznaceni& DejOznaceni() const;
  // The elements that keep a protection zone (iOchrannePasmo), in list order.
  const std::vector<tObjektTV*>& DejPrvkySPasmem() const;
  // The elements that carry plant data (DejRostlinu), in list order.
  const std::vector<tObjektTV*>& DejPrvkySDatyRostliny() const;
  // Whether an element of the kind (type code) is in the list. Like the two above, kept
  // with the list: it walks the list only after the list changed.
  Boolean MaPrvekDruhu(Word aKod) const;
  // Those of them that may reach into the rectangle (x1 <= x2, y1 <= y2), in list order:
  // through their spatial index those whose drawing or envelope touches it, on a small
  // list (or for a rectangle without bounds) all of them. The caller measures them.
  void DejPrvkySPasmemVOblasti(Double x1, Double y1, Double x2, Double y2, std::vector<tObjektTV*>& aKam) const;
  void ZmenilCisloPrvku(Integer aStareId, tObjektTV* aPrvek) override;
  virtual void DejRostlinyKPrevodu(tPrevodDrevin& aPrevod);
  virtual void PrevedRostliny(tPrevodDrevin& aPrevod);
  // Of several elements with one id, the one nearest the end keeps it.
  virtual void OpravDuplicitniId();

  void Exchange(Integer aIndex1, Integer aIndex2);
  void Sort(const std::function<bool(const tObjektTV*, const tObjektTV*)>& aMensi);
  // One pass over the list, however many elements go.
  void RemoveItemsInList(const tPrvky* aJiny);

  // Type code, then the element's data, per element; protected elements only with
  // aZapsatChranene.
  void Put(TStream& s, Boolean aZapsatChranene) const;

  // Higher than every id of the list: the highest id is found once, then counted on,
  // and ids that come into the list later raise it.
  Integer DejVolneIdPrvku();
  Integer NajdiPoradiPrvku(Integer aId) const;
  // The elements aOd..aDo take their new ids and refer to the new ids of the others.
  void Precisluj(Integer aOd, Integer aDo, const tPrecislovani& aMapa);

  void AktualizovatSeznamRostlin();
  void NahradVrstvu(Integer aPuvodniVrstva, Integer aNovaVrstva);
  Integer PocetPrvkuVeVrstve(Integer aCisloVrstvy) const;
  // Appends them without becoming their parent.
  void DejPrvkyVeVrstve(Integer aVrstva, tPrvky& aKam) const;
  // -1 for an empty list or differing layers.
  virtual SmallInt DejCisloSpolecneVrstvy() const;
  void DejPouziteVlozeneDxf(QStringList& aKam) const;
  // Counts the elements per type code, leaving out invisible or locked ones when asked.
  void DejSeznamKategoriiPrvku(tSeznamKategoriiPrvku* aKam, tProjekt* aProjekt, Boolean aJenViditelne,
                               Boolean aJenOdemcene) const;
  // Appends (without parent) the plant elements of that inventory code, in any case.
  void DejPrvkySInventarizacnimKodem(const QString& aKod, tPrvky* aKam) const;
  // The mulch materials of the plant elements, each name once.
  void DejNazvyMulcovacihoMaterialu(QStringList& aKam) const;
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                           Boolean aIgnorovatVelikostPismen) const;
  // The sum of the elements' areas, each counted whole whichever way its outline runs.
  virtual Double DejCelkovouPlochu() const;
  // Totals the sprinklers and pipes: aViditelnostPrvku 0 all, 1 the visible ones, 2 those
  // on the working layer; a list without a project takes all.
  void SestavSouhrnZavlah(tZavlahySouhrnPostrikovacu& aSouhrnPostrikovacu, tZavlahySouhrnVsechPotrubi& aSouhrnPotrubi,
                          tZavlahySouhrnVsechSekci& aSouhrnSekci, Integer aViditelnostPrvku) const;
  // The union of the elements' envelopes, each refreshed first; all zero for none.
  tObalka DejObalkuVsech() const;
  // The middle of the box of the positions; (0, 0) for an empty list.
  void NajdiStredPrvku(Double& aX, Double& aY) const;
  void PreklopPrvkyVodorovne(Double aStredX, Double aStredY);
  void PreklopPrvkySvisle(Double aStredX, Double aStredY);
  void VratitVychoziTvar();
  void ChangedAll(Byte aTypZmeny, Double dx, Double dy);

  // Picking: the nearest element within aLimit (squared distances). Given
  // aNajitDalsiPo, only elements farther than it, or as far and later, count, so that
  // repeated clicks step through overlapping elements.
  Boolean NajdiNejblizsi(Double x, Double y, Double aLimit, Integer aStart, Boolean MusiBytViditelny,
                         Boolean MusiBytNezamceny, tProjekt* aProjekt, Integer& aIndex,
                         Double& aVzdalenost, tObjektTV* aNajitDalsiPo) const;
  Boolean NAJDINEJBLIZSIWHO(Double x, Double y, Double aLimit, Word aKod, Integer aStart,
                            tProjekt* aProjekt, Integer& aIndex, Double& aVzdalenost) const;
  // The nearest vertex (squared limit) or line (squared limit, a plain distance answered)
  // of the elements from aStart on; of equally near ones the earliest in the list.
  Boolean NAJDINEJBLIZSISUB(Double x, Double y, Double aLimit, Integer aStart, Integer& aIndex,
                            SmallInt& aCara, Integer& aBod, Boolean JenEditovatelne) const;
  Boolean NAJDINEJBLIZSICARU(Double x, Double y, Double aLimit, Integer aStart, Integer& aIndex,
                             Double& aVzdalenost, SmallInt& aCara, Integer& aBod,
                             Boolean JenEditovatelne) const;
  // Rubber-band selection into aVysledek (emptied first, not made the parent): elements
  // wholly inside the rectangle, with aVybratCastecneObsazene also those whose drawing
  // touches it. The corners may come in any order.
  void NajdiPrvkyVOblasti(Double x1, Double y1, Double x2, Double y2, Boolean MusiBytViditelny,
                          Boolean MusiBytNezamceny, tProjekt* aProjekt,
                          Boolean aVybratCastecneObsazene, tPrvky* aVysledek) const;

  // Builds the index that picking and rectangle selection use for a large list, or brings
  // it in step; done with an opened plan, so that the first pick does not wait for it.
  void PripravProstorovyIndex() const;
  // Through that index: the positions, ascending, of the elements whose vertices may lie
  // in the rectangle (x1 <= x2, y1 <= y2), selected or not; false for a small list.
  Boolean DejKandidatyUchopuZIndexu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const;
  // Changes whenever the list changes other than by appending.
  uint64_t GeneraceSeznamu() const { return fGeneraceSeznamu; }

protected:
  // The positions, ascending, of the elements whose vertices may lie in the rectangle
  // (x1 <= x2, y1 <= y2), and so those whose lines may pass through it; false when the
  // list is walked whole instead.
  virtual Boolean DejKandidatyUchopu(Double, Double, Double, Double, std::vector<Integer>&) const { return false; }
  // Takes the project, terrain and layout of aVzor.
  void PrevezmiPuvod(const tPrvky& aVzor);
  static tMnozinaPrvku MnozinaPrvku(const tPrvky& aPrvky);
  // Whether aJine lists exactly the elements of the list, in its order or the reverse one
  // (everything selected, then deleted), none of them empty: no set of them is needed.
  Boolean JsouToVsechny(const tPrvky& aJine) const;
  // Takes every element of the set out of the list.
  virtual void OdeberPrvky(const tMnozinaPrvku& aOdebrat);

  std::vector<tObjektTV*> fPolozky;
  // The list is about to take in or give up elements or to change their order.
  virtual void MeniSeSeznam() {}
  // Every change of which elements the list holds, or of their order, counts here; an
  // element appended at the end does not (the lists of kinds take it in by themselves).
  void ZmenilSeSeznam() { ++fGeneraceSeznamu; }

private:
  struct tIndexDruhu;
  void ZapocitejId(const tObjektTV* aPrvek);
  // Without aSOznacenim, in step only for the handles.
  void PripravProstorovyIndex(Boolean aSOznacenim) const;
  // The positions of the elements that may lie in the rectangle, from the spatial index;
  // false when the list is walked whole instead (small lists, unusual numbers).
  Boolean DejKandidaty(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const;

  Integer fNejvyssiPouziteId = 0;
  tProjekt* fProjekt;
  TObject* fTeren;
  TObject* fRozvrzeniTisku;
  // Built by the first search of a large list, kept in step by every search after.
  mutable std::unique_ptr<tProstorovyIndex> fProstorovyIndex;
  uint64_t fGeneraceSeznamu = 0;
  // The elements of one kind with an index of their own, so that a search for a kind
  // is not slowed by the many other elements that change meanwhile (pipes moving while
  // their ends look for sprinklers); taken anew when the list changes, extended when
  // elements are appended.
  mutable std::unordered_map<Word, std::unique_ptr<tIndexDruhu>> fIndexyDruhu;
  // DejOznaceni, and the list and selections it was taken from.
  mutable tOznaceni fOznaceni;
  mutable uint64_t fOznaceniGenerace = 0, fOznaceniVyberu = 0;
  mutable size_t fOznaceniPocet = 0;
  mutable Boolean fOznaceniPlatne = false;
  const tIndexDruhu& AktualniDruh(Word aKod) const;
  // As DejKandidaty, over the elements of the kind only; the index of the kind.
  const tIndexDruhu* DejKandidatyDruhu(Word aKod, Double x1, Double y1, Double x2, Double y2,
                                       std::vector<Integer>& aKam) const;
};
