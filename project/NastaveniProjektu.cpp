/*
 * Defaults, copying and binary storage of the project's small settings records, plus the matrices
 * between grid and plan. Each stored record has one field list, Pole, which Put hands to ZapisPole
 * and Get to NactiPole, so saving and loading share a single order. Version conditions inside the
 * lists let records of older files be read. The order of the fields is therefore the file format:
 * a new field needs a version condition of its own.
 */
#include "project/NastaveniProjektu.h"

#include "core/Barvy.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <numbers>

namespace {
// Grid colours are 4-byte BGRA from this version on, a palette index byte before.
constexpr int32_t VerzeBgraBarevRastru = 5082;
}  // namespace

// The constructor relies on this to give every field a value, as none has an initialiser; a field
// added to the class must be set here too.
void tRastrObj::Nuluj() {
  Zobr = 0;
  Prichyt = true;
  // JeZapnuty needs a non-zero size as well as a non-zero Zobr, so choosing a style alone does not
  // turn the grid on.
  Velikost = 0;
  BarvaBgra = StandardniPaletaBgra[239];
  Barva2Bgra = 0xFF000000;
  Odlisit = 2;
  PlusX = PlusY = 0;
  OtoceniStupne = 0;
  OdlisitVelikosti = false;
  TiskBarvaBgra = TiskBarva2Bgra = 0xFF000000;
  // Micrometres: 300 is 0.3 mm.
  TiskPrumerTecek = 300;
  TiskPrumerTecek2 = 500;
  TiskTloustkaCaryMikron = 100;
  TiskTloustkaCary2Mikron = 180;
  ZobrazitVPopredi = false;
  Kryti = 1.0f;
}

void tRastrObj::Assign(const tRastrObj* aSource) {
  // A null source leaves the current settings as they are.
  if (aSource) *this = *aSource;
}

template <class P>
void tRastrObj::Pole(P& p) {
  p(Zobr, Prichyt, Velikost);
  p.OdJinak(VerzeBgraBarevRastru, BarvaBgra, NactiBarvuIndexem);
  p.OdJinak(VerzeBgraBarevRastru, Barva2Bgra, NactiBarvuIndexem);
  // Two bytes of a setting that later moved elsewhere.
  if (p.Verze() < 6088) PreskocBajty(p.Proud(), 2);
  p(Odlisit, PlusX, PlusY);
  p.Od(278, OdlisitVelikosti);
  // A version 300 record has none of these; version 400 has both colours as palette indexes; from
  // 5082 they are BGRA.
  if (p.Verze() >= 330) {
    p.OdJinak(VerzeBgraBarevRastru, TiskBarvaBgra, NactiBarvuIndexem);
    p.OdJinak(VerzeBgraBarevRastru, TiskBarva2Bgra, NactiBarvuIndexem);
    p(TiskPrumerTecek, TiskPrumerTecek2);
  }
  p.Od(6088, TiskTloustkaCaryMikron, TiskTloustkaCary2Mikron);
  // The version numbers do not ascend here; the lines follow the byte order in the file and must
  // not be sorted.
  p.Od(4501, OtoceniStupne);
  p.Od(6077, ZobrazitVPopredi, Kryti);
}

void tRastrObj::Put(TStream& s) const { ZapisPole(s, *this); }

void tRastrObj::Get(TStream& s) { NactiPole(s, *this); }

void tRastrObj::PripravMaticiRastr2Projekt(tMaticeRastru& aMatice) const {
  const float uhel = static_cast<float>(OtoceniStupne * std::numbers::pi / 180);
  const glm::mat4 posun = glm::translate(
      glm::mat4(1.0f), glm::vec3(static_cast<float>(PlusX), static_cast<float>(PlusY), 0.0f));
  // The right factor acts first: with 90 degrees and a shift of (10, 0), grid point (1, 0) turns
  // to (0, 1) and lands on (10, 1).
  aMatice = posun * glm::rotate(glm::mat4(1.0f), uhel, glm::vec3(0.0f, 0.0f, 1.0f));
}

void tRastrObj::PripravMaticiProjekt2Rastr(tMaticeRastru& aMatice) const {
  tMaticeRastru tam;
  PripravMaticiRastr2Projekt(tam);
  // A rotation with a shift can always be inverted, whatever the settings.
  aMatice = glm::inverse(tam);
}

void tRastrObj::PripravMatice(tMaticeRastru& aRastr2Projekt, tMaticeRastru& aProjekt2Rastr) const {
  PripravMaticiRastr2Projekt(aRastr2Projekt);
  aProjekt2Rastr = glm::inverse(aRastr2Projekt);
}

template <class P>
void tPodkladyProRozpocet_Nastaveni::Pole(P& p) {
  p(JenViditelne, PorizNaklady, Ztratne, CenikoveVelikosti, Cisla, Cesky, Cenik, Hmotnosti);
  // Stored between older fields, so before 4113 Razeni directly follows Hmotnosti.
  p.Od(4113, Nazev);
  p(Razeni, RaditSkupiny);
}

void tPodkladyProRozpocet_Nastaveni::Put(TStream& s) const { ZapisPole(s, *this); }

void tPodkladyProRozpocet_Nastaveni::Get(TStream& s) { NactiPole(s, *this); }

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

template <class P>
void tPrehledKveteni_Nastaveni::Pole(P& p) {
  p(Zpracovat, UvadetCislo, UvadetVysku, UvadetStanovistniOkruhy, ZahrnoutDreviny, ZahrnoutKvetiny, Razeni);
  p(BarvaTabulkyBgra, BarvaOhraniceniBgra, ZnakKveteni);
}

void tPrehledKveteni_Nastaveni::Put(TStream& s) const { ZapisPole(s, *this); }

void tPrehledKveteni_Nastaveni::Get(TStream& s) { NactiPole(s, *this); }

void tSeznamPrvku_Nastaveni::Nuluj() {
  // Not a zero fill: this enumerator is 3.
  Zpracovat = szVsechnyVProjektu;
  Razeni = srPodleAbecedy;
}

void tSeznamPrvku_Nastaveni::Assign(const tSeznamPrvku_Nastaveni* aSource) {
  if (aSource) *this = *aSource;
}

template <class P>
void tSeznamPrvku_Nastaveni::Pole(P& p) {
  p(Zpracovat, Razeni);
}

void tSeznamPrvku_Nastaveni::Put(TStream& s) const { ZapisPole(s, *this); }

void tSeznamPrvku_Nastaveni::Get(TStream& s) { NactiPole(s, *this); }

void tProjektSlozky::Init() {
  SlozkaExportPdf.clear();
  SlozkaNacistFotografieKPrvku.clear();
}

template <class P>
void tProjektSlozky::Pole(P& p) {
  p(SlozkaExportPdf);
  p.Od(6178, SlozkaNacistFotografieKPrvku);
}

void tProjektSlozky::Put(TStream& s) const { ZapisPole(s, *this); }

void tProjektSlozky::Get(TStream& s) { NactiPole(s, *this); }

template <class P>
void tInventarizaceNastaveni::Pole(P& p) {
  p(VcetneNoveVysadby);
  // Records before 5236 hold only the first choice.
  p.Od(5236, Razeni);
}

void tInventarizaceNastaveni::Put(TStream& s) const { ZapisPole(s, *this); }

void tInventarizaceNastaveni::Get(TStream& s) { NactiPole(s, *this); }
