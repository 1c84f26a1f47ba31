#include "project/NastaveniProjektu.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "platform/Proud.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <numbers>

namespace {
// Any nonzero byte is true; a bool read straight from a damaged file could hold another value.
Boolean NactiB(TStream& s) { return s.ReadValue<Byte>() != 0; }

// Grid colours are 4-byte BGRA from this version on, a palette index byte before.
constexpr int32_t VerzeBgraBarevRastru = 5082;

TAlphaColor NactiBarvuRastru(TStream& s, int32_t v) {
  return v >= VerzeBgraBarevRastru ? s.ReadValue<TAlphaColor>() : NactiBarvuIndexem(s);
}
}  // namespace

void tRastrObj::Nuluj() {
  Zobr = 0;
  Prichyt = true;
  Velikost = 0;
  BarvaBgra = StandardniPaletaBgra[239];
  Barva2Bgra = 0xFF000000;
  Odlisit = 2;
  PlusX = PlusY = 0;
  OtoceniStupne = 0;
  OdlisitVelikosti = false;
  TiskBarvaBgra = TiskBarva2Bgra = 0xFF000000;
  TiskPrumerTecek = 300;
  TiskPrumerTecek2 = 500;
  TiskTloustkaCaryMikron = 100;
  TiskTloustkaCary2Mikron = 180;
  ZobrazitVPopredi = false;
  Kryti = 1.0f;
}

void tRastrObj::Assign(const tRastrObj* aSource) {
  if (aSource) *this = *aSource;
}

void tRastrObj::Put(TStream& s) const {
  s.WriteValue<Byte>(Zobr);
  s.WriteValue<Boolean>(Prichyt);
  s.WriteValue<Double>(Velikost);
  s.WriteValue<TAlphaColor>(BarvaBgra);
  s.WriteValue<TAlphaColor>(Barva2Bgra);
  s.WriteValue<Byte>(Odlisit);
  s.WriteValue<Double>(PlusX);
  s.WriteValue<Double>(PlusY);
  s.WriteValue<Boolean>(OdlisitVelikosti);
  s.WriteValue<TAlphaColor>(TiskBarvaBgra);
  s.WriteValue<TAlphaColor>(TiskBarva2Bgra);
  s.WriteValue<Word>(TiskPrumerTecek);
  s.WriteValue<Word>(TiskPrumerTecek2);
  s.WriteValue<Word>(TiskTloustkaCaryMikron);
  s.WriteValue<Word>(TiskTloustkaCary2Mikron);
  s.WriteValue<Double>(OtoceniStupne);
  s.WriteValue<Boolean>(ZobrazitVPopredi);
  s.WriteValue<Single>(Kryti);
}

void tRastrObj::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  Zobr = s.ReadValue<Byte>();
  Prichyt = NactiB(s);
  Velikost = s.ReadValue<Double>();
  BarvaBgra = NactiBarvuRastru(s, v);
  Barva2Bgra = NactiBarvuRastru(s, v);
  // Two bytes of a setting that later moved elsewhere.
  if (v < 6088) PreskocBajty(s, 2);
  Odlisit = s.ReadValue<Byte>();
  PlusX = s.ReadValue<Double>();
  PlusY = s.ReadValue<Double>();
  if (v > 277) OdlisitVelikosti = NactiB(s);
  if (v >= 330) {
    TiskBarvaBgra = NactiBarvuRastru(s, v);
    TiskBarva2Bgra = NactiBarvuRastru(s, v);
    TiskPrumerTecek = s.ReadValue<Word>();
    TiskPrumerTecek2 = s.ReadValue<Word>();
  }
  if (v > 6087) {
    TiskTloustkaCaryMikron = s.ReadValue<Word>();
    TiskTloustkaCary2Mikron = s.ReadValue<Word>();
  }
  if (v > 4500) OtoceniStupne = s.ReadValue<Double>();
  if (v > 6076) {
    ZobrazitVPopredi = NactiB(s);
    Kryti = s.ReadValue<Single>();
  }
}

void tRastrObj::PripravMaticiRastr2Projekt(tMaticeRastru& aMatice) const {
  const float uhel = static_cast<float>(OtoceniStupne * std::numbers::pi / 180);
  const glm::mat4 posun = glm::translate(
      glm::mat4(1.0f), glm::vec3(static_cast<float>(PlusX), static_cast<float>(PlusY), 0.0f));
  aMatice = posun * glm::rotate(glm::mat4(1.0f), uhel, glm::vec3(0.0f, 0.0f, 1.0f));
}

void tRastrObj::PripravMaticiProjekt2Rastr(tMaticeRastru& aMatice) const {
  tMaticeRastru tam;
  PripravMaticiRastr2Projekt(tam);
  aMatice = glm::inverse(tam);
}

void tRastrObj::PripravMatice(tMaticeRastru& aRastr2Projekt, tMaticeRastru& aProjekt2Rastr) const {
  PripravMaticiRastr2Projekt(aRastr2Projekt);
  aProjekt2Rastr = glm::inverse(aRastr2Projekt);
}

void tPodkladyProRozpocet_Nastaveni::Put(TStream& s) const {
  for (Boolean b : {JenViditelne, PorizNaklady, Ztratne, CenikoveVelikosti, Cisla, Cesky, Cenik, Hmotnosti, Nazev})
    s.WriteValue<Boolean>(b);
  s.WriteValue<Integer>(Razeni);
  s.WriteValue<Boolean>(RaditSkupiny);
}

void tPodkladyProRozpocet_Nastaveni::Get(TStream& s) {
  for (Boolean* b : {&JenViditelne, &PorizNaklady, &Ztratne, &CenikoveVelikosti, &Cisla, &Cesky, &Cenik, &Hmotnosti})
    *b = NactiB(s);
  if (s.VerzeSouboru() > 4112) Nazev = NactiB(s);
  Razeni = s.ReadValue<Integer>();
  RaditSkupiny = NactiB(s);
}

void tPrehledKveteni_Nastaveni::Nuluj() {
  Zpracovat = zVsechnyVProjektu;
  UvadetCislo = UvadetVysku = UvadetStanovistniOkruhy = true;
  ZahrnoutDreviny = false;
  ZahrnoutKvetiny = true;
  Razeni = rPodleAbecedy;
  BarvaTabulkyBgra = 0xFFD0D0D0;
  BarvaOhraniceniBgra = 0xFF000000;
  ZnakKveteni = QStringLiteral("X");
}

void tPrehledKveteni_Nastaveni::Assign(const tPrehledKveteni_Nastaveni* aSource) {
  if (aSource) *this = *aSource;
}

void tPrehledKveteni_Nastaveni::Put(TStream& s) const {
  s.WriteValue<Byte>(Zpracovat);
  s.WriteValue<Boolean>(UvadetCislo);
  s.WriteValue<Boolean>(UvadetVysku);
  s.WriteValue<Boolean>(UvadetStanovistniOkruhy);
  s.WriteValue<Boolean>(ZahrnoutDreviny);
  s.WriteValue<Boolean>(ZahrnoutKvetiny);
  s.WriteValue<Byte>(Razeni);
  s.WriteValue<TAlphaColor>(BarvaTabulkyBgra);
  s.WriteValue<TAlphaColor>(BarvaOhraniceniBgra);
  ZapisString(s, ZnakKveteni);
}

void tPrehledKveteni_Nastaveni::Get(TStream& s) {
  Zpracovat = static_cast<tZpracovat>(s.ReadValue<Byte>());
  UvadetCislo = NactiB(s);
  UvadetVysku = NactiB(s);
  UvadetStanovistniOkruhy = NactiB(s);
  ZahrnoutDreviny = NactiB(s);
  ZahrnoutKvetiny = NactiB(s);
  Razeni = static_cast<tRazeni>(s.ReadValue<Byte>());
  BarvaTabulkyBgra = s.ReadValue<TAlphaColor>();
  BarvaOhraniceniBgra = s.ReadValue<TAlphaColor>();
  ZnakKveteni = NactiString(s);
}

void tSeznamPrvku_Nastaveni::Nuluj() {
  Zpracovat = szVsechnyVProjektu;
  Razeni = srPodleAbecedy;
}

void tSeznamPrvku_Nastaveni::Assign(const tSeznamPrvku_Nastaveni* aSource) {
  if (aSource) *this = *aSource;
}

void tSeznamPrvku_Nastaveni::Put(TStream& s) const {
  s.WriteValue<Byte>(Zpracovat);
  s.WriteValue<Byte>(Razeni);
}

void tSeznamPrvku_Nastaveni::Get(TStream& s) {
  Zpracovat = static_cast<tZpracovat>(s.ReadValue<Byte>());
  Razeni = static_cast<tRazeni>(s.ReadValue<Byte>());
}

void tProjektSlozky::Init() {
  SlozkaExportPdf.clear();
  SlozkaNacistFotografieKPrvku.clear();
}

void tProjektSlozky::Put(TStream& s) const {
  ZapisString(s, SlozkaExportPdf);
  ZapisString(s, SlozkaNacistFotografieKPrvku);
}

void tProjektSlozky::Get(TStream& s) {
  SlozkaExportPdf = NactiString(s);
  if (s.VerzeSouboru() > 6177) SlozkaNacistFotografieKPrvku = NactiString(s);
}

void tExportTerenu_Nastaveni::Vynuluj() {
  ExportovatBody = ExportovatUsecky = ExportovatTrojuhelniky = ExportovatVrstevnice = true;
  PouzitJtsk = PouzitNadmorskeVysky = true;
}

void tInventarizaceNastaveni::Put(TStream& s) const {
  s.WriteValue<Boolean>(VcetneNoveVysadby);
  s.WriteValue<Integer>(Razeni);
}

void tInventarizaceNastaveni::Get(TStream& s) {
  VcetneNoveVysadby = s.ReadValue<Byte>() != 0;
  if (s.VerzeSouboru() > 5235) Razeni = s.ReadValue<Integer>();
}
