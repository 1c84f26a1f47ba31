// The cadastral register's exchange files (VFR): XML whose geometry is GML in the S-JTSK
// grid. Of a parcel the numbers, the area and the definition point are read; the lists
// of municipalities and cadastral areas only tell the user what the file covers.
#pragma once

#include "core/Typy.h"
#include "exchange/GmlGeometrie.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>
#include <QCoreApplication>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class tCuzkVfrParcela {
public:
  Integer KmenoveCislo = 0;
  Integer PododdeleniCisla = 0;
  Double VymeraParcely = 0;
  // Null when the file gives none.
  std::unique_ptr<tGmlPoint> DefinicniBod;

  void Vynuluj();
  // A number or an area that is no number raises EConvertError; a missing one stays 0.
  void NactiZXml(const pugi::xml_node& Parcela);
  void PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod);
};

// One exchange file parsed in memory.
class tVfrDokument {
  Q_DECLARE_TR_FUNCTIONS(tVfrDokument)
public:
  tVfrDokument();
  ~tVfrDokument();
  tVfrDokument(const tVfrDokument&) = delete;
  tVfrDokument& operator=(const tVfrDokument&) = delete;

  // The encoding is found from the bytes and the declaration. Raises EReadError with the
  // XML reader's message, keeping nothing, for what is no XML document.
  explicit tVfrDokument(const QByteArray& aData);
  // The whole file; EReadError also when it cannot be read.
  static std::unique_ptr<tVfrDokument> ZeSouboru(const QString& aSoubor);

  // The names of "Data\Obce" and "Data\KatastralniUzemi", in the file's order.
  QStringList Obce() const;
  QStringList KatastralniUzemi() const;
  // Every "Data\Parcely\Parcela" that reads; a parcel whose numbers do not convert is
  // left out.
  std::vector<std::unique_ptr<tCuzkVfrParcela>> Parcely() const;

private:
  pugi::xml_node Koren() const;
  std::unique_ptr<pugi::xml_document> fDokument;
};
