#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/Cesta.h"
#include "elements/CislaRostlin.h"
#include "elements/IngSite.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/LegendaRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"
#include "project/Spendliky.h"
#include "resources/Material.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <limits>
#include <memory>
#include <vector>

namespace {

void UvolniOkna(tProjekt& p) {
  while (!p.Okna().empty()) p.Okna().back()->Uvolni();
}

struct tZruseniProjektu {
  void operator()(tProjekt* p) const {
    UvolniOkna(*p);
    delete p;
  }
};
using tProjektPtr = std::unique_ptr<tProjekt, tZruseniProjektu>;

// A view window as the tests see it: a kind code and a scale, stored as they are.
class tTestOknoSouboru : public iZobrazeniOkna {
public:
  tTestOknoSouboru(tProjekt& aProjekt, Word aKod) : fProjekt(aProjekt), Kod(aKod) { fProjekt.PridejOkno(this); }
  void VytvorJmenoOkna() override { ++Pojmenovano; }
  void Uvolni() override {
    fProjekt.OdeberOkno(this);
    delete this;
  }

  tProjekt& fProjekt;
  Word Kod;
  Double Meritko = 100;
  Boolean Nepouzitelne = false;
  int Pojmenovano = 0;
};

class tTestTovarnaOken : public tTovarnaOkenProjektu {
public:
  Word KodOkna(const iZobrazeniOkna& o) const override { return static_cast<const tTestOknoSouboru&>(o).Kod; }
  void ZapisOkno(const iZobrazeniOkna& o, TStream& s) const override {
    s.WriteValue<Double>(static_cast<const tTestOknoSouboru&>(o).Meritko);
  }
  iZobrazeniOkna* NactiOkno(Word aKod, tProjekt& p, TStream& s) override {
    if (aKod < 950 || aKod > 952) return nullptr;
    auto* o = new tTestOknoSouboru(p, aKod);
    o->Meritko = s.ReadValue<Double>();
    o->Nepouzitelne = o->Meritko < 0;
    return o;
  }
  Boolean InicializujOkno(iZobrazeniOkna& o) override { return static_cast<tTestOknoSouboru&>(o).Nepouzitelne; }
  Boolean JeOknoPudorysu(const iZobrazeniOkna& o) const override {
    return static_cast<const tTestOknoSouboru&>(o).Kod == 950;
  }
  void VytvorOknoPudorysu(tProjekt& p) override { new tTestOknoSouboru(p, 950); }
  void ZobrazPrvniOkno(tProjekt&) override { ++Zobrazeno; }

  int Zobrazeno = 0;
};

class ProjektSoubor : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    NastavTovarnuOkenProjektu(&fTovarna);
  }
  void TearDown() override { NastavTovarnuOkenProjektu(nullptr); }

  static QByteArray Zapis(tProjekt& p) {
    TMemoryStream s;
    ZapisProjekt(p, s);
    return s.DejByteArray();
  }

  static tProjektPtr Nacti(const QByteArray& aData, Boolean aObnova = false) {
    tProjektPtr p(new tProjekt);
    p->NazevSouboru = QStringLiteral("/projekty/zahrada.prj");
    TMemoryStream s(aData);
    NactiProjekt(*p, s, aObnova);
    return p;
  }

  tTestTovarnaOken fTovarna;
};

// Every element code the factory can make, one element each, on two layers.
void NaplnProjekt(tProjekt& p) {
  auto druha = std::make_unique<tVrstvaObj>();
  druha->Nazev = QStringLiteral("Výsadba");
  p.Vrstvy->Add(std::move(druha));
  p.PracovniVrstva = 1;
  int n = 0;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    // An attached map of older files is dropped once read.
    if (JeKodPrvkuTerenu(k.Kod) || k.Kod == kpTeren || k.Kod == kpRozvrzeniTisku || k.Kod == kpPripojenaMapa) continue;
    std::unique_ptr<tObjektTV> prvek;
    try {
      prvek = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), &p);
    } catch (const Exception&) {
      continue;
    }
    prvek->Vrstva = static_cast<SmallInt>(n++ % 2);
    Boolean ok = false;
    p.PridejPrvek(*p.VsechnyPrvky, std::move(prvek), true, ok);
    ASSERT_TRUE(ok);
  }
  ASSERT_GE(n, 5);
  p.Vykres->Stari = 7;
  p.Vykres->Poznamky = QStringLiteral("Poznámka k zahradě");
  p.Rastr->Zobr = 2;
  p.Rastr->Velikost = 0.5;
  p.Slozky->SlozkaExportPdf = QStringLiteral("/tmp/pdf/");
  p.CislaVlastni->PridejPolozku(4, 12);
  p.Cisla->PridejPolozku(4, 12);
  p.Cislovani->CislovatOd = 3;
  p.OznaceniZavlah->PridejBarvuSekce(QStringLiteral("Trávník"), 0xFF00FF00);
  p.Spendliky->KotaZarovnani.fZapnuty = true;
  p.InventarizaceNastaveni->Razeni = 2;
  p.Stiny.Cas.Hodiny = 15;
  p.MinulyMulcovaciMaterial = QStringLiteral("kůra");
  p.LastPohledID = 9;
  p.PouzityRozsireneFunkce = true;
}

}  // namespace

TEST_F(ProjektSoubor, ZapisCteniZapisJeShodnyBajtProBajt) {
  tProjekt p;
  p.NazevSouboru = QStringLiteral("/projekty/zahrada.prj");
  NaplnProjekt(p);
  auto* axon = new tTestOknoSouboru(p, 951);
  axon->Meritko = 250;
  new tTestOknoSouboru(p, 950);
  const QByteArray prvni = Zapis(p);
  EXPECT_EQ(prvni.left(7), QByteArray("PRJ\x1A\x71\x02\x00", 7));

  auto n = Nacti(prvni);
  EXPECT_EQ(n->VsechnyPrvky->GetCount(), p.VsechnyPrvky->GetCount());
  EXPECT_EQ(n->Vrstvy->Count(), 2);
  EXPECT_EQ(n->PracovniVrstva, 1);
  EXPECT_EQ(n->Vykres->Stari, 7);
  EXPECT_EQ(n->OznaceniZavlah->DejBarvuSekceBgra(QStringLiteral("trávník")), 0xFF00FF00u);
  EXPECT_EQ(n->Cislovani->CislovatOd, 3);
  EXPECT_EQ(n->NazevSouboruPuvodni, p.NazevSouboru);
  ASSERT_EQ(n->Okna().size(), 2u);
  EXPECT_EQ(static_cast<tTestOknoSouboru*>(n->Okna()[0])->Meritko, 250);
  EXPECT_EQ(fTovarna.Zobrazeno, 1);
  EXPECT_EQ(Zapis(*n), prvni);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  UvolniOkna(p);
}

// A file whose plant numbers and faulty marks are stale (written by another program, or
// before the plan changed under them) is brought up to date when it is read.
TEST_F(ProjektSoubor, PoNacteniSeRostlinyPrecislujiAPrvkySeZkontroluji) {
  tProjekt p;
  p.NazevSouboru = QStringLiteral("/projekty/zahrada.prj");
  p.Vykres->OdlisitChybne = true;
  Boolean ok = false;
  auto* sit = new tIngSite(&p);
  sit->Typ = 3;  // a gas main, zone 1 m
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(sit), true, ok);
  auto* r = new tRostlina(&p);
  r->r->Rost = 0;
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
  ASSERT_TRUE(ok);
  r->r->Par |= rpKontrolovat;
  r->Move(0.5, 0.5);
  r->r->Par &= ~rpChybneUmistena;
  QByteArray data = Zapis(p);
  // The stored number of the plant replaced by one the plan does not give.
  ASSERT_EQ(p.Cisla->Count(), 1);
  TMemoryStream spravne, zastarale;
  p.Cisla->Put(spravne);
  p.Cisla->GetItem(0)->Cislo = 99;
  p.Cisla->Put(zastarale);
  ASSERT_EQ(data.count(spravne.DejByteArray()), 1);
  data.replace(spravne.DejByteArray(), zastarale.DejByteArray());

  auto n = Nacti(data);
  ASSERT_EQ(n->VsechnyPrvky->GetCount(), 2);
  const auto* nr = dynamic_cast<tRostlina*>(n->VsechnyPrvky->GetItem(1));
  ASSERT_TRUE(nr);
  EXPECT_TRUE(nr->r->Par & rpChybneUmistena);
  EXPECT_EQ(n->Cisla->DejCisloRostliny(0), n->Cislovani->CislovatOd);
  EXPECT_EQ(n->Cisla->DejRostlinuCislo(99), -1);
}

TEST_F(ProjektSoubor, HlavickaRozhodujeOVerziAOdmitaCiziANovejsiSoubory) {
  tProjekt p;
  QByteArray data = Zapis(p);

  const struct {
    QByteArray Hlavicka;
    const char* Zprava;
  } odmitnute[] = {
      {QByteArray("PRJ\x1A\x72\x02\x01", 7),
       "novější verzí programu (6.26.1), než jakou používáte Vy (6.25.0)."},
      {QByteArray("XYZ\x1A\x71\x02\x00", 7), "Soubor neobsahuje výkres Tarvolin."},
      {QByteArray("PRJ", 3), "Soubor neobsahuje výkres Tarvolin."},
  };
  for (const auto& o : odmitnute) {
    ZaznamDialogu().Vymaz();
    QByteArray vadny = o.Hlavicka.size() == 7 ? o.Hlavicka + data.mid(7) : o.Hlavicka;
    EXPECT_THROW(Nacti(vadny), EAbort) << o.Zprava;
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QString::fromUtf8(o.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();
  }
}

TEST_F(ProjektSoubor, ObnovenaKopieNeseJmenoZeSouboruAJeNeulozena) {
  tProjekt p;
  p.NazevSouboru = QStringLiteral("/doma/puvodni.prj");
  const QByteArray data = Zapis(p);
  auto n = Nacti(data, true);
  EXPECT_EQ(n->NazevSouboru, "/doma/puvodni.prj");
  EXPECT_FALSE(n->ZadalNazevSouboru);
  EXPECT_TRUE(n->Zmeneno());
  auto m = Nacti(data, false);
  EXPECT_EQ(m->NazevSouboru, "/projekty/zahrada.prj");
  EXPECT_FALSE(m->Zmeneno());
}

TEST_F(ProjektSoubor, BezOknaPudorysuSeJednoVytvoriANepouzitelneSeUvolni) {
  tProjekt p;
  new tTestOknoSouboru(p, 951);
  (new tTestOknoSouboru(p, 952))->Meritko = -1;  // its content is gone
  auto n = Nacti(Zapis(p));
  ASSERT_EQ(n->Okna().size(), 2u);
  EXPECT_EQ(static_cast<tTestOknoSouboru*>(n->Okna()[0])->Kod, 951);
  EXPECT_EQ(static_cast<tTestOknoSouboru*>(n->Okna()[1])->Kod, 950);
  EXPECT_EQ(static_cast<tTestOknoSouboru*>(n->Okna()[1])->Pojmenovano, 1);

  // More than five windows are worth a word.
  tProjekt mnoho;
  for (int i = 0; i < 6; ++i) new tTestOknoSouboru(mnoho, 950);
  ZaznamDialogu().Vymaz();
  auto m = Nacti(Zapis(mnoho));
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("(6)")));
  UvolniOkna(p);
  UvolniOkna(mnoho);
}

namespace {

// The body of a project of an old version, as such a version wrote it: nothing but
// the rows it had, with the numbering font size given.
QByteArray StaryProjekt(Word v, Double aVelikostPisma) {
  TMemoryStream s;
  s.WriteBuffer("PRJ\x1A", 4);
  s.WriteValue<Word>(v);
  for (int i = 0; i < 4; ++i) s.WriteValue<Byte>(0);
  // Grid: display, snapping, step, two palette colours, two dropped bytes, emphasis, origin.
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(1);
  s.WriteValue<Double>(1.0);
  for (int i = 0; i < 5; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(0);
  // Drawing parameters.
  s.WriteValue<Word>(50);
  s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(1);
  s.WriteValue<Word>(15);
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(0);
  s.WriteValue<Double>(12);
  s.WriteValue<Word>(3);
  s.WriteValue<Word>(4);
  for (int i = 0; i < 16; ++i) s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(0);  // colours by texture, and a reserved byte
  s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(1);
  if (v > 253) s.WriteValue<Double>(40);
  if (v > 264) s.WriteValue<Byte>(0);
  // Garden values: the switch, ten old line styles and 40 bytes of older data.
  s.WriteValue<Byte>(1);
  for (int i = 0; i < 10 * 2 + 40; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<Integer>(2);  // last window
  s.WriteValue<Integer>(0);  // layers
  if (v > 265) s.WriteValue<SmallInt>(-1);
  for (int i = 0; i < 5; ++i) s.WriteValue<Integer>(0);  // elements, layouts, terrains, windows, own numbers
  s.WriteValue<Integer>(0);  // computed numbers
  // Numbering: flags, start, two old patterns, own numbering, kind, four colours, size, font...
  s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(0);
  s.WriteValue<Integer>(1);
  for (int i = 0; i < 2 * 16; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(1);
  for (int i = 0; i < 4; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<Double>(aVelikostPisma);
  for (int i = 0; i < 31; ++i) s.WriteValue<Byte>(0);
  for (int i = 0; i < 7 + 2; ++i) s.WriteValue<Byte>(0);  // abbreviations and two old bytes
  if (v > 251)
    for (int i = 0; i < 29; ++i) s.WriteValue<Byte>(0);  // sun and shadows
  for (int i = 0; i < 7 + 3; ++i) s.WriteValue<Byte>(1);  // legend
  s.WriteValue<Word>(903);  // plant conversion table
  s.WriteValue<Integer>(0);
  if (v > 254) s.WriteValue<Integer>(0);  // line categories
  return s.DejByteArray();
}

}  // namespace

TEST_F(ProjektSoubor, StareVerzeCtouJenSvaPoleAUpraviVelikostPismaCislovani) {
  const struct {
    Word Verze;
    Double Ulozena, Vysledna;
    SmallInt PracovniVrstva;
  } pripady[] = {{250, 7.0, 0.25, 0}, {270, 2.5, 0.25, -1}, {253, 4.0, 0.4, 0}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Verze);
    const QByteArray data = StaryProjekt(c.Verze, c.Ulozena);
    auto n = Nacti(data);
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join("|").toStdString();
    EXPECT_EQ(n->AktVerze, c.Verze);
    EXPECT_EQ(n->PracovniVrstva, c.PracovniVrstva);
    EXPECT_DOUBLE_EQ(n->Cislovani->CislovaniStavajici.VelikostPisma, c.Vysledna);
    EXPECT_DOUBLE_EQ(n->Cislovani->CislovaniNove.VelikostPisma, c.Vysledna);
    EXPECT_EQ(n->Vykres->Stari, 15);
    EXPECT_EQ(n->Vykres->AktMesic, 4);
    EXPECT_EQ(n->Stiny.AnimaceKrok, 30);  // a stored 0 is no step
    EXPECT_EQ(n->MinuleOkno, 2);
    // Rows it lacks keep the defaults of a new project.
    EXPECT_EQ(n->Vykres->NLQ_D3, true);
    EXPECT_EQ(Word{n->Stiny.Cas.Hodiny}, c.Verze > 251 ? 0 : 12);
    EXPECT_EQ(n->LastTerenMinUhel, 5.0);
    // The legend drops its seven old bytes and reads its first three fields.
    EXPECT_EQ(n->Legenda->Rostliny, rvlViditelne);
    EXPECT_EQ(n->Legenda->Nazvoslovi, nlCeske);
    EXPECT_TRUE(n->Legenda->Popisy);
    ZaznamDialogu().Vymaz();
  }
}

TEST_F(ProjektSoubor, ChybaVTeleSeptaSeZdaOtevritCastAPriOdmitnutiSelze) {
  tProjekt p;
  NaplnProjekt(p);
  const QByteArray cely = Zapis(p);
  // Where the element count is: the first byte in which a project without elements differs.
  tProjekt bezPrvku;
  NaplnProjekt(bezPrvku);
  bezPrvku.VsechnyPrvky->Vyprazdni();
  const QByteArray kratsi = Zapis(bezPrvku);
  int vPrvcich = 0;
  while (cely[vPrvcich] == kratsi[vPrvcich]) ++vPrvcich;
  vPrvcich += 30;
  for (int delka : {vPrvcich, static_cast<int>(cely.size()) - 20}) {
    SCOPED_TRACE(delka);
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    auto n = Nacti(cely.left(delka));
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Při načítání")));
    EXPECT_EQ(n->Okna().size(), 1u);  // a plan window was made

    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
    EXPECT_THROW(Nacti(cely.left(delka)), Exception);
  }
}

TEST_F(ProjektSoubor, OknaBezTovarnyNelzeUlozitAniNacist) {
  tProjekt p;
  new tTestOknoSouboru(p, 950);
  const QByteArray data = Zapis(p);
  UvolniOkna(p);
  new tTestOknoSouboru(p, 950);
  NastavTovarnuOkenProjektu(nullptr);
  TMemoryStream s;
  EXPECT_THROW(ZapisProjekt(p, s), Exception);
  UvolniOkna(p);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  EXPECT_THROW(Nacti(data), Exception);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("hlavního okna")));
}

TEST_F(ProjektSoubor, StaryFormatSeNactePodNovymJmenem) {
  QByteArray d(8 + 1080, '\0');
  d[0] = 'P';
  d[1] = 'R';
  d[2] = 0x1A;
  d[3] = char((8 + 1080) & 0xFF);
  d[4] = char((8 + 1080) >> 8);
  d[5] = char(200);  // version
  auto w16 = [&d](int ofs, int hodnota) {
    d[ofs] = char(hodnota & 0xFF);
    d[ofs + 1] = char((hodnota >> 8) & 0xFF);
  };
  const QByteArray vrstva = "  Stromy";
  d[370] = char(vrstva.size());
  d.replace(371, vrstva.size(), vrstva);
  d[370 + 21] = 1;
  w16(821, 30);     // north
  d[868] = 1;       // grid shown
  w16(869, 250);    // 2.5
  d[873] = 1;       // dashed
  w16(876, 10);
  d[724] = 1;
  w16(729, 200);    // zoom
  d[885] = 0x40;    // grid snapping
  w16(992, 12);     // age
  // Elements: a segment with four bytes of data, then the end mark.
  QByteArray prvky;
  // Id 7, layer 0, two old bytes, position (10, 5), one byte the reader leaves.
  prvky.append(char(kpKresleniUsecka)).append('\0').append(char(10)).append('\0');
  prvky.append(QByteArray("\x07\x00\x00\x00\x00\x0a\x00\x05\x00\x63", 10));
  prvky.append(char(0xFF)).append(char(0xFF));
  d += prvky;

  auto p = std::make_unique<tProjekt>();
  p->NazevSouboru = QStringLiteral("/data/D/plan.prj");
  TMemoryStream s(d);
  NactiProjekt(*p, s, false);
  EXPECT_EQ(p->NazevSouboru, "/data/D/Převedený plan.prj");
  EXPECT_EQ(p->AktVerze, 200);
  EXPECT_EQ(p->Vrstvy->GetItem(0)->Nazev, "Stromy");
  EXPECT_EQ(p->Vrstvy->Count(), 16);
  EXPECT_EQ(p->Vykres->Sever, 30);
  EXPECT_EQ(p->Vykres->Stari, 12);
  EXPECT_EQ(p->Vykres->KreslitSolitery, 4);
  EXPECT_EQ(p->Rastr->Zobr, 2);
  EXPECT_DOUBLE_EQ(p->Rastr->Velikost, 2.5);
  EXPECT_DOUBLE_EQ(p->Rastr->PlusX, 20);
  EXPECT_TRUE(p->Rastr->Prichyt);
  EXPECT_EQ(p->VsechnyPrvky->GetCount(), 1);
  EXPECT_EQ(p->VsechnyPrvky->GetItem(0)->IdPrvku(), 7);
  EXPECT_DOUBLE_EQ(p->VsechnyPrvky->GetItem(0)->GetX(), 20);
  EXPECT_DOUBLE_EQ(p->VsechnyPrvky->GetItem(0)->GetY(), -10);
  ASSERT_EQ(p->Okna().size(), 1u);
  UvolniOkna(*p);

  // An element code without a class ends the opening.
  QByteArray neznamy = d.left(8 + 1080);
  neznamy.append(char(0x34)).append(char(0x12)).append(char(0)).append(char(0));
  auto q = std::make_unique<tProjekt>();
  TMemoryStream sq(neznamy);
  try {
    NactiProjekt(*q, sq, false);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Neznámý prvek (kód: 4660)");
  }
}

TEST_F(ProjektSoubor, PoskozenySouborKonciZpravouSeJmenemSouboru) {
  tProjekt p;
  NaplnProjekt(p);
  const QByteArray cely = Zapis(p);
  const QString nazev = DocasnaSlozkaTestu() + QStringLiteral("poskozeny.prj");
  int zprav = 0;
  // Cuts at many places and single flipped bits: each ends in a project, a refusal or
  // an error that names the file; the file itself stays as it was.
  for (int i = 1; i < 64; ++i) {
    QByteArray vadny = cely;
    if (i % 2)
      vadny.truncate(cely.size() * i / 64);
    else
      vadny[cely.size() * i / 64] = char(vadny[cely.size() * i / 64] ^ (1 << (i % 8)));
    {
      QFile f(nazev);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(vadny);
    }
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
    tProjektPtr n(new tProjekt);
    try {
      NactiProjektZeSouboru(*n, nazev, false);
    } catch (const EAbort&) {
      EXPECT_FALSE(ZaznamDialogu().Texty().isEmpty());
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.startsWith(nazev)) << e.Message.toStdString();
      ++zprav;
    }
    QFile f(nazev);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vadny);
  }
  EXPECT_GT(zprav, 20);
}

// A flipped exponent bit makes a curve vertex infinite, which once killed the program on
// opening a closed curve: the file is damaged, and the user may open what came before it.
TEST_F(ProjektSoubor, NekonecnaSouradniceJePoskozenySoubor) {
  constexpr Double kZnacka = 1234.5678;
  tProjektPtr p(new tProjekt);
  auto k = std::make_unique<tKresleniKrivka>(p.get());
  const std::vector<tVrchol> v = {{0, 0, 0}, {kZnacka, 5, 1}, {10, 0, 0}, {0, 0, 0}};
  k->OdstranCary();
  k->VytvorCaru(4, v.data(), 0);
  Boolean ok = false;
  p->PridejPrvek(*p->VsechnyPrvky, std::move(k), true, ok);
  QByteArray data = Zapis(*p);
  const QByteArray znacka(reinterpret_cast<const char*>(&kZnacka), sizeof kZnacka);
  const Double nekonecno = std::numeric_limits<Double>::infinity();
  const qsizetype kde = data.indexOf(znacka);
  ASSERT_GE(kde, 0);
  data.replace(kde, znacka.size(), QByteArray(reinterpret_cast<const char*>(&nekonecno), sizeof nekonecno));
  const QString nazev = DocasnaSlozkaTestu() + QStringLiteral("nekonecno.prj");
  {
    QFile f(nazev);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  tProjektPtr odmitnuty(new tProjekt);
  EXPECT_THROW(NactiProjektZeSouboru(*odmitnuty, nazev, false), Exception);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().front().contains(QStringLiteral("poškozen")));

  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  tProjektPtr otevreny(new tProjekt);
  NactiProjektZeSouboru(*otevreny, nazev, false);
  EXPECT_EQ(otevreny->VsechnyPrvky->GetCount(), 0);
}

// Inputs that once broke the reader, each kept as found by fuzzing or made after it.
TEST_F(ProjektSoubor, DrivePadajiciVstupyKonciProjektemNeboChybou) {
  const QDir slozka(SlozkaTestovacichDat() + QStringLiteral("poskozene"));
  const QStringList soubory = slozka.entryList({QStringLiteral("*.prj")}, QDir::Files);
  ASSERT_FALSE(soubory.isEmpty());
  for (const QString& jmeno : soubory) {
    SCOPED_TRACE(jmeno.toStdString());
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ano});
    tProjektPtr p(new tProjekt);
    try {
      NactiProjektZeSouboru(*p, slozka.filePath(jmeno), false);
    } catch (const Exception&) {
    }
  }

  // Any nonzero byte of a flag reads as true and is written back as 1.
  tProjektPtr p(new tProjekt);
  NactiProjektZeSouboru(*p, slozka.filePath(QStringLiteral("bool-180-ve-vykresu.prj")), false);
  EXPECT_TRUE(p->Vykres->Realna);
}

// A project drawn with a user texture carries it: opened where the program does not know
// the texture, its picture comes from the file and joins the catalogue while the project
// is open; where the program knows it, nothing is doubled.
TEST_F(ProjektSoubor, UserTexturesTravelInTheProjectFile) {
  auto definice = std::make_unique<tDefiniceVlastniTextury>(QStringLiteral("Dlažba"), QStringLiteral("Žulová kostka"),
                                                             QStringLiteral("kostka.png"), 0.5, 0.5);
  const QByteArray obrazek("\x89PNG\r\n\x1a\nfour pixels of granite", 30);
  TMemoryStream zdroj(obrazek);
  definice->NahrajObrazek(&zdroj, 0);
  const TBytes uid = definice->Uid();
  tDefiniceVlastniTextury* programu = definice.get();
  DefiniceVlastnichTextur().Pridej(std::move(definice));

  tProjekt p;
  p.NazevSouboru = QStringLiteral("/projekty/zahrada.prj");
  auto cesta = std::make_unique<tCesta>(&p);
  cesta->Material->SetTextExt(uid);
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::move(cesta), true, ok);
  ASSERT_TRUE(ok);
  const QByteArray data = Zapis(p);
  UvolniOkna(p);

  // Another machine: the program's own list lacks the texture.
  DefiniceVlastnichTextur().Odstran(programu);
  {
    auto n = Nacti(data);
    ASSERT_EQ(n->VlastniTextury->Count(), 1);
    tDefiniceVlastniTextury& prinesena = *(*n->VlastniTextury)[0];
    EXPECT_EQ(prinesena.Uid(), uid);
    EXPECT_EQ(prinesena.Nazev, QStringLiteral("Žulová kostka"));
    EXPECT_EQ(prinesena.DejNactenaDataObrazku()->DejByteArray(), obrazek);
    EXPECT_NE(Textury().DejExtTexturu(uid), nullptr);
    // Saved again from there, the texture goes along once more.
    auto znovu = Nacti(Zapis(*n));
    EXPECT_EQ(znovu->VlastniTextury->Count(), 1);
  }
  EXPECT_EQ(Textury().DejExtTexturu(uid), nullptr) << "the project's textures leave with it";

  // A program that has the texture keeps its own definition.
  auto vlastni = std::make_unique<tDefiniceVlastniTextury>(QStringLiteral("Dlažba"), QStringLiteral("Kostka"),
                                                            QStringLiteral("kostka.png"), 0.5, 0.5);
  TMemoryStream znovuZdroj(obrazek);
  vlastni->NahrajObrazek(&znovuZdroj, 0);
  programu = vlastni.get();
  DefiniceVlastnichTextur().Pridej(std::move(vlastni));
  EXPECT_EQ(Nacti(data)->VlastniTextury->Count(), 0);
  DefiniceVlastnichTextur().Odstran(programu);
}
