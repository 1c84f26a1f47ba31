#include "exchange/StrukturaPdf.h"

#include "platform/Vyjimky.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <zlib.h>
#include <QCoreApplication>

namespace {

bool JeMezera(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool JeCislice(char c) { return c >= '0' && c <= '9'; }
bool JeOddelovac(char c) {
  return JeMezera(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')' || c == '%';
}

// An object as stored openly: its number, its dictionary (up to "stream" or "endobj")
// and where its stream's data begin (-1 without a stream).
struct tObjektPdf {
  int64_t Cislo = 0;
  QByteArrayView Slovnik;
  qsizetype ZacatekProudu = -1;
};

// The number that ends just before aKonec (exclusive), skipping white space before it;
// aKonec moves to the number's start. -1 when none is there.
int64_t CisloPred(QByteArrayView aData, qsizetype& aKonec) {
  qsizetype i = aKonec;
  while (i > 0 && JeMezera(aData[i - 1])) --i;
  const qsizetype konec = i;
  while (i > 0 && JeCislice(aData[i - 1]) && konec - i < 10) --i;
  if (i == konec || (i > 0 && !JeMezera(aData[i - 1]))) return -1;
  aKonec = i;
  return aData.sliced(i, konec - i).toLongLong();
}

std::vector<tObjektPdf> ObjektyPdf(QByteArrayView aData) {
  std::vector<tObjektPdf> objekty;
  for (qsizetype p = aData.indexOf("obj"); p >= 0; p = aData.indexOf("obj", p + 3)) {
    if (p + 3 < aData.size() && !JeOddelovac(aData[p + 3])) continue;
    if (p == 0 || !JeMezera(aData[p - 1])) continue;
    qsizetype zacatek = p;
    if (CisloPred(aData, zacatek) < 0) continue;
    const int64_t cislo = CisloPred(aData, zacatek);
    if (cislo < 0) continue;
    const qsizetype telo = p + 3;
    const qsizetype konec = aData.indexOf("endobj", telo);
    const QByteArrayView zbytek = aData.sliced(telo, (konec < 0 ? aData.size() : konec) - telo);
    qsizetype proud = zbytek.indexOf("stream");
    tObjektPdf o{cislo, zbytek, -1};
    if (proud >= 0) {
      o.Slovnik = zbytek.first(proud);
      proud += telo + 6;
      if (proud < aData.size() && aData[proud] == '\r') ++proud;
      if (proud < aData.size() && aData[proud] == '\n') ++proud;
      o.ZacatekProudu = proud;
    }
    objekty.push_back(o);
    // A stream's data are not searched for objects: the next one begins after "endobj".
    if (konec > p) p = konec;
  }
  return objekty;
}

// The numbers referred to by "/Kids [a 0 R b 0 R ...]" of the dictionary.
std::vector<int64_t> Potomci(QByteArrayView aSlovnik) {
  std::vector<int64_t> potomci;
  const qsizetype kids = aSlovnik.indexOf("/Kids");
  if (kids < 0) return potomci;
  const qsizetype od = aSlovnik.indexOf('[', kids), po = od < 0 ? -1 : aSlovnik.indexOf(']', od);
  if (po < 0) return potomci;
  const QByteArrayView seznam = aSlovnik.sliced(od + 1, po - od - 1);
  for (qsizetype r = seznam.indexOf('R'); r >= 0; r = seznam.indexOf('R', r + 1)) {
    qsizetype i = r;
    if (CisloPred(seznam, i) < 0) continue;
    const int64_t cislo = CisloPred(seznam, i);
    if (cislo >= 0) potomci.push_back(cislo);
  }
  return potomci;
}

// Pages each tree node leads to; a node met again on its own path is a cycle.
void KontrolujStromStranek(const std::vector<tObjektPdf>& aObjekty, const QString& aNazev, int64_t aMaxStranek) {
  // A later object of the same number replaces the earlier one, as an update of the file does.
  std::unordered_map<int64_t, std::vector<int64_t>> deti;
  for (const tObjektPdf& o : aObjekty) deti[o.Cislo] = Potomci(o.Slovnik);
  std::unordered_map<int64_t, int64_t> stranek;
  constexpr int64_t Navstevuje = -1;
  for (const auto& [koren, prvni] : deti) {
    if (prvni.empty() || stranek.contains(koren)) continue;
    // Depth first without recursion: a chain of a million nodes must not end the stack.
    std::vector<std::pair<int64_t, size_t>> cesta{{koren, 0}};
    stranek[koren] = Navstevuje;
    while (!cesta.empty()) {
      auto& [uzel, dalsi] = cesta.back();
      const std::vector<int64_t>& potomci = deti.at(uzel);
      if (dalsi < potomci.size()) {
        const int64_t dite = potomci[dalsi++];
        const auto znamy = stranek.find(dite);
        if (znamy != stranek.end()) {
          if (znamy->second == Navstevuje)
            throw EReadError(
                QCoreApplication::translate("StrukturaPdf", "Soubor \"%1\" je poškozený: strom jeho stránek obsahuje sám sebe.").arg(aNazev));
          continue;
        }
        const auto d = deti.find(dite);
        if (d == deti.end() || d->second.empty()) {
          stranek[dite] = 1;
          continue;
        }
        stranek[dite] = Navstevuje;
        cesta.emplace_back(dite, 0);
        continue;
      }
      int64_t soucet = 0;
      for (const int64_t dite : potomci) soucet = std::min(soucet + stranek[dite], aMaxStranek + 1);
      stranek[uzel] = soucet;
      if (soucet > aMaxStranek)
        throw EReadError(QCoreApplication::translate("StrukturaPdf", "Soubor \"%1\" má více než %2 stránek, program jej nezpracuje.")
                             .arg(aNazev)
                             .arg(aMaxStranek));
      cesta.pop_back();
    }
  }
}

// Unpacks the stream only to count its bytes, and stops past the limit.
bool ProudPresahuje(QByteArrayView aData, int64_t aMax) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.data()));
  z.avail_in = static_cast<uInt>(std::min<qsizetype>(aData.size(), INT32_MAX));
  static thread_local unsigned char vystup[1 << 16];
  int64_t celkem = 0;
  int stav = Z_OK;
  while (stav == Z_OK && celkem <= aMax) {
    z.next_out = vystup;
    z.avail_out = sizeof vystup;
    stav = inflate(&z, Z_NO_FLUSH);
    celkem += static_cast<int64_t>(sizeof vystup - z.avail_out);
    if (stav == Z_BUF_ERROR && z.avail_in == 0) break;
    if (stav == Z_BUF_ERROR) stav = Z_OK;
  }
  inflateEnd(&z);
  return celkem > aMax;
}

void KontrolujProudy(QByteArrayView aData, const std::vector<tObjektPdf>& aObjekty, const QString& aNazev,
                     int64_t aMax) {
  for (const tObjektPdf& o : aObjekty) {
    if (o.ZacatekProudu < 0 || o.ZacatekProudu >= aData.size()) continue;
    if (!o.Slovnik.contains("/FlateDecode") || o.Slovnik.contains("/Image")) continue;
    if (ProudPresahuje(aData.sliced(o.ZacatekProudu), aMax))
      throw EReadError(QCoreApplication::translate("StrukturaPdf", "Soubor \"%1\" obsahuje datový proud, který se rozbalí na více než %2 MB; "
                                      "program jej nezpracuje.")
                           .arg(aNazev)
                           .arg(aMax >> 20));
  }
}

}  // namespace

void KontrolujStrukturuPdf(QByteArrayView aData, const QString& aNazev, const tMezeStrukturyPdf& aMeze) {
  const std::vector<tObjektPdf> objekty = ObjektyPdf(aData);
  KontrolujStromStranek(objekty, aNazev, aMeze.Stranek);
  KontrolujProudy(aData, objekty, aNazev, aMeze.RozbalenyProud);
}
