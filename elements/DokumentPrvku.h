// What an element asks of the document it belongs to, and of the list that holds it.
// The project implements both, so the elements need nothing above them.
#pragma once

#include "canvas/DokumentPlatna.h"
#include "core/Typy.h"

#include <vector>

enum tCastiObrazu : Byte;
class tCaryKategoriiObj;
class tMaterial;
class tCislaRostlin;
class tCislovaniRostlin;
class tDrevinyMale;
class tObjektTV;
class tOznaceniZavlah;
class tPlatno;
class tPrvky;
class tSadHodnotyObj;
class tViditelnostVrstev;
class tVrstvySeznam;
class iSeznamPrvku;
class tVykres;

class iDokumentPrvku : public iDokumentPlatna {
public:
  virtual tVrstvySeznam& DejVrstvy() const = 0;
  // New elements go there; -1 none.
  virtual SmallInt DejPracovniVrstvu() const = 0;
  // The line style of each element category.
  virtual const tCaryKategoriiObj& DejCaryKategorii() const = 0;
  virtual const tVykres& DejVykres() const = 0;
  // Plant numbering, nullptr when the document has none, and the computed numbers.
  virtual const tCislovaniRostlin* DejCislovani() const = 0;
  virtual const tCislaRostlin& DejCislaRostlin() const = 0;
  // The records of the plants the document carries; nullptr for none.
  virtual const tDrevinyMale* DejDrevinyMale() const = 0;
  // The vertex being edited: its element (nullptr for none), line and point.
  virtual tObjektTV* DejAktivniBod(SmallInt& aCara, Integer& aBod) const = 0;
  virtual void NastavAktivniBod(tObjektTV* aPrvek, SmallInt aCara, Integer aBod) = 0;
  // The mouse is dragging the vertex being edited.
  virtual Boolean TahneSeBod() const = 0;
  // A plant at x, y is inside a protection zone of one of aPrvky (all elements when
  // nullptr) where it must not be.
  virtual Boolean PorusujeOchrannaPasma(tPrvky* aPrvky, Double x, Double y) = 0;
  // The surface new paths, junctions and paved areas start with; nullptr for none.
  virtual const tMaterial* DejMaterialCesty() const { return nullptr; }
  // The height of the ground at the plan point on the active terrain model, above the
  // zero level or (aAbsolutni) above the sea; 0 without a model or outside it.
  virtual Double ZjistiVysku(Double ax, Double ay, Boolean aAbsolutni) const { return 0; }
  // The slope there, metres per metre; LastTroj: the triangle found last, a hint that
  // comes back updated.
  virtual Double ZjistiSklon(Double ax, Double ay, Integer& LastTroj) const { return 0; }
  // The plan point in S-JTSK (the grid's Y in x, its X in y); false without the drawing's
  // GPS position or when the conversion fails.
  virtual Boolean PrevedNaJtsk(Double ax, Double ay, tBod& aJtsk) const { return false; }
  // The plan's elements, as the plant legend counts them; nullptr for none.
  virtual const iSeznamPrvku* DejPrvkyPudorysu() const { return nullptr; }
  // Gives numbers to the plants placed since the plan was last numbered, so that a list
  // of the plants shows them numbered and in their groups.
  virtual void OcislujNoveRostliny() {}
  // Counts every operation run on the document, so that caches can tell it changed.
  virtual Integer DejCisloPosledniOperace() const { return 0; }
  // Every view redraws from that part of its picture upwards.
  virtual void VyvolejPrekresleniVsech(tCastiObrazu aOdCasti) {}
  // Which labels irrigation elements show and the colours of their sections.
  virtual const tOznaceniZavlah& DejOznaceniZavlah() const = 0;
  // Whether plants show their garden values on the plan, and in which line styles.
  virtual const tSadHodnotyObj& DejSadHodnoty() const = 0;
  // Every window redraws from the unselected elements up: links of pipes changed.
  virtual void PrekresliOdNevybranych() = 0;
  // Every element is checked against the protection zones again: a utility line changed
  // while wrong placements are marked.
  virtual void ZkontrolujPrvkyVPasmech() = 0;
};

// The print layout that holds an element list, as the annotations on it see it.
class iRozvrzeniPrvku {
public:
  virtual ~iRozvrzeniPrvku() = default;
  // The scale denominator of its largest print area, 100 without one.
  virtual Double DejMeritkoNejvetsiOblasti() const = 0;
  // The turn of that area in radians, 0 without one.
  virtual Double DejUhelOtoceniProSeverkuRad() const = 0;
  // Its own set of visible layers when it uses a non-empty one, else nullptr.
  virtual const tViditelnostVrstev* DejViditelneVrstvy() const { return nullptr; }
};

// The list that holds an element.
class iSeznamPrvku {
public:
  virtual ~iSeznamPrvku() = default;
  // The print layout that holds the list; nullptr for the plan and other lists.
  virtual iRozvrzeniPrvku* DejRozvrzeniPrvku() const { return nullptr; }
  // An element of the list got another id.
  virtual void ZmenilCisloPrvku(Integer aStareId, tObjektTV* aPrvek) = 0;
  // nullptr for a list outside any document.
  virtual iDokumentPrvku* DokumentPrvku() const = 0;
  // The element of that id, nullptr for none.
  virtual tObjektTV* NajdiPrvek(Integer aId) const { return nullptr; }
  // The elements in drawing order.
  virtual std::vector<tObjektTV*> DejPrvky() const { return {}; }
  // The elements by index, as the irrigation links walk them.
  virtual Integer PocetPrvkuSeznamu() const { return 0; }
  virtual tObjektTV* PrvekSeznamu(Integer aIndex) const { return nullptr; }
  // The nearest element of the code that the document shows, with its squared distance
  // below aLimit (the first in list order of equally near ones); nullptr for none.
  virtual tObjektTV* NajdiNejblizsiViditelny(Double x, Double y, Double aLimit, Word aKod,
                                             Double& aVzdalenost) const {
    return nullptr;
  }
  // An element of the list is about to change because another one changed (a pipe end
  // attaching to a sprinkler): the operation under way notes it too, so that its undo
  // step puts both sides back.
  virtual void MeniSeVazbou(tObjektTV* aPrvek) {}
  // An element came into the list because another one changed (a triangle a terrain line
  // closed): the operation under way notes it as added.
  virtual void PridalSeVazbou(const tObjektTV* aPrvek) {}
  // While an undo step or a cancelled operation puts elements back, their links come
  // back as they were stored and nothing derives them anew.
  virtual Boolean ObnovujeStav() const { return false; }
};

// The element document the context draws; nullptr for previews.
iDokumentPrvku* DokumentPrvku(const tPlatno& aKde);
