/*
 * Builds a folder of tree model definitions, one for each woody plant. Rows of the model list
 * become kinds, each with its conditions and a template definition; a plant takes the first kind
 * whose conditions it meets and gets a copy of the template with leaves scaled to its height.
 * Faults in the lists raise an Exception that names the line, and the old folder is replaced only
 * after every definition has been written.
 */
#include "tools/ModelyStromu.h"

#include "plantlook/ModelStromuDefinice.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"
#include "tools/HodnotyDrevin.h"
#include "tools/VychoziDreviny.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

// Being [[noreturn]], it lets callers go on as if the value were good, with no return after the
// call.
[[noreturn]] void Chyba(const tRadekCsv& r, const QString& aSloupec, const QString& aText) {
  throw Exception(QStringLiteral("line %1, column %2: %3").arg(r.Cislo).arg(aSloupec, aText));
}

// "*" becomes -1, the value that tDruhModelu uses for "any"; otherwise 0..aMax, both ends
// included.
Integer Vyber(const tRadekCsv& r, const QString& aSloupec, const QString& aHodnota, Integer aMax) {
  if (aHodnota.trimmed() == QLatin1String("*")) return -1;
  bool ok = false;
  const int v = aHodnota.trimmed().toInt(&ok);
  if (!ok || v < 0 || v > aMax) Chyba(r, aSloupec, QStringLiteral("\"%1\" is not * or 0..%2").arg(aHodnota).arg(aMax));
  return v;
}

SmallInt Textura(const tRadekCsv& r, const QString& aSloupec, const QString& aHodnota, int aOd, int aDo) {
  bool ok = false;
  const int v = aHodnota.trimmed().toInt(&ok);
  if (!ok || v < aOd || v > aDo) Chyba(r, aSloupec, QStringLiteral("\"%1\" is no texture %2..%3").arg(aHodnota).arg(aOd).arg(aDo));
  return static_cast<SmallInt>(v);
}

}  // namespace

std::vector<tDruhModelu> PrevedDruhyModelu(const std::vector<tRadekCsv>& aRadky) {
  if (aRadky.empty()) throw Exception(QStringLiteral("The list of tree models is empty."));
  const QStringList sloupce = aRadky[0].Pole;
  std::vector<tDruhModelu> druhy;
  for (size_t i = 1; i < aRadky.size(); ++i) {
    const tRadekCsv& r = aRadky[i];
    // Fields are matched to columns by position, so a row of another length cannot be read
    // reliably.
    if (r.Pole.size() != sloupce.size())
      throw Exception(QStringLiteral("line %1: %2 fields, not %3").arg(r.Cislo).arg(r.Pole.size()).arg(sloupce.size()));
    tDruhModelu druh;
    druh.Radek = r.Cislo;
    auto d = std::make_shared<tModelStromuDefinice>();
    d->fPouzitMaterialKmene = true;
    for (qsizetype s = 0; s < sloupce.size(); ++s) {
      const QString& sloupec = sloupce[s];
      const QString& hodnota = r.Pole[s];
      if (sloupec == QLatin1String("Nazev")) {
        druh.Nazev = hodnota.trimmed();
      } else if (sloupec == QLatin1String("Listy")) {
        druh.Listy = Vyber(r, sloupec, hodnota, 2);
      } else if (sloupec == QLatin1String("Vzrust")) {
        druh.Vzrust = Vyber(r, sloupec, hodnota, 2);
      } else if (sloupec == QLatin1String("Koruny")) {
        // Leaves Koruny empty, which means any crown; without this, "*" would be looked up as a
        // shape and refused. An empty field has the same effect.
        if (hodnota.trimmed() == QLatin1String("*")) continue;
        for (const QString& nazev : hodnota.split(u' ', Qt::SkipEmptyParts)) {
          const auto tvar = TvarKorunyPodleNazvu(nazev);
          if (!tvar) Chyba(r, sloupec, QStringLiteral("unknown crown shape \"%1\"").arg(nazev));
          druh.Koruny.push_back(*tvar);
        }
      } else if (sloupec == QLatin1String("MaterialListu")) {
        d->fMaterialListu->SetTextInt(Textura(r, sloupec, hodnota, 202, 263));
      } else if (sloupec == QLatin1String("MaterialKmene")) {
        d->fMaterialKmene->SetTextInt(Textura(r, sloupec, hodnota, 264, 299));
      } else {
        // Any other column is taken for a field of the definition under its own name, so a new
        // numeric field needs no code here. The range check comes before the value is set and also
        // catches unknown names.
        bool ok = false;
        const double v = hodnota.trimmed().toDouble(&ok);
        if (!ok) Chyba(r, sloupec, QStringLiteral("\"%1\" is no number").arg(hodnota));
        if (!tModelStromuDefinice::JeVRozsahu(sloupec, v))
          Chyba(r, sloupec, QStringLiteral("\"%1\" is no field of a tree model or out of its range").arg(hodnota));
        d->NastavHodnotu(sloupec, v);
      }
    }
    if (druh.Nazev.isEmpty()) Chyba(r, QStringLiteral("Nazev"), QStringLiteral("missing"));
    // From here on the definition is const, shared by the copies of the kind; plants get their own
    // through DefiniceProRostlinu.
    druh.Definice = std::move(d);
    druhy.push_back(std::move(druh));
  }
  return druhy;
}

std::unique_ptr<tModelStromuDefinice> DefiniceProRostlinu(const tDruhModelu& aDruh, const tDrevina& d) {
  auto vysledek = std::make_unique<tModelStromuDefinice>();
  // The template is copied by writing it to memory and reading it back, which needs the rewind in
  // between. Scaling must follow Get, which would otherwise overwrite it.
  TMemoryStream s;
  aDruh.Definice->Put(s, false);
  s.SetPosition(0);
  vysledek->Get(s);
  // A plant 2500 cm high gets k = 2.5, so leaves and their spacing are 2.5 times the template's.
  // The lower limit of 1 keeps a height of 0 from shrinking leaves to nothing.
  const Double k = std::max<Double>(d.Cha.Vyska, 1) / VyskaVzoru;
  vysledek->NastavHodnotu(QStringLiteral("VelikostListuMetry"), aDruh.Definice->fVelikostListuMetry * k);
  vysledek->NastavHodnotu(QStringLiteral("RozestupListuMetry"), aDruh.Definice->fRozestupListuMetry * k);
  return vysledek;
}

// The order of rows decides: a kind with narrow conditions must stand above a more general one, or
// it is never reached.
const tDruhModelu* VyberDruhModelu(const std::vector<tDruhModelu>& aDruhy, const tDrevina& d) {
  for (const tDruhModelu& druh : aDruhy) {
    if (druh.Listy >= 0 && druh.Listy != d.Cha.Typ) continue;
    if (druh.Vzrust >= 0 && druh.Vzrust != d.Cha.Vzrust) continue;
    // The plant's crown must equal one of the listed shapes in every byte, so a slightly altered
    // outline fits only kinds that accept any crown.
    if (!druh.Koruny.empty() && std::none_of(druh.Koruny.begin(), druh.Koruny.end(), [&](const tTvar& t) {
          return std::memcmp(&t, &d.Cha.Koruna, sizeof t) == 0;
        }))
      continue;
    return &druh;
  }
  return nullptr;
}

Integer VytvorModelyStromu(const QString& aSeznamDrevin, const QString& aSeznamModelu, const QString& aSlozka) {
  // Both lists are read before any folder is touched, so a fault in them leaves the disk as it
  // was.
  const std::vector<tDruhModelu> druhy = PrevedDruhyModelu(NactiCsv(aSeznamModelu));
  const std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(aSeznamDrevin);
  // cleanPath drops a trailing slash, so "out/modely/" gives "out/modely.nova/" beside the target
  // and not inside it. Leftovers of an interrupted run are removed next.
  const QString nova = QDir::cleanPath(aSlozka) + QStringLiteral(".nova/");
  QDir(nova).removeRecursively();
  if (!QDir().mkpath(nova)) throw Exception(QStringLiteral("Cannot make the folder %1").arg(nova));
  Integer pocet = 0;
  for (const tVychoziDrevina& v : dreviny) {
    const tDrevina& d = v.Drevina;
    if (d.TypPolozky > 9) continue;
    const tDruhModelu* druh = VyberDruhModelu(druhy, d);
    if (!druh) throw Exception(QStringLiteral("line %1: no tree model fits the plant").arg(v.Radek));
    DefiniceProRostlinu(*druh, d)->UlozDoSouboru(nova + tModelStromuDefinice::NazevSouboruSModelem(d));
    ++pocet;
  }
  // The rename needs the target's name to be free, so the old folder goes first.
  QDir(aSlozka).removeRecursively();
  if (!QDir().rename(nova, aSlozka)) throw Exception(QStringLiteral("Cannot rename %1 to %2").arg(nova, aSlozka));
  return pocet;
}
