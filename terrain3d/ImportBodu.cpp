/*
 * Reads point lists and connecting lines into plain records, then turns those records into terrain
 * elements. The readers know nothing of the terrain: they split rows into fields and append to the
 * caller's vectors. The import works in a fixed order: points are created and remembered by number
 * or position, the network takes them in together, lines are drawn between remembered points, and
 * finally the new points and lines in the list are recorded in one operation. That operation is
 * opened before the first change and confirmed after the last.
 */
#include "terrain3d/ImportBodu.h"

#include "core/Format.h"
#include "core/RadkyTextu.h"
#include "elements/ObjektTV.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <QCoreApplication>

namespace {

// Spaces and control characters at both ends.
QString Orizni(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return s.mid(a, b - a);
}

// Every "." and "," is the decimal separator; thousands separators are not accepted.
Boolean CtiCislo(const QString& aText, Double& aHodnota) {
  QString t = aText;
  t.replace(u',', u'.');
  return TryStrToFloat(t, aHodnota, FormatCiselInvariantni) && std::isfinite(aHodnota);
}

QStringList PolozkyRadku(QString aRadek) {
  // One tab anywhere makes tabs the separator for the whole row, and spaces then belong to the
  // fields.
  const QChar oddelovac = aRadek.contains(u'\t') ? u'\t' : u' ';
  QStringList polozky;
  aRadek = Orizni(aRadek);
  while (!aRadek.isEmpty() && polozky.size() < MaxPolozekNaRadku) {
    const qsizetype i = aRadek.indexOf(oddelovac);
    polozky.append(i < 0 ? aRadek : aRadek.left(i));
    // Trimming the rest lets a run of separators count as one: "7   100  200" gives three fields.
    aRadek = i < 0 ? QString() : Orizni(aRadek.mid(i + 1));
  }
  return polozky;
}

}  // namespace

QString OverSloupceImportu(const tSloupceBodu& aSloupce) {
  for (Integer s : {aSloupce.Cislo, aSloupce.SloupecY, aSloupce.SloupecX, aSloupce.Vyska, aSloupce.Poznamka})
    if (s > MaxPolozekNaRadku)
      return Format(QCoreApplication::translate("ImportBodu", "Importovaný soubor nemůže obsahovat více než %d položek na jednom řádku."),
                    {MaxPolozekNaRadku});
  if (aSloupce.SloupecY < 1 || aSloupce.SloupecX < 1) return QCoreApplication::translate("ImportBodu", "Souřadnice X a Y musí být zadány.");
  return {};
}

void NactiBodyZTextu(const QByteArray& aData, const tSloupceBodu& aSloupce, std::vector<tJtskBodObj>& aBody,
                     Integer& aChybnych) {
  // The note runs up to the next chosen column to its right.
  Integer konecPoznamky = MaxPolozekNaRadku;
  // With the note in column 2 and Y in column 4 the note ends at column 3; with no chosen column
  // to its right it may run to the last field.
  for (Integer s : {aSloupce.Cislo, aSloupce.SloupecY, aSloupce.SloupecX, aSloupce.Vyska})
    if (aSloupce.Poznamka > 0 && s > aSloupce.Poznamka) konecPoznamky = std::min(konecPoznamky, s - 1);
  aChybnych = 0;
  for (QString radek : RadkyTextu(aData, QString())) {
    if (const qsizetype k = radek.indexOf(u';'); k >= 0) radek.truncate(k);
    radek = Orizni(radek);
    if (radek.isEmpty()) continue;
    const Boolean tabulatory = radek.contains(u'\t');
    const QStringList polozky = PolozkyRadku(radek);
    tJtskBodObj bod;
    Boolean spatny = false;
    const auto cislo = [&](Integer aSloupec, Double& aKam) {
      // A row too short for a chosen column keeps the default 0 there and still counts as good;
      // only a field that is present and does not convert spoils the row.
      if (aSloupec < 1 || aSloupec > polozky.size()) return;
      if (!CtiCislo(polozky[aSloupec - 1], aKam)) spatny = true;
    };
    cislo(aSloupce.Cislo, bod.n);
    cislo(aSloupce.SloupecY, bod.y);
    cislo(aSloupce.SloupecX, bod.x);
    cislo(aSloupce.Vyska, bod.z);
    if (spatny) {
      ++aChybnych;
      continue;
    }
    if (aSloupce.Poznamka >= 1 && aSloupce.Poznamka <= polozky.size()) {
      bod.Poznamka = polozky[aSloupce.Poznamka - 1];
      // Splitting by spaces has cut the note into words, so they are joined again here; a field
      // between tabs is already whole.
      if (!tabulatory)
        for (Integer i = aSloupce.Poznamka + 1; i <= std::min<Integer>(konecPoznamky, polozky.size()); ++i)
          bod.Poznamka = Orizni(bod.Poznamka + u' ' + polozky[i - 1]);
    }
    aBody.push_back(bod);
  }
}

void NactiSpojnicePsp(const QByteArray& aData, std::vector<tJtskSpojniceObj>& aSpojnice) {
  Boolean zahajena = false;
  std::vector<Integer> cisla;
  for (const QString& r : RadkyTextu(aData, QString())) {
    const QString radek = Orizni(r).toUpper();
    if (radek.startsWith(QStringLiteral(".L"))) {
      zahajena = true;
      cisla.clear();
      continue;
    }
    // Other rows starting with a dot, and rows that are no whole number, are passed over without
    // closing the line begun by ".L".
    if (!zahajena || radek.startsWith(u'.')) continue;
    Boolean ok = false;
    const Integer n = radek.toInt(&ok);
    if (!ok) continue;
    cisla.push_back(n);
    // ".L", "12", "15" gives the line from 12 to 15; further numbers are ignored until the next
    // ".L".
    if (cisla.size() == 2) {
      aSpojnice.push_back({cisla[0], cisla[1]});
      zahajena = false;
      cisla.clear();
    }
  }
}

void NactiSpojniceDmh(const QByteArray& aData, std::vector<tJtskSpojniceObj>& aSpojnice) {
  for (const QString& r : RadkyTextu(aData, QString())) {
    const QStringList polozky = r.simplified().split(u' ', Qt::SkipEmptyParts);
    if (polozky.size() < 2) continue;
    Boolean ok1 = false, ok2 = false;
    const Integer a = polozky[0].toInt(&ok1), b = polozky[1].toInt(&ok2);
    if (ok1 && ok2 && a != b) aSpojnice.push_back({a, b});
  }
}

QString SouborSpojnic(const QString& aSoubor) {
  const QFileInfo soubor(aSoubor);
  const QString pripona = soubor.suffix().toUpper();
  QString druha;
  if (pripona == QStringLiteral("PBD"))
    druha = QStringLiteral("PSP");
  else if (pripona == QStringLiteral("DMB"))
    druha = QStringLiteral("DMH");
  else
    return {};
  // The companion's extension may be written in any case.
  for (const QString& p : {druha, druha.toLower()}) {
    const QString nazev = soubor.path() + u'/' + soubor.completeBaseName() + u'.' + p;
    if (QFileInfo::exists(nazev)) return nazev;
  }
  return {};
}

Integer ImportujBody(tProjekt& aProjekt, tOkno* aOkno, tTeren& aTeren, const std::vector<tJtskBodObj>& aBody,
                     const std::vector<tJtskSpojniceObj>& aSpojnice, const tVolbyImportuBodu& aVolby,
                     const tPrevodBodu& aPrevod, Integer* aPomocnych) {
  tVlastnenePrvky& seznam = *aTeren.Prvky;
  std::unique_ptr<tOperace> op =
      aOkno ? std::make_unique<tOperace>(aProjekt, aOkno) : std::make_unique<tOperace>(aProjekt, seznam);
  // Elements present beforehand, by address; whatever is not among them at the end counts as new.
  std::unordered_set<const tObjektTV*> puvodni;
  for (Integer i = 0; i < seznam.GetCount(); ++i) puvodni.insert(seznam.GetItem(i));
  // Every question about the network goes through one grid, filed as the import grows.
  const tIndexSiteVUzivani index(aTeren);
  std::unordered_map<Integer, tBodTerenu*> podleCisla;
  std::vector<tBodTerenu*> nove;
  Integer pridano = 0;
  if (aPomocnych) *aPomocnych = 0;
  Integer poradi = 0;
  for (const tJtskBodObj& b : aBody) {
    // Counted before the conversion, so a skipped point still uses up its position: if the second
    // of three fails, the third remains number 3 for the lines.
    ++poradi;
    Double x = 0, y = 0;
    if (!aPrevod(b, x, y)) continue;
    auto novy = std::make_unique<tBodTerenu>(&aProjekt);
    novy->X = x;
    novy->Y = y;
    const Boolean bezVysky = std::abs(b.z) <= 0.0001;
    // With PosunVyska 200 a height of 250 becomes 50, and a height of 0 becomes -200 unless
    // BezVyskyNaNule keeps it at 0.
    novy->Z = bezVysky && aVolby.BezVyskyNaNule ? 0 : b.z - aVolby.PosunVyska;
    novy->Poznamka = b.Poznamka;
    const Double cislo = std::nearbyint(b.n);
    // The range is tested before the cast, since casting a double that does not fit an Integer is
    // undefined; such a number becomes 0, that is none.
    novy->CisloBodu = cislo >= INT32_MIN && cislo <= INT32_MAX ? static_cast<Integer>(cislo) : 0;
    if (aVolby.VsechnyJenPomocne) {
      novy->Pomocny = true;
    } else if (aVolby.NuloveJenPomocne && bezVysky) {
      // A height of 0 usually means a point surveyed without its height.
      novy->Pomocny = true;
      novy->Z = 0;
    }
    Boolean ok = false;
    auto* bod = static_cast<tBodTerenu*>(aProjekt.PridejPrvek(seznam, std::move(novy), true, ok));
    if (!ok || !bod) break;
    // The network takes all new points at once below: one by one it would be walked
    // for every point.
    bod->tPrvekTerenu::Changed(chPresun, 0, 0);
    nove.push_back(bod);
    // try_emplace keeps the first point of a repeated number, so lines naming 7 go to the first
    // point numbered 7.
    podleCisla.try_emplace(aVolby.SpojnicePodlePoradi ? poradi : bod->CisloBodu, bod);
    ++pridano;
    if (aPomocnych && bod->Pomocny) ++*aPomocnych;
  }
  aTeren.ZaradNoveBody(nove);
  if (aVolby.ImportovatUsecky && !aVolby.VsechnyJenPomocne)
    for (const tJtskSpojniceObj& s : aSpojnice) {
      const auto a = podleCisla.find(s.CisloBodu1), b = podleCisla.find(s.CisloBodu2);
      if (a == podleCisla.end() || b == podleCisla.end() || !aTeren.MuzeUsecku(a->second, b->second)) continue;
      auto nova = std::make_unique<tUseckaTerenu>(&aProjekt);
      nova->b1 = a->second->IdPrvku();
      nova->b2 = b->second->IdPrvku();
      nova->Vyhladit = aVolby.Vyhladit;
      Boolean ok = false;
      auto* u = static_cast<tUseckaTerenu*>(aProjekt.PridejPrvek(seznam, std::move(nova), true, ok));
      if (!ok || !u) break;
      // Both ends list the line before it looks for triangles to close.
      a->second->PridejUseckuDoSeznamu(u->IdPrvku(), true);
      b->second->PridejUseckuDoSeznamu(u->IdPrvku(), true);
      u->DoplnTrojuhelniky();
    }
  // One undo step takes back every point and line the import made, and the triangles the
  // lines noted as they closed them: the lines first, then the points.
  std::vector<const tObjektTV*> noveBody;
  // The whole list is searched, not just the points and lines added above, so that new lines are
  // found whoever added them.
  for (Integer i = 0; i < seznam.GetCount(); ++i) {
    const tObjektTV* p = seznam.GetItem(i);
    if (puvodni.contains(p)) continue;
    if (dynamic_cast<const tUseckaTerenu*>(p))
      op->Pridal(p);
    else if (dynamic_cast<const tBodTerenu*>(p))
      noveBody.push_back(p);
  }
  for (const tObjektTV* p : noveBody) op->Pridal(p);
  op->Potvrd();
  if (aTeren.ZjistiMeze()) aProjekt.PrekresliVsechny(false);
  return pridano;
}
