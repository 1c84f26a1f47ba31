#include "editors/StrankyDrevin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editors/HodnotyDrevinyVEditech.h"
#include "widgets/OvladaciPrvky.h"

namespace PolozkyDreviny {

namespace {
QStringList SNeznamou(std::initializer_list<const char*> aPolozky) {
  QStringList s{QStringLiteral("- ? -")};
  for (const char* p : aPolozky) s << QString::fromUtf8(p);
  return s;
}
}  // namespace

QStringList Rostlina() { return SNeznamou({"domácí", "zdomácnělá", "cizí", "hybrid"}); }
QStringList VuneKvetu() { return SNeznamou({"vonné", "bez vůně", "páchnoucí"}); }
QStringList Atraktivita() { return SNeznamou({"nízká", "střední", "vysoká"}); }
QStringList VegetacniStupen() { return SNeznamou({"dubový", "bukový", "smrkový", "klečový"}); }
QStringList Vapnik() { return SNeznamou({"vyžaduje", "snáší", "nesnáší", "neutrální"}); }
QStringList Rez() { return SNeznamou({"nevyžaduje", "pravidelný", "každoroční"}); }
QStringList TypTrvalky() {
  return {QStringLiteral("trvalka"),   QStringLiteral("travina"),       QStringLiteral("cibulovina/hlíznatá"),
          QStringLiteral("kapradina"), QStringLiteral("vodní/bahenní"), QStringLiteral("jiná")};
}
QStringList OlisteniTrvalky() {
  return {QStringLiteral("?"), QStringLiteral("není stálezelené"), QStringLiteral("v zimě zelené"),
          QStringLiteral("stálezelené")};
}
QStringList Svetlo() { return {QStringLiteral("Plné slunce"), QStringLiteral("Polostín"), QStringLiteral("Stín")}; }
QStringList Puda() {
  return {QStringLiteral("Velmi lehká"), QStringLiteral("Lehká"), QStringLiteral("Středně těžká"),
          QStringLiteral("Těžká"), QStringLiteral("Velmi těžká")};
}
QStringList Stanoviste() {
  return {QStringLiteral("Suché"), QStringLiteral("Běžné"), QStringLiteral("Vlhké"), QStringLiteral("Mokřina"),
          QStringLiteral("Vodní")};
}
QStringList Ziviny() { return {QStringLiteral("Chudé půdy"), QStringLiteral("Střední"), QStringLiteral("Bohaté")}; }
QStringList Mesice() {
  return {QStringLiteral("I. - leden"),     QStringLiteral("II. - únor"),     QStringLiteral("III. - březen"),
          QStringLiteral("IV. - duben"),    QStringLiteral("V. - květen"),    QStringLiteral("VI. - červen"),
          QStringLiteral("VII. - červenec"), QStringLiteral("VIII. - srpen"), QStringLiteral("IX. - září"),
          QStringLiteral("X. - říjen"),     QStringLiteral("XI. - listopad"), QStringLiteral("XII. - prosinec")};
}

}  // namespace PolozkyDreviny

std::vector<QCheckBox*> RadaBoxu(const char* aPredpona, const QStringList& aTexty) {
  std::vector<QCheckBox*> boxy;
  for (int i = 0; i < aTexty.size(); ++i)
    boxy.push_back(PojmenovanyBox(QString::fromLatin1(aPredpona) + QString::number(i), aTexty[i]));
  return boxy;
}

namespace {

// The properties in the record's order: a list with its items, or a three-state box.
struct tPoleVlastnosti {
  const char* Jmeno;
  const char* Text;
  std::initializer_list<const char*> Polozky;  // empty: a three-state box
};

const tPoleVlastnosti PoleVlastnosti[16] = {
    {"vEmise", "Odolnost k emisím:", {"velmi odolný", "odolný", "citlivý", "velmi citlivý"}},
    {"vZasoleni", "Odolnost k zasolení:", {}},
    {"vCHS", "Odolnost k ch. a šk.:", {}},
    {"vZver", "Okusem zvěře:", {"netrpí", "trpí", "velmi trpí"}},
    {"vVyvraty", "Odolnost k vývratům:", {}},
    {"vKoreny", "Kořenový systém:", {"mělký", "kombinovaný", "hluboký"}},
    {"vOdnozovani", "Odnožování:", {"žádné", "střední", "silné"}},
    {"vRegen", "Regenerační schopnost:", {}},
    {"vRez", "Snášenlivost k řezu:", {}},
    {"vPresaz", "Přesazovatelnost:", {}},
    {"vKrehkost", "Křehkost větví:", {}},
    {"vLecivy", "Léčivé účinky", {}},
    {"vAler", "Produkce alergenů:", {}},
    {"vJed", "Jedovatost:", {"nejedovatý", "mírně jedovatý", "středně jedovatý", "prudce jedovatý"}},
    {"vJedAtr", "Atraktivita jedov. částí:", {}},
    {"vTrnitost", "Trnitost", {}},
};
constexpr int PoleLecivy = 11, PoleTrnitost = 15;

const char* const JmenaPouziti[PocetPouziti][2] = {
    {"pSolit", "Soliterní"},      {"pSkupiny", "Do skupin"},       {"pZP", "Stříhané živé ploty"},
    {"pZS", "Živé stěny"},        {"pPokryvy", "Pokryvy"},         {"pLem", "Lemování"},
    {"pUzke", "Úzké ulice"},      {"pSiroke", "Široké ulice"},     {"pSkalky", "Skalky"},
    {"pNadoby", "Nádoby"},        {"pStrechy", "Střešní zahrady"}, {"pKosterni", "Kosterní"},
    {"pDocasna", "Dočasná"},      {"pBariery", "Do bariér"},       {"pStinna", "Stinná"},
    {"pOvocna", "Ovocná"},        {"pRez", "K řezu"},              {"pSuseni", "K sušení"},
    {"pZahrady", "Do zahrad"},    {"pRekultiv", "Rekultivace"},    {"pVresoviste", "Vřesoviště"},
    {"pBrehy", "Břehy, svahy"}};

// The habitat classes in the record's order; a heading stands before the class that opens its group.
struct tOkruh {
  const char* Jmeno;
  const char* Text;
  const char* Nadpis;
};
const tOkruh Okruhy[PocetOkruhuTrvalek] = {
    {"eStanG", "G - DŘEVINY [Gehölz]", nullptr},
    {"eStanGR", "Gr - POROSTOVÝ OKRAJ DŘEVIN [Gehölzrand]", nullptr},
    {"eStanFr1", "Fr1 - teplé, osluněné stanoviště; suchá půda", "Fr - VOLNÉ PLOCHY [Freiflächen]"},
    {"eStanFr2", "Fr2 - mírně suchá až vlhká půda", nullptr},
    {"eStanFr3", "Fr3 - vlhká půda", nullptr},
    {"eStanSH", "SH - stepně vřesovištní charakter [Steppenheide]", nullptr},
    {"eStanH", "H - vřesovištní charakter [Heidecharakter]", nullptr},
    {"eStanFS", "FS - skalní stepi  [Felssteppe]", "St - STANOVIŠTĚ SE ZÁKLADY KAMENŮ [Steinanlagen]"},
    {"eStanM", "M - kamenité rohože [Felsmatten]", nullptr},
    {"eStanSF", "SF - skalní štěrbiny [Steinfugen]", nullptr},
    {"eStanA", "A - ALPINUM [Alpinum]", nullptr},
    {"eStanB", "B - ZÁHON [Beet]", nullptr},
    {"eStanWR1", "WR1 - zóna vlhké až bažinné půdy", "WR - OKRAJ VODY [Wasserrand]"},
    {"eStanWR2", "WR2 - zóna mělké vody", nullptr},
    {"eStanW1", "W1 - kořeny v půdě, listy až nad hladinou", "W - VODA [Wasser]"},
    {"eStanW2", "W2 - kořeny v půdě, listy plovoucí", nullptr},
    {"eStanW3", "W3 - submerzní, ponořené rostliny", nullptr},
};

QCheckBox* TriStavovyBox(const char* aJmeno, const char* aText) {
  QCheckBox* b = PojmenovanyBox(QString::fromLatin1(aJmeno), QString::fromUtf8(aText));
  b->setTristate(true);
  return b;
}

}  // namespace

tStrankaVlastnosti::tStrankaVlastnosti(const QString& aPoznamka) : Stranka(new QWidget) {
  Stranka->setObjectName(QStringLiteral("pgVlastnosti"));
  auto* f = new QFormLayout;
  size_t seznam = 0;
  for (int i = 0; i < 16; ++i) {
    const tPoleVlastnosti& p = PoleVlastnosti[i];
    if (i == PoleLecivy || i == PoleTrnitost) {
      QCheckBox* b = TriStavovyBox(p.Jmeno, p.Text);
      (i == PoleLecivy ? vLecivy : vTrnitost) = b;
      f->addRow(QString(), b);
      continue;
    }
    QStringList polozky = PolozkyDreviny::Atraktivita();
    if (p.Polozky.size() != 0) {
      polozky.erase(polozky.begin() + 1, polozky.end());
      for (const char* t : p.Polozky) polozky << QString::fromUtf8(t);
    }
    Seznamy[seznam] = SeznamHodnot(p.Jmeno, polozky);
    f->addRow(QString::fromUtf8(p.Text), Seznamy[seznam++]);
  }
  auto* l = new QVBoxLayout(Stranka);
  l->addLayout(f);
  if (!aPoznamka.isEmpty()) {
    auto* poznamka = new QLabel(aPoznamka);
    poznamka->setWordWrap(true);
    l->addWidget(poznamka);
  }
  l->addStretch(1);
}

void tStrankaVlastnosti::Zobraz(const tVlastnosti& aVla) {
  const auto* b = reinterpret_cast<const Byte*>(&aVla);
  size_t seznam = 0;
  for (int i = 0; i < 16; ++i) {
    if (i == PoleLecivy || i == PoleTrnitost)
      NastavTriStav(i == PoleLecivy ? vLecivy : vTrnitost, b[i]);
    else
      ZobrazSeznam(Seznamy[seznam++], b[i]);
  }
}

void tStrankaVlastnosti::Prevezmi(tVlastnosti& aVla) const {
  auto* b = reinterpret_cast<Byte*>(&aVla);
  size_t seznam = 0;
  for (int i = 0; i < 16; ++i) {
    if (i == PoleLecivy || i == PoleTrnitost)
      b[i] = DejTriStav(i == PoleLecivy ? vLecivy : vTrnitost);
    else
      b[i] = DejSeznam(Seznamy[seznam++]);
  }
}

tStrankaPouziti::tStrankaPouziti() : Stranka(new QWidget) {
  Stranka->setObjectName(QStringLiteral("pgPouziti"));
  auto* g = new QGridLayout(Stranka);
  constexpr int Radku = (PocetPouziti + 1) / 2;
  for (int k = 0; k < PocetPouziti; ++k) {
    Boxy[static_cast<size_t>(k)] = TriStavovyBox(JmenaPouziti[k][0], JmenaPouziti[k][1]);
    g->addWidget(Boxy[static_cast<size_t>(k)], k % Radku, k / Radku);
  }
  g->setRowStretch(Radku, 1);
}

void tStrankaPouziti::Zobraz(const tPouziti& aPou) {
  for (int k = 0; k < PocetPouziti; ++k) NastavTriStav(Boxy[static_cast<size_t>(k)], aPou.Dej(k));
}

void tStrankaPouziti::Prevezmi(tPouziti& aPou) const {
  for (int k = 0; k < PocetPouziti; ++k) aPou.Nastav(k, DejTriStav(Boxy[static_cast<size_t>(k)]));
}

tStrankaOkruhu::tStrankaOkruhu() : Stranka(new QWidget) {
  Stranka->setObjectName(QStringLiteral("pgTrvStanoviste"));
  auto* l = new QVBoxLayout(Stranka);
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) {
    const tOkruh& o = Okruhy[k];
    if (o.Nadpis) {
      auto* nadpis = new QLabel(QString::fromUtf8(o.Nadpis));
      QFont pismo = nadpis->font();
      pismo.setBold(true);
      nadpis->setFont(pismo);
      l->addWidget(nadpis);
    }
    Boxy[static_cast<size_t>(k)] = PojmenovanyBox(QString::fromLatin1(o.Jmeno), QString::fromUtf8(o.Text));
    l->addWidget(Boxy[static_cast<size_t>(k)]);
  }
  l->addStretch(1);
}

void tStrankaOkruhu::Zobraz(const tStanovisteTrvalky& aStan) {
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) Boxy[static_cast<size_t>(k)]->setChecked(aStan.Okruh(k));
}

void tStrankaOkruhu::Prevezmi(tStanovisteTrvalky& aStan) const {
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) aStan.NastavOkruh(k, Boxy[static_cast<size_t>(k)]->isChecked());
}

tStrankaStanoviste::tStrankaStanoviste()
    : nSvetlo(RadaBoxu("nSvetlo", PolozkyDreviny::Svetlo())),
      nPuda(RadaBoxu("nPuda", PolozkyDreviny::Puda())),
      nStan(RadaBoxu("nStan", PolozkyDreviny::Stanoviste())),
      nZiviny(RadaBoxu("nZiviny", PolozkyDreviny::Ziviny())),
      nVapnik(SeznamHodnot("nVapnik", PolozkyDreviny::Vapnik())),
      nRez(SeznamHodnot("nRez", PolozkyDreviny::Rez())),
      nPrikryvka(TriStavovyBox("nPrikryvka", "Zimní přikrývka")) {}

QWidget* tStrankaStanoviste::Sestav(QWidget* aKlima, QWidget* aVegetace, QWidget* aReakce) {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgStanoviste"));
  const auto skupina = [](const QString& aNadpis, const std::vector<QCheckBox*>& aBoxy) {
    auto* g = new QGroupBox(aNadpis);
    auto* l = new QVBoxLayout(g);
    for (QCheckBox* b : aBoxy) l->addWidget(b);
    return g;
  };
  auto* klima = new QGroupBox(QStringLiteral("Klima:"));
  (new QVBoxLayout(klima))->addWidget(aKlima);
  auto* ostatni = new QFormLayout;
  ostatni->addRow(QStringLiteral("Vegetační stupeň:"), aVegetace);
  ostatni->addRow(QStringLiteral("Půdní reakce:"), aReakce);
  ostatni->addRow(QStringLiteral("Hodně vápníku:"), nVapnik);
  ostatni->addRow(QStringLiteral("Řez:"), nRez);
  ostatni->addRow(QString(), nPrikryvka);
  auto* g = new QGridLayout(s);
  g->addWidget(klima, 0, 0);
  g->addLayout(ostatni, 0, 1);
  g->addWidget(skupina(QStringLiteral("Světlo:"), nSvetlo), 1, 0);
  g->addWidget(skupina(QStringLiteral("Půda:"), nPuda), 1, 1);
  g->addWidget(skupina(QStringLiteral("Stanoviště:"), nStan), 2, 0);
  g->addWidget(skupina(QStringLiteral("Zásobení živinami:"), nZiviny), 2, 1);
  g->setRowStretch(3, 1);
  return s;
}
