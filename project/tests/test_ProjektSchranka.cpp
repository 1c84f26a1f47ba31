/*
 * Tests how a project copies, cuts, pastes and duplicates selected elements, partly through the
 * real Qt clipboard. The selection links the steps: copying reads it, and a successful paste
 * leaves the new elements in it. The plan struct sets up a project with one window, and its
 * helpers count elements, ids and undo records around an operation. A test element that stores
 * another element's id, made by a factory installed for the test, shows whether references are
 * renumbered.
 */
#include "project/Projekt.h"

#include "canvas/Platno.h"
#include "core/SchrankaProudy.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Precislovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/StavProgramu.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "platform/Vyjimky.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <set>

namespace {

// A pipe that refers to its sprinkler by id, as the irrigation elements do.
constexpr SmallInt kpTestPotrubi = 3000;

class tTestPotrubi : public tKresleniKruznice {
public:
  using tKresleniKruznice::tKresleniKruznice;
  Integer Postrikovac = 0;

  void Put(TStream& s) const override {
    // Base data first, then the reference; Get reads in the same order, so a change to one needs
    // the same change to the other.
    tKresleniKruznice::Put(s);
    s.WriteValue<Integer>(Postrikovac);
  }
  void Get(TStream& s) override {
    tKresleniKruznice::Get(s);
    Postrikovac = s.ReadValue<Integer>();
  }
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tTestPotrubi>(*this); }
  Word WhoAmI(tWhoAmi*, iDokumentPrvku*) const override { return kpTestPotrubi; }
  Boolean JeVlozeniPovoleno(tTypOkna aTyp) const override { return aTyp == toPudorys; }
  void Precisluj(const tPrecislovani& aMapa) override {
    tKresleniKruznice::Precisluj(aMapa);
    // The map turns an old id into the new one. Without this line a pasted pipe would keep
    // referring to the sprinkler that was copied.
    Postrikovac = aMapa.Nove(Postrikovac);
  }
};

// Installs itself as the global element factory for as long as it lives, so that reading a block
// can create the test pipe.
class tTovarnaSPotrubim : public iTovarnaPrvku {
public:
  tTovarnaSPotrubim() { NastavTovarnuPrvku(this); }
  // The elements' own factory again, one that outlives the test.
  ~tTovarnaSPotrubim() override {
    static tTovarnaZakladnichPrvku zaklad;
    NastavTovarnuPrvku(&zaklad);
  }
  std::unique_ptr<tObjektTV> Vytvor(SmallInt aKod, iDokumentPrvku* pr) override {
    if (aKod == kpTestPotrubi) return std::make_unique<tTestPotrubi>(pr);
    return fZaklad.Vytvor(aKod, pr);
  }

private:
  tTovarnaZakladnichPrvku fZaklad;
};

struct tPlan {
  // Member order matters: the factory is installed before the project exists and removed after it
  // is gone, and the window, built from the project and the log, is destroyed before both.
  tTovarnaSPotrubim Tovarna;
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};

  tPlan() {
    if (CFPrvky == 0) CFPrvky = ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin"));
    // The clipboard outlives a test, so content left by an earlier one could otherwise be pasted
    // here.
    QGuiApplication::clipboard()->clear();
  }
  template <class T>
  T* Pridej(Double x) {
    auto p = std::make_unique<T>(&Pr);
    p->SetX(x);
    Boolean ok = false;
    return static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  Integer NejvyssiId() const {
    Integer m = 0;
    for (Integer i = 0; i < Pr.VsechnyPrvky->GetCount(); ++i) m = std::max(m, Pr.VsechnyPrvky->GetItem(i)->IdPrvku());
    return m;
  }
  Integer Pocet() const { return Pr.VsechnyPrvky->GetCount(); }
  Integer PocetUndo() const { return Pr.UndoData->Count(); }
};

}  // namespace

TEST(ProjektSchranka, VlozeniDvakratDavaNovaIdAOdkazyNasleduji) {
  tPlan t;
  for (Integer i = 0; i < 3; ++i) t.Pridej<tKresleniKruznice>(i);
  auto* postrikovac = t.Pridej<tKresleniKruznice>(10);
  auto* potrubi = t.Pridej<tTestPotrubi>(11);
  potrubi->Postrikovac = postrikovac->IdPrvku();
  // The pipe is selected first, so its reference points to an element that comes later in the
  // block, and the pasted pipe is expected at index 0.
  t.Pr.Select(potrubi, &t.Okno, true);
  t.Pr.Select(postrikovac, &t.Okno, true);
  t.Pr.CopyToClipboard();

  std::set<Integer> id;
  for (int kolo = 0; kolo < 2; ++kolo) {
    SCOPED_TRACE(kolo);
    const Integer nejvyssi = t.NejvyssiId();
    const Integer pocet = t.Pocet();
    t.Pr.PasteFromClipboard(&t.Okno);
    ASSERT_EQ(t.Pocet(), pocet + 2);
    ASSERT_EQ(t.Pr.Vyber->GetCount(), 2);
    auto* nove = dynamic_cast<tTestPotrubi*>(t.Pr.Vyber->GetItem(0));
    tObjektTV* novy = t.Pr.Vyber->GetItem(1);
    ASSERT_NE(nove, nullptr);
    EXPECT_GT(nove->IdPrvku(), nejvyssi);
    EXPECT_GT(novy->IdPrvku(), nejvyssi);
    EXPECT_EQ(nove->Postrikovac, novy->IdPrvku());
    // Pasted where they were copied from.
    EXPECT_EQ(nove->GetX(), 11);
    id.insert({nove->IdPrvku(), novy->IdPrvku()});
  }
  EXPECT_EQ(id.size(), 4u);
  EXPECT_EQ(potrubi->Postrikovac, postrikovac->IdPrvku());
  EXPECT_EQ(t.PocetUndo(), 2);
  // Undo takes the second paste away and redo brings it back with the same ids.
  t.Pr.Undo(t.Okno);
  // Five elements to begin with and two pastes of two make 9, so one undo leaves 7.
  EXPECT_EQ(t.Pocet(), 7);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Pocet(), 9);
  EXPECT_EQ(t.NejvyssiId(), *id.rbegin());
}

TEST(ProjektSchranka, CoNeniCoVlozitNicNemeni) {
  tPlan t;
  auto* kruh = t.Pridej<tKresleniKruznice>(0);
  t.Pr.SetZmeneno(false);
  // An empty clipboard, a cut with nothing selected.
  t.Pr.PasteFromClipboard(&t.Okno);
  t.Pr.CutToClipboard(&t.Okno);
  EXPECT_FALSE(t.Pr.Zmeneno());
  EXPECT_EQ(t.PocetUndo(), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList());

  // Plan elements pasted into a terrain window.
  t.Pr.Select(kruh, &t.Okno, true);
  t.Pr.CopyToClipboard();
  tVlastnenePrvky teren(t.Pr.VsechnyPrvky.get());
  tTestOknoProjektu okno(t.Pr, &teren, toTeren, t.Zaznam, QStringLiteral("T"));
  t.Pr.PasteFromClipboard(&okno);
  EXPECT_EQ(teren.GetCount(), 0);
  EXPECT_FALSE(t.Pr.Zmeneno());
  EXPECT_EQ(t.Pr.Vyber->GetCount(), 1);
}

TEST(ProjektSchranka, PoskozenyBlokOdmitnutBezZmeny) {
  tPlan t;
  auto* kruh = t.Pridej<tKresleniKruznice>(0);
  t.Pr.Select(kruh, &t.Okno, true);
  TMemoryStream s;
  t.Pr.Vyber->Put(s, false);
  const std::vector<uint8_t> cely = s.Data();
  struct {
    const char* Co;
    std::vector<uint8_t> Data;
  } pripady[] = {
      {"zkrácený prvek", std::vector<uint8_t>(cely.begin(), cely.end() - 3)},
      {"počet nad obsah", [&] {
         std::vector<uint8_t> d = cely;
         // The block begins with a four-byte count, low byte first, so this claims 200 elements
         // where data for one follows.
         d[0] = 200;
         return d;
       }()},
      {"jen počet", {5, 0, 0, 0}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Co);
    TMemoryStream blok(c.Data);
    EXPECT_THROW(t.Pr.VlozPrvky(&t.Okno, blok), Exception);
    // A failed paste leaves one element, no undo record and the selection as it was.
    EXPECT_EQ(t.Pocet(), 1);
    EXPECT_EQ(t.PocetUndo(), 0);
    EXPECT_EQ(t.Pr.Vyber->GetCount(), 1);
  }
}

TEST(ProjektSchranka, DuplikovaniPosunePodleZobrazeni) {
  // The shift follows the width of the view but stops at 0.001: a width of 100 gives 1, 0.5 gives
  // 0.1, 0.1 gives 0.01, and 0.0001 still gives 0.001.
  const struct {
    Double Sirka;
    Double Posun;
  } pripady[] = {{100, 1}, {0.5, 0.1}, {0.1, 0.01}, {0.0001, 0.001}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Sirka);
    tPlan t;
    tPlatno platno;
    platno.LimX1 = 0, platno.LimX2 = c.Sirka, platno.LimY1 = 0, platno.LimY2 = 10;
    t.Okno.NastavPlatno(&platno);
    auto* kruh = t.Pridej<tKresleniKruznice>(2);
    kruh->SetY(3);
    t.Pr.Select(kruh, &t.Okno, true);
    t.Pr.Duplikovat(&t.Okno);
    ASSERT_EQ(t.Pocet(), 2);
    ASSERT_EQ(t.Pr.Vyber->GetCount(), 1);
    tObjektTV* kopie = t.Pr.Vyber->GetItem(0);
    EXPECT_NE(kopie, kruh);
    // The copy lands to the right and below: from (2, 3) with a shift of 1 to (3, 2).
    EXPECT_DOUBLE_EQ(kopie->GetX(), 2 + c.Posun);
    EXPECT_DOUBLE_EQ(kopie->GetY(), 3 - c.Posun);
    EXPECT_EQ(t.PocetUndo(), 1);
    // The canvas is declared after the plan and so destroyed first; the window must let go of it
    // before that.
    t.Okno.NastavPlatno(nullptr);
  }
}
