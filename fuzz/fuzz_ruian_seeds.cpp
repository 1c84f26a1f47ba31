// Writes the starting corpus of fuzz_ruian into the folder given: an exchange file with
// municipalities, cadastral areas and parcels in the register's layout, and the same
// without prefixes and with a parcel whose numbers do not convert; the first also gzipped,
// as the register ships it.
#include "fuzz/cile/ZarodkyFuzz.h"

#include <zlib.h>

namespace {

QByteArray Gzip(const QByteArray& aData) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray vystup(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(aData.size()))) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.constData()));
  z.avail_in = static_cast<uInt>(aData.size());
  z.next_out = reinterpret_cast<Bytef*>(vystup.data());
  z.avail_out = static_cast<uInt>(vystup.size());
  deflate(&z, Z_FINISH);
  vystup.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
  return vystup;
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  const QByteArray data =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vf:VymennyFormat "
      "xmlns:vf=\"urn:cz:isvs:ruian:schemas:VymennyFormatTypy:v1\" xmlns:obi=\"urn:cz:isvs:ruian:schemas:ObecIntTypy:v1\" "
      "xmlns:kui=\"urn:cz:isvs:ruian:schemas:KatUzIntTypy:v1\" xmlns:pai=\"urn:cz:isvs:ruian:schemas:ParcelaIntTypy:v1\" "
      "xmlns:gml=\"http://www.opengis.net/gml/3.2\"><vf:Data><vf:Obce><vf:Obec><obi:Nazev>Lhota</obi:Nazev></vf:Obec>"
      "</vf:Obce><vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Nazev>Lhota</kui:Nazev></vf:KatastralniUzemi>"
      "</vf:KatastralniUzemi><vf:Parcely><vf:Parcela><pai:KmenoveCislo>12</pai:KmenoveCislo>"
      "<pai:PododdeleniCisla>3</pai:PododdeleniCisla><pai:VymeraParcely>512</pai:VymeraParcely><pai:Geometrie>"
      "<pai:DefinicniBod><gml:Point gml:id=\"DPA.1\"><gml:pos>-738542.948 -1053416.643</gml:pos></gml:Point>"
      "</pai:DefinicniBod></pai:Geometrie></vf:Parcela></vf:Parcely></vf:Data></vf:VymennyFormat>\n";
  UlozZarodek(slozka, QStringLiteral("obec.xml"), data);
  UlozZarodek(slozka, QStringLiteral("obec.xml.gz"), Gzip(data));
  UlozZarodek(slozka, QStringLiteral("bez_predpon.xml"),
              "<a><Data><Parcely><Parcela><KmenoveCislo>1a</KmenoveCislo></Parcela><parcela><Geometrie>"
              "<DefinicniBod><Point><pos>\t-742000.5\r\n-1043000.25 7</pos></Point></DefinicniBod></Geometrie>"
              "</parcela></Parcely></Data></a>");
  return 0;
}
