#include "exchange/StrukturaPdf.h"

#include "exchange/FiltryPdf.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

bool JeMezera(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool JeCislice(char c) { return c >= '0' && c <= '9'; }
bool JeOddelovac(char c) {
  return JeMezera(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')' ||
         c == '{' || c == '}' || c == '%';
}

// Nesting deeper than this the PDF library refuses, and so does the check.
constexpr int MaxZanoreni = 64;

enum class tDruh { Konec, Cislo, Jmeno, Text, ZacatekPole, KonecPole, ZacatekSlovniku, KonecSlovniku, Slovo };

struct tToken {
  tDruh Druh = tDruh::Konec;
  QByteArrayView Text;
  qsizetype Zacatek = 0;
};

// The tokens of PDF syntax as the library reads them: white space and comments between
// them, strings with their nesting and escapes, names, numbers and keywords.
class tLexer {
public:
  tLexer(QByteArrayView aData, qsizetype aPozice) : fData(aData), fPozice(std::min(aPozice, aData.size())) {}

  qsizetype Pozice() const { return fPozice; }
  void NastavPozici(qsizetype aPozice) { fPozice = aPozice; }

  void PreskocMezery() {
    while (fPozice < fData.size()) {
      const char c = fData[fPozice];
      if (c == '%') {
        while (fPozice < fData.size() && fData[fPozice] != '\n' && fData[fPozice] != '\r') ++fPozice;
      } else if (JeMezera(c)) {
        ++fPozice;
      } else {
        return;
      }
    }
  }

  tToken Dalsi() {
    PreskocMezery();
    const qsizetype zacatek = fPozice;
    if (fPozice >= fData.size()) return {tDruh::Konec, {}, zacatek};
    const char c = fData[fPozice++];
    const auto token = [&](tDruh aDruh) { return tToken{aDruh, fData.sliced(zacatek, fPozice - zacatek), zacatek}; };
    switch (c) {
      case '[': return token(tDruh::ZacatekPole);
      case ']': return token(tDruh::KonecPole);
      case '<':
        if (fPozice < fData.size() && fData[fPozice] == '<') {
          ++fPozice;
          return token(tDruh::ZacatekSlovniku);
        }
        while (fPozice < fData.size() && fData[fPozice++] != '>') {
        }
        return token(tDruh::Text);
      case '>':
        if (fPozice < fData.size() && fData[fPozice] == '>') {
          ++fPozice;
          return token(tDruh::KonecSlovniku);
        }
        return token(tDruh::Slovo);
      case '(': {
        for (int hloubka = 1; fPozice < fData.size() && hloubka > 0;) {
          const char z = fData[fPozice++];
          if (z == '\\') ++fPozice;
          else if (z == '(') ++hloubka;
          else if (z == ')') --hloubka;
        }
        fPozice = std::min(fPozice, fData.size());
        return token(tDruh::Text);
      }
      case ')':
      case '{':
      case '}': return token(tDruh::Slovo);
      case '/': {
        while (fPozice < fData.size() && !JeOddelovac(fData[fPozice])) ++fPozice;
        return {tDruh::Jmeno, fData.sliced(zacatek + 1, fPozice - zacatek - 1), zacatek};
      }
      default: break;
    }
    while (fPozice < fData.size() && !JeOddelovac(fData[fPozice])) ++fPozice;
    const QByteArrayView slovo = fData.sliced(zacatek, fPozice - zacatek);
    const bool cislo = std::all_of(slovo.begin(), slovo.end(),
                                   [](char z) { return JeCislice(z) || z == '+' || z == '-' || z == '.'; });
    return {cislo ? tDruh::Cislo : tDruh::Slovo, slovo, zacatek};
  }

private:
  QByteArrayView fData;
  qsizetype fPozice;
};

// A name with its "#xx" escapes undone.
QByteArray Jmeno(QByteArrayView aText) {
  QByteArray jmeno;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    if (aText[i] == '#' && i + 2 < aText.size()) {
      bool ok = false;
      const int znak = aText.sliced(i + 1, 2).toByteArray().toInt(&ok, 16);
      if (ok) {
        jmeno += static_cast<char>(znak);
        i += 2;
        continue;
      }
    }
    jmeno += aText[i];
  }
  return jmeno;
}

// What the check needs of an object: its kind, its page tree children, and its stream
// with the stream's filters.
struct tObjektPdf {
  int64_t Cislo = -1;
  QByteArray Typ, Podtyp;
  bool MaDeti = false;
  std::vector<int64_t> Deti;
  std::vector<QByteArray> Filtry;
  int64_t Delka = -1;
  int64_t PocetObjektu = -1, PrvniObjekt = -1;
  bool MaProud = false;
  QByteArrayView Proud;
};

bool JeKonecObjektu(const tToken& t) {
  return t.Druh == tDruh::Konec ||
         (t.Druh == tDruh::Slovo && (t.Text == "obj" || t.Text == "endobj" || t.Text == "stream" || t.Text == "endstream"));
}

// Reads the values the way the library does. Only the dictionary at the top of an
// object fills the object; everything nested is read past. A keyword that belongs to no
// value (the next object, the stream) ends a dictionary or an array left open: the
// lexer is put back before it.
class tCteniObjektu {
public:
  explicit tCteniObjektu(tLexer& aLexer) : fLexer(aLexer) {}

  void Cti(tObjektPdf& aObjekt) {
    const tToken t = fLexer.Dalsi();
    if (t.Druh == tDruh::ZacatekSlovniku) Slovnik(&aObjekt, 0);
    else Hodnota(t, 0, nullptr);
  }

private:
  // The value starting with aPrvni; a reference fills aOdkaz.
  bool Hodnota(const tToken& aPrvni, int aZanoreni, int64_t* aCislo, int64_t* aOdkaz = nullptr) {
    if (JeKonecObjektu(aPrvni)) {
      fLexer.NastavPozici(aPrvni.Zacatek);
      return false;
    }
    if (aZanoreni > MaxZanoreni) return false;
    switch (aPrvni.Druh) {
      case tDruh::ZacatekPole: return Pole(aZanoreni + 1, nullptr, nullptr);
      case tDruh::ZacatekSlovniku: return Slovnik(nullptr, aZanoreni + 1);
      case tDruh::Cislo: {
        // "12 0 R": a reference.
        const qsizetype zpet = fLexer.Pozice();
        const tToken g = fLexer.Dalsi();
        if (g.Druh == tDruh::Cislo) {
          const tToken r = fLexer.Dalsi();
          if (r.Druh == tDruh::Slovo && r.Text == "R") {
            if (aOdkaz) *aOdkaz = aPrvni.Text.toLongLong();
            return true;
          }
        }
        fLexer.NastavPozici(zpet);
        if (aCislo) *aCislo = aPrvni.Text.toLongLong();
        return true;
      }
      default: return true;
    }
  }

  // An array; its references go to aOdkazy and its names to aJmena when given.
  bool Pole(int aZanoreni, std::vector<int64_t>* aOdkazy, std::vector<QByteArray>* aJmena) {
    for (;;) {
      const tToken t = fLexer.Dalsi();
      if (t.Druh == tDruh::KonecPole) return true;
      if (t.Druh == tDruh::Jmeno) {
        if (aJmena) aJmena->push_back(Jmeno(t.Text));
        continue;
      }
      int64_t odkaz = -1;
      if (!Hodnota(t, aZanoreni, nullptr, &odkaz)) return false;
      if (aOdkazy && odkaz >= 0) aOdkazy->push_back(odkaz);
    }
  }

  bool Slovnik(tObjektPdf* aObjekt, int aZanoreni) {
    for (;;) {
      const tToken klic = fLexer.Dalsi();
      if (klic.Druh == tDruh::KonecSlovniku) return true;
      if (JeKonecObjektu(klic)) {
        fLexer.NastavPozici(klic.Zacatek);
        return false;
      }
      // Anything but a name where a key belongs is passed over, as the library does.
      if (klic.Druh != tDruh::Jmeno) continue;
      const tToken t = fLexer.Dalsi();
      if (!aObjekt) {
        if (t.Druh == tDruh::KonecSlovniku) return true;
        if (!Hodnota(t, aZanoreni, nullptr)) return false;
        continue;
      }
      if (!Polozka(*aObjekt, Jmeno(klic.Text), t, aZanoreni)) return false;
    }
  }

  bool Polozka(tObjektPdf& o, const QByteArray& aKlic, const tToken& t, int aZanoreni) {
    if (t.Druh == tDruh::KonecSlovniku) {
      fLexer.NastavPozici(t.Zacatek);
      return true;
    }
    if (t.Druh == tDruh::Jmeno) {
      if (aKlic == "Type") o.Typ = Jmeno(t.Text);
      else if (aKlic == "Subtype") o.Podtyp = Jmeno(t.Text);
      else if (aKlic == "Filter") o.Filtry = {Jmeno(t.Text)};
      return true;
    }
    if (t.Druh == tDruh::ZacatekPole && (aKlic == "Kids" || aKlic == "Filter")) {
      if (aKlic == "Kids") {
        o.MaDeti = true;
        return Pole(aZanoreni + 1, &o.Deti, nullptr);
      }
      o.Filtry.clear();
      return Pole(aZanoreni + 1, nullptr, &o.Filtry);
    }
    int64_t cislo = -1;
    if (!Hodnota(t, aZanoreni, &cislo)) return false;
    if (aKlic == "Length") o.Delka = cislo;
    else if (aKlic == "N") o.PocetObjektu = cislo;
    else if (aKlic == "First") o.PrvniObjekt = cislo;
    return true;
  }

  tLexer& fLexer;
};

// The number that ends just before aKonec (exclusive), skipping white space before it;
// aKonec moves to the number's start. -1 when none is there.
int64_t CisloPred(QByteArrayView aData, qsizetype& aKonec) {
  qsizetype i = aKonec;
  while (i > 0 && JeMezera(aData[i - 1])) --i;
  const qsizetype konec = i;
  while (i > 0 && JeCislice(aData[i - 1]) && konec - i < 10) --i;
  if (i == konec || (i > 0 && !JeOddelovac(aData[i - 1]))) return -1;
  aKonec = i;
  return aData.sliced(i, konec - i).toLongLong();
}

bool ZajimavyObjekt(const tObjektPdf& o) { return o.MaDeti || o.MaProud; }

// Where a stream's data end: by its length when "endstream" follows it there, else at
// "endstream" itself, as the library looks for it.
qsizetype KonecProudu(QByteArrayView aData, qsizetype aZacatek, int64_t aDelka) {
  if (aDelka >= 0 && aDelka <= aData.size() - aZacatek) {
    tLexer za(aData, aZacatek + static_cast<qsizetype>(aDelka));
    za.PreskocMezery();
    if (aData.sliced(za.Pozice()).startsWith("endstream")) return aZacatek + static_cast<qsizetype>(aDelka);
  }
  const qsizetype konec = aData.indexOf("endstream", aZacatek);
  return konec < 0 ? aData.size() : konec;
}

// Every object stored openly, found as the library finds them when it rebuilds a
// damaged cross-reference table: by "12 0 obj" anywhere outside the streams, whatever
// ends the object before (a mistyped "endobj" hides nothing).
std::vector<tObjektPdf> OtevreneObjekty(QByteArrayView aData) {
  std::vector<tObjektPdf> objekty;
  qsizetype dalsi = 0;
  for (qsizetype p = aData.indexOf("obj"); p >= 0; p = aData.indexOf("obj", std::max(dalsi, p + 3))) {
    if (p + 3 < aData.size() && !JeOddelovac(aData[p + 3])) continue;
    qsizetype zacatek = p;
    if (CisloPred(aData, zacatek) < 0) continue;
    const int64_t cislo = CisloPred(aData, zacatek);
    if (cislo < 0) continue;
    tObjektPdf o;
    o.Cislo = cislo;
    tLexer lexer(aData, p + 3);
    tCteniObjektu(lexer).Cti(o);
    dalsi = lexer.Pozice();
    const tToken t = lexer.Dalsi();
    if (t.Druh == tDruh::Slovo && t.Text == "stream") {
      qsizetype data = lexer.Pozice();
      if (data < aData.size() && aData[data] == '\r') ++data;
      if (data < aData.size() && aData[data] == '\n') ++data;
      const qsizetype konec = KonecProudu(aData, data, o.Delka);
      o.MaProud = true;
      o.Proud = aData.sliced(data, konec - data);
      dalsi = konec;
    }
    if (ZajimavyObjekt(o)) objekty.push_back(std::move(o));
  }
  return objekty;
}

[[noreturn]] void PrilisVelkyProud(const QString& aNazev, int64_t aMax) {
  throw EReadError(QCoreApplication::translate("StrukturaPdf", "Soubor \"%1\" obsahuje datový proud, který se rozbalí na více než %2 MB; "
                                                               "program jej nezpracuje.")
                       .arg(aNazev)
                       .arg(aMax >> 20));
}

// The objects inside the object streams: a list of numbers and offsets, then the objects.
std::vector<tObjektPdf> ObjektyVProudech(const std::vector<tObjektPdf>& aOtevrene, const QString& aNazev, int64_t aMax) {
  std::vector<tObjektPdf> objekty;
  for (const tObjektPdf& proud : aOtevrene) {
    if (!proud.MaProud || proud.Typ != "ObjStm" || proud.PocetObjektu <= 0 || proud.PrvniObjekt < 0) continue;
    QByteArray data;
    if (!RozbalProudPdf(proud.Proud, proud.Filtry, aMax, &data)) PrilisVelkyProud(aNazev, aMax);
    if (proud.PrvniObjekt >= data.size()) continue;
    tLexer seznam(data, 0);
    for (int64_t i = 0; i < proud.PocetObjektu; ++i) {
      const tToken cislo = seznam.Dalsi(), posun = seznam.Dalsi();
      if (cislo.Druh != tDruh::Cislo || posun.Druh != tDruh::Cislo) break;
      const int64_t od = proud.PrvniObjekt + posun.Text.toLongLong();
      if (posun.Text.toLongLong() < 0 || od >= data.size()) continue;
      tObjektPdf o;
      o.Cislo = cislo.Text.toLongLong();
      tLexer lexer(data, static_cast<qsizetype>(od));
      tCteniObjektu(lexer).Cti(o);
      if (ZajimavyObjekt(o)) objekty.push_back(std::move(o));
    }
  }
  return objekty;
}

// Pages each tree node leads to; a node met again on its own path is a cycle. A number
// stored more than once (updates of the file, or a copy hidden for another reader) leads
// to the children of all its versions: whichever the library takes, none may loop.
void KontrolujStromStranek(const std::vector<tObjektPdf>& aObjekty, const QString& aNazev, int64_t aMaxStranek) {
  std::unordered_map<int64_t, std::vector<int64_t>> deti;
  for (const tObjektPdf& o : aObjekty)
    if (o.MaDeti) deti[o.Cislo].insert(deti[o.Cislo].end(), o.Deti.begin(), o.Deti.end());
  for (auto& [cislo, seznam] : deti) {
    std::sort(seznam.begin(), seznam.end());
    seznam.erase(std::unique(seznam.begin(), seznam.end()), seznam.end());
  }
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

// Every stream but a picture's unpacks within the limit, through all its filters; the
// object streams were unpacked already.
void KontrolujProudy(const std::vector<tObjektPdf>& aObjekty, const QString& aNazev, int64_t aMax) {
  for (const tObjektPdf& o : aObjekty) {
    if (!o.MaProud || o.Podtyp == "Image" || o.Typ == "ObjStm") continue;
    if (!RozbalProudPdf(o.Proud, o.Filtry, aMax)) PrilisVelkyProud(aNazev, aMax);
  }
}

}  // namespace

void KontrolujStrukturuPdf(QByteArrayView aData, const QString& aNazev, const tMezeStrukturyPdf& aMeze) {
  std::vector<tObjektPdf> objekty = OtevreneObjekty(aData);
  std::vector<tObjektPdf> vProudech = ObjektyVProudech(objekty, aNazev, aMeze.RozbalenyProud);
  KontrolujProudy(objekty, aNazev, aMeze.RozbalenyProud);
  objekty.insert(objekty.end(), std::make_move_iterator(vProudech.begin()), std::make_move_iterator(vProudech.end()));
  KontrolujStromStranek(objekty, aNazev, aMeze.Stranek);
}
