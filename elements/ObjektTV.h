// The base of every object the project keeps in its element lists.
//
// How an element family adds itself (JednoduchePrvky.h and JednoduchePrvkyKruznice.cpp
// show all of it):
//  1. A class derived from tPrvekPudorysu (or tLomenice for outline elements) whose
//     constructor takes the document (or nullptr) and sets the family's defaults. What
//     it needs of the document it asks through iDokumentPrvku (DokumentPrvku.h). Its
//     fields are values; a part it owns is a tSoucast, so that copies are deep.
//  2. WhoAmI answers the family's type code (KodyPrvku.h) and fills the info when asked.
//  3. The stored fields are listed once, in `template <class P> void Pole(P& p)` in the
//     .cpp (core/PoleZaznamu.h): p(x) for a field of every version, p.Od(6081, x) for
//     one that came with 6081, p.OdJinak(5077, x, StaraForma) for one whose older form
//     is converted. Put calls the base Put and ZapisPole(s, *this); Get calls the base
//     Get and NactiPole(s, *this), which reads what the stream's version
//     (s.VerzeSouboru()) holds. Lists write their count and check it against what
//     remains (TStream::OverZbyvajici) before anything is allocated.
//  4. Klonuj is one line: return std::make_unique<tFamily>(*this); the compiler's copy
//     constructor copies every field.
//  5. Zobraz draws the element with UniBarvaBgra's pen and, when Sel, calls the base
//     Zobraz for the vertex handles; HowFar answers the squared distance of a point.
//  6. One line in the factory that names the class for its code: tTovarnaZakladnichPrvku
//     (TovarnaPrvku.cpp) for a family of this library, tTovarnaVsechPrvku
//     (editors/TovarnaVsechPrvku.cpp) for a family library above it.
//  7. Commands and dialogs change elements only inside a tOperace (project/Operace.h):
//     Meni before a change, Rusi before removing, Pridal after adding, Potvrd at the end.
//  8. An element is made as a std::unique_ptr and belongs to one owning list
//     (project/VlastnenePrvky.h), which takes it with Pridej (or tProjekt::PridejPrvek)
//     and gives it up with Vyjmi; selections and other tPrvky only refer to it.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Obalka.h"
#include "core/Typy.h"
#include "core/VelkeStranky.h"
#include "elements/BoundingBox.h"
#include "resources/CaraBgra.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <memory>

class TStream;
class tPlatno;
class iDokumentPrvku;
class iSeznamPrvku;
class tPrvky;
class tViditelnostVrstev;
class tPrevodDrevin;
class tRostlinaObj;
class iPrehledKveteni;
class tSrafovaniVPudoryseObj;
class tFotografieKPrvkuSeznam;
class tPrichytavani;
class tPrecislovani;
enum tPrichytavaniCil : Byte;

// Squared distance that hit tests answer when nothing is near.
constexpr Double HowFarNic = 1e40;
constexpr Double HowFarSubNic = 1e20;

// Bits of Param.
constexpr Integer prmEditovatelneCary = 1;  // vertex handles drawn and hit-tested
constexpr Integer prmPridavaBod = 2;        // the new-vertex click adds to the element
constexpr Integer prmPevnyUhel = 4;         // the angle never turns
constexpr Integer prmBodVlozeni = 8;        // the position is a snap point
constexpr Integer prmNelzePreklopit = 16;
constexpr Integer prmPevnyZacatekKoty = 32;  // a plant label's leader keeps its start

// Bits of DejTypCary that the base classes read.
constexpr Integer tcUzavrena = 0x0008;
constexpr Integer tcBezDelekHran = 0x0800;
constexpr Integer tcEditovatelna = 0x1000;
constexpr Integer tcOtocitProtiSmeru = 0x2000;
constexpr Integer tcGeometrie = 0x4000;
constexpr Integer tcEditovatelnaMaska = 0x7000;
constexpr Integer tcObrys = 0x8000;

enum tTypZmeny : Byte {
  chPresun, chRotace, chPresunBodu, chZmenaBodu, chVlastnosti, chMazani, chZacinaMenit, chVlozil,
  chNovy
};

struct tWhoAmi {
  Byte Kat = 0;
  SmallInt KKat = 0;
  Byte SadHodn = 0;
  QString Info1, Info2;
};

// State of an import of the old binary project format.
struct tImportInfo {
  // Turns the old integer coordinates into project units.
  Double mul = 1;
  Word OpeningVer = 0;
  SmallInt sx = 0, sy = 0;
  Byte typ = 0;
};

// Transient editing state that a family hangs on its element.
class tObjektTvTmpData : public TObject {};

class tObjektTV : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tObjektTV)

public:
  // With a project the element starts on its working layer.
  explicit tObjektTV(iDokumentPrvku* pr);
  ~tObjektTV() override;
  tObjektTV& operator=(const tObjektTV&) = delete;
  // A plan's elements are many and live long: their memory comes in huge pages, and
  // a plan lies together in memory as it was made.
  static void* operator new(size_t aBajtu) { return VelkeStranky::VezmiObjekt(aBajtu); }
  static void operator delete(void* aPamet, size_t aBajtu) noexcept { VelkeStranky::VratObjekt(aPamet, aBajtu); }

  // A copy with every stored field, in no list: no parent and no editing state.
  virtual std::unique_ptr<tObjektTV> Klonuj() const = 0;

  Integer IdPrvku() const { return fIdPrvku; }
  // Tells the owning list when an id that was set changes.
  void SetIdPrvku(Integer aId);
  iSeznamPrvku* Rodic() const { return fRodic; }
  void SetRodic(iSeznamPrvku* aRodic) { fRodic = aRodic; }
  iDokumentPrvku* DejProjekt() const;
  // Sets Sel and notes the change for the spatial indexes; assign Sel only through it.
  void Select(tPlatno* Kde, Boolean aSelect);
  // How many times the element was recorded as changed (ZmenyPrvku counts them): what an
  // index took of its shape still holds while this and its position stay.
  uint32_t PocetZmen() const { return fPocetZmen; }
  void ZapocitejZmenu() const { ++fPocetZmen; }

  std::unique_ptr<tObjektTvTmpData> DocasnaData;
  SmallInt Vrstva = 0;
  Boolean Sel = false;
  tObalka Obalka;
  tBoundingBox BBox2D;
  tBoundingBoxState BBox2DState = bbsNull;

  virtual Double GetX() const { return 0; }
  virtual Double GetY() const { return 0; }
  virtual Double GetU() const { return 0; }
  virtual void SetX(Double aHodnota) {}
  virtual void SetY(Double aHodnota) {}
  virtual void SetU(Double aUhel) {}
  virtual void Put(TStream& s) const;
  virtual void Get(TStream& s);
  // True for objects the project writer leaves out unless asked for them.
  virtual Boolean OchranaProtiKopirovani() const { return false; }
  virtual Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const { return true; }
  virtual void Inicializace(iDokumentPrvku* pr);
  // With aViditelnost the set decides; otherwise the project's layer does (the working
  // layer is always visible). A layer number out of range is repaired to 0.
  virtual Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost);
  virtual Boolean JeZamceny(iDokumentPrvku* Projekt);
  virtual void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) = 0;
  // Whether Zobraz reads nothing but the element's own data and the document's settings
  // and changes nothing but the canvas of the context it is given (or what it guards
  // itself): it may then draw on a band of the picture from another thread. Asked on the
  // window's thread before the bands are painted, with the context of the whole picture;
  // aBox gets the world box all it draws lies in, widened by the pen (and by the vertex
  // marks when selected).
  virtual Boolean KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) { return false; }
  // Whether KresliSeVPasech, costly for this element (it makes what a painting thread keeps,
  // such as a text's layout), is rather asked on the threads that paint the bands, many
  // elements side by side, each on the thread that paints the plan's y given in aY (or,
  // where that thread is behind, on another under tStalaVlakna::tZaJine), and with the
  // window's context only read. Asked on the window's thread.
  virtual Boolean KresliSeVPasechNaVlaknech(const tPlatno& aKde, Double& aY) const { return false; }
  virtual tCaraBgra DejCaru() const;
  // Squared distance of the point from the element in project units.
  virtual Double HowFar(Double ax, Double ay) = 0;
  virtual Double HOWFARBOD(Integer cara, Integer bod, Double ax, Double ay);
  // The nearest vertex: HowFarSubNic and vCara -1 when none was tested.
  virtual Double HOWFARSUB(Double ax, Double ay, SmallInt& vCara, Integer& vBod,
                           Boolean JenEditovatelne);
  virtual Double HowFarCary(Double ax, Double ay, SmallInt& vCara, Integer& vBod, SmallInt iMimo,
                            Boolean JenEditovatelne);
  virtual SmallInt DejPocetCar() const { return 0; }
  virtual Integer DejPocetBodu(SmallInt cara) const { return 0; }
  virtual tBodCary DejBodCary(SmallInt cara, Integer poradi) const { return {}; }
  virtual void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                           const tVrchol& NewW) {}
  virtual Integer DejTypCary(SmallInt Cara) const { return 0; }
  virtual Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const { return true; }
  virtual void ZobrazBodCary(tPlatno& Kde, SmallInt Cara, Integer Bod, Double ax, Double ay,
                             Double au);
  // The marks of every vertex of every line, as ZobrazBodCary draws each.
  void ZobrazBodyCar(tPlatno& Kde, Double ax, Double ay, Double au);
  // Makes the vertex the project's active vertex (ak) or clears it; bad indexes do nothing.
  virtual void AktivujBod(SmallInt Cara, Integer Bod, iDokumentPrvku* aProjekt, Boolean ak);
  virtual void PridejBod(Double nx, Double ny, SmallInt& nCara, Integer& nBod) {}
  virtual void OdstranBod(SmallInt Cara, Integer Bod, SmallInt& nCara, Integer& nBod) {}
  // True when the element removed the vertex.
  virtual Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) { return false; }
  virtual void PreklopPrvekVodorovne(Double aStredX, Double aStredY);
  virtual void PreklopPrvekSvisle(Double aStredX, Double aStredY);
  virtual void VratitVychoziTvar() {}
  virtual void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu);
  virtual void Move(Double KamX, Double KamY) = 0;
  virtual void XXRotate(Double RotSx, Double RotSy, Double RotUhel, Boolean Absolutne) {}
  virtual void ZarovnejPrvekVRozvrzeni(Boolean aZarovnatVlevo, Boolean aZarovnatVodorovneNaStred,
                                       Boolean aZarovnatVpravo, Boolean aZarovnatNahoru,
                                       Boolean aZarovnatSvisleNaStred, Boolean aZarovnatDolu,
                                       Double aOkrajVodorovne, Double aOkrajSvisle, Double CilX1,
                                       Double CilY1, Double CilX2, Double CilY2) {}
  // The element's type code; fills info when given.
  virtual Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const = 0;
  virtual Integer Param() const { return prmBodVlozeni; }
  // Whether being told it is deleted (chMazani) leaves the element as it was, so that the
  // undo step of its deletion may keep the element itself instead of a copy. No for every
  // kind that mends its links or networks when deleted, and so the safe answer.
  virtual Boolean ZustaneCelyPoSmazani() const { return false; }
  // Whether a move or a turn changes nothing of the element but what GetX, GetY and GetU
  // give, which Move and SetU put back, so that the undo step of a drag may note only
  // those. No for a kind whose change notice derives stored values from its place or
  // shape (counts, areas, view parameters), mends links to others, or whose Move leaves
  // it where it is while a turn with others moves it.
  virtual Boolean PresunJenMeniPolohu() const { return true; }
  virtual void Changed(tTypZmeny TypZmeny, Double dx, Double dy);
  virtual void UkazFoto(iDokumentPrvku* aProjekt) {}
  // Its own id and the ids it refers to, by the map.
  virtual void Precisluj(const tPrecislovani& aMapa);
  virtual void Zobraz_GL(tPlatno& Kde) {}
  virtual void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {}
  virtual void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {}
  virtual void ImportZeStareVerze_Loading() {}
  virtual void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) {}
  virtual void PrevedRostliny(tPrevodDrevin& PrevodDrevin) {}
  // The plant index of a plant element, -1 for others.
  virtual Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet);
  Integer DejRostlinu();
  // Adds the element's plant to the overview (none given: nothing) when its kind, woody
  // plants or perennials, is wanted; elements without a plant add nothing.
  virtual void ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean aSmiTrvalky) {}
  virtual TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) { return 0; }
  virtual void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem);
  virtual tSrafovaniVPudoryseObj* DejSrafovani() { return nullptr; }
  virtual Double SpocitejPlochu() { return 0; }
  // Whether SpocitejPlochu reads nothing but the element's own data: it may then run on
  // another thread.
  virtual Boolean PlochaZeSvychDat() const { return false; }
  // The size of SpocitejPlochu, kept until the shape changes: a move or a turn keeps it,
  // and so does a copy. aZmenTvaru: ZmenyPrvku::PocetZmenTvaru() as it is now.
  Double DejPlochu();
  Double DejPlochu(uint64_t aZmenTvaru);
  // What DejPlochu keeps, for an element put back as it was when it kept it.
  struct tZnamaPlocha {
    Double Plocha = 0;
    uint64_t ZmenTvaru = 0;
    Boolean Znama = false;
  };
  tZnamaPlocha ZnamaPlocha() const { return fPlocha; }
  void ObnovZnamouPlochu(const tZnamaPlocha& aPlocha) { fPlocha = aPlocha; }
  virtual Double SpocitejDelku(Boolean ProstaDelka) { return 0; }
  virtual void PripravObalku();
  // Widens Obalka by every vertex without resetting it.
  virtual void PripravObalkuZBodu();
  // Offers the element's nearest snap feature that aPrichytavani allows (Prichytavani.h).
  virtual void PrichytKPrvku(const tPrichytavani* aPrichytavani, Double PuvodniX, Double PuvodniY,
                             Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                             tPrichytavaniCil& Cil) const;
  virtual void Oprav(Boolean& Opravil, Boolean& Odstranil) {}
  virtual void Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba,
                          Boolean& Chyba);
  virtual void NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva);
  virtual void AktualizovatSeznamRostlin() {}
  virtual void DejPouziteVlozeneDxf(QStringList& aKam) {}
  virtual void PripravBBox2D() { BBox2DState = bbsUnableToCompute; }
  // For KresliSeVPasech of an element that draws within its 2D box: that box, when known.
  Boolean BoxProPasy(tBoundingBox& aBox) const {
    if (BBox2DState != bbsReady) return false;
    aBox = BBox2D;
    return true;
  }
  virtual void VymazBBox2D() { BBox2DState = bbsNull; }
  virtual Boolean VyhovujeHledani(const tNajitTextData& aHledani) { return false; }
  virtual Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                  Boolean aIgnorovatVelikostPismen) {
    return 0;
  }
  virtual tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() { return nullptr; }

  // A vertex or a local point rotated by GetU and shifted by the position.
  tBod DejAbsBodCary(SmallInt Cara, Integer Poradi) const;
  tBod DejAbsSouradnice(Double BodX, Double BodY) const;
  tBod DejAbsSouradnice(const tBod& Bod) const { return DejAbsSouradnice(Bod.xx, Bod.yy); }
  void DejBodyCaryD(SmallInt Cara, Integer PrvniBod, Integer PocetBodu, tDoublePoint* Cil) const;
  void DejBodyCaryF(SmallInt Cara, Integer PrvniBod, Integer PocetBodu, tSinglePoint* Cil) const;
  void DejAbsBodyCaryF(SmallInt Cara, Integer PrvniBod, Integer PocetBodu, tSinglePoint* Cil) const;
  void PripravBBoxZCar2D(Boolean aResetovatBBox);
  // Sets the canvas pen and brush for drawing the element: selection colour, else its
  // style resolved by layer, by category Kat (-1 none) and by a forced style.
  void UniBarvaBgra(tPlatno& Kde, SmallInt Kat, const tCaraBgra* aVynutitCaru,
                    Integer aZesvetleniProcent);
  // Empty when the element has no mulch.
  QString InformaceOMulci();

  // The stored fields (core/PoleZaznamu.h).
  template <class P>
  void Pole(P& p);

protected:
  // What Klonuj copies: the stored fields, the selection and the area known.
  tObjektTV(const tObjektTV& aZdroj);
  // While an undo step or a cancelled operation puts the element back: its stored fields
  // and links come back as they were, so its change notice derives none of them anew
  // and only drops what it keeps for drawing.
  Boolean ObnovujeSe() const;
  // Both sides of a link are about to change: the operation under way notes them, so that
  // its undo step puts both back.
  void ZaznamenejStrany(tObjektTV* aPartner);
  // False where the area depends on other elements too (on their places): it is never
  // kept.
  virtual Boolean PlochaJenZeSebe() const { return true; }

private:
  // DejCaru resolved by the layer, the category Kat (-1 none) and the forced style.
  tCaraBgra VyslednaCara(iDokumentPrvku* aProjekt, SmallInt Kat, const tCaraBgra* aVynutitCaru) const;

  Integer fIdPrvku = 0;
  iSeznamPrvku* fRodic = nullptr;
  tZnamaPlocha fPlocha;
  mutable uint32_t fPocetZmen = 0;
};

// Finds A0..A5 by its size in 0.0001 mm; -1 when none matches (aNaSirku then untouched).
Integer NajdiFormatPapiru(Int64 aSirka, Int64 aVyska, Boolean& aNaSirku);
