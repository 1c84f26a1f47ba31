/*
 * Checks the lists that own plan elements: ids and lookup, order, searches, selections, and
 * writing and reading. Most tests go through Vlastnik, which adds test elements to a list without
 * a project and reads the ids back in list order, so an expected state is a short row of numbers.
 * Elements enter a list as unique_ptr and leave it the same way through Vyjmi; the raw pointers
 * used in between own nothing. Tests that depend on layers or on the element factory create a
 * tProjekt as well.
 */
#include "project/VlastnenePrvky.h"

#include "elements/KodyPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/TovarnaPrvku.h"
#include "elements/tests/TestovaciPrvek.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// A null with the project's pointer type. A tVyber is built from a list in some tests and from
// this in others, and the type tells the constructor which is meant.
tProjekt* const BezProjektu = nullptr;

// An owning list of test elements.
template <typename Seznam>
struct Vlastnik {
  Seznam s{BezProjektu};
  // The list takes the element over and the returned pointer is only for further setting up. The
  // cast holds because nothing but test elements is added here. The id is set before the element
  // joins the list.
  tTestovaciPrvek* Pridej(Integer aId, Word aKod = 1, Double x = 0) {
    auto p = std::make_unique<tTestovaciPrvek>(nullptr, aKod);
    p->SetIdPrvku(aId);
    p->X = x;
    return static_cast<tTestovaciPrvek*>(s.Pridej(std::move(p)));
  }
  // Follows the order of the list, not of the ids, so it also shows where an element was placed.
  std::vector<Integer> Id() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < s.GetCount(); ++i) v.push_back(s.GetItem(i)->IdPrvku());
    return v;
  }
};
}  // namespace

TEST(Prvky, DuplicitniIdPodleDruhuSeznamu) {
  // The plain list keeps the last of equal ids, the indexed one the first.
  Vlastnik<tVlastnenePrvky> prosty;
  for (Integer id : {4, 4, 9}) prosty.Pridej(id);
  prosty.s.OpravDuplicitniId();
  // The highest id is 9, so the duplicate becomes 10.
  EXPECT_EQ(prosty.Id(), (std::vector<Integer>{10, 4, 9}));

  Vlastnik<tPrvkyOptimalizovane> indexovany;
  for (Integer id : {4, 4, 9}) indexovany.Pridej(id);
  indexovany.s.OpravDuplicitniId();
  EXPECT_EQ(indexovany.Id(), (std::vector<Integer>{4, 10, 9}));
  // Lookup must know the new id at once and find the first element under the old one.
  EXPECT_EQ(indexovany.s.NajdiPrvek(10), indexovany.s.GetItem(1));
  EXPECT_EQ(indexovany.s.NajdiPrvek(4), indexovany.s.GetItem(0));
  // Each call moves on, though no element has taken 11 yet: a number once handed out is not
  // offered again.
  EXPECT_EQ(indexovany.s.DejVolneIdPrvku(), 11);
  EXPECT_EQ(indexovany.s.DejVolneIdPrvku(), 12);

  // Ids that arrive after the highest one was found are not handed out again.
  indexovany.Pridej(13);
  EXPECT_EQ(indexovany.s.DejVolneIdPrvku(), 14);
  // A changed id counts as well: 20 is now the highest, so the next free one is 21.
  indexovany.s.GetItem(0)->SetIdPrvku(20);
  EXPECT_EQ(indexovany.s.DejVolneIdPrvku(), 21);
}

TEST(Prvky, IndexSledujeZmenyIdAOdebrani) {
  Vlastnik<tPrvkyOptimalizovane> v;
  for (Integer id : {30, 10, 20}) v.Pridej(id);
  tTestovaciPrvek* p = static_cast<tTestovaciPrvek*>(v.s.GetItem(0));
  p->SetIdPrvku(5);  // the list hears of it through the parent
  EXPECT_EQ(v.s.NajdiPrvek(5), p);
  EXPECT_EQ(v.s.NajdiPrvek(30), nullptr);
  EXPECT_EQ(v.s.IndexOf(p), 0);  // position in id order

  // Ownership passes to this variable, which keeps p alive for the queries below that ask about an
  // element no longer in the list.
  const std::unique_ptr<tObjektTV> vyjmuty = v.s.Vyjmi(p);
  EXPECT_EQ(vyjmuty.get(), p);
  EXPECT_EQ(v.s.NajdiPrvek(5), nullptr);
  EXPECT_EQ(v.s.IndexOf(p), -1);
  // Taking out an element that the list does not hold gives null and changes nothing.
  EXPECT_EQ(v.s.Vyjmi(p), nullptr);
  v.s.Odstran(v.s.GetItem(0));  // id 10
  EXPECT_EQ(v.s.NajdiPrvek(10), nullptr);
  ASSERT_EQ(v.s.GetCount(), 1);
  EXPECT_EQ(v.s.NajdiPrvek(20), v.s.GetItem(0));
  EXPECT_EQ(v.s.Pridej(nullptr), nullptr);
}

TEST(Prvky, PripojeneMapyZustavajiDole) {
  Vlastnik<tVlastnenePrvky> v;
  // Maps go behind the maps already there and before everything else, so 4 lands between 2 and 3
  // although it was added after 3.
  v.Pridej(1, kpPripojenaMapa);
  v.Pridej(2, kpPripojenaMapa);
  v.Pridej(3);
  v.Pridej(4, kpPripojenaMapa);
  v.Pridej(5);
  EXPECT_EQ(v.Id(), (std::vector<Integer>{1, 2, 4, 3, 5}));
  EXPECT_EQ(v.s.GetItem(4)->Rodic(), &v.s);

  // Five elements have positions 0 to 4, so 5 and -1 are out of range. Such moves, and one to the
  // same place, are ignored.
  v.s.Move(0, 5);
  v.s.Move(-1, 2);
  v.s.Move(2, 2);
  EXPECT_EQ(v.Id(), (std::vector<Integer>{1, 2, 4, 3, 5}));
  // A valid move is carried out even when it takes a map above other elements; the order of maps
  // is kept when adding, not here.
  v.s.Move(0, 4);
  EXPECT_EQ(v.Id(), (std::vector<Integer>{2, 4, 3, 5, 1}));
}

TEST(Prvky, NejblizsiPrvekKrokujePresPrekryvajici) {
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1, 1, 5);
  v.Pridej(2, 1, 1);  // distance 1 from the origin
  v.Pridej(3, 1, -1);  // as near, later
  Integer index = -1;
  Double d = 0;
  // With no previous element given, the first of two equally near ones wins.
  ASSERT_TRUE(v.s.NajdiNejblizsi(0, 0, 4, 0, false, false, nullptr, index, d, nullptr));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(d, 1);
  // Passing the last hit as the final argument steps to the next element at the same place. After
  // the last of them the search fails instead of starting again.
  ASSERT_TRUE(v.s.NajdiNejblizsi(0, 0, 4, 0, false, false, nullptr, index, d, v.s.GetItem(1)));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(v.s.NajdiNejblizsi(0, 0, 4, 0, false, false, nullptr, index, d, v.s.GetItem(2)));
  EXPECT_FALSE(v.s.NajdiNejblizsi(20, 20, 4, 0, false, false, nullptr, index, d, nullptr));
  // The distance is written even when nothing is found, so the return value has to be tested, not
  // d.
  EXPECT_EQ(d, 40);

  // From (4, 0) the elements at x = 5 and x = 1 are nearer than the one at x = -1, yet the last is
  // expected, so the arguments narrow the search to part of the list.
  ASSERT_TRUE(v.s.NAJDINEJBLIZSIWHO(4, 0, 100, 1, 2, nullptr, index, d));
  EXPECT_EQ(index, 2);
}

TEST(Prvky, ZapisVynechaChranenePrvkyACteniKontrolujeData) {
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1);
  v.Pridej(2)->Chraneny = true;
  TMemoryStream m;
  // The stream starts with a 4-byte count, then comes a 2-byte kind code before the data of each
  // element. The count must leave out the protected element, or reading would expect one too many.
  v.s.Put(m, false);
  m.SetPosition(0);
  EXPECT_EQ(m.ReadValue<Integer>(), 1);
  EXPECT_EQ(m.ReadValue<Word>(), 1);
  TMemoryStream vse;
  v.s.Put(vse, true);
  vse.SetPosition(0);
  EXPECT_EQ(vse.ReadValue<Integer>(), 2);

  // Empty slots count as entries and read nothing.
  TMemoryStream prazdne;
  prazdne.WriteValue<Integer>(3);
  // A kind code of 0 marks an empty slot.
  for (int i = 0; i < 3; ++i) prazdne.WriteValue<Word>(0);
  prazdne.SetPosition(0);
  tVlastnenePrvky cil(BezProjektu);
  cil.Get(prazdne);
  EXPECT_EQ(cil.GetCount(), 0);
  EXPECT_EQ(prazdne.Position(), prazdne.Size());

  // A count larger than the data, a cut count, an unknown code.
  TMemoryStream velky;
  // The count promises a million entries, but one empty slot follows. Reading has to end with an
  // error, not with a partly accepted list.
  velky.WriteValue<Integer>(1000000);
  velky.WriteValue<Word>(0);
  velky.SetPosition(0);
  EXPECT_THROW(cil.Get(velky), EReadError);
  TMemoryStream kratky;
  // Two bytes where the count needs four.
  kratky.WriteValue<SmallInt>(1);
  kratky.SetPosition(0);
  EXPECT_THROW(cil.Get(kratky), EReadError);
  TMemoryStream neznamy;
  neznamy.WriteValue<Integer>(1);
  neznamy.WriteValue<Word>(903);
  neznamy.SetPosition(0);
  try {
    cil.Get(neznamy);
    // Reached only if no exception came.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Neznámý prvek (kód: 903)"));
  }
  // None of the failed reads may leave an element behind.
  EXPECT_EQ(cil.GetCount(), 0);
}

TEST(Prvky, SpolecneOperace) {
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1, 1, 2)->Vrstva = 1;
  v.Pridej(2, 1, 6)->Vrstva = 1;
  EXPECT_EQ(v.s.DejCisloSpolecneVrstvy(), 1);
  v.Pridej(3, 1, -4)->Vrstva = 2;
  // -1 means that the elements do not share one layer.
  EXPECT_EQ(v.s.DejCisloSpolecneVrstvy(), -1);
  v.s.NahradVrstvu(1, 3);
  EXPECT_EQ(v.s.PocetPrvkuVeVrstve(3), 2);
  tVyber vyber(&v.s);
  v.s.DejPrvkyVeVrstve(3, vyber);
  EXPECT_EQ(vyber.GetCount(), 2);
  EXPECT_EQ(vyber.GetItem(0)->Rodic(), &v.s);  // the selection does not take them
  std::vector<std::unique_ptr<tObjektTV>> vyjmute;
  // The selection keeps its two entries while the list loses them, so the loop can run by its
  // count. The elements stay alive in vyjmute, as the selection does not own them.
  for (Integer i = 0; i < vyber.GetCount(); ++i) vyjmute.push_back(v.s.Vyjmi(vyber.GetItem(i)));
  EXPECT_EQ(v.Id(), (std::vector<Integer>{3}));
  for (std::unique_ptr<tObjektTV>& p : vyjmute) v.s.Pridej(std::move(p));
  Double x, y;
  v.s.NajdiStredPrvku(x, y);
  // The middle of the extent, not the average: x runs from -4 to 6, which gives 1, while the
  // average of 2, 6 and -4 would be about 1.33.
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
}

// Each kind asked about is kept with the list: elements appended later join it, and one
// walk brings every kind kept up to date, each from where it stopped; any other change
// of the list takes them anew.
TEST(Prvky, DruhyDrzeneSeSeznamem) {
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1, 10);
  EXPECT_TRUE(v.s.MaPrvekDruhu(10));
  // A negative answer is kept too, so an element of this kind added later must turn it.
  EXPECT_FALSE(v.s.MaPrvekDruhu(20));
  v.Pridej(2, 20);
  EXPECT_FALSE(v.s.MaPrvekDruhu(30));  // a new kind: the walk takes the appended one for 20 too
  EXPECT_TRUE(v.s.MaPrvekDruhu(20));
  v.Pridej(3, 30);
  EXPECT_TRUE(v.s.MaPrvekDruhu(30));
  EXPECT_TRUE(v.s.MaPrvekDruhu(10));
  // Removal shifts the positions of the remaining elements, so what was noted for every kind has
  // to be built again, not just for kind 10.
  std::unique_ptr<tObjektTV> vyjmuty = v.s.Vyjmi(v.s.GetItem(0));
  EXPECT_FALSE(v.s.MaPrvekDruhu(10));
  EXPECT_TRUE(v.s.MaPrvekDruhu(20));
  EXPECT_TRUE(v.s.MaPrvekDruhu(30));
}

TEST(Prvky, NeplatneRostlinyJenSeSouhlasem) {
  // Only Ano may delete; Ne and Storno must both leave the list whole.
  for (const tTlacitko odpoved : {tTlacitko::Ne, tTlacitko::Storno, tTlacitko::Ano}) {
    Vlastnik<tVlastnenePrvky> v;
    v.Pridej(1)->Rostlina = -3;
    v.Pridej(2)->Rostlina = 4;
    // 0xFFFD is 65533, that is 65536 - 3: the negative number read without its sign. It counts as
    // invalid, which makes two with element 1.
    v.Pridej(3)->Rostlina = 0xFFFD;  // a 16-bit -3
    v.Pridej(4);
    // The record of dialogs is shared, so it is emptied before each pass, and the answer has to be
    // ready before the call that asks.
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({odpoved});
    v.s.OdstranNeplatneRostliny();
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("(celkem 2)")));
    EXPECT_EQ(v.Id(), odpoved == tTlacitko::Ano ? (std::vector<Integer>{2, 4})
                                                 : (std::vector<Integer>{1, 2, 3, 4}));
  }
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1);
  ZaznamDialogu().Vymaz();
  // With nothing invalid, no question is asked at all.
  v.s.OdstranNeplatneRostliny();
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST(Prvky, VyberOblastiCelychAZasazenychPrvku) {
  Vlastnik<tVlastnenePrvky> v;
  // A diagonal from (0, 0) to (10, 10). Its bounding box covers far more than the line itself,
  // which the cases below make use of.
  v.Pridej(1, 1, 0)->Vrcholy = {{0, 0, 0}, {10, 10, 0}};
  v.Pridej(2, 1, 5)->Vrcholy = {{0, 0, 0}, {0.5, 0.5, 0}};  // from (5, 0) to (5.5, 0.5)
  tVyber vysledek(BezProjektu);
  struct Pripad {
    Double x1, y1, x2, y2;
    Boolean castecne;
    std::vector<Integer> id;
  };
  // The second case gives the corners in reverse. In the third, the diagonal passes through the
  // area from (4, 4) to (5, 5). In the fourth, the area x 6 to 9, y 1 to 3 lies inside the
  // diagonal's bounding box but the line misses it, so the box alone must not decide.
  for (const Pripad& p : {Pripad{4, -1, 6, 1, false, {2}}, Pripad{6, 1, 4, -1, false, {2}},
                          Pripad{4, -1, 6, 5, true, {1, 2}}, Pripad{9, 3, 6, 1, true, {}},
                          Pripad{-1, -1, 11, 11, false, {1, 2}}}) {
    // The same selection serves all cases, so each search has to replace the earlier result; the
    // empty fourth case would otherwise still hold two elements.
    v.s.NajdiPrvkyVOblasti(p.x1, p.y1, p.x2, p.y2, false, false, nullptr, p.castecne, &vysledek);
    std::vector<Integer> id;
    for (Integer i = 0; i < vysledek.GetCount(); ++i) id.push_back(vysledek.GetItem(i)->IdPrvku());
    EXPECT_EQ(id, p.id) << p.x1 << " " << p.y1 << " " << p.castecne;
  }
}

TEST(Prvky, KazdyKodSTridouProjdeSeznamem) {
  tProjekt pr;
  tVlastnenePrvky seznam(&pr);
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    // An attached map stores no id: it lives only until the repair after reading.
    if (k.Kod == kpPripojenaMapa) continue;
    std::unique_ptr<tObjektTV> p;
    try {
      p = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), &pr);
    } catch (const Exception& e) {
      // The table also lists codes without a class. Creating them must fail with exactly this
      // message, and they are skipped; any other error fails the test.
      EXPECT_EQ(e.Message, QStringLiteral("Neznámý prvek (kód: %1)").arg(k.Kod));
      continue;
    }
    EXPECT_EQ(p->WhoAmI(nullptr, nullptr), k.Kod);
    // The code doubles as the id, so a mismatch after reading points to the kind that caused it.
    p->SetIdPrvku(static_cast<Integer>(k.Kod));
    seznam.Pridej(std::move(p));
  }
  TMemoryStream m1;
  seznam.Put(m1, true);
  m1.SetPosition(0);
  tVlastnenePrvky kopie(&pr);
  kopie.Get(m1);
  // An element that reads more or less than it wrote shifts all those after it, so the end
  // position covers every kind at once.
  EXPECT_EQ(m1.Position(), m1.Size());
  ASSERT_EQ(kopie.GetCount(), seznam.GetCount());
  for (Integer i = 0; i < kopie.GetCount(); ++i) {
    EXPECT_EQ(kopie.GetItem(i)->WhoAmI(nullptr, nullptr), seznam.GetItem(i)->WhoAmI(nullptr, nullptr));
    EXPECT_EQ(kopie.GetItem(i)->IdPrvku(), seznam.GetItem(i)->IdPrvku());
  }
  TMemoryStream m2;
  kopie.Put(m2, true);
  // Writing the copy again compares all stored fields byte by byte, beyond kind and id. A field
  // that Put leaves out would not be noticed here.
  EXPECT_EQ(m2.Data(), m1.Data());
}

TEST(Projekt, NovyProjektAPridaniPrvku) {
  tProjekt pr;
  ASSERT_EQ(pr.Vrstvy->Count(), 1);
  EXPECT_EQ(pr.Vrstvy->NazevVrstvy(0), QStringLiteral("Základní vrstva"));
  EXPECT_FALSE(pr.Zmeneno());
  auto* p = new tTestovaciPrvek(&pr);
  Boolean ok = false;
  // The project takes the element over, gives it the first free id and marks itself as changed.
  // The raw pointer p stays usable because the element now lives in the list.
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pr.Zmeneno());
  EXPECT_EQ(p->IdPrvku(), 1);
  EXPECT_EQ(p->DejProjekt(), &pr);
  EXPECT_EQ(pr.VsechnyPrvky->NajdiPrvek(1), p);
}

namespace {
// A plant element as far as the lists ask for its plant data.
class tPrvekSRostlinou : public tTestovaciPrvek {
public:
  tPrvekSRostlinou(Integer aId, const QString& aInvKod, const QString& aMulc) {
    SetIdPrvku(aId);
    r.InvKod = aInvKod;
    r.MulcovaniNazevMaterialu = aMulc;
  }
  // Hands out a pointer to the element's own member, so it is valid only as long as the element
  // lives.
  Integer DejRostlinu(tRostlinaObj*& aRostlina, Integer& aPocet) override {
    aRostlina = &r;
    aPocet = 1;
    return 0;
  }
  tRostlinaObj r;
};
}  // namespace

TEST(Prvky, InventarizacniKodyAMulcePodleRostlin) {
  tProjekt pr;
  // Codes are compared without regard to case: a search for Ab-1 finds ab-1 and AB-1 but not AB-2.
  // The second element has no plant data and has to be passed over.
  pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(new tPrvekSRostlinou(1, QStringLiteral("ab-1"), QStringLiteral("kůra"))));
  pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(new tTestovaciPrvek));  // no plant data
  pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(new tPrvekSRostlinou(3, QStringLiteral("AB-1"), QStringLiteral(""))));
  pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(new tPrvekSRostlinou(4, QStringLiteral("AB-2"), QStringLiteral("kůra"))));
  pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(new tPrvekSRostlinou(5, QStringLiteral(""), QStringLiteral("štěrk"))));

  tVyber nalezene(pr.VsechnyPrvky.get());
  pr.VsechnyPrvky->DejPrvkySInventarizacnimKodem(QStringLiteral("Ab-1"), &nalezene);
  ASSERT_EQ(nalezene.GetCount(), 2);
  EXPECT_EQ(nalezene.GetItem(0)->IdPrvku(), 1);
  EXPECT_EQ(nalezene.GetItem(1)->IdPrvku(), 3);
  EXPECT_EQ(nalezene.GetItem(1)->Rodic(), pr.VsechnyPrvky.get());
  // A null result list is accepted; the test only needs the call to return.
  pr.VsechnyPrvky->DejPrvkySInventarizacnimKodem(QStringLiteral("x"), nullptr);

  // The list already holds one name. Names are added without repeats and the empty one is left
  // out, so the two elements with kůra add it once and štěrk is not doubled.
  QStringList mulce{QStringLiteral("štěrk")};
  pr.DejNazvyMulcovacihoMaterialu(mulce);
  EXPECT_EQ(mulce, (QStringList{QStringLiteral("štěrk"), QStringLiteral("kůra")}));
}

TEST(Prvky, KategoriePodleKoduBezSkrytychAZamcenych) {
  tProjekt pr;
  for (const char* nazev : {"skrytá", "zamčená"}) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString::fromUtf8(nazev);
    pr.Vrstvy->Add(std::move(v));
  }
  // Index 0 is the layer every new project has, so the hidden layer is 1 and the locked one 2.
  pr.Vrstvy->GetItem(1)->Vis = false;
  pr.Vrstvy->GetItem(2)->Zamcena = true;
  struct Pripad {
    Boolean JenViditelne, JenOdemcene;
    std::map<Word, Integer> Pocty;
  };
  Vlastnik<tVlastnenePrvky> v;
  v.Pridej(1, 5);
  v.Pridej(2, 5)->Vrstva = 1;
  v.Pridej(3, 7)->Vrstva = 2;
  // Element 2 drops out when only visible layers count, leaving one of kind 5. Element 3 drops out
  // when locked layers are left out too, and its kind then has no entry at all instead of a zero.
  for (const Pripad& p : {Pripad{false, false, {{5, 2}, {7, 1}}}, Pripad{true, false, {{5, 1}, {7, 1}}},
                          Pripad{true, true, {{5, 1}}}}) {
    tSeznamKategoriiPrvku k;
    // The list has no project of its own, so the layers are looked up in the one passed here.
    v.s.DejSeznamKategoriiPrvku(&k, &pr, p.JenViditelne, p.JenOdemcene);
    EXPECT_EQ(k.Pocty, p.Pocty) << p.JenViditelne << p.JenOdemcene;
  }
  v.s.DejSeznamKategoriiPrvku(nullptr, &pr, false, false);
}
