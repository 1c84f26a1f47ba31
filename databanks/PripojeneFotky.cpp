/*
 * Keeps the collections of plant photos and linked atlases and finds the pictures that belong to a
 * plant. The five global collections are created by VytvorPripojeneFotky(), filled from their
 * index files by NactiPripojeneFotky(), written back where marked as changed and released at the
 * end, in that order. A collection owns its photos, while DejFotografieRostliny() hands out plain
 * pointers gathered from three of them. The other two load no photos but a folder, in which the
 * HTML page of a plant is looked up by its name. A photo works out its file path through the
 * collection it belongs to.
 */
#include "databanks/PripojeneFotky.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/VlastniData.h"
#include "core/Soubory.h"
#include "core/TvlIni.h"
#include "core/Zpravy.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <QCoreApplication>

std::unique_ptr<tFotkyJehlicnany> FotkyJehlicnany;
std::unique_ptr<tFotkyIE> FotkyAtlasJavoru;
std::unique_ptr<tFotkyIE> FotkyAtlasLesvir;
std::unique_ptr<tFotkyVlastni> FotkyVlastni;
std::unique_ptr<tFotkyVlastni> FotkyProgramu;

namespace {

// Written as a Word into the headers of the folder and photo lists, so it must stay within 65535,
// and above 4890 for tAdresareFotek::Get() to read the paths the way Put() wrote them.
constexpr int32_t VerzeIndexuFotek = 6250;

// "FO1", "FO2", "FO3", each followed by 0x1A.
std::array<char, 4> PodpisIndexu(char aCislo) { return {'F', 'O', aCislo, '\x1A'}; }

bool NactiPodpisIndexu(TStream& aProud, char aCislo) {
  std::array<char, 4> podpis{};
  aProud.ReadBuffer(podpis.data(), 4);
  return podpis == PodpisIndexu(aCislo);
}

void ZapisPodpisIndexu(TStream& aProud, char aCislo) { aProud.WriteBuffer(PodpisIndexu(aCislo).data(), 4); }

QString SPosledniOddelovacem(const QString& aSlozka) {
  // An empty folder stays empty; a slash alone would turn a relative path into one from the root.
  if (aSlozka.isEmpty() || aSlozka.endsWith(u'/') || aSlozka.endsWith(u'\\')) return aSlozka;
  return aSlozka + u'/';
}

// The path of aCasti below aKoren, each part found without regard to letter case when
// the exact name is missing (copies of a CD keep the disc's upper case); empty when a
// part is not there.
QString NajdiCestuBezOhleduNaVelikost(const QString& aKoren, const QStringList& aCasti) {
  QString cesta = SPosledniOddelovacem(aKoren);
  for (qsizetype i = 0; i < aCasti.size(); ++i) {
    const bool posledni = i == aCasti.size() - 1;
    const QString presne = cesta + aCasti[i];
    QFileInfo info(presne);
    // The last part has to be a file and the ones before it folders, so a folder of the page's
    // name does not pass for the page.
    if (info.exists() && (posledni ? info.isFile() : info.isDir())) {
      cesta = posledni ? presne : presne + u'/';
      continue;
    }
    const QDir slozka(cesta.isEmpty() ? QStringLiteral(".") : cesta);
    const QStringList nalezene = slozka.entryList(posledni ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
    const auto jmeno = std::find_if(nalezene.begin(), nalezene.end(), [&](const QString& aJmeno) {
      return aJmeno.compare(aCasti[i], Qt::CaseInsensitive) == 0;
    });
    if (jmeno == nalezene.end()) return {};
    cesta += *jmeno + (posledni ? QString() : QStringLiteral("/"));
  }
  return cesta;
}

// Writes the stream as the index file; a failure is shown and answers false, the old
// file staying whole.
bool UlozIndexFotek(const QString& aSoubor, const TMemoryStream& aObsah) {
  try {
    ZapisProudDoSouboru(aSoubor, aObsah);
    return true;
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
    return false;
  }
}

}  // namespace

QString NazevTypuFotky(tTypyFotek aTyp) {
  static const std::array<const char*, 9> nazvy = {
      QT_TRANSLATE_NOOP("PripojeneFotky", "Různé"),          QT_TRANSLATE_NOOP("PripojeneFotky", "Habitus"),
      QT_TRANSLATE_NOOP("PripojeneFotky", "Větvička"),       QT_TRANSLATE_NOOP("PripojeneFotky", "Pupeny"),
      QT_TRANSLATE_NOOP("PripojeneFotky", "List / jehlice"), QT_TRANSLATE_NOOP("PripojeneFotky", "Květ"),
      QT_TRANSLATE_NOOP("PripojeneFotky", "Plod"),           QT_TRANSLATE_NOOP("PripojeneFotky", "Kůra"),
      QT_TRANSLATE_NOOP("PripojeneFotky", "Původ")};
  // The type is the position in the list, so the order must follow tTypyFotek; a value beyond the
  // list gives an empty text.
  return aTyp < nazvy.size() ? QCoreApplication::translate("PripojeneFotky", nazvy[aTyp]) : QString();
}

// ---- photos

bool tFotka::PatriKTaxonu(Byte aSkupina, Word aRostlinaZadal, Word aRostlinaCislo) const {
  // The group takes no part here: the records of the conifer index hold only the two id words.
  // tFotkaVlastni adds the group to the test.
  return aRostlinaZadal == fRostlinaZadal && aRostlinaCislo == fRostlinaCislo;
}

QString tFotkaJehlicnany::Soubor() const {
  // The cast holds because tFotkyJehlicnany::Load() creates these photos with itself as the owner.
  // The folder follows from the photo's type, not from fAdresar; a type without a folder gives an
  // empty path.
  const auto* atlas = static_cast<const tFotkyJehlicnany*>(Fotky());
  const tAdresarFotekObj* adresar = atlas->Adresare.NajdiAdresar(fTyp);
  if (!adresar) return {};
  return SPosledniOddelovacem(adresar->Cesta) + fNazev;
}

void tFotkaJehlicnany::Get(TStream& aProud, int32_t aVerze) {
  fRostlinaZadal = aProud.ReadValue<Word>();
  fRostlinaCislo = aProud.ReadValue<Word>();
  fRadek = aProud.ReadValue<Word>();
  fNazev = aVerze < 4892 ? NactiShortString(aProud, 12) : NactiString(aProud);
  const Byte typ = aProud.ReadValue<Byte>();
  if (typ > tfPuvod)
    throw EReadError(Format(QCoreApplication::translate("PripojeneFotky", "Neznámý typ fotografie %d."), {typ}));
  fTyp = static_cast<tTypyFotek>(typ);
  fAdresar = aProud.ReadValue<Byte>();
  fZobrazovat = aProud.ReadValue<Byte>() != 0;
  fRez = aProud.ReadValue<Word>();
}

void tFotkaJehlicnany::Put(TStream& aProud) const {
  aProud.WriteValue<Word>(fRostlinaZadal);
  aProud.WriteValue<Word>(fRostlinaCislo);
  aProud.WriteValue<Word>(fRadek);
  ZapisString(aProud, fNazev);
  aProud.WriteValue<Byte>(fTyp);
  aProud.WriteValue<Byte>(fAdresar);
  aProud.WriteValue<Byte>(fZobrazovat ? 1 : 0);
  aProud.WriteValue<Word>(fRez);
}

QString tFotkaVlastni::Soubor() const {
  // A rooted name stays as it is; others lie in the collection's folder, or in the
  // program folder for a collection without one.
  return UplnaCestaKSouboru(fSoubor.trimmed(), Fotky()->Cesta());
}

bool tFotkaVlastni::PatriKTaxonu(Byte aSkupina, Word aRostlinaZadal, Word aRostlinaCislo) const {
  return aSkupina == RostlinaSkupina && tFotka::PatriKTaxonu(aSkupina, aRostlinaZadal, aRostlinaCislo);
}

void tFotkaVlastni::NastavVlastnosti(const QString& aSoubor, const QString& aPopis, tTypyFotek aTyp) {
  fSoubor = aSoubor;
  fPopis = aPopis;
  fTyp = aTyp;
}

void tFotkaVlastni::Get(TStream& aProud) {
  fSoubor = NactiString(aProud);
  fPopis = NactiString(aProud);
  RostlinaSkupina = aProud.ReadValue<Byte>();
  // Cislo comes before Zadal here, the other way round than in the conifer index; Put() keeps the
  // same order.
  fRostlinaCislo = aProud.ReadValue<Word>();
  fRostlinaZadal = aProud.ReadValue<Word>();
  const Byte typ = aProud.ReadValue<Byte>();
  if (typ > tfPuvod)
    throw EReadError(Format(QCoreApplication::translate("PripojeneFotky", "Neznámý typ fotografie %d."), {typ}));
  fTyp = static_cast<tTypyFotek>(typ);
}

void tFotkaVlastni::Put(TStream& aProud) const {
  ZapisString(aProud, fSoubor);
  ZapisString(aProud, fPopis);
  aProud.WriteValue<Byte>(RostlinaSkupina);
  aProud.WriteValue<Word>(fRostlinaCislo);
  aProud.WriteValue<Word>(fRostlinaZadal);
  aProud.WriteValue<Byte>(fTyp);
}

// ---- conifer atlas folders

Integer tAdresareFotek::NajdiPoradi(Byte aTyp) const {
  // Kod counts from 0 and the photo types from 1: type 3 finds the folder with Kod 2, and type 0
  // finds none.
  for (size_t i = 0; i < Polozky.size(); ++i)
    if (Polozky[i]->Kod + 1 == aTyp) return static_cast<Integer>(i);
  return -1;
}

tAdresarFotekObj* tAdresareFotek::NajdiAdresar(Byte aTyp) const {
  const Integer i = NajdiPoradi(aTyp);
  return i < 0 ? nullptr : Polozky[static_cast<size_t>(i)].get();
}

void tAdresareFotek::Put(TStream& aProud) const {
  ZapisPodpisIndexu(aProud, '1');
  aProud.WriteValue<Word>(VerzeIndexuFotek);
  aProud.WriteValue<Word>(static_cast<Word>(Polozky.size()));
  aProud.WriteValue<Word>(0);
  for (const auto& a : Polozky) {
    aProud.WriteValue<Byte>(a->Kod);
    aProud.WriteValue<Byte>(a->Typ);
    ZapisString(aProud, a->Cesta);
  }
}

void tAdresareFotek::Get(TStream& aProud) {
  // A foreign signature leaves the present list as it is, since it is cleared only further down.
  if (!NactiPodpisIndexu(aProud, '1')) return;
  const int32_t verze = aProud.ReadValue<Word>();
  const Word pocet = aProud.ReadValue<Word>();
  aProud.ReadValue<Word>();
  aProud.NastavVerziSouboru(verze);
  Polozky.clear();
  for (Word i = 0; i < pocet; ++i) {
    auto a = std::make_unique<tAdresarFotekObj>();
    a->Kod = aProud.ReadValue<Byte>();
    a->Typ = aProud.ReadValue<Byte>();
    // The limit differs from the one for the conifer photo names: at version 4891 paths are
    // already read with NactiString(), while names are still short strings.
    a->Cesta = verze > 4890 ? NactiString(aProud) : NactiShortString(aProud, 80);
    Polozky.push_back(std::move(a));
  }
}

void tAdresareFotek::CopyFrom(const tAdresareFotek* aOrig) {
  // Cleared first, so aOrig must not be this object. The copy goes through the stream form because
  // the folders are held by unique_ptr; no aOrig means an empty list.
  Polozky.clear();
  if (!aOrig) return;
  TMemoryStream proud;
  aOrig->Put(proud);
  proud.SetPosition(0);
  Get(proud);
}

// ---- collections

tPripojeneFotky::tPripojeneFotky(const QString& aJmeno, const QString& aSoubor, const QString& aCopyright)
    : fJmeno(aJmeno), fCopyright(aCopyright), fSoubor(aSoubor) {}

tPripojeneFotky::~tPripojeneFotky() = default;

// Hands out plain pointers to photos that fList owns; they hold until the photo is deleted or the
// collection is loaded again or released. Without aVyprazdnitSeznam the photos are appended to the
// list.
void tPripojeneFotky::DejFotografie(Byte aSkupina, Word aCislo, Word aZadal, tListOfFotka& aSeznamFotek,
                                    bool aVyprazdnitSeznam) const {
  if (aVyprazdnitSeznam) aSeznamFotek.clear();
  // PatriKTaxonu() takes Zadal before Cislo, this method the other way round; both are Word, so a
  // mix-up would compile.
  for (const auto& f : fList)
    if (f->PatriKTaxonu(aSkupina, aZadal, aCislo)) aSeznamFotek.push_back(f.get());
}

Integer tPripojeneFotky::DejPocetFotografii(Byte aSkupina, Word aCislo, Word aZadal) const {
  return static_cast<Integer>(std::count_if(fList.begin(), fList.end(), [&](const auto& f) {
    return f->PatriKTaxonu(aSkupina, aZadal, aCislo);
  }));
}

QString tPripojeneFotky::SouborDat(const QString& aPripona, bool aKUlozeni) const {
  if (SlozkaDat.isEmpty()) return {};
  return aKUlozeni ? DataKUlozeni(fSoubor + aPripona) : DataKeCteni(fSoubor + aPripona);
}

// A.DAT brings the folders and B.DAT the photos in them. The photos are replaced only once the
// signature of B.DAT has been read and agrees; until then an early return leaves the old ones.
void tFotkyJehlicnany::Load() {
  const QString souborA = SouborDat(QStringLiteral("A.DAT"), false);
  if (souborA.isEmpty()) return;
  // The atlas is an optional add-on: without its index there is nothing to tell.
  if (!QFileInfo::exists(souborA)) return;
  try {
    TFileStream a(souborA, TFileStream::fmOpenRead);
    Adresare.Get(a);
    const QString souborB = SouborDat(QStringLiteral("B.DAT"), false);
    if (!QFileInfo::exists(souborB)) return;
    TFileStream b(souborB, TFileStream::fmOpenRead);
    if (!NactiPodpisIndexu(b, '2')) return;
    const int32_t verze = b.ReadValue<Word>();
    const Word pocet = b.ReadValue<Word>();
    b.ReadValue<Word>();
    b.NastavVerziSouboru(verze);
    fList.clear();
    for (Word i = 0; i < pocet; ++i) {
      auto f = std::make_unique<tFotkaJehlicnany>(this);
      f->Get(b, verze);
      fList.push_back(std::move(f));
    }
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

void tFotkyJehlicnany::Save() {
  const QString soubor = SouborDat(QStringLiteral("A.DAT"), true);
  if (soubor.isEmpty()) return;
  TMemoryStream proud;
  Adresare.Put(proud);
  // On a failure fUlozit stays as it was, so a later save tries again. Only the folder list is
  // written here; the photo index B.DAT is just read.
  if (UlozIndexFotek(soubor, proud)) fUlozit = false;
}

tFotkyVlastni::tFotkyVlastni(const QString& aJmeno, const QString& aSoubor, const QString& aCesta)
    : tPripojeneFotky(aJmeno, aSoubor, QString()), fCesta(aCesta) {}

QString tFotkyVlastni::SouborKZapisu() const { return SouborDat(QStringLiteral(".dat"), true); }

QString tFotkyVlastni::SouborKCteni() const {
  const QString vDatech = SouborDat(QStringLiteral(".dat"), false);
  // The list in the program folder is read only while the data folder has none.
  if (!vDatech.isEmpty() && QFileInfo::exists(vDatech)) return vDatech;
  return SlozkaProgramu + fSoubor + QStringLiteral(".dat");
}

void tFotkyVlastni::Put(TStream& aProud) const {
  ZapisPodpisIndexu(aProud, '3');
  aProud.WriteValue<Word>(VerzeIndexuFotek);
  aProud.WriteValue<int32_t>(0);
  aProud.WriteValue<int32_t>(static_cast<int32_t>(fList.size()));
  // The cast holds as long as this collection takes in photos through Get() and AddItem() only,
  // both of which deal in tFotkaVlastni.
  for (const auto& f : fList) static_cast<const tFotkaVlastni&>(*f).Put(aProud);
}

// Appends to fList, so Load() empties it first. The fixed fields of a record take 1 + 2 + 2 + 1 =
// 6 bytes, which leaves 4 for each of the two strings in the minimum of 14 below.
void tFotkyVlastni::Get(TStream& aProud) {
  if (!NactiPodpisIndexu(aProud, '3'))
    throw EReadError(QCoreApplication::translate("PripojeneFotky", "Soubor není seznamem fotografií."));
  const int32_t verze = aProud.ReadValue<Word>();
  aProud.ReadValue<int32_t>();
  const int32_t pocet = aProud.ReadValue<int32_t>();
  // A record takes at least 14 bytes.
  aProud.OverZbyvajici(pocet, 14);
  aProud.NastavVerziSouboru(verze);
  for (int32_t i = 0; i < pocet; ++i) {
    auto f = std::make_unique<tFotkaVlastni>(this);
    f->Get(aProud);
    fList.push_back(std::move(f));
  }
}

void tFotkyVlastni::Load() {
  fList.clear();
  fUlozit = false;
  const QString soubor = SouborKCteni();
  if (!QFileInfo::exists(soubor)) return;
  try {
    TFileStream proud(soubor, TFileStream::fmOpenRead);
    Get(proud);
  } catch (const Exception& e) {
    ZobrazZpravu(
        Format(QCoreApplication::translate("PripojeneFotky",
                                           "Nemohu otevřít soubor s fotografiemi rostlin (%s). Před ukončením programu "
                                           "bude automaticky vytvořen nový soubor."),
               {e.Message}));
    // Makes the next UlozZmenenePripojeneFotky() write the new file that the message announces.
    fUlozit = true;
  }
}

void tFotkyVlastni::Save() {
  const QString soubor = SouborKZapisu();
  if (soubor.isEmpty()) return;
  TMemoryStream proud;
  Put(proud);
  if (UlozIndexFotek(soubor, proud)) fUlozit = false;
}

void tFotkyVlastni::AddItem(std::unique_ptr<tFotkaVlastni> aFotka) { fList.push_back(std::move(aFotka)); }

void tFotkyVlastni::DeleteItem(tFotka* aFotka) {
  // Found by address, so a photo of another collection changes nothing. The erase destroys the
  // photo: neither aFotka nor a list made by DejFotografie() may be used to reach it afterwards.
  const auto i = std::find_if(fList.begin(), fList.end(), [&](const auto& f) { return f.get() == aFotka; });
  if (i == fList.end()) return;
  fList.erase(i);
  fUlozit = true;
}

tFotkyIE::tFotkyIE(const QString& aJmeno, const QString& aSoubor, const QString& aCopyright, const QString& aMaska)
    : tPripojeneFotky(aJmeno, aSoubor, aCopyright), Maska(aMaska) {}

QString tFotkyIE::SouborIndexuAtlasu() const { return SouborDat(QStringLiteral("A.DAT"), true); }

void tFotkyIE::Load() {
  try {
    // A missing index, or no data folder at all, also ends in the handler, which shows no message
    // and marks the default folder for saving.
    TFileStream proud(SouborDat(QStringLiteral("A.DAT"), false), TFileStream::fmOpenRead);
    Adresar = NactiAnsiString(proud);
  } catch (const Exception&) {
    // No atlas linked yet: the installation's folder when it names one, else none.
    Adresar = NastaveniIni.DirLesvir;
    fUlozit = true;
  }
}

void tFotkyIE::Save() {
  const QString soubor = SouborIndexuAtlasu();
  if (soubor.isEmpty()) return;
  TMemoryStream proud;
  ZapisAnsiString(proud, Adresar);
  if (UlozIndexFotek(soubor, proud)) fUlozit = false;
}

// Only the genus and species choose the page: "Acer x freemanii 'Jeffersred'" gives acer and
// x_freemanii, so the page is lesvir/rody/acer/acer_x_freemanii/acer_x_freemanii_ramy.htm below
// Adresar. When it is not there, the answer is empty with aMusiExistovat, otherwise the path where
// it would be.
QString tFotkyIE::DejHtmlSouborProDrevinu(const QString& aNazev, bool aMusiExistovat) const {
  const QString nazev = aNazev.toLower().trimmed();
  // The first word and the trimmed rest.
  const auto rozdel = [](const QString aText, QString& aZbytek) {
    const qsizetype mezera = aText.indexOf(u' ');
    if (mezera < 0) {
      aZbytek.clear();
      return aText;
    }
    aZbytek = aText.mid(mezera + 1).trimmed();
    return aText.left(mezera);
  };
  QString zbytek;
  const QString rod = rozdel(nazev, zbytek).trimmed();
  // The commas around both sides let only whole genus names match: with the mask "acer" the genus
  // "ace" is refused. An empty mask admits every genus.
  if (!Maska.isEmpty() && !(u',' + Maska + u',').contains(u',' + rod + u',')) return {};
  // Text and rest are the same variable here, which works because rozdel takes its text by value;
  // by reference, the new rest would overwrite it before the first word is cut off.
  QString druh = rozdel(zbytek, zbytek);
  if (druh == QLatin1String("x")) druh += u'_' + rozdel(zbytek, zbytek);
  const QString stranka = rod + u'_' + druh;
  const QStringList casti = {QStringLiteral("lesvir"), QStringLiteral("rody"), rod, stranka,
                             stranka + QStringLiteral("_ramy.htm")};
  const QString nalezena = NajdiCestuBezOhleduNaVelikost(Adresar, casti);
  if (!nalezena.isEmpty()) return nalezena;
  if (aMusiExistovat) return {};
  return SPosledniOddelovacem(Adresar) + casti.join(u'/');
}

QString tFotka::PopisProZobrazeni() const {
  // The descriptions of the pictures the program draws for itself ("Fotografie TVL").
  static const char* const Zname[] = {QT_TRANSLATE_NOOP("PripojeneFotky", "kresba habitu"),
                                      QT_TRANSLATE_NOOP("PripojeneFotky", "kresba květu")};
  return PrelozZnamyText("PripojeneFotky", Zname, fPopis);
}

// ---- the five globals

void VytvorPripojeneFotky() {
  // The titles are translated here, once, so the translation has to be in place before this runs.
  const QString vydavatele = QCoreApplication::translate("PripojeneFotky", "Fotografie: autoři a vydavatelé atlasů");
  FotkyJehlicnany = std::make_unique<tFotkyJehlicnany>(
      QCoreApplication::translate("PripojeneFotky", "Atlas jehličnanů"), QStringLiteral("Fotky1"), vydavatele);
  FotkyAtlasJavoru = std::make_unique<tFotkyIE>(QCoreApplication::translate("PripojeneFotky", "Atlas javorů"),
                                                QStringLiteral("Fotky3"), vydavatele, QStringLiteral("acer"));
  FotkyAtlasLesvir = std::make_unique<tFotkyIE>(QStringLiteral("Atlas Lesvir"), QStringLiteral("Fotky4"), vydavatele,
                                                QString());
  FotkyVlastni = std::make_unique<tFotkyVlastni>(QCoreApplication::translate("PripojeneFotky", "Vlastní fotografie"),
                                                 QStringLiteral("Fotky2"), QString());
  const QString slozka = CtiZIniSouboru(SlozkaProgramu + QStringLiteral("TvlFoto.ini"), QStringLiteral("Main"),
                                        QStringLiteral("Directory"), QStringLiteral("Foto"));
  FotkyProgramu =
      std::make_unique<tFotkyVlastni>(QCoreApplication::translate("PripojeneFotky", "Fotografie TVL"),
                                      QStringLiteral("FotkyTvl"), UplnaCestaKeSlozce(slozka, SlozkaProgramu));
}

void NactiPripojeneFotky() {
  // The collections are used without a check for null, so VytvorPripojeneFotky() has to come
  // first.
  FotkyProgramu->Load();
  FotkyJehlicnany->Load();
  FotkyVlastni->Load();
  FotkyAtlasJavoru->Load();
  FotkyAtlasLesvir->Load();
}

void UlozZmenenePripojeneFotky() {
  // Released collections are skipped without a word, so this has to run before
  // UvolniPripojeneFotky() or unsaved changes are lost.
  for (tPripojeneFotky* f : std::initializer_list<tPripojeneFotky*>{
           FotkyJehlicnany.get(), FotkyAtlasJavoru.get(), FotkyAtlasLesvir.get(), FotkyVlastni.get(),
           FotkyProgramu.get()})
    if (f && f->Ulozit()) f->Save();
}

void UvolniPripojeneFotky() {
  FotkyAtlasLesvir.reset();
  FotkyAtlasJavoru.reset();
  FotkyVlastni.reset();
  FotkyJehlicnany.reset();
  FotkyProgramu.reset();
}

tListOfFotka DejFotografieRostliny(const tDrevina& aDrevina, tZdrojeFotek aZdroje) {
  tListOfFotka fotky;
  const auto skupina = static_cast<Byte>(DejZakladniTyp(aDrevina));
  // The id words are looked up without their top bit: 0x8005 looks for 5.
  const Word cislo = aDrevina.Cislo & 0x7FFF;
  const Word zadal = aDrevina.Zadal & 0x7FFF;
  const tConfig& k = Konfigurace();
  // The result keeps this order of sources: own photos, then the program's, then the conifer
  // atlas. Own photos depend only on aZdroje, the other two also on a switch in the configuration.
  // Each call passes false, or it would throw away what the ones before it found.
  if (aZdroje.Vlastni && FotkyVlastni) FotkyVlastni->DejFotografie(skupina, cislo, zadal, fotky, false);
  if (aZdroje.Tvl && k.Propojeni_FotkyTvl && FotkyProgramu)
    FotkyProgramu->DejFotografie(skupina, cislo, zadal, fotky, false);
  if (aZdroje.Jehlicnany && k.Propojeni_Jehlicnany && FotkyJehlicnany)
    FotkyJehlicnany->DejFotografie(skupina, cislo, zadal, fotky, false);
  return fotky;
}
