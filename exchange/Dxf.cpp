/*
 * Keeps a DXF drawing in memory, reads and writes it as DXF or in an internal format, and draws it
 * in 2D and in OpenGL. Both DXF loaders end in Nacti, which reads section by section through
 * NactiData and CtiSekci and then lets PoNacteni connect the blocks and drop the unused ones.
 * Drawing and hatch export load the file on first use through NeedLoadedFile. The flags fLoaded
 * and fErrorLoading steer this: a failed load is not repeated until Clear resets them. The
 * internal format has its own pair, InternalRead and InternalWrite, which must keep the same
 * order.
 */
#include "exchange/Dxf.h"

#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfSrafovani.h"
#include "exchange/DxfZapis.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/BezpecneUlozeni.h"

#include <QFile>
#include <GL/gl.h>
#include <QStringDecoder>
#include <cmath>
#include <numbers>

namespace {

// Handles of the drawing's own parts, so that a new drawing hands out 1039 first.
enum : uint64_t {
  // The constructor gives these to the parts and starts fHandSeed at hPrvniVolny. That value must
  // stay above the fixed handles, or a new object would get the handle of a part.
  hHlavicka = 1024, hDimStyly = 1025, hHladiny = 1026, hStyly = 1027, hTypyCar = 1028, hPohledy = 1029, hUcs = 1030,
  hZaznamyBloku = 1031, hVyrezy = 1032, hAplikace = 1033, hBloky = 1034, hModel = 1035, hTabulkaRazeni = 1036, hPapir = 1037,
  hSlovniky = 1038, hPrvniVolny = 1039
};

// The code page a $DWGCODEPAGE value names, for QStringDecoder; empty for Windows-1250,
// which has a table of its own, and for names the decoder does not know.
QString KodovaStrankaDxf(const QString& aNazev) {
  // " ansi_1251 " becomes "ANSI_1251" and gives "windows-1251", while "ANSI_932" gives
  // "Shift_JIS". An empty result makes Dekoduj fall back to the Windows-1250 table.
  const QString n = aNazev.trimmed().toUpper();
  if (!n.startsWith(QLatin1String("ANSI_"))) return {};
  const QString c = n.mid(5);
  QString jmeno;
  if (c == u"932")
    jmeno = QStringLiteral("Shift_JIS");
  else if (c == u"936")
    jmeno = QStringLiteral("GBK");
  else if (c == u"950")
    jmeno = QStringLiteral("Big5");
  else if (c != u"1250")
    jmeno = QStringLiteral("windows-") + c;
  // The decoder itself is asked whether it knows the name, so Dekoduj is not left with one it
  // cannot use.
  return !jmeno.isEmpty() && QStringDecoder(jmeno.toLatin1().constData()).isValid() ? jmeno : QString();
}

// "\U+XXXX" of characters the code page lacks, back into the characters.
QString NahradUnicodeZnaky(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    // For "\U+010D" at i = 0 the four digits from index 3 give 0x010D; i then moves by 6 and the
    // loop's own step passes the last digit. Digits that are not hexadecimal leave the text as it
    // is. A character beyond 16 bits comes out right from two escapes, one for each half of its
    // surrogate pair.
    if (s[i] == u'\\' && i + 6 < s.size() && s[i + 1] == u'U' && s[i + 2] == u'+') {
      bool ok = false;
      const ushort kod = s.mid(i + 3, 4).toUShort(&ok, 16);
      if (ok) {
        r += QChar(kod);
        i += 6;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

}  // namespace

void tDxfHeader::ProcessValue(tDxfReader& r) {
  // Code 9 carries a variable's name and the next pair its value. The value is taken only under
  // the group code expected for it; values of other variables arrive here with their own codes and
  // go to the base class.
  if (r.GroupCode() != 9) {
    tDxfObject::ProcessValue(r);
    return;
  }
  if (r.ValueIs("$ACADVER")) {
    r.ReadNextValue();
    if (r.GroupCode() == 1) SetAcadVer(r.ValueAsString());
  } else if (r.ValueIs("$DWGCODEPAGE")) {
    r.ReadNextValue();
    if (r.GroupCode() == 3) fKodovaStranka = KodovaStrankaDxf(r.ValueAsString());
  } else if (r.ValueIs("$ANGDIR")) {
    r.ReadNextValue();
    if (r.GroupCode() == 70) AngDir = static_cast<SmallInt>(r.ValueAsInteger());
  } else if (r.ValueIs("$ANGBASE")) {
    r.ReadNextValue();
    if (r.GroupCode() == 50) AngBase = r.ValueAsDouble();
  }
}

void tDxfHeader::Save(tDxfWriter& w) const {
  w.Kod_Section();
  w.WriteString(2, "HEADER");
  w.WriteString(9, "$ACADVER");
  w.WriteString(1, fAcadVer);
  // Other readers take text by the code page the header names; theirs default is
  // not ours.
  if (w.DxfVersion() < Dxf2007) {
    w.WriteString(9, "$DWGCODEPAGE");
    w.WriteString(3, "ANSI_1250");
  }
  if (InsUnits != 0 && w.DxfVersion() >= Dxf2000) {
    w.WriteString(9, "$INSUNITS");
    w.WriteInteger(70, InsUnits);
  }
  if (w.DxfVersion() >= DxfR13) {
    w.WriteString(9, "$HANDSEED");
    // The seed is hexadecimal, 10,000,000 in decimal, and is written as a constant whatever
    // fHandSeed has reached. Handles in the file must stay below it, since a reader takes new ones
    // from there.
    w.WriteString(5, "989680");
  }
  w.Kod_EndSec();
}

void tDxfHeader::SetAcadVer(const QString& aKod) {
  fAcadVer = aKod;
  Boolean znama = false;
  // An unknown code still gets some fDxfVersion from DxfVerzeZKodu, but the name shown is then the
  // code itself.
  fDxfVersion = DxfVerzeZKodu(aKod, &znama);
  fAcadName = znama ? DxfVerzePopis(fDxfVersion) : aKod;
  fUseUtf8 = fDxfVersion >= Dxf2007;
}

void tDxfHeader::SetDxfVersion(tDxfVersion aVerze) {
  fDxfVersion = aVerze;
  // Dekoduj looks only at fUseUtf8, so it has to be set wherever fDxfVersion changes.
  fUseUtf8 = aVerze >= Dxf2007;
  fAcadVer = DxfVerzeKod(aVerze);
  fAcadName = DxfVerzePopis(aVerze);
}

QString tDxfHeader::Dekoduj(std::string_view b) const {
  bool ascii = true;
  bool zpetneLomitko = false;
  // One pass finds out what the text needs. Pure ASCII skips the decoders, and only text with a
  // backslash is searched for escapes. A backslash byte that is the second half of a Shift_JIS
  // character sets the flag too, which costs just a search, as the escapes are looked for after
  // decoding.
  for (char c : b) {
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (c == '\\') zpetneLomitko = true;
  }
  const qsizetype n = static_cast<qsizetype>(b.size());
  QString s;
  if (ascii)
    s = QString::fromLatin1(b.data(), n);
  else if (fUseUtf8)
    s = QString::fromUtf8(b.data(), n);
  else if (fKodovaStranka.isEmpty())
    s = PrevedZ1250(b.data(), n);
  else
    s = QStringDecoder(fKodovaStranka.toLatin1().constData())(QByteArrayView(b.data(), n));
  return zpetneLomitko ? NahradUnicodeZnaky(s) : s;
}

// The parts get a pointer to a drawing that is still being built. Their constructors may store it
// but must not reach through it to other parts.
tDxf::tDxf()
    : tDxfObject(nullptr, nullptr),
      Header(nullptr, this),
      DimStyles(this, this),
      Layers(this, this),
      Styles(this, this),
      LTypes(this, this),
      Views(this, this, "VIEW"),
      Ucss(this, this, "UCS"),
      BlockRecords(this, this, "BLOCK_RECORD"),
      VPorts(this, this),
      AppIds(this, this),
      Blocks(this, this),
      Entities(this, this, true),
      SortEntsTable(this, this),
      PaperSpace(this, this, true),
      Dictionaries(this, this) {
  Header.Handle = hHlavicka;
  DimStyles.Handle = hDimStyly;
  Layers.Handle = hHladiny;
  Styles.Handle = hStyly;
  LTypes.Handle = hTypyCar;
  Views.Handle = hPohledy;
  Ucss.Handle = hUcs;
  BlockRecords.Handle = hZaznamyBloku;
  VPorts.Handle = hVyrezy;
  AppIds.Handle = hAplikace;
  Blocks.Handle = hBloky;
  Entities.Handle = hModel;
  SortEntsTable.Handle = hTabulkaRazeni;
  PaperSpace.Handle = hPapir;
  Dictionaries.Handle = hSlovniky;
  fHandSeed = hPrvniVolny;
}

tDxf::~tDxf() = default;

// Empties what was read but leaves pFile and pZobrazeni alone, so the drawing can be loaded again.
// NeedLoadedFile passes pFile.Soubor by reference to LoadFromFile, which calls this first, so
// clearing pFile here would wipe the name before the file is opened.
void tDxf::Clear() {
  SortEntsTableInUse = false;
  SortEntsTable.Clear();
  fEntitiesSorted.reset();
  Dictionaries.Clear();
  DimStyles.Clear();
  LTypes.Clear();
  AppIds.Clear();
  Styles.Clear();
  VPorts.Clear();
  Layers.Clear();
  Blocks.Clear();
  Entities.Clear();
  PaperSpace.Clear();
  // Released after the lists are emptied, so that no object in them can be left pointing into
  // freed memory.
  fPamet.Uvolni();
  fLoaded = false;
  fErrorLoading = false;
}

void tDxf::CreateStandardValues() {
  VPorts.CreateStandardVPort();
  AppIds.CreateStandardAppId();
  Styles.CreateStandardStyle();
  LTypes.CreateStandardLTypes();
  DimStyles.CreateStandardStyle();
  Blocks.CreateStandardBlocks();
  Dictionaries.CreateStandardDictionaries();
}

void tDxf::SetViewportsOrigin(Double OriginX, Double OriginY) {
  for (Integer i = 0; i < VPorts.Count(); ++i) VPorts.GetItem(i)->Center = {OriginX, OriginY};
}

void tDxf::ExportAllHatches(QStringList& aDest) {
  NeedLoadedFile();
  // Only hatches placed directly in Entities are exported, not those inside blocks. Each gives a
  // "*name,name" line, its definition and an empty line; two hatches with the same pattern give it
  // twice.
  for (Integer i = 0; i < Entities.Count(); ++i) {
    const auto* h = dynamic_cast<const tDxfHatch*>(Entities.GetItem(i));
    if (!h) continue;
    aDest.append(QLatin1Char('*') + h->PatternName + QLatin1Char(',') + h->PatternName);
    // A hatch without a scale (or a broken one) keeps its lengths rather than
    // writing infinite ones.
    const Double meritko = std::isfinite(h->PatternScale) && h->PatternScale != 0 ? h->PatternScale : 1;
    // The scale is divided out of the pattern: a PatternScale of 4 passes 0.25.
    h->Patterns.ZapisDefinici(aDest, 1 / meritko);
    aDest.append(QString());
  }
}

const tDxfEntities& tDxf::EntitiesSorted() const {
  // The sorted copy is made at the first request and kept until Clear, so later changes to
  // Entities do not reach it. It is stored only after sorting is done; an exception on the way
  // leaves no half-sorted list behind.
  if (SortEntsTableInUse && !fEntitiesSorted) {
    auto s = std::make_unique<tDxfEntities>(nullptr, nullptr, false);
    s->CopyFrom(Entities);
    s->Sort(&SortEntsTable);
    fEntitiesSorted = std::move(s);
  }
  return fEntitiesSorted ? *fEntitiesSorted : Entities;
}

void tDxf::LoadFromFile(const QString& aFile, QStringList* aNeznameEntity, Boolean ObnovitViditelnostVrstev) {
  Clear();
  // Set before the file is opened, so a missing file counts as a failed load and is not tried
  // again at each redraw.
  fErrorLoading = true;
  QFile f(aFile);
  if (!f.open(QIODevice::ReadOnly))
    throw EFOpenError(tr("Nelze otevřít soubor \"%1\". %2").arg(aFile, PopisChybySouboru(f)));
  const qint64 velikost = f.size();
  const uchar* data = nullptr;
  // An empty file cannot be mapped, so it goes on as an empty span.
  if (velikost > 0) {
    // The mapping ends with f, so nothing kept from the reading may point into it.
    data = f.map(0, velikost);
    if (!data) throw Exception(tr("Chyba při mapování souboru s podkladem do paměti."));
  }
  // The mapping is ours: what was read may leave memory, so that a large file does not
  // stay resident beside the drawing made from it.
  Nacti(std::span(reinterpret_cast<const char*>(data), static_cast<size_t>(velikost)), aNeznameEntity,
        ObnovitViditelnostVrstev, aFile);
}

void tDxf::LoadFromMemory(std::span<const char> aData, QStringList* aNeznameEntity,
                          Boolean ObnovitViditelnostVrstev) {
  // The empty file name marks data owned by the caller: Nacti then does not release what was read,
  // and data without a section is accepted as an empty drawing.
  Nacti(aData, aNeznameEntity, ObnovitViditelnostVrstev, {});
}

void tDxf::Nacti(std::span<const char> aData, QStringList* aNeznameEntity, Boolean ObnovitViditelnostVrstev,
                 const QString& aSoubor) {
  Clear();
  fErrorLoading = true;
  std::unique_ptr<tDxfReader> r = tDxfReader::Vytvor(aData, this);
  if (!aSoubor.isEmpty()) r->UvolnujPrectene();
  QString chyba;
  Boolean selhalo = false, maSekci = false;
  try {
    NactiData(*r, maSekci);
  } catch (const EVnoreniBloku&) {
    // Refused as a whole at its first block too deep: nothing of it stays.
    Clear();
    fErrorLoading = true;
    throw;
  } catch (const std::exception& e) {
    // The error is held back so that PoNacteni can still connect what was read before it. The
    // message is thrown afterwards, with fErrorLoading still set.
    selhalo = true;
    chyba = TextVyjimky(e);
  }
  // Taken now because the reader is gone by the time the message is put together.
  const Integer pozice = r->Position(), radek = r->GetCurrentLine();
  if (aNeznameEntity)
    for (const QString& n : r->UnknownEntities()) aNeznameEntity->append(n);
  r.reset();
  PoNacteni();
  // Any file reads as a drawing of nothing: one without a single section is no drawing.
  if (!maSekci && !aSoubor.isEmpty()) {
    Clear();
    fErrorLoading = true;
    throw Exception(tr("Soubor \"%1\" není ve formátu DXF.").arg(aSoubor));
  }
  if (selhalo)
    throw Exception(Format(tr("Při načítání DXF došlo k chybě (%0:s). Pozice ve vstupním souboru: %1:d B, "
                                          "řádek %2:d."),
                           {chyba, pozice, radek}));
  fLoaded = true;
  fErrorLoading = false;
  if (ObnovitViditelnostVrstev) Layers.UseVisibilityString(pLastLayerVisibility);
}

void tDxf::NactiData(tDxfReader& r, Boolean& aMaSekci) {
  r.ReadNextValue();
  while (!r.Eof()) {
    if (r.GroupCode() == 0 && r.ValueIs("SECTION")) {
      // Noted before the section is read, so it holds even if the contents then throw.
      aMaSekci = true;
      r.ReadNextValue();
      if (r.GroupCode() == 2) {
        // The reader moves on while CtiSekci still compares the name, so it is held in a string of
        // its own.
        const std::string sekce(r.ValueAsString().toStdString());
        CtiSekci(r, sekce);
      }
    }
    r.ReadNextValue();
  }
}

namespace {

Boolean Je(const tDxfReader& r, std::string_view aNazev) { return r.GroupCode() == 0 && r.ValueIs(aNazev); }

// One record of a symbol table; a broken record is left out.
template <class T, class Tabulka>
void CtiZaznam(tDxfReader& r, Tabulka& aTabulka) {
  // A record that throws is destroyed without being added. The loop in CtiSekci then skips
  // whatever is left of it up to the next record's start.
  auto z = std::make_unique<T>(&aTabulka, r.Dxf());
  try {
    r.ReadWholeObject(*z);
    aTabulka.Add(std::move(z));
  } catch (const std::exception&) {
  }
}

}  // namespace

void tDxf::CtiSekci(tDxfReader& r, std::string_view aSekce) {
  auto dalsi = [&r] {
    r.ReadNextValue();
    return !r.Eof() && !Je(r, "ENDSEC");
  };
  if (aSekce == "HEADER") {
    for (;;) {
      r.ReadNextValue();
      if (r.Eof()) break;
      // ProcessValue may read one pair further, for a variable's value. ENDSEC is therefore tested
      // after it: if the value is missing, the reader may already stand on the section's end.
      Header.ProcessValue(r);
      if (Je(r, "ENDSEC")) break;
    }
  } else if (aSekce == "TABLES") {
    while (dalsi()) {
      if (!Je(r, "TABLE")) continue;
      r.ReadNextValue();
      std::string_view zaznam;
      // Records are read from these three tables only. For another table zaznam stays empty and
      // the loop below just runs to ENDTAB.
      if (r.GroupCode() == 2)
        for (std::string_view t : {"LAYER", "STYLE", "LTYPE"})
          if (r.ValueIs(t)) zaznam = t;
      for (;;) {
        r.ReadNextValue();
        if (r.Eof() || Je(r, "ENDTAB")) break;
        if (Je(r, "ENDSEC")) {
          // The table lacks its ENDTAB. Stepping back lets the outer loop read ENDSEC again and
          // stop; otherwise it would run on into the next section.
          r.Back();
          break;
        }
        if (zaznam.empty() || !Je(r, zaznam)) continue;
        if (zaznam == "LAYER")
          CtiZaznam<tDxfLayer>(r, Layers);
        else if (zaznam == "STYLE")
          CtiZaznam<tDxfStyle>(r, Styles);
        else
          CtiZaznam<tDxfLType>(r, LTypes);
      }
    }
  } else if (aSekce == "BLOCKS") {
    tHlidacVnoreniBloku hlidac;
    while (dalsi()) {
      if (!Je(r, "BLOCK")) continue;
      auto b = std::make_unique<tDxfBlock>(&Blocks, this);
      for (;;) {
        r.ReadNextValue();
        if (r.Eof()) break;
        b->ProcessValue(r);
        if (Je(r, "ENDBLK") || Je(r, "ENDSEC")) break;
      }
      // The guard lives for the whole section and sees each block, in file order, before it is
      // added. Its EVnoreniBloku is not caught here and makes Nacti refuse the drawing.
      hlidac.PoBloku(*b);
      Blocks.Add(std::move(b));
      // The block was closed by the section's end, which has been read already, so asking for the
      // next pair would leave the section.
      if (Je(r, "ENDSEC")) break;
    }
  } else if (aSekce == "ENTITIES") {
    // No entity takes fewer than 32 bytes of a file.
    Entities.Rezervuj(static_cast<size_t>(r.ZbyvaBajtu() / 32));
    while (dalsi()) {
      if (r.GroupCode() != 0) continue;
      std::unique_ptr<tDxfEntity> e = r.CreateEntity(&Entities);
      // The pairs of an entity that was not created have codes other than 0, so the loop passes
      // over them to the next one.
      if (!e) continue;
      try {
        r.ReadWholeObject(*e);
        Entities.Add(std::move(e));
      } catch (const std::exception&) {
        // A broken entity is left out.
      }
    }
  } else if (aSekce == "OBJECTS") {
    while (dalsi()) {
      if (!Je(r, "SORTENTSTABLE")) continue;
      // From here on EntitiesSorted returns a sorted copy. Unlike a broken entity, a broken table
      // is not skipped: its exception ends the reading.
      SortEntsTableInUse = true;
      r.ReadWholeObject(SortEntsTable);
    }
  } else {
    while (dalsi()) {
    }
  }
}

// The order matters: blocks are connected before the used ones are marked, and marked before the
// rest is removed. The counts per layer are set to zero before they are taken anew.
void tDxf::PoNacteni() {
  Entities.RemovePaperSpaceEntities();
  PripojBloky();
  Layers.PrepareColor2();
  Entities.MarkUsedBlocks();
  Blocks.RemoveUnusedBlocks();
  Layers.VynulujPocetEntit();
  Entities.SpocitejEntityVHladinach();
}

void tDxf::PripojBloky() {
  Entities.ConnectBlocks(Blocks);
  // Blocks may insert other blocks, so their own references are connected too. The nesting is
  // checked before anything else follows these links, because blocks inserting each other in a
  // circle would have no end.
  Blocks.ConnectBlocks(Blocks);
  try {
    Blocks.OverVnoreni(Entities);
  } catch (...) {
    // A drawing refused as a whole keeps nothing half connected.
    Clear();
    fErrorLoading = true;
    throw;
  }
}

void tDxf::NeedLoadedFile() {
  // After a failed load this returns quietly, and the caller works with whatever the drawing
  // holds.
  if (fLoaded || fErrorLoading) return;
  try {
    LoadFromFile(pFile.Soubor, nullptr, true);
  } catch (const std::exception& e) {
    throw Exception(Format(QStringLiteral("%s: %s"),
                           {tr("Chyba při otevírání souboru ve formátu DXF"), TextVyjimky(e)}));
  }
}

void tDxf::SaveToFile(const QString& aFile, tDxfVersion aDxfVersion) {
  TFileStream f(aFile, TFileStream::fmCreate);
  SaveToStream(f, aDxfVersion);
}

void tDxf::SaveToStream(TStream& s, tDxfVersion aDxfVersion) {
  tDxfWriter w(s, this, aDxfVersion);
  // These two remember what is open in the output, so that the handler below knows what to close.
  // Header.Save closes its own section, so nothing is noted for it.
  const char* otevrene = nullptr;
  Boolean tabulka = false;
  try {
    Header.Save(w);
    otevrene = "TABLES";
    w.Kod_Section();
    w.WriteString(2, "TABLES");
    // R12 and older have no OBJECTS section and no record handles; of the tables they
    // get those their entities name: line types, layers and text styles.
    const Boolean vsechny = aDxfVersion >= DxfR13;
    const tDxfObject* tabulky[] = {&VPorts, &LTypes, &Layers, &Styles, &Views, &Ucss, &AppIds, &DimStyles, &BlockRecords};
    for (const tDxfObject* t : tabulky) {
      if (!vsechny && t != &LTypes && t != &Layers && t != &Styles) continue;
      w.WriteString(0, "TABLE");
      tabulka = true;
      t->Save(w);
      w.WriteString(0, "ENDTAB");
      tabulka = false;
    }
    w.Kod_EndSec();
    for (const char* sekce : {"BLOCKS", "ENTITIES", "OBJECTS"}) {
      if (!vsechny && sekce == std::string_view("OBJECTS")) continue;
      otevrene = sekce;
      w.Kod_Section();
      w.WriteString(2, sekce);
      if (sekce == std::string_view("BLOCKS")) Blocks.Save(w);
      if (sekce == std::string_view("ENTITIES")) Entities.Save(w);
      if (sekce == std::string_view("OBJECTS")) Dictionaries.Save(w);
      w.Kod_EndSec();
    }
    // Cleared before EOF is written; a failure there must not add a second ENDSEC.
    otevrene = nullptr;
    w.WriteString(0, "EOF");
    w.Flush();
  } catch (...) {
    // The open table and section are closed, so that what was written stays readable.
    try {
      // The table lies inside the section and is closed first. A second failure while closing is
      // swallowed, so the caller gets the original exception.
      if (tabulka) w.WriteString(0, "ENDTAB");
      if (otevrene) w.Kod_EndSec();
      w.Flush();
    } catch (...) {
    }
    throw;
  }
}

void tDxf::InternalLoadFromFile(const QString& aFileName) {
  fLoaded = false;
  // The drawing counts as failed until the whole file has been read, so an exception on the way
  // leaves it in that state.
  fErrorLoading = true;
  try {
    TMemoryStream m;
    m.LoadFromFile(aFileName);
    tDxfInternalReader r(m, this);
    InternalRead(r);
  } catch (const std::exception& e) {
    throw Exception(TextVyjimky(e) + QStringLiteral(" (") + aFileName + u')');
  }
  fLoaded = true;
  fErrorLoading = false;
}

void tDxf::InternalSaveToFile(const QString& aFileName) {
  try {
    BezpecneUloz(aFileName, false, VelikostBufferuUkladani, [this](TStream& s) {
      tDxfInternalWriter w(s, this);
      InternalWrite(w);
    });
  } catch (const std::exception& e) {
    throw Exception(TextVyjimky(e) + QStringLiteral(" (") + aFileName + u')');
  }
}

// Each part starts where the one before ended, so the order must match InternalWrite. The links to
// blocks are made again after reading, with the same nesting check as for a DXF.
void tDxf::InternalRead(tDxfInternalReader& aReader) {
  aReader.ReadAndCheckFileSignature();
  Layers.InternalRead(aReader);
  Blocks.InternalRead(aReader);
  Entities.InternalRead(aReader);
  pZobrazeni.InternalRead(aReader);
  PripojBloky();
  Layers.PrepareColor2();
}

void tDxf::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteFileSignature();
  Layers.InternalWrite(aWriter);
  Blocks.InternalWrite(aWriter);
  Entities.InternalWrite(aWriter);
  pZobrazeni.InternalWrite(aWriter);
}

// The extents of model space into Limits; the accumulator goes back to the caller.
tDxfLimits tDxf::SectiLimity(tDxfLimitsWithSum& Limits, Boolean aSMedianem) const {
  // Resets the sums and medians too, which this method does not fill in.
  Limits = {};
  tDxfLimits l(aSMedianem);
  for (const tDxfEntity* e : Entities) e->GetLimits(&l, nullptr);
  Limits.x1 = l.x1();
  Limits.y1 = l.y1();
  Limits.z1 = l.z1();
  Limits.x2 = l.x2();
  Limits.y2 = l.y2();
  Limits.z2 = l.z2();
  return l;
}

void tDxf::GetLimits(tDxfLimitsWithSum& Limits) const { SectiLimity(Limits, false); }

void tDxf::GetLimitsWithSum(tDxfLimitsWithSum& Limits) const {
  tDxfLimits l = SectiLimity(Limits, true);
  // With no points counted the means and medians keep their reset values, and there is no division
  // by zero.
  if (l.Pocet() == 0) return;
  // After this the sum holds the mean, which is what xx, yy and zz receive: x of 0, 10 and 20 give
  // 30 / 3 = 10.
  l.VydelSouradnicePoctem();
  Limits.xx = l.SouradniceSoucet().x;
  Limits.yy = l.SouradniceSoucet().y;
  Limits.zz = l.SouradniceSoucet().z;
  const tDxfVector m = l.DejMedian();
  Limits.MedianX = m.x;
  Limits.MedianY = m.y;
  Limits.MedianZ = m.z;
}

Boolean tHlidacPreruseniDxf::Preruseno() {
  // Input is looked at on every 4096th call, when the low twelve bits of the counter are zero; the
  // calls between return the remembered answer. Once interrupted it stays so, which lets nested
  // blocks unwind quickly.
  if (fPreruseno || !fZnacka || (++fPocet & 4095) != 0) return fPreruseno;
  return ZjistiPreruseniKresleni(*fZnacka, fPreruseno);
}

namespace {

// After each entity of the drawing: stopped inside a block, or input seen at a poll.
Boolean PrerusenoKresleni(const tHlidacPreruseniDxf& aHlidac, Boolean aPoll, const uint64_t* aZnacka,
                          Boolean& Prerusil) {
  // A stop inside a block counts at once, without waiting for the next poll.
  if (aHlidac.Zastaveno()) return Prerusil = true;
  return aPoll && aZnacka && ZjistiPreruseniKresleni(*aZnacka, Prerusil);
}

}  // namespace

tDxfMatrix tDxf::CreateMatrix() const {
  tDxfMatrix m = IdentityMatrix;
  const tDxfZobrazeni& z = pZobrazeni;
  // Scale, shift and rotation are multiplied in this order, and Zobraz adds its own rotation and
  // shift behind them; matrix products do not commute, so the order must stay. A Delitel of 1000
  // gives the factor 0.001.
  if (z.Delitel != 1) m = MultiplyMatrix(m, ScaleMatrix(1 / z.Delitel, 1 / z.Delitel, 1 / z.Delitel));
  m = MultiplyMatrix(m, TranslationMatrix(-z.PosunX, -z.PosunY, -z.PosunZ));
  // Rotace is in degrees and turned back: 90 gives −π/2. The angle au in Zobraz goes in as
  // radians.
  if (z.Rotace != 0) m = MultiplyMatrix(m, RotationMatrixZ(-z.Rotace * std::numbers::pi / 180));
  return m;
}

void tDxf::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au, const uint64_t* aZnackaPreruseni,
                  Boolean& Prerusil) {
  if (!pZobrazeni.Zobrazovat2D) return;
  NeedLoadedFile();
  Kde.AktDxf = this;
  tDxfMatrix m = CreateMatrix();
  if (au != 0) m = MultiplyMatrix(m, RotationMatrixZ(au));
  if (ax != 0 || ay != 0) m = MultiplyMatrix(m, TranslationMatrix(ax, ay, 0));
  tHlidacPreruseniDxf hlidac(aZnackaPreruseni);
  tDxfDisplayInfo info;
  info.Preruseni = &hlidac;
  const Integer maska = DejMaskuTestuPreruseni(EntitiesSorted().Count());
  Integer i = 0;
  for (const tDxfEntity* e : EntitiesSorted()) {
    e->Zobraz(&info, m, Kde);
    // With a mask of 15 the poll falls on entities 0, 16, 32 and so on. On an interruption the
    // picture stays unfinished and Prerusil tells the caller.
    if (PrerusenoKresleni(hlidac, (i++ & maska) == 0, aZnackaPreruseni, Prerusil)) return;
  }
}

void tDxf::Zobraz_GL(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) {
  if (!pZobrazeni.Zobrazovat3D) return;
  NeedLoadedFile();
  Kde.AktDxf = this;
  const tDxfMatrix m = CreateMatrix();
  struct tStavGl {
    tStavGl() {
      // Saved and restored by an object, so the early return and an exception put the state back
      // too. The bits cover what is changed here: culling, the light model and the current normal.
      // A further change needs its own bit.
      glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
      glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
      glNormal3d(1, 0, 0);
      glDisable(GL_CULL_FACE);
    }
    ~tStavGl() { glPopAttrib(); }
  } stav;
  tHlidacPreruseniDxf hlidac(aZnackaPreruseni);
  tDxfDisplayInfo info;
  info.Preruseni = &hlidac;
  const Integer maska = DejMaskuTestuPreruseni(Entities.Count());
  Integer i = 0;
  for (const tDxfEntity* e : Entities) {
    e->Zobraz_GL(&info, Kde, m);
    if (PrerusenoKresleni(hlidac, (i++ & maska) == 0, aZnackaPreruseni, Prerusil)) return;
  }
}

void tDxf::Put(TStream& s) {
  // Without layers, as when the drawing has not been loaded yet, the string from the last time is
  // kept, so saving does not lose the user's choice.
  if (Layers.Count() > 0) pLastLayerVisibility = Layers.GetVisibilityString();
  pZobrazeni.Put(s);
  pFile.Put(s);
  ZapisString(s, pLastLayerVisibility);
}

void tDxf::Get(TStream& s) {
  pZobrazeni.Get(s);
  pFile.Get(s);
  // Files up to version 3324 do not have the string, and reading it there would eat into the data
  // that follows.
  if (s.VerzeSouboru() > 3324) pLastLayerVisibility = NactiString(s);
}
