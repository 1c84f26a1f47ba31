#include "project/Projekt.h"

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "core/VlastniData.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/DrevinyMale.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Prichytavani.h"
#include "elements/Vykres.h"
#include "elements/LegendaRostlin.h"
#include "project/NastaveniProjektu.h"
#include "elements/PopiskyZavlahy.h"
#include "project/PrekresleniOkno.h"
#include "project/PripojeneDxf.h"
#include "project/PripojeneWms.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"
#include "project/Spendliky.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "resources/Material.h"
#include "resources/VlastniTextury.h"
#include "resources/Vrstvy.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
std::unique_ptr<tMaterial> BarevnyMaterial(Integer aIndexPalety) {
  auto m = std::make_unique<tMaterial>();
  m->Typ = tmBarva;
  m->Barva1Bgra = StandardniPaletaBgra[aIndexPalety];
  return m;
}

std::unique_ptr<tMaterial> TexturovyMaterial(SmallInt aTextura) {
  auto m = std::make_unique<tMaterial>();
  m->SetTextInt(aTextura);
  return m;
}
}  // namespace

tProjekt::tProjekt()
    : fAutoSave{QDateTime::currentDateTime(), {}},
      Vykres(std::make_unique<tVykres>()),
      Vrstvy(std::make_unique<tVrstvySeznam>()),
      VsechnyPrvky(std::make_unique<tPrvkyOptimalizovane>(this)),
      Rozvrzeni(std::make_unique<tVlastnenePrvky>(this)),
      Teren(std::make_unique<tVlastnenePrvky>(this)),
      Vyber(std::make_unique<tVyber>(this)),
      CaryObj(std::make_unique<tCaryKategoriiObj>()),
      SadHodnotyObj(std::make_unique<tSadHodnotyObj>()),
      Prichytavani(std::make_unique<tPrichytavani>(false)),
      UndoData(std::make_unique<tUndoZaznamy>(this, 50)),
      LastAxonDataObj(std::make_unique<tParAxonometrieObj>()),
      LastPerspDataObj(std::make_unique<tParPerspektivaObj>()),
      Cesta_Material(BarevnyMaterial(6)),
      Zidka_MaterialZidky(TexturovyMaterial(15)),
      Zidka_MaterialVrsku(TexturovyMaterial(15)),
      Podezdeny_MaterialZdi(BarevnyMaterial(7)),
      Podezdeny_VrsekZdi(BarevnyMaterial(7)),
      Podezdeny_MaterialSloupku(BarevnyMaterial(8)),
      Podezdeny_VrsekSloupku(BarevnyMaterial(8)),
      SlozkaFotografieKPrvku(Konfigurace().Projekty_SlozkaFotografieKPrvku),
      Rastr(std::make_unique<tRastrObj>()),
      Slozky(std::make_unique<tProjektSlozky>()),
      Cislovani(std::make_unique<tCislovaniRostlin>()),
      CislaVlastni(std::make_unique<tCislaRostlin>()),
      Cisla(std::make_unique<tCislaRostlin>()),
      InventarizaceNastaveni(std::make_unique<tInventarizaceNastaveni>()),
      OznaceniZavlah(std::make_unique<tOznaceniZavlah>()),
      Legenda(std::make_unique<tLegenda>()),
      PodkladyRozpoctu(std::make_unique<tPodkladyProRozpocet_Nastaveni>()),
      PrehledKveteni(std::make_unique<tPrehledKveteni_Nastaveni>()),
      SeznamPrvku(std::make_unique<tSeznamPrvku_Nastaveni>()),
      RostlinyFiltr(std::make_unique<tRostlinyFiltr>()),
      Spendliky(std::make_unique<tSpendlikyProjektu>()),
      PripojeneDXF(VytvorPripojeneDxf()),
      PripojeneWms(VytvorPripojeneWms()),
      DrevinyMale(std::make_unique<tDrevinyMale>()),
      VlastniTextury(std::make_unique<tDefiniceVlastnichTextur>(true)) {
  // A missing defaults file leaves the built-in defaults; a bad one is reported.
  if (!SlozkaDat.isEmpty()) Vykres->TryToRead(DataKeCteni(QStringLiteral("Projekt.dat")));
  auto zakladni = std::make_unique<tVrstvaObj>();
  zakladni->Nazev = tr("Základní vrstva");
  Vrstvy->Add(std::move(zakladni));
  HledatText.Init();
}

tProjekt::~tProjekt() {
  Zaviram_Neukladat = true;
  iHlavniOkno& hlavni = HlavniOkno();
  if (hlavni.InfoPrj() == this) hlavni.ObnovStatus(nullptr, nullptr);
  if (fPodklady) fPodklady->Zavri();
  if (fPrehled) fPrehled->Zavri();
  Vyber->Clear();
  VsechnyPrvky->Vyprazdni();
  Teren->Vyprazdni();
  Rozvrzeni->Vyprazdni();
  if (!fAutoSave.Soubor.isEmpty()) QFile::remove(fAutoSave.Soubor);
  if (ZadalNazevSouboru) hlavni.PridejNaposledyOtevreny(NazevSouboru);
}

void tProjekt::SetZmeneno(Boolean aZmeneno) {
  if (fZmeneno == aZmeneno) return;
  fZmeneno = aZmeneno;
  HlavniOkno().UkazZmeneno(aZmeneno);
}

void tProjekt::PrepniUlozenouVolbu(Boolean& aVolba) {
  aVolba = !aVolba;
  SetZmeneno(true);
}

void tProjekt::EndOp() {
  ++CisloPosledniOperace;
  for (iZobrazeniOkna* o : fOkna)
    if (tOkno* okno = DejStavOkna(o)) okno->PoOperaciProjektu();
  HlavniOkno().UpravMenu();
}

void tProjekt::PridejOkno(iZobrazeniOkna* aOkno) {
  if (aOkno && std::find(fOkna.begin(), fOkna.end(), aOkno) == fOkna.end()) fOkna.push_back(aOkno);
}

void tProjekt::OdeberOkno(iZobrazeniOkna* aOkno) { std::erase(fOkna, aOkno); }

void tProjekt::POJMENUJOKNA() {
  for (iZobrazeniOkna* o : fOkna) o->VytvorJmenoOkna();
}

void tProjekt::ZMENASEVERU(tOkno* aOkno, Double aSever) {
  Vykres->Sever = std::fmod(aSever, 360.0);
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
}

Integer tProjekt::MamNejprveUlozit() {
  if (!fZmeneno || Zaviram_Neukladat) return idNeukladat;
  switch (OtazkaAnoNe(Format(tr("Projekt »%s« není uložen. Chcete jej uložit?"), {NazevSouboru}))) {
    case 1: return idUlozit;
    case 0: return idNeukladat;
    default: return idStorno;
  }
}

tObjektTV* tProjekt::PridejPrvek(tVlastnenePrvky& aSeznam, std::unique_ptr<tObjektTV> aPrvek, Boolean aNoveID,
                                 Boolean& Ok) {
  if (aNoveID && aPrvek) aPrvek->SetIdPrvku(aSeznam.DejVolneIdPrvku());
  tObjektTV* p = aSeznam.Pridej(std::move(aPrvek));
  Ok = p != nullptr;
  if (Ok) SetZmeneno(true);
  return p;
}

void tProjekt::DejPouziteVlozeneDxf(QStringList& aKam) const {
  VsechnyPrvky->DejPouziteVlozeneDxf(aKam);
  Rozvrzeni->DejPouziteVlozeneDxf(aKam);
}

void tProjekt::DejNazvyMulcovacihoMaterialu(QStringList& aKam) const { VsechnyPrvky->DejNazvyMulcovacihoMaterialu(aKam); }

void tProjekt::PouzilMulcovaciMaterial(const QString& aMaterial) {
  if (!aMaterial.isEmpty()) MinulyMulcovaciMaterial = aMaterial;
}

