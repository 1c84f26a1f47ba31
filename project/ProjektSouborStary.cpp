// The older project format: an 8-byte header, a record of fixed offsets with the
// title block, layers, grid and drawing settings, then a stream of coded elements.
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "databanks/DrevinyMale.h"
#include "databanks/PrevodDrevin.h"
#include "elements/ObjektTV.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/TovarnaPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/ProjektSouborKroky.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int DelkaHlavicky = 8;
constexpr int MaxDelkaZaznamu = 1080;
constexpr Word KonecPrvku = 0xFFFF;
constexpr int PocetVrstev = 16;
constexpr int PocetKategoriiStarychCar = 46;

// The header and the record, addressed by their offsets in the file; what the file
// lacks reads as zero.
class tStaryZaznam {
public:
  // No range check: an offset must stay below 1088, the 8 header bytes plus the 1080 of the
  // record.
  Byte B(int aOfs) const { return fData[static_cast<size_t>(aOfs)]; }
  // The low byte comes first: 0x2C followed by 0x01 gives 300. From 0x8000 up the value turns
  // negative here, while W16 keeps it positive.
  SmallInt I16(int aOfs) const { return static_cast<SmallInt>(B(aOfs) | (B(aOfs + 1) << 8)); }
  Word W16(int aOfs) const { return static_cast<Word>(B(aOfs) | (B(aOfs + 1) << 8)); }
  // A length byte and up to aKapacita characters in the Kamenický code page.
  QString Text(int aOfs, int aKapacita) const {
    // The stored length may exceed the field, so it is cut to the capacity; otherwise the text
    // would run into the fields that follow.
    const int n = std::min<int>(B(aOfs), aKapacita);
    return PrevedKamenickyNaString(
        QByteArray(reinterpret_cast<const char*>(&fData[static_cast<size_t>(aOfs + 1)]), n));
  }
  TAlphaColor Barva(int aOfs) const { return StandardniPaletaBgra[B(aOfs)]; }
  void Presun(int aOdkud, int aKam, int aPocet) {
    std::copy_n(fData.begin() + aOdkud, aPocet, fData.begin() + aKam);
  }
  void Nastav(int aOfs, Byte aHodnota) { fData[static_cast<size_t>(aOfs)] = aHodnota; }
  uint8_t* Data() { return fData.data(); }

private:
  std::array<uint8_t, DelkaHlavicky + MaxDelkaZaznamu> fData{};
};

// Sizes are stored in hundredths, so 250 becomes 2.5. Offsets are also scaled by the zoom: 50 at
// zoom 200 gives 100.0, and the vertical one changes sign. A kind byte above 3 leaves Zobr as it
// was.
void NastavRastr(const tStaryZaznam& z, tRastrObj& r, Integer aZoom) {
  if (z.B(868) != 0) {
    switch (z.B(873)) {
      case 0: r.Zobr = 1; break;
      case 1:
      case 2: r.Zobr = 2; break;
      case 3: r.Zobr = 3; break;
      default: break;
    }
  } else {
    r.Zobr = 0;
  }
  r.Velikost = z.I16(869) * 0.01;
  r.BarvaBgra = z.Barva(871);
  r.Barva2Bgra = z.Barva(872);
  r.Odlisit = z.B(875);
  r.PlusX = z.I16(876) * aZoom / 100.0;
  r.PlusY = -z.I16(878) * aZoom / 100.0;
  r.Prichyt = (z.B(885) & 0x40) != 0;
}

void NastavVykres(const tStaryZaznam& z, tVykres& v) {
  v.Sever = z.I16(821);
  v.AktDen = z.W16(980);
  v.AktMesic = z.B(982);
  v.ZobrazitKvety = z.B(984) != 0;
  v.ZobrazitPlody = z.B(985) != 0;
  v.Realna = z.B(988) != 0;
  v.Vykacene = z.B(991);
  v.Stari = z.W16(992);
  v.PodkladLetoBarvaBgra = z.Barva(995);
  v.PodkladZimaBarvaBgra = z.Barva(996);
  v.OblohaBarvaBgra = z.Barva(997);
  v.VybarvitHranicePozemku = z.B(998) != 0;
  v.KreslitSolitery = static_cast<tKresleniRostlin>(4);
  v.KreslitSkupiny = static_cast<tKresleniRostlin>(1);
}

// Each layer takes 22 bytes from offset 370: a length byte, 20 characters and the visibility byte.
// Layer 1 thus starts at 392 and its visibility is at 413. Missing layers are appended, and those
// past the sixteenth are left alone.
void NastavVrstvy(const tStaryZaznam& z, tVrstvySeznam& aVrstvy) {
  for (int k = 0; k < PocetVrstev; ++k) {
    const int ofs = 370 + k * 22;
    tVrstvaObj* vrstva = k < aVrstvy.Count() ? aVrstvy.GetItem(k) : nullptr;
    if (!vrstva) {
      aVrstvy.Add(std::make_unique<tVrstvaObj>());
      vrstva = aVrstvy.GetItem(aVrstvy.Count() - 1);
    }
    vrstva->Nazev = z.Text(ofs, 20).trimmed();
    vrstva->Vis = z.B(ofs + 21) != 0;
  }
}

// Heavy lines and the line widths and colours of the element categories.
void NactiCary(TStream& s, tProjekt& p) {
  const Word n = s.ReadValue<Word>();
  // Width and colour alternate from offset 21: category 1 uses bytes 21 and 22, category 46 bytes
  // 111 and 112, the last of the buffer. The zero fill gives defined values where the block is
  // shorter.
  std::array<uint8_t, 20 + 2 * PocetKategoriiStarychCar + 1> b{};
  NactiBlok(s, b.data(), static_cast<int32_t>(b.size()), n);
  p.Vykres->SilneCaryObr = (b[4] & 1) != 0;
  p.Vykres->SilneCaryPrn = (b[4] & 2) != 0;
  for (int i = 1; i <= PocetKategoriiStarychCar; ++i) {
    p.CaryObj->Cary[static_cast<size_t>(i)].Tloustka = b[static_cast<size_t>(19 + 2 * i)];
    p.CaryObj->Cary[static_cast<size_t>(i)].BarvaBgra = StandardniPaletaBgra[b[static_cast<size_t>(20 + 2 * i)]];
  }
}

// Rows and groups of elements were once stored under the codes of a pond and a fence;
// a kind byte further on tells them apart.
Word UpravKod(TStream& s, Word aKod) {
  if (aKod != 10 && aKod != 20) return aKod;
  // Only a look ahead: the stream must stand just after the code, before the length word, and is
  // put back there. Offset 19 is therefore byte 17 of the element's data. If no byte can be read,
  // druh stays 0 and the code is kept.
  const int64_t pozice = s.Position();
  Byte druh = 0;
  s.SetPosition(pozice + 19);
  s.Read(&druh, 1);
  s.SetPosition(pozice);
  if (aKod == 10 && druh == 3) return 34;
  if (aKod == 20 && druh == 2) return 33;
  return aKod;
}

}  // namespace

void ImportStareVerze(tProjekt& p, TStream& s) {
  tStaryZaznam z;
  s.SetPosition(0);
  s.ReadBuffer(z.Data(), DelkaHlavicky);
  const Word delkaHlavicky = z.W16(3);
  const Word verze = z.W16(5);
  // Bit 2 of byte 7 decides whether the stored length counts the header. With the bit clear, 1088
  // means 1080 bytes of record; a length below 8 would go negative, hence the lower bound of zero
  // in the read.
  const Integer delka = (z.B(7) & 2) == 0 ? delkaHlavicky - DelkaHlavicky : delkaHlavicky;
  s.OverZbyvajici(delka);
  NactiBlok(s, z.Data() + DelkaHlavicky, MaxDelkaZaznamu, std::max(delka, 0));
  p.AktVerze = verze;
  // Set before the elements are read, so that a reader asking the stream for its version gets this
  // one.
  NastavVerziSouboru(s, verze, 0);

  // Before version 156 these 17 bytes lay at offset 16; they move to 978 to 994, where
  // NastavVykres looks for them. The four values fill 995 to 998: three palette indexes and a
  // nonzero flag for VybarvitHranicePozemku. This must come before NastavVykres.
  if (verze < 156) {
    z.Presun(16, 978, 17);
    const Byte barvy[4] = {2, 245, 3, 1};
    for (int i = 0; i < 4; ++i) z.Nastav(995 + i, barvy[i]);
  }
  const Integer zoom = z.B(724) != 0 ? z.I16(729) : 1;
  NastavRastr(z, *p.Rastr, zoom);
  NastavVykres(z, *p.Vykres);
  NastavVrstvy(z, *p.Vrstvy);
  p.SadHodnotyObj->Zobrazit = z.B(1027) != 0;
  for (int k = 0; k <= 4; ++k) p.SadHodnotyObj->BarvyCary[static_cast<size_t>(2 * k + 1)].BarvaBgra = z.Barva(1029 + 2 * k);

  tImportInfo info;
  info.mul = zoom / 100.0;
  info.OpeningVer = verze;

  std::optional<tPrevodDrevin> prevod;
  // Each record starts with a code word. A zero word is passed over, and reading ends at
  // KonecPrvku or when fewer than two bytes remain.
  while (s.Zbyva() >= 2) {
    const Word kod = s.ReadValue<Word>();
    if (kod == KonecPrvku) break;
    switch (kod) {
      case 0: break;
      case 902:
      case 907: PreskocBajty(s, s.ReadValue<Word>()); break;
      case ZnackaPrevoduDrevin:
        if (Dreviny) {
          prevod.emplace(*Dreviny, p.DrevinyMale.get());
          prevod->ImportZeStareVerze_Get(s);
        } else {
          // Without the databank the table is skipped in whole entries of 8 bytes: a stated length
          // of 20 skips 16.
          PreskocBajty(s, s.ReadValue<Word>() / 8 * 8);
        }
        break;
      case 908: NactiCary(s, p); break;
      default: {
        auto prvek = VytvorPrvekDleKodu(static_cast<SmallInt>(UpravKod(s, kod)), &p);
        const Word delkaDat = s.ReadValue<Word>();
        s.OverZbyvajici(delkaDat);
        const int64_t zacatek = s.Position();
        prvek->ImportZeStareVerze_Get(s, info);
        prvek->ImportZeStareVerze_Get2(s, info);
        // The next code follows the element's stated length, whatever its readers took.
        s.SetPosition(zacatek + delkaDat);
        // An element without a positive id gets a free one before it joins the list; ids that
        // repeat in the file are settled after the loop.
        if (prvek->IdPrvku() <= 0) prvek->SetIdPrvku(p.VsechnyPrvky->DejVolneIdPrvku());
        p.VsechnyPrvky->Pridej(std::move(prvek));
      }
    }
  }

  p.VsechnyPrvky->OpravDuplicitniId();
  // The conversion table may stand anywhere among the elements, so plants are converted only once
  // the whole stream is read. Each element's plants are converted before its Loading step, and
  // invalid ones are removed last.
  if (prevod) prevod->NajdiNoveIndexy();
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* prvek = p.VsechnyPrvky->GetItem(i);
    if (prevod) prvek->PrevedRostliny(*prevod);
    prvek->ImportZeStareVerze_Loading();
  }
  p.VsechnyPrvky->OdstranNeplatneRostliny();
  if (tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu()) tovarna->VytvorOknoPudorysu(p);

  // Saving never overwrites the old file unasked.
  const QFileInfo soubor(p.NazevSouboru);
  // A project read from /data/Zahrada.prj is from now on named /data/Převedený Zahrada.prj.
  p.NazevSouboru = soubor.absolutePath() + QStringLiteral("/Převedený ") + soubor.fileName();  // NOI18N: a file name
}
