// Readers of DXF group-code pairs. A DXF file is a sequence of pairs: a group code,
// which says what a value means and of which type it is, and the value. The text
// reader takes lines ending in CR LF, LF or CR; the binary reader the form that starts
// with the 22-byte sentinel. Both read the file's bytes in place, without a copy per
// line: a text value stays a span of the file until someone asks for it as text.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class tDxf;
class tDxfObject;
class tDxfEntity;
class tDxfLayer;

// "AutoCAD Binary DXF", CR, LF, 0x1A, 0x00.
extern const std::string_view DxfBinarniZnacka;

// What the value of a group code is.
enum class tDxfTypHodnoty : Byte { Text, Cislo, Cele, Cele64, Logicka, Bajty, Jedna };
tDxfTypHodnoty TypHodnotyDxf(Integer aKod);

class tDxfReader {
public:
  virtual ~tDxfReader() = default;
  tDxfReader(const tDxfReader&) = delete;
  tDxfReader& operator=(const tDxfReader&) = delete;

  // The binary reader when aData starts with the sentinel, else the text reader.
  static std::unique_ptr<tDxfReader> Vytvor(std::span<const char> aData, tDxf* aDxf);

  // Makes the next pair current; after Back only takes the pushed-back pair again.
  virtual void ReadNextValue() = 0;
  // The 1-based number of the last line read; 0 for binary data.
  virtual Integer GetCurrentLine() const { return 0; }
  // One pair can be pushed back.
  void Back() { fNemusiCist = true; }
  Boolean Eof() const { return fEOF; }
  SmallInt GroupCode() const { return fGroupCode; }
  // Byte offset of the next unread byte.
  Integer Position() const { return static_cast<Integer>(fZdroj - fZacatek); }
  int64_t ZbyvaBajtu() const { return fKonec - fZdroj; }

  tDxfTypHodnoty TypHodnoty() const { return fTyp; }
  QString ValueAsString() const;
  // Compares a text value with plain ASCII without decoding it.
  Boolean ValueIs(std::string_view aText) const;
  Double ValueAsDouble() const;
  Integer ValueAsInteger() const;
  Int64 ValueAsInt64() const;
  Boolean ValueAsBoolean() const { return ValueAsInt64() != 0; }
  // A true colour: DXF stores 0x00RRGGBB, the canvas takes 0x00BBGGRR.
  TColor ValueAsTrueColor() const;
  // A text value read as hexadecimal; 0 when it is none.
  uint64_t ValueAsHandle() const;
  // The drawing's layer that the current value names; a name the layer table lacks
  // adds a layer of that name.
  tDxfLayer* ValueAsLayer();

  // The entity of the current value (its record name) with aParent as parent, or
  // nullptr; a name without a class is remembered in UnknownEntities.
  std::unique_ptr<tDxfEntity> CreateEntity(tDxfObject* aParent);
  void AddUnknownEntity(const QString& aName) { fUnknownEntities.insert(aName); }
  const std::set<QString>& UnknownEntities() const { return fUnknownEntities; }

  // Hands the pairs that follow to o up to and including the next group-0 pair, which
  // is pushed back for the caller; from a group 101 on (embedded object data) the
  // pairs are read but no longer handed over.
  void ReadWholeObject(tDxfObject& o);

  tDxf* Dxf() const { return fDxf; }

  // For data mapped from a file by the caller: what was read leaves the process's
  // memory as reading goes on (a page touched again comes back from the file).
  void UvolnujPrectene();

protected:
  tDxfReader(std::span<const char> aData, tDxf* aDxf);
  // Decodes text of the file by the drawing's encoding.
  QString Dekoduj(std::string_view aBajty) const;
  // Called before each pair.
  void PredHodnotou() {
    if (fDalsiUvolneni && fZdroj >= fDalsiUvolneni) UvolniPrectene();
    // The processor's own fetching ahead stops at the end of a memory page.
    __builtin_prefetch(fZdroj + 1024);
  }

  SmallInt fGroupCode = 0;
  tDxfTypHodnoty fTyp = tDxfTypHodnoty::Text;
  Double fCislo = 0;
  Int64 fCele = 0;
  std::string_view fText;
  Boolean fEOF = false;
  Boolean fNemusiCist = false;
  const char* fZdroj;
  const char* fZacatek;
  const char* fKonec;
  tDxf* fDxf;

private:
  void UvolniPrectene();

  const char* fUvolnenoDo = nullptr;
  const char* fDalsiUvolneni = nullptr;
  std::set<QString> fUnknownEntities;
  // Entities name the same few layers over and over: those found, by their bytes.
  struct tHashTextu {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, tDxfLayer*, tHashTextu, std::equal_to<>> fHladiny;
};

class tDxfAsciiReader : public tDxfReader {
public:
  tDxfAsciiReader(std::span<const char> aData, tDxf* aDxf) : tDxfReader(aData, aDxf) {}
  void ReadNextValue() override;
  Integer GetCurrentLine() const override { return fChybnyKod ? fCurrentLine - 1 : fCurrentLine; }

private:
  std::string_view CtiRadek(std::string& aBuffer);

  Integer fCurrentLine = 0;
  Boolean fChybnyKod = false;
  std::string fBufferKodu, fBufferHodnoty;
};

class tDxfBinaryReader : public tDxfReader {
public:
  tDxfBinaryReader(std::span<const char> aData, tDxf* aDxf);
  void ReadNextValue() override;

private:
  template <typename T>
  T Cti();
  std::string_view CtiText();

  // R13 and later give every group code two bytes, older files one.
  Boolean Groupcode2B;
};
