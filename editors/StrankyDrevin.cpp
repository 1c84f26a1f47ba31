/*
 * Supplies the item texts for woody plant and perennial properties and builds the editor pages
 * that show and edit them. The pages share one pattern: the constructor creates the controls from
 * a table, Zobraz copies a record into them and Prevezmi copies them back. What links a control to
 * its field is position alone, in the tables, the control arrays and the records, so their orders
 * have to stay the same. The page of site conditions differs: its controls are created first and
 * Sestav arranges them later, together with three widgets from the caller.
 */
#include "editors/StrankyDrevin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editors/HodnotyDrevinyVEditech.h"
#include "widgets/OvladaciPrvky.h"

namespace PolozkyDreviny {

namespace {
// The items, translated.
QStringList Texty(std::initializer_list<const char*> aPolozky) {
  // The literals are marked with QT_TRANSLATE_NOOP where they are listed and looked up here at
  // each call. The context must be StrankyDrevin in both places, or the lookup returns the
  // untranslated text.
  QStringList s;
  for (const char* p : aPolozky) s << QCoreApplication::translate("StrankyDrevin", p);
  return s;
}

// "- ? -" for an unknown value, then the items.
QStringList SNeznamou(std::initializer_list<const char*> aPolozky) {
  // The unknown value takes index 0 and the real items start at 1, so in Rostlina the first item
  // has index 1 and the last one 4.
  return QStringList{QStringLiteral("- ? -")} + Texty(aPolozky);
}
}  // namespace

QStringList Rostlina() {
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "domácí"), QT_TRANSLATE_NOOP("StrankyDrevin", "zdomácnělá"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "cizí"), QT_TRANSLATE_NOOP("StrankyDrevin", "hybrid")});
}
QStringList VuneKvetu() {
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "vonné"), QT_TRANSLATE_NOOP("StrankyDrevin", "bez vůně"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "páchnoucí")});
}
QStringList Atraktivita() {
  // Besides its own use, this list supplies the default choices on the properties page; a change
  // here shows up in the rows of PoleVlastnosti that have no items of their own, apart from the
  // two check boxes.
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "nízká"), QT_TRANSLATE_NOOP("StrankyDrevin", "střední"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "vysoká")});
}
QStringList VegetacniStupen() {
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "dubový"), QT_TRANSLATE_NOOP("StrankyDrevin", "bukový"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "smrkový"), QT_TRANSLATE_NOOP("StrankyDrevin", "klečový")});
}
QStringList Vapnik() {
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "vyžaduje"), QT_TRANSLATE_NOOP("StrankyDrevin", "snáší"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "nesnáší"), QT_TRANSLATE_NOOP("StrankyDrevin", "neutrální")});
}
QStringList Rez() {
  return SNeznamou({QT_TRANSLATE_NOOP("StrankyDrevin", "nevyžaduje"), QT_TRANSLATE_NOOP("StrankyDrevin", "pravidelný"),
                    QT_TRANSLATE_NOOP("StrankyDrevin", "každoroční")});
}
QStringList TypTrvalky() {
  // There is no unknown entry here, so the first type has index 0, unlike in the lists made by
  // SNeznamou.
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "trvalka"), QT_TRANSLATE_NOOP("StrankyDrevin", "travina"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "cibulovina/hlíznatá"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "kapradina"), QT_TRANSLATE_NOOP("StrankyDrevin", "vodní/bahenní"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "jiná")});
}
QStringList OlisteniTrvalky() {
  // The unknown entry is again at index 0 but has a shorter text, which is why SNeznamou is not
  // used.
  return QStringList{QStringLiteral("?")} + Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "není stálezelené"),
                                                   QT_TRANSLATE_NOOP("StrankyDrevin", "v zimě zelené"),
                                                   QT_TRANSLATE_NOOP("StrankyDrevin", "stálezelené")});
}
QStringList Svetlo() {
  // Svetlo, Puda, Stanoviste and Ziviny have no unknown entry: they label rows of independent
  // check boxes, where leaving all of them clear is possible. The position of an item becomes the
  // number in its box's name.
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "Plné slunce"), QT_TRANSLATE_NOOP("StrankyDrevin", "Polostín"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Stín")});
}
QStringList Puda() {
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "Velmi lehká"), QT_TRANSLATE_NOOP("StrankyDrevin", "Lehká"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Středně těžká"), QT_TRANSLATE_NOOP("StrankyDrevin", "Těžká"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Velmi těžká")});
}
QStringList Stanoviste() {
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "Suché"), QT_TRANSLATE_NOOP("StrankyDrevin", "Běžné"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Vlhké"), QT_TRANSLATE_NOOP("StrankyDrevin", "Mokřina"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Vodní")});
}
QStringList Ziviny() {
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "Chudé půdy"), QT_TRANSLATE_NOOP("StrankyDrevin", "Střední"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "Bohaté")});
}
QStringList Mesice() {
  // January is at index 0, so a month's number is its index plus one.
  return Texty({QT_TRANSLATE_NOOP("StrankyDrevin", "I. - leden"), QT_TRANSLATE_NOOP("StrankyDrevin", "II. - únor"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "III. - březen"), QT_TRANSLATE_NOOP("StrankyDrevin", "IV. - duben"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "V. - květen"), QT_TRANSLATE_NOOP("StrankyDrevin", "VI. - červen"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "VII. - červenec"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "VIII. - srpen"), QT_TRANSLATE_NOOP("StrankyDrevin", "IX. - září"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "X. - říjen"), QT_TRANSLATE_NOOP("StrankyDrevin", "XI. - listopad"),
                QT_TRANSLATE_NOOP("StrankyDrevin", "XII. - prosinec")});
}

}  // namespace PolozkyDreviny

std::vector<QCheckBox*> RadaBoxu(const char* aPredpona, const QStringList& aTexty) {
  std::vector<QCheckBox*> boxy;
  // The index is appended to the prefix, so nSvetlo with three texts gives nSvetlo0, nSvetlo1 and
  // nSvetlo2. The result keeps the order of the texts, and an empty list gives no boxes.
  for (int i = 0; i < aTexty.size(); ++i)
    boxy.push_back(PojmenovanyBox(QString::fromLatin1(aPredpona) + QString::number(i), aTexty[i]));
  return boxy;
}

namespace {

// The properties in the record's order: a list with its items, or a three-state box.
struct tPoleVlastnosti {
  // The object name of the control; it is not translated.
  const char* Jmeno;
  const char* Text;
  // An initializer_list does not own its items. They live as long as the table because they are
  // written directly in its initialiser; pointing this at a list local to a function would leave
  // it dangling.
  std::initializer_list<const char*> Polozky;  // empty: a three-state box
};

// The position in this table is the byte position in tVlastnosti. Rows without items get the low,
// medium, high list from Atraktivita; the exceptions are PoleLecivy and PoleTrnitost, which become
// check boxes. Inserting or moving a row shifts the meaning of the bytes after it.
const tPoleVlastnosti PoleVlastnosti[16] = {
    {"vEmise",
     QT_TRANSLATE_NOOP("StrankyDrevin", "Odolnost k emisím:"),
     {QT_TRANSLATE_NOOP("StrankyDrevin", "velmi odolný"), QT_TRANSLATE_NOOP("StrankyDrevin", "odolný"),
      QT_TRANSLATE_NOOP("StrankyDrevin", "citlivý"), QT_TRANSLATE_NOOP("StrankyDrevin", "velmi citlivý")}},
    {"vZasoleni", QT_TRANSLATE_NOOP("StrankyDrevin", "Odolnost k zasolení:"), {}},
    {"vCHS", QT_TRANSLATE_NOOP("StrankyDrevin", "Odolnost k ch. a šk.:"), {}},
    {"vZver",
     QT_TRANSLATE_NOOP("StrankyDrevin", "Okusem zvěře:"),
     {QT_TRANSLATE_NOOP("StrankyDrevin", "netrpí"), QT_TRANSLATE_NOOP("StrankyDrevin", "trpí"),
      QT_TRANSLATE_NOOP("StrankyDrevin", "velmi trpí")}},
    {"vVyvraty", QT_TRANSLATE_NOOP("StrankyDrevin", "Odolnost k vývratům:"), {}},
    {"vKoreny",
     QT_TRANSLATE_NOOP("StrankyDrevin", "Kořenový systém:"),
     {QT_TRANSLATE_NOOP("StrankyDrevin", "mělký"), QT_TRANSLATE_NOOP("StrankyDrevin", "kombinovaný"),
      QT_TRANSLATE_NOOP("StrankyDrevin", "hluboký")}},
    {"vOdnozovani",
     QT_TRANSLATE_NOOP("StrankyDrevin", "Odnožování:"),
     {QT_TRANSLATE_NOOP("StrankyDrevin", "žádné"), QT_TRANSLATE_NOOP("StrankyDrevin", "střední"),
      QT_TRANSLATE_NOOP("StrankyDrevin", "silné")}},
    {"vRegen", QT_TRANSLATE_NOOP("StrankyDrevin", "Regenerační schopnost:"), {}},
    {"vRez", QT_TRANSLATE_NOOP("StrankyDrevin", "Snášenlivost k řezu:"), {}},
    {"vPresaz", QT_TRANSLATE_NOOP("StrankyDrevin", "Přesazovatelnost:"), {}},
    {"vKrehkost", QT_TRANSLATE_NOOP("StrankyDrevin", "Křehkost větví:"), {}},
    {"vLecivy", QT_TRANSLATE_NOOP("StrankyDrevin", "Léčivé účinky"), {}},
    {"vAler", QT_TRANSLATE_NOOP("StrankyDrevin", "Produkce alergenů:"), {}},
    {"vJed",
     QT_TRANSLATE_NOOP("StrankyDrevin", "Jedovatost:"),
     {QT_TRANSLATE_NOOP("StrankyDrevin", "nejedovatý"), QT_TRANSLATE_NOOP("StrankyDrevin", "mírně jedovatý"),
      QT_TRANSLATE_NOOP("StrankyDrevin", "středně jedovatý"), QT_TRANSLATE_NOOP("StrankyDrevin", "prudce jedovatý")}},
    {"vJedAtr", QT_TRANSLATE_NOOP("StrankyDrevin", "Atraktivita jedov. částí:"), {}},
    {"vTrnitost", QT_TRANSLATE_NOOP("StrankyDrevin", "Trnitost"), {}},
};
// Positions of the two check box rows in the table above, counted from 0. They have to be
// corrected when rows move, because the constructor, Zobraz and Prevezmi all branch on them.
constexpr int PoleLecivy = 11, PoleTrnitost = 15;

// Object name and caption of each use. The row number is the index given to tPouziti, so the order
// belongs to the data. The compiler rejects too many rows but fills missing ones with null
// pointers, so a larger PocetPouziti needs new rows here as well.
const char* const JmenaPouziti[PocetPouziti][2] = {{"pSolit", QT_TRANSLATE_NOOP("StrankyDrevin", "Soliterní")},
                                                   {"pSkupiny", QT_TRANSLATE_NOOP("StrankyDrevin", "Do skupin")},
                                                   {"pZP", QT_TRANSLATE_NOOP("StrankyDrevin", "Stříhané živé ploty")},
                                                   {"pZS", QT_TRANSLATE_NOOP("StrankyDrevin", "Živé stěny")},
                                                   {"pPokryvy", QT_TRANSLATE_NOOP("StrankyDrevin", "Pokryvy")},
                                                   {"pLem", QT_TRANSLATE_NOOP("StrankyDrevin", "Lemování")},
                                                   {"pUzke", QT_TRANSLATE_NOOP("StrankyDrevin", "Úzké ulice")},
                                                   {"pSiroke", QT_TRANSLATE_NOOP("StrankyDrevin", "Široké ulice")},
                                                   {"pSkalky", QT_TRANSLATE_NOOP("StrankyDrevin", "Skalky")},
                                                   {"pNadoby", QT_TRANSLATE_NOOP("StrankyDrevin", "Nádoby")},
                                                   {"pStrechy", QT_TRANSLATE_NOOP("StrankyDrevin", "Střešní zahrady")},
                                                   {"pKosterni", QT_TRANSLATE_NOOP("StrankyDrevin", "Kosterní")},
                                                   {"pDocasna", QT_TRANSLATE_NOOP("StrankyDrevin", "Dočasná")},
                                                   {"pBariery", QT_TRANSLATE_NOOP("StrankyDrevin", "Do bariér")},
                                                   {"pStinna", QT_TRANSLATE_NOOP("StrankyDrevin", "Stinná")},
                                                   {"pOvocna", QT_TRANSLATE_NOOP("StrankyDrevin", "Ovocná")},
                                                   {"pRez", QT_TRANSLATE_NOOP("StrankyDrevin", "K řezu")},
                                                   {"pSuseni", QT_TRANSLATE_NOOP("StrankyDrevin", "K sušení")},
                                                   {"pZahrady", QT_TRANSLATE_NOOP("StrankyDrevin", "Do zahrad")},
                                                   {"pRekultiv", QT_TRANSLATE_NOOP("StrankyDrevin", "Rekultivace")},
                                                   {"pVresoviste", QT_TRANSLATE_NOOP("StrankyDrevin", "Vřesoviště")},
                                                   {"pBrehy", QT_TRANSLATE_NOOP("StrankyDrevin", "Břehy, svahy")}};

// The habitat classes in the record's order; a heading stands before the class that opens its group.
struct tOkruh {
  const char* Jmeno;
  const char* Text;
  // Null when the class continues the current group and no heading is to be shown.
  const char* Nadpis;
};
// The row number is the index passed to Okruh and NastavOkruh. Headings are tied to the first
// class of a group, so moving such a row moves its heading too. As above, rows missing against
// PocetOkruhuTrvalek would hold null pointers.
const tOkruh Okruhy[PocetOkruhuTrvalek] = {
    {"eStanG", QT_TRANSLATE_NOOP("StrankyDrevin", "G - DŘEVINY [Gehölz]"), nullptr},
    {"eStanGR", QT_TRANSLATE_NOOP("StrankyDrevin", "Gr - POROSTOVÝ OKRAJ DŘEVIN [Gehölzrand]"), nullptr},
    {"eStanFr1", QT_TRANSLATE_NOOP("StrankyDrevin", "Fr1 - teplé, osluněné stanoviště; suchá půda"),
     QT_TRANSLATE_NOOP("StrankyDrevin", "Fr - VOLNÉ PLOCHY [Freiflächen]")},
    {"eStanFr2", QT_TRANSLATE_NOOP("StrankyDrevin", "Fr2 - mírně suchá až vlhká půda"), nullptr},
    {"eStanFr3", QT_TRANSLATE_NOOP("StrankyDrevin", "Fr3 - vlhká půda"), nullptr},
    {"eStanSH", QT_TRANSLATE_NOOP("StrankyDrevin", "SH - stepně vřesovištní charakter [Steppenheide]"), nullptr},
    {"eStanH", QT_TRANSLATE_NOOP("StrankyDrevin", "H - vřesovištní charakter [Heidecharakter]"), nullptr},
    {"eStanFS", QT_TRANSLATE_NOOP("StrankyDrevin", "FS - skalní stepi  [Felssteppe]"),
     QT_TRANSLATE_NOOP("StrankyDrevin", "St - STANOVIŠTĚ SE ZÁKLADY KAMENŮ [Steinanlagen]")},
    {"eStanM", QT_TRANSLATE_NOOP("StrankyDrevin", "M - kamenité rohože [Felsmatten]"), nullptr},
    {"eStanSF", QT_TRANSLATE_NOOP("StrankyDrevin", "SF - skalní štěrbiny [Steinfugen]"), nullptr},
    {"eStanA", QT_TRANSLATE_NOOP("StrankyDrevin", "A - ALPINUM [Alpinum]"), nullptr},
    {"eStanB", QT_TRANSLATE_NOOP("StrankyDrevin", "B - ZÁHON [Beet]"), nullptr},
    {"eStanWR1", QT_TRANSLATE_NOOP("StrankyDrevin", "WR1 - zóna vlhké až bažinné půdy"),
     QT_TRANSLATE_NOOP("StrankyDrevin", "WR - OKRAJ VODY [Wasserrand]")},
    {"eStanWR2", QT_TRANSLATE_NOOP("StrankyDrevin", "WR2 - zóna mělké vody"), nullptr},
    {"eStanW1", QT_TRANSLATE_NOOP("StrankyDrevin", "W1 - kořeny v půdě, listy až nad hladinou"),
     QT_TRANSLATE_NOOP("StrankyDrevin", "W - VODA [Wasser]")},
    {"eStanW2", QT_TRANSLATE_NOOP("StrankyDrevin", "W2 - kořeny v půdě, listy plovoucí"), nullptr},
    {"eStanW3", QT_TRANSLATE_NOOP("StrankyDrevin", "W3 - submerzní, ponořené rostliny"), nullptr},
};

QCheckBox* TriStavovyBox(const char* aJmeno, const char* aText) {
  QCheckBox* b = PojmenovanyBox(QString::fromLatin1(aJmeno), QCoreApplication::translate("StrankyDrevin", aText));
  // Adds the partially checked state, so the box can show a third value besides yes and no.
  b->setTristate(true);
  return b;
}

}  // namespace

tStrankaVlastnosti::tStrankaVlastnosti(const QString& aPoznamka) : Stranka(new QWidget) {
  Stranka->setObjectName(QStringLiteral("pgVlastnosti"));
  auto* f = new QFormLayout;
  // Counts the lists separately from the rows, because the two check boxes take no place in
  // Seznamy. Row 10 uses list 10, row 11 is a box, and row 12 therefore uses list 11. Zobraz and
  // Prevezmi repeat this count and must skip the same rows.
  size_t seznam = 0;
  for (int i = 0; i < 16; ++i) {
    const tPoleVlastnosti& p = PoleVlastnosti[i];
    if (i == PoleLecivy || i == PoleTrnitost) {
      QCheckBox* b = TriStavovyBox(p.Jmeno, p.Text);
      (i == PoleLecivy ? vLecivy : vTrnitost) = b;
      // A check box carries its own caption, so the label column stays empty.
      f->addRow(QString(), b);
      continue;
    }
    // The default choices come first; a row with its own items keeps just the unknown entry from
    // them and appends the rest. For vEmise that gives the unknown entry at index 0 and its four
    // degrees at 1 to 4.
    QStringList polozky = PolozkyDreviny::Atraktivita();
    if (p.Polozky.size() != 0) {
      polozky.erase(polozky.begin() + 1, polozky.end());
      for (const char* t : p.Polozky) polozky << QCoreApplication::translate("StrankyDrevin", t);
    }
    Seznamy[seznam] = SeznamHodnot(p.Jmeno, polozky);
    // The counter moves on here, after the list has been stored and placed, and not in the branch
    // for check boxes.
    f->addRow(QCoreApplication::translate("StrankyDrevin", p.Text), Seznamy[seznam++]);
  }
  auto* l = new QVBoxLayout(Stranka);
  l->addLayout(f);
  // An empty note adds no label, so no blank line is left under the form.
  if (!aPoznamka.isEmpty()) {
    auto* poznamka = new QLabel(aPoznamka);
    poznamka->setWordWrap(true);
    l->addWidget(poznamka);
  }
  l->addStretch(1);
}

void tStrankaVlastnosti::Zobraz(const tVlastnosti& aVla) {
  // The record is read as 16 consecutive bytes in the order of PoleVlastnosti: byte 3, for
  // example, goes to the list vZver. This requires one-byte fields with no gaps; a wider field or
  // a new one in the middle of tVlastnosti would shift the values that follow.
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
  // Writes through the same byte view as Zobraz and in the same order, so a value returns to the
  // byte it came from. All 16 bytes are overwritten, whether or not the user touched the control.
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
  // Half the count rounded up, so an odd box goes to the first column. Five boxes would make three
  // rows: 0 to 2 on the left, 3 and 4 on the right.
  constexpr int Radku = (PocetPouziti + 1) / 2;
  for (int k = 0; k < PocetPouziti; ++k) {
    Boxy[static_cast<size_t>(k)] = TriStavovyBox(JmenaPouziti[k][0], JmenaPouziti[k][1]);
    // The remainder gives the row and the quotient the column, so the boxes read down the first
    // column and then down the second.
    g->addWidget(Boxy[static_cast<size_t>(k)], k % Radku, k / Radku);
  }
  // The row below the last box takes the spare height and keeps the boxes together at the top.
  g->setRowStretch(Radku, 1);
}

void tStrankaPouziti::Zobraz(const tPouziti& aPou) {
  // The index serves the box, its row in JmenaPouziti and the record alike.
  for (int k = 0; k < PocetPouziti; ++k) NastavTriStav(Boxy[static_cast<size_t>(k)], aPou.Dej(k));
}

void tStrankaPouziti::Prevezmi(tPouziti& aPou) const {
  // Each use is written back from its box, so the record ends up holding the page's state and not
  // just the changes.
  for (int k = 0; k < PocetPouziti; ++k) aPou.Nastav(k, DejTriStav(Boxy[static_cast<size_t>(k)]));
}

tStrankaOkruhu::tStrankaOkruhu() : Stranka(new QWidget) {
  Stranka->setObjectName(QStringLiteral("pgTrvStanoviste"));
  auto* l = new QVBoxLayout(Stranka);
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) {
    const tOkruh& o = Okruhy[k];
    // A heading goes into the layout directly before the class that carries it, and the classes
    // after it follow until the next heading.
    if (o.Nadpis) {
      auto* nadpis = new QLabel(QCoreApplication::translate("StrankyDrevin", o.Nadpis));
      // The label's font is copied, made bold and set back; family and size stay those of the
      // label.
      QFont pismo = nadpis->font();
      pismo.setBold(true);
      nadpis->setFont(pismo);
      l->addWidget(nadpis);
    }
    Boxy[static_cast<size_t>(k)] =
        PojmenovanyBox(QString::fromLatin1(o.Jmeno), QCoreApplication::translate("StrankyDrevin", o.Text));
    l->addWidget(Boxy[static_cast<size_t>(k)]);
  }
  l->addStretch(1);
}

void tStrankaOkruhu::Zobraz(const tStanovisteTrvalky& aStan) {
  // These boxes have two states, so a class either applies or does not; there is no unknown value
  // as on the other pages.
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) Boxy[static_cast<size_t>(k)]->setChecked(aStan.Okruh(k));
}

void tStrankaOkruhu::Prevezmi(tStanovisteTrvalky& aStan) const {
  // Clear boxes are written too, which removes a class that the record held before.
  for (int k = 0; k < PocetOkruhuTrvalek; ++k) aStan.NastavOkruh(k, Boxy[static_cast<size_t>(k)]->isChecked());
}

tStrankaStanoviste::tStrankaStanoviste()
    : nSvetlo(RadaBoxu("nSvetlo", PolozkyDreviny::Svetlo())),
      nPuda(RadaBoxu("nPuda", PolozkyDreviny::Puda())),
      nStan(RadaBoxu("nStan", PolozkyDreviny::Stanoviste())),
      nZiviny(RadaBoxu("nZiviny", PolozkyDreviny::Ziviny())),
      nVapnik(SeznamHodnot("nVapnik", PolozkyDreviny::Vapnik())),
      nRez(SeznamHodnot("nRez", PolozkyDreviny::Rez())),
      nPrikryvka(TriStavovyBox("nPrikryvka", QT_TRANSLATE_NOOP("StrankyDrevin", "Zimní přikrývka"))) {}

QWidget* tStrankaStanoviste::Sestav(QWidget* aKlima, QWidget* aVegetace, QWidget* aReakce) {
  // Call this once for an object: placing the controls in the layouts gives them to this page, and
  // a second call would take them away from the first one.
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgStanoviste"));
  // Puts one row of boxes into a titled frame in the order of the vector; the frame's layout makes
  // it the parent of the boxes.
  const auto skupina = [](const QString& aNadpis, const std::vector<QCheckBox*>& aBoxy) {
    auto* g = new QGroupBox(aNadpis);
    auto* l = new QVBoxLayout(g);
    for (QCheckBox* b : aBoxy) l->addWidget(b);
    return g;
  };
  auto* klima = new QGroupBox(QCoreApplication::translate("StrankyDrevin", "Klima:"));
  (new QVBoxLayout(klima))->addWidget(aKlima);
  // This layout has no widget of its own. Its controls get their parent when it is added to the
  // page's grid below, so leaving that step out would leave them outside the page.
  auto* ostatni = new QFormLayout;
  // The caller's widgets are placed between the object's own controls; their contents are not
  // touched here.
  ostatni->addRow(QCoreApplication::translate("StrankyDrevin", "Vegetační stupeň:"), aVegetace);
  ostatni->addRow(QCoreApplication::translate("StrankyDrevin", "Půdní reakce:"), aReakce);
  ostatni->addRow(QCoreApplication::translate("StrankyDrevin", "Hodně vápníku:"), nVapnik);
  ostatni->addRow(QCoreApplication::translate("StrankyDrevin", "Řez:"), nRez);
  ostatni->addRow(QString(), nPrikryvka);
  auto* g = new QGridLayout(s);
  g->addWidget(klima, 0, 0);
  g->addLayout(ostatni, 0, 1);
  g->addWidget(skupina(QCoreApplication::translate("StrankyDrevin", "Světlo:"), nSvetlo), 1, 0);
  g->addWidget(skupina(QCoreApplication::translate("StrankyDrevin", "Půda:"), nPuda), 1, 1);
  g->addWidget(skupina(QCoreApplication::translate("StrankyDrevin", "Stanoviště:"), nStan), 2, 0);
  g->addWidget(skupina(QCoreApplication::translate("StrankyDrevin", "Zásobení živinami:"), nZiviny), 2, 1);
  // Row 3 holds nothing and takes the spare height, so the groups above do not stretch.
  g->setRowStretch(3, 1);
  return s;
}
