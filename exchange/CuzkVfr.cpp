/*
 * Parses a cadastral exchange file into an XML tree and picks name lists and parcels out of it.
 * ZeSouboru reads the bytes and hands them to the constructor, which unpacks them if gzipped and
 * keeps the tree. The queries walk that tree from the root again on each call, so nothing is
 * cached, and parcels are new objects owned by the caller. Their points stay in the file's grid
 * until PrevedNaLokalniSouradnice is called on them.
 */
#include "exchange/CuzkVfr.h"

#include "core/Format.h"
#include "exchange/Gzip.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"
#include "platform/XmlDom.h"

#include <QFile>

#include <pugixml.hpp>

#include <new>

namespace {

// Children named aNazev of aUzel, as the texts of their aPolozka; those without it add nothing.
QStringList NazvyPotomku(const pugi::xml_node& aUzel, const char* aNazev, const char* aPolozka) {
  QStringList nazvy;
  for (const pugi::xml_node& u : aUzel.children()) {
    // Text and comments between the elements are children too and are passed over.
    if (u.type() != pugi::node_element || !JeUzelXml(u, aNazev)) continue;
    const pugi::xml_node nazev = NajdiUzelXml(u, aPolozka);
    if (nazev) nazvy << QString::fromUtf8(nazev.text().get());
  }
  return nazvy;
}

// The text of the child as an integer; a missing child leaves the value.
void CtiCeleCislo(const pugi::xml_node& aUzel, const char* aNazev, Integer& aHodnota) {
  // StrToInt throws on text that is no number, so a bad value is told apart from a missing one.
  if (const pugi::xml_node u = NajdiUzelXml(aUzel, aNazev)) aHodnota = StrToInt(QString::fromUtf8(u.text().get()));
}

}  // namespace

void tCuzkVfrParcela::Vynuluj() {
  KmenoveCislo = PododdeleniCisla = 0;
  VymeraParcely = 0;
  DefinicniBod.reset();
}

void tCuzkVfrParcela::NactiZXml(const pugi::xml_node& Parcela) {
  // Clearing first keeps values of an earlier parcel from showing through where this one lacks an
  // element.
  Vynuluj();
  if (!Parcela) return;
  CtiCeleCislo(Parcela, "KmenoveCislo", KmenoveCislo);
  CtiCeleCislo(Parcela, "PododdeleniCisla", PododdeleniCisla);
  if (const pugi::xml_node u = NajdiUzelXml(Parcela, "VymeraParcely"))
    VymeraParcely = StrToFloat(QString::fromUtf8(u.text().get()));
  if (const pugi::xml_node bod = NajdiUzelXml(Parcela, "Geometrie\\DefinicniBod\\Point")) {
    DefinicniBod = std::make_unique<tGmlPoint>();
    DefinicniBod->NactiZXml(bod);
  }
}

void tCuzkVfrParcela::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod) {
  if (DefinicniBod) DefinicniBod->PrevedNaLokalniSouradnice(aFunkceProPrevod);
}

tVfrDokument::tVfrDokument() = default;

// Defined here because the header only declares pugi::xml_document, and deleting it through the
// unique_ptr needs the complete type.
tVfrDokument::~tVfrDokument() = default;

tVfrDokument::tVfrDokument(const QByteArray& aData) {
  // The registry ships its exchange files gzipped; they are read as they come.
  constexpr qsizetype kNejvetsiRozbaleny = qsizetype{512} << 20;
  // The limit for unpacked data is 512 << 20 = 536,870,912 bytes. The buffer may go once parsing
  // ends, as load_buffer works on its own copy.
  const QByteArray xml = JeGzip(aData) ? RozbalGzip(aData, kNejvetsiRozbaleny) : aData;
  auto dokument = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result r;
  try {
    r = dokument->load_buffer(xml.constData(), static_cast<size_t>(xml.size()));
  } catch (const std::bad_alloc&) {
    throw EReadError(tr("Na načtení souboru není dost paměti."));
  }
  if (!r)
    throw EReadError(tr("Chyba v XML: %1.").arg(PopisChybyXml(r)));
  if (!dokument->document_element()) throw EReadError(tr("Dokument nemá kořenový prvek."));
  fDokument = std::move(dokument);
}

std::unique_ptr<tVfrDokument> tVfrDokument::ZeSouboru(const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EReadError(Format(tr("Soubor %s nelze otevřít: %s"), {aSoubor, PopisChybySouboru(f)}));
  QByteArray data;
  try {
    data = f.readAll();
  } catch (const std::bad_alloc&) {
    throw EReadError(tr("Na načtení souboru není dost paměti."));
  }
  // readAll returns what it got even when reading breaks off, so only the error state tells a cut
  // file from a whole one.
  if (f.error() != QFileDevice::NoError)
    throw EReadError(Format(tr("Soubor %s nelze přečíst: %s"), {aSoubor, PopisChybySouboru(f)}));
  return std::make_unique<tVfrDokument>(data);
}

pugi::xml_node tVfrDokument::Koren() const { return fDokument ? fDokument->document_element() : pugi::xml_node(); }

QStringList tVfrDokument::Obce() const { return NazvyPotomku(NajdiUzelXml(Koren(), "Data\\Obce"), "Obec", "Nazev"); }

QStringList tVfrDokument::KatastralniUzemi() const {
  return NazvyPotomku(NajdiUzelXml(Koren(), "Data\\KatastralniUzemi"), "KatastralniUzemi", "Nazev");
}

std::vector<std::unique_ptr<tCuzkVfrParcela>> tVfrDokument::Parcely() const {
  std::vector<std::unique_ptr<tCuzkVfrParcela>> parcely;
  const pugi::xml_node seznam = NajdiUzelXml(Koren(), "Data\\Parcely");
  if (!seznam) return parcely;
  for (const pugi::xml_node& u : seznam.children()) {
    if (u.type() != pugi::node_element || !JeUzelXml(u, "Parcela")) continue;
    auto p = std::make_unique<tCuzkVfrParcela>();
    try {
      p->NactiZXml(u);
    } catch (const Exception&) {
      // The half-filled parcel is dropped and the next one is tried. Only the program's own
      // Exception is caught; running out of memory still reaches the caller.
      continue;
    }
    parcely.push_back(std::move(p));
  }
  return parcely;
}
