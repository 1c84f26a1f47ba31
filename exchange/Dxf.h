// One DXF drawing in memory: a file attached to a project as a background (loaded on
// first need and drawn under or over the plan), a drawing read from the compact cache,
// or a drawing built for export and saved as text DXF. It owns its header, layers,
// blocks, model space and paper space, its display settings and the name of its file.
#pragma once

#include "exchange/DxfBloky.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfLimity.h"
#include "core/BlokovaPamet.h"
#include "exchange/DxfTabulky.h"
#include "exchange/DxfVerze.h"
#include "exchange/DxfZobrazeni.h"

#include <QStringList>
#include <set>
#include <span>
#include <string_view>
#include <QCoreApplication>

class TStream;

class tDxfHeader : public tDxfObject {
public:
  using tDxfObject::tDxfObject;

  // $ACADVER, $DWGCODEPAGE, $ANGBASE and $ANGDIR; every other variable is passed over.
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  void SetAcadVer(const QString& aKod);
  void SetDxfVersion(tDxfVersion aVerze);
  // Text of the file: UTF-8 from 2007 on, else the code page the header names
  // (Windows-1250 when it names none). "\U+XXXX" stands for a character the code
  // page lacks.
  QString Dekoduj(std::string_view aBajty) const;

  const QString& AcadVer() const { return fAcadVer; }
  const QString& AcadName() const { return fAcadName; }
  Boolean UseUtf8() const { return fUseUtf8; }
  tDxfVersion DxfVersion() const { return fDxfVersion; }
  Double AngBase = 0;
  SmallInt AngDir = 0;
  // $INSUNITS: the unit of the drawing's coordinates for readers that scale what they
  // insert (kDxfMetry); 0 leaves it unsaid. Written from 2000 on, which knows it.
  SmallInt InsUnits = 0;
  static constexpr SmallInt kDxfMetry = 6;

private:
  QString fAcadVer, fAcadName;
  tDxfVersion fDxfVersion = DxfR09;
  Boolean fUseUtf8 = false;
  // The $DWGCODEPAGE name; empty for Windows-1250.
  QString fKodovaStranka;
};

struct tDxfLimitsWithSum {
  Double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Double xx = 0, yy = 0, zz = 0;
  Double MedianX = 0, MedianY = 0, MedianZ = 0;
};

class tDxf : public tDxfObject {
  Q_DECLARE_TR_FUNCTIONS(tDxf)
public:
  tDxf();
  ~tDxf() override;

  uint64_t NewHandle() { return fHandSeed++; }
  // Empties the content; header, handle seed, display settings, file and the stored
  // layer visibility stay.
  void Clear();
  // The standard blocks of a new drawing for export.
  void CreateStandardValues();
  // Centres every viewport on the point.
  void SetViewportsOrigin(Double OriginX, Double OriginY);
  // The patterns of the model-space hatches as PAT text: per hatch "*NAME,NAME", its
  // line families at pattern scale 1 and an empty line. Loads the file when needed.
  void ExportAllHatches(QStringList& aDest);

  // Loads a text or binary DXF file. Names of entities without a class go to
  // aNeznameEntity. A failure keeps what was read and raises with the byte position
  // and line of the error; a file that cannot be opened raises as it is.
  void LoadFromFile(const QString& aFile, QStringList* aNeznameEntity, Boolean ObnovitViditelnostVrstev);
  // The same over bytes in memory.
  void LoadFromMemory(std::span<const char> aData, QStringList* aNeznameEntity, Boolean ObnovitViditelnostVrstev);
  // Loads the attached file on first need; a failed drawing is not loaded again.
  void NeedLoadedFile();
  // Text DXF of the version; the header's $ACADVER is the caller's (Header.SetDxfVersion).
  void SaveToFile(const QString& aFile, tDxfVersion aDxfVersion);
  void SaveToStream(TStream& s, tDxfVersion aDxfVersion);

  // The compact cache.
  void InternalLoadFromFile(const QString& aFileName);
  void InternalSaveToFile(const QString& aFileName);
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

  // Extents of model space; GetLimitsWithSum also the centroid and the median point.
  void GetLimits(tDxfLimitsWithSum& Limits) const;
  void GetLimitsWithSum(tDxfLimitsWithSum& Limits) const;
  // Model space in draw order: the order of a SORTENTSTABLE when the file has one.
  const tDxfEntities& EntitiesSorted() const;
  // Drawing coordinates to project coordinates by the display settings.
  tDxfMatrix CreateMatrix() const;
  // Draws model space at (ax, ay) turned by au radians; with aZnackaPreruseni polls
  // for a key or button pressed since that mark and stops with Prerusil set.
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au, const uint64_t* aZnackaPreruseni, Boolean& Prerusil);
  // Draws model space in file order into the current OpenGL context, two-sided and
  // without culling; the OpenGL state comes back as it was, also when interrupted.
  void Zobraz_GL(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil);

  // The project stream: display settings, file and layer visibility.
  // A drawing not loaded since it was read keeps the visibility read with it.
  void Put(TStream& s);
  void Get(TStream& s);

  Boolean Loaded() const { return fLoaded; }
  // The memory of the entities read; emptied with the drawing.
  tBlokovaPamet& Pamet() { return fPamet; }
  Boolean ErrorLoading() const { return fErrorLoading; }

private:
  // First, as the parts below take their handles from it.
  uint64_t fHandSeed = 1024;
  // Before the parts whose entities live in it, so that it outlives them.
  tBlokovaPamet fPamet;

public:
  tDxfHeader Header;
  tDxfDimStyles DimStyles;
  tDxfLayers Layers;
  tDxfStyles Styles;
  tDxfLTypes LTypes;
  tDxfPrazdnaTabulka Views, Ucss, BlockRecords;
  tDxfVPorts VPorts;
  tDxfAppIds AppIds;
  tDxfBlocks Blocks;
  tDxfEntities Entities;
  tDxfSortEntsTable SortEntsTable;
  Boolean SortEntsTableInUse = false;
  tDxfEntities PaperSpace;
  tDxfDictionaries Dictionaries;
  tDxfZobrazeni pZobrazeni;
  tDxfFile pFile;
  QString pLastLayerVisibility;

private:
  // aSoubor: the file aData maps for reading only (tDxfReader::UvolnujPrectene), empty for
  // data in memory; a file without a single section is refused as no DXF at all.
  void Nacti(std::span<const char> aData, QStringList* aNeznameEntity, Boolean ObnovitViditelnostVrstev,
             const QString& aSoubor);
  // Whether a section came before the end or a failure.
  void NactiData(tDxfReader& r, Boolean& aMaSekci);
  void CtiSekci(tDxfReader& r, std::string_view aSekce);
  void PoNacteni();
  // Connects the inserts to their blocks and checks their nesting (tDxfBlocks::OverVnoreni);
  // a refused drawing is emptied.
  void PripojBloky();
  tDxfLimits SectiLimity(tDxfLimitsWithSum& Limits, Boolean aSMedianem) const;

  Boolean fLoaded = false;
  Boolean fErrorLoading = false;
  mutable std::unique_ptr<tDxfEntities> fEntitiesSorted;
};
