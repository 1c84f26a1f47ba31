#include "inventory/ImportInventarizace.h"

#include "core/Format.h"
#include "core/Primka.h"
#include "core/Texty.h"
#include "databanks/Dreviny.h"
#include "databanks/PodobnostNazvu.h"
#include "elements/MerickaPrimka.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Skupina.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "inventory/KatalogyInventarizace.h"
#include "inventory/PrevodyKmene.h"
#include "inventory/XlsxImport.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int MaxSouradnic = 50;

QString VelkaAZ(QString aText) {
  for (QChar& c : aText)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return aText;
}

// The message aText (marked for translation) followed by the value in quotes.
QString Uvozeny(const char* aText, const QString& aHodnota) {
  return QCoreApplication::translate("ImportInventarizace", aText) + QStringLiteral(" \"") + aHodnota + u'"';
}

bool CtiCislo(const QString& aText, double& aHodnota) { return TryStrToFloat(aText, aHodnota) && std::isfinite(aHodnota); }

// The line of the catalogue that equals the text in any case, 0 with a warning when none does.
Byte IndexHodnoty(const QStringList& aSeznam, const QString& aText, const char* aUpozorneni,
                  QStringList& aUpozorneniRadku) {
  if (aText.isEmpty()) return 0;
  for (qsizetype i = 0; i < aSeznam.size(); ++i)
    if (aSeznam[i].compare(aText, Qt::CaseInsensitive) == 0) return static_cast<Byte>(i);
  aUpozorneniRadku << Uvozeny(aUpozorneni, aText);
  return 0;
}

// A size or age as a value or a range times aNasobek, in what a plant record holds.
SmallInt Velikost(const QString& aText, double aNasobek, const char* aUpozorneni, QStringList& aUpozorneniRadku) {
  if (aText.isEmpty()) return 0;
  const double v = PrevedRozpetiNaCislo(aText);
  if (v == 0) aUpozorneniRadku << Uvozeny(aUpozorneni, aText);
  return static_cast<SmallInt>(std::clamp<double>(std::nearbyint(v * aNasobek), 0, std::numeric_limits<SmallInt>::max()));
}

// The numbers of a text cut at ";" (at most 50), each times aNasobek; the first part that
// is no number ends the reading and is answered.
std::optional<QString> CtiSouradnice(QString aText, double aNasobek, std::vector<double>& aHodnoty) {
  while (!aText.isEmpty() && static_cast<int>(aHodnoty.size()) < MaxSouradnic) {
    const QString cast = OddelPrvniCast(aText, u';').trimmed();
    double x = 0;
    if (!CtiCislo(cast, x)) return cast;
    aHodnoty.push_back(x * aNasobek);
  }
  return std::nullopt;
}

// The shorter list takes copies of its last value; a list without values leaves the
// points to the first one (and the second gets zeros).
size_t SrovnejPocty(std::vector<double>& a, std::vector<double>& b) {
  if (!a.empty() && a.size() < b.size()) {
    const double posledni = a.back();
    a.resize(b.size(), posledni);
  } else if (!b.empty() && b.size() < a.size()) {
    const double posledni = b.back();
    b.resize(a.size(), posledni);
  }
  b.resize(a.size(), 0);
  return a.size();
}

// A point as the sheet gave it (offset and station of a measuring line, else the same
// as in the plan) and in the plan.
struct tBodImportu {
  tBod Zadany, Plan;
};

class tImport {
public:
  tImport(tProjekt& aProjekt, tOkno* aOkno, const tXlsxImport& aTabulka, const tSloupceInventarizace& aSloupce,
          const tVolbyImportuInventarizace& aVolby, const std::function<void(const QString&)>& aProtokol)
      : fProjekt(aProjekt),
        fTabulka(aTabulka),
        fSloupce(aSloupce),
        fVolby(aVolby),
        fProtokol(aProtokol),
        fSeznam(aOkno && aOkno->Prvky() ? *aOkno->Prvky() : static_cast<tVlastnenePrvky&>(*aProjekt.VsechnyPrvky)),
        fOperace(aProjekt, aOkno) {
    for (Integer i = 0; i < aProjekt.VsechnyPrvky->GetCount(); ++i)
      if (auto* p = dynamic_cast<tMerickaPrimka*>(aProjekt.VsechnyPrvky->GetItem(i))) {
        fOperace.Meni(p);
        fPrimky.push_back(p);
      }
    if (Dreviny) fHledani.emplace(*Dreviny);
  }

  void ImportujRadek(Integer aRadek);
  // The undo step of what changed, when anything did.
  void Dokonci() {
    if (!fZmeneno) return;
    fOperace.Potvrd();
    fProjekt.SetZmeneno(true);
    fProjekt.EndOp();
  }

private:
  QString Bunka(Integer aSloupec) const {
    return aSloupec < 0 ? QString() : fTabulka.Bunka(aSloupec + 1, fRadek).trimmed();
  }
  void Zapis(const QString& aText, tDruhZapisu aDruh) { fProtokol(RadekProtokolu(fRadek, aText, aDruh)); }
  void Chyba(const QString& aText) {
    Zapis(aText, dzChyba);
    fChyba = true;
  }
  tMerickaPrimka* NajdiPrimku(const QString& aNazev) const {
    const QString hledany = VelkaAZ(aNazev.trimmed());
    for (tMerickaPrimka* p : fPrimky)
      if (VelkaAZ(p->Nazev.trimmed()) == hledany) return p;
    return nullptr;
  }
  std::unique_ptr<tObjektTV> VytvorPrvek(const tRostlinaObj& aRostlina, const tDrevina* aDrevina, double aPlocha,
                                         Integer aPocet, const std::vector<tBodImportu>& aBody,
                                         const tMerickaPrimka* aPrimka) const;

  tProjekt& fProjekt;
  const tXlsxImport& fTabulka;
  const tSloupceInventarizace& fSloupce;
  const tVolbyImportuInventarizace& fVolby;
  const std::function<void(const QString&)>& fProtokol;
  tVlastnenePrvky& fSeznam;
  tOperace fOperace;
  std::vector<tMerickaPrimka*> fPrimky;
  std::optional<tHledaniPodobnychDrevin> fHledani;
  Integer fRadek = 0;
  Boolean fChyba = false;
  Boolean fZmeneno = false;
};

// The outline of a group: a rectangle from two points, a circle of the area round a
// single point, or the points themselves.
std::vector<tBod> ObrysSkupiny(double aPlocha, const std::vector<tBodImportu>& aBody, const tMerickaPrimka* aPrimka,
                               tObdelnikSkupiny aMetoda) {
  const tBod& p0 = aBody[0].Plan;
  if (aBody.size() == 2) {
    const tBod& p1 = aBody[1].Plan;
    const double d = std::hypot(p1.xx - p0.xx, p1.yy - p0.yy);
    if (d > 0.05) {
      const tBod& z0 = aBody[0].Zadany;
      const tBod& z1 = aBody[1].Zadany;
      const double obdelnik = std::fabs((z1.xx - z0.xx) * (z1.yy - z0.yy));
      if (aMetoda == osRovnobeznySPrimkou && obdelnik >= 0.1 * aPlocha && obdelnik <= 10 * aPlocha) {
        tBod a{z1.xx, z0.yy}, b{z0.xx, z1.yy};
        if (aPrimka) {
          aPrimka->Lokalni2Absolutni(a.xx, a.yy);
          aPrimka->Lokalni2Absolutni(b.xx, b.yy);
        }
        return {p0, a, p1, b};
      }
      const double w = aPlocha / d / 2, nx = -(p1.yy - p0.yy), ny = p1.xx - p0.xx;
      std::vector<tBod> v = {p0, p0, p1, p1};
      for (size_t i = 0; i < 4; ++i) PosunBodVeSmeru(nx, ny, v[i].xx, v[i].yy, i == 0 || i == 3 ? -w : w);
      return v;
    }
  }
  if (aBody.size() < 3) {
    const double r = std::sqrt(aPlocha / std::numbers::pi);
    std::vector<tBod> v;
    for (int k = 0; k < 16; ++k)
      v.push_back({p0.xx + r * std::cos(k * std::numbers::pi / 8), p0.yy + r * std::sin(k * std::numbers::pi / 8)});
    return v;
  }
  std::vector<tBod> v;
  for (const tBodImportu& b : aBody) v.push_back(b.Plan);
  return v;
}

// The element's one line replaced by the points, relative to its position.
void NahradCaru(tLomenice& aPrvek, const std::vector<tBod>& aBody) {
  const tLomenaCara& puvodni = aPrvek.DejLomenouCaru(0);
  const Integer typ = puvodni.tCary;
  const Byte zp = puvodni.Vrcholy.empty() ? Byte(1) : puvodni.Vrcholy[0].zp;
  std::vector<tVrchol> vrcholy;
  for (const tBod& b : aBody) vrcholy.push_back({b.xx - aPrvek.GetX(), b.yy - aPrvek.GetY(), zp});
  aPrvek.OdstranCary();
  aPrvek.VytvorCaru(static_cast<Integer>(vrcholy.size()), vrcholy.data(), typ);
}

std::unique_ptr<tObjektTV> tImport::VytvorPrvek(const tRostlinaObj& aRostlina, const tDrevina* aDrevina,
                                                double aPlocha, Integer aPocet, const std::vector<tBodImportu>& aBody,
                                                const tMerickaPrimka* aPrimka) const {
  const Byte vzrust = aDrevina ? aDrevina->Cha.Vzrust : 0;
  const tBod& p0 = aBody[0].Plan;
  std::unique_ptr<tObjektTV> prvek;
  if (aPlocha > 0) {
    auto s = std::make_unique<tSkupina>(&fProjekt);
    *s->r = aRostlina;
    if (vzrust == 2) {
      s->Pokryv = true;
      s->r->OmezenaVyska = std::min<SmallInt>(aDrevina->Cha.Vyska, 30);
    }
    s->SetX(p0.xx);
    s->SetY(p0.yy);
    NahradCaru(*s, ObrysSkupiny(aPlocha, aBody, aPrimka, fVolby.Obdelniky));
    prvek = std::move(s);
  } else if (aPocet < 2 || aBody.size() == 1) {
    auto r = std::make_unique<tRostlina>(&fProjekt);
    *r->r = aRostlina;
    r->SetX(p0.xx);
    r->SetY(p0.yy);
    prvek = std::move(r);
  } else {
    auto rv = std::make_unique<tRadovaVysadba>(&fProjekt);
    *rv->r = aRostlina;
    if (vzrust == 2) rv->Typ = 4;
    if (vzrust == 1) rv->Typ = 2;
    rv->SetX(p0.xx);
    rv->SetY(p0.yy);
    std::vector<tBod> body;
    double delka = 0;
    for (const tBodImportu& b : aBody) {
      if (!body.empty()) delka += std::hypot(b.Plan.xx - body.back().xx, b.Plan.yy - body.back().yy);
      body.push_back(b.Plan);
    }
    NahradCaru(*rv, body);
    rv->Spon = static_cast<SmallInt>(std::nearbyint(std::clamp(delka / (aPocet - 1), 0.05, 300.0) * 100));
    prvek = std::move(rv);
  }
  prvek->Vrstva = fVolby.Vrstva;
  return prvek;
}

void tImport::ImportujRadek(Integer aRadek) {
  fRadek = aRadek;
  fChyba = false;
  const tSloupceInventarizace& s = fSloupce;
  const bool obvod = fVolby.JednotkaKmene == jkObvodCm;
  const QString kod = Bunka(s.InvKod), nazev = Bunka(s.Lat), kmen = Bunka(s.Kmen);
  QString obvodKmene = obvod ? kmen : QString();
  const QString prumerKmene = obvod ? QString() : kmen;
  const auto souradnice = [this](Integer aSloupec) { return Bunka(aSloupec).replace(u'/', u';'); };
  const QString textX = souradnice(s.SouradniceX), textY = souradnice(s.SouradniceY);
  const QString textN = souradnice(s.GpsSirka), textE = souradnice(s.GpsDelka);
  const QString textPlocha = Bunka(s.Plocha), textPocet = Bunka(s.Pocet);

  QStringList upozorneni;
  tRostlinaObj rostlina;
  rostlina.SadHodnota =
      IndexHodnoty(yySadHodnoty(), Bunka(s.SadHodnota),
                   QT_TRANSLATE_NOOP("ImportInventarizace", "Neznámá sadovnická hodnota"), upozorneni);
  rostlina.DidaktickaHodnota =
      IndexHodnoty(yyDidHodnoty(), Bunka(s.DidHodnota),
                   QT_TRANSLATE_NOOP("ImportInventarizace", "Neznámá didaktická hodnota"), upozorneni);
  rostlina.Vyska =
      Velikost(Bunka(s.Vyska), 100, QT_TRANSLATE_NOOP("ImportInventarizace", "Nesprávně zadaná výška"), upozorneni);
  rostlina.Sirka =
      Velikost(Bunka(s.Sirka), 100, QT_TRANSLATE_NOOP("ImportInventarizace", "Nesprávně zadaná šířka"), upozorneni);
  rostlina.Vek =
      Velikost(Bunka(s.Vek), 1, QT_TRANSLATE_NOOP("ImportInventarizace", "Nesprávně zadaný věk"), upozorneni);
  for (const QString& u : upozorneni) Zapis(u, dzUpozorneni);
  if (obvodKmene.isEmpty() && !prumerKmene.isEmpty())
    obvodKmene = PrevedPrumeryKmeneNaObvody(prumerKmene, fVolby.JednotkaKmene == jkPrumerMm ? 1000 : 1);

  double plocha = 0;
  if (!textPlocha.isEmpty() && !CtiCislo(textPlocha, plocha)) {
    plocha = 0;
    Chyba(Uvozeny(QT_TRANSLATE_NOOP("ImportInventarizace", "Špatně zadaná plocha"), textPlocha));
  }
  Integer pocet = 0;
  if (!textPocet.isEmpty() && !TryStrToInt(textPocet, pocet))
    Chyba(Uvozeny(QT_TRANSLATE_NOOP("ImportInventarizace", "Špatně zadaný počet rostlin"), textPocet));

  std::vector<double> x, y, n, e;
  if (const auto chybna = CtiSouradnice(textX, fVolby.KladnaXVlevo ? -1 : 1, x))
    Chyba(Uvozeny(QT_TRANSLATE_NOOP("ImportInventarizace", "Špatně zadaná souřadnice X (kótování)"), *chybna));
  if (const auto chybna = CtiSouradnice(textY, 1, y))
    Chyba(Uvozeny(QT_TRANSLATE_NOOP("ImportInventarizace", "Špatně zadaná souřadnice Y (staničení)"), *chybna));
  const tVykres& vykres = *fProjekt.Vykres;
  if (vykres.JeGpsPoziceZadana()) {
    for (auto [text, cil] : {std::pair{&textN, &n}, std::pair{&textE, &e}}) {
      QString zbytek = *text;
      while (!zbytek.isEmpty() && static_cast<int>(cil->size()) < MaxSouradnic)
        cil->push_back(PrevedTextNaStupne(OddelPrvniCast(zbytek, u';').trimmed()));
    }
  }
  const size_t pocetBodu = SrovnejPocty(x, y);
  const size_t pocetGps = SrovnejPocty(n, e);
  if (pocetBodu < 1 && pocetGps < 1)
    Chyba(QCoreApplication::translate("ImportInventarizace", "Chybí souřadnice i GPS pozice"));

  SmallInt rost = 0;
  if (!nazev.isEmpty()) {
    const Integer nalezena = fHledani ? fHledani->NajdiNejpodobnejsi(nazev) : -1;
    if (nalezena < 0)
      Chyba(QCoreApplication::translate("ImportInventarizace", "Název \"%1\" nenalezen v databance").arg(nazev));
    else
      rost = static_cast<SmallInt>(nalezena);
  }

  std::vector<tBodImportu> body;
  tMerickaPrimka* primka = nullptr;
  if (pocetGps >= 1) {
    for (size_t i = 0; i < pocetGps; ++i) {
      tBod b;
      if (!PrevedGpsNaLokalniSouradnice(vykres.GpsPoziceSirka, vykres.GpsPoziceDelka, n[i], e[i], b.xx, b.yy))
        b = {0, 0};
      body.push_back({b, b});
    }
  } else {
    const QString nazevPrimky = Bunka(s.Primka);
    primka = NajdiPrimku(nazevPrimky);
    if (!primka)
      Zapis(QCoreApplication::translate("ImportInventarizace", "Měřická přímka s označením \"%1\" nenalezena")
                .arg(VelkaAZ(nazevPrimky)),
            dzUpozorneni);
    for (size_t i = 0; i < pocetBodu; ++i) {
      tBodImportu b{{x[i], y[i]}, {x[i], y[i]}};
      if (primka) primka->Lokalni2Absolutni(b.Plan.xx, b.Plan.yy);
      body.push_back(b);
    }
  }
  if (fChyba || body.empty()) return;

  rostlina.Rost = rost;
  rostlina.Par = rpKontrolovat;
  rostlina.InvKod = kod;
  rostlina.ObvodKmene = obvodKmene;
  rostlina.NasazeniKoruny = Bunka(s.NasazeniKoruny);
  rostlina.ZdravotniStavPoznamka = Bunka(s.ZdravotniStav);
  rostlina.DoporucenyZasah = Bunka(s.DoporucenyZasah);
  rostlina.PoznamkaKInventarizaci = Bunka(s.Poznamka);
  const tDrevina* drevina = Dreviny ? Dreviny->RStrom_P(rost, fProjekt.DrevinyMale.get()) : nullptr;
  const QString nazevDrevina = drevina ? drevina->DejNazevVedecky() : QString();

  Boolean ok = false;
  tObjektTV* pridany =
      fProjekt.PridejPrvek(fSeznam, VytvorPrvek(rostlina, drevina, plocha, pocet, body, primka), true, ok);
  if (ok && pridany) {
    pridany->Changed(chPresunBodu, 0, 0);
    fOperace.Pridal(pridany);
    fZmeneno = true;
  } else {
    Zapis(QCoreApplication::translate("ImportInventarizace", "Chyba při přidávání rostliny do půdorysu"), dzChyba);
  }
  if (primka) {
    for (const tBodImportu& b : body) primka->PridejOrtoBod(b.Zadany.xx, b.Zadany.yy, nazevDrevina);
    primka->SeradBodyMerickePrimky();
    fZmeneno = true;
  }
  if (ok && pridany)
    Zapis(QCoreApplication::translate("ImportInventarizace", "Rostlina přidána (%1 -> %2)").arg(nazev, nazevDrevina),
          dzOk);
}

}  // namespace

QString RadekProtokolu(Integer aRadek, const QString& aText, tDruhZapisu aDruh) {
  static const char* const vzory[] = {QT_TRANSLATE_NOOP("ImportInventarizace", "%5d - OK - %s"),
                                      QT_TRANSLATE_NOOP("ImportInventarizace", "%5d - Upozornění: %s"),
                                      QT_TRANSLATE_NOOP("ImportInventarizace", "%5d - CHYBA - %s")};
  return Format(QCoreApplication::translate("ImportInventarizace", vzory[aDruh]), {aRadek, aText});
}

Integer PriradSloupec(const QStringList& aNadpisy, const std::vector<const char16_t*>& aZlomky) {
  for (const char16_t* z : aZlomky) {
    const QString zlomek = VelkaAZ(QString::fromUtf16(z));
    for (qsizetype i = 0; i < aNadpisy.size(); ++i)
      if (VelkaAZ(aNadpisy[i]).remove(u'-').contains(zlomek)) return static_cast<Integer>(i);
  }
  return -1;
}

Double PrevedRozpetiNaCislo(const QString& aText) {
  const QChar desetinna = FormatSettings().DecimalSeparator;
  QString text;
  for (QChar c : aText)
    if (!c.isSpace()) text += c == u'.' ? desetinna : c;
  text += u'x';
  QString beh;
  double soucet = 0;
  int pocet = 0;
  for (QChar c : text) {
    if ((c >= u'0' && c <= u'9') || c == desetinna) {
      beh += c;
      continue;
    }
    double x = 0;
    if (!beh.isEmpty() && CtiCislo(beh, x)) {
      soucet += x;
      ++pocet;
    }
    beh.clear();
  }
  return pocet ? soucet / pocet : 0;
}

Boolean ImportujInventarizaci(tProjekt& aProjekt, tOkno* aOkno, const tXlsxImport& aTabulka,
                              const tSloupceInventarizace& aSloupce, const tVolbyImportuInventarizace& aVolby,
                              const std::function<void(const QString&)>& aProtokol,
                              const std::function<void(Integer)>& aPrubeh) {
  const Boolean gps = aSloupce.GpsSirka >= 0 && aSloupce.GpsDelka >= 0 && aProjekt.Vykres->JeGpsPoziceZadana();
  if (aSloupce.Lat < 0 || ((aSloupce.SouradniceX < 0 || aSloupce.SouradniceY < 0) && !gps)) return false;
  aProjekt.Deselect(aOkno);
  tImport import(aProjekt, aOkno, aTabulka, aSloupce, aVolby, aProtokol);
  std::exception_ptr chyba;
  for (Integer r = 2; r <= aTabulka.PocetRadku(); ++r) {
    try {
      import.ImportujRadek(r);
    } catch (...) {
      chyba = std::current_exception();
      break;
    }
    if (aPrubeh) aPrubeh(r - 1);
  }
  import.Dokonci();
  if (chyba) std::rethrow_exception(chyba);
  return true;
}
