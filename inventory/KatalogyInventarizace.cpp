/*
 * Holds the value lists of a tree survey and the table of recommended works, and hands them out as
 * combo box lists, abbreviations or a tree. The tables keep tab-separated source texts; Preloz
 * translates a row when it is read, and the tabs are then split or replaced. A value of a list is
 * identified by its position, while a work carries its own number in the first field.
 * RozeberPolozkuZasahu is the one place that splits a work row, for both the lookup by number and
 * the tree.
 */
#include "inventory/KatalogyInventarizace.h"

#include "core/Format.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <array>
#include <iterator>
#include <vector>

namespace {

// Every line "abbreviation TAB description", translated where shown.
using Katalog = std::vector<const char*>;

// Built on the first call and shared by later ones. The order of the catalogues must follow the
// values of tKatalogInventarizace, which serve as the index. Within a catalogue the position of a
// row is its code in DejZkratkuKatalogu, so a row inserted in the middle would shift the codes of
// those after it; a new one belongs at the end.
const std::array<Katalog, 8>& Katalogy() {
  static const std::array<Katalog, 8> katalogy = {
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tmladý jedinec ve stádiu aklimatizace"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\taklimatizovaný mladý jedinec"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tdospívající jedinec"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tdospělý jedinec"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\tsenescentní jedinec"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tvýborná až mírně snížená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tzřetelně snížená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tvýrazně snížená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tzbytková"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\tsuchý strom"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "a\tdlouhodobě perspektivní"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "b\tkrátkodobě perspektivní"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "c\tneperspektivní"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tvýborný až dobrý"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tzhoršený"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tvýrazně zhoršený"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tsilně narušený"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\thavarijní/rozpadlý strom"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tvýborná až dobrá"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tzhoršená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tvýrazně zhoršená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tsilně narušená"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\thavarijní strom"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "0\tzásahy s nutností okamžitého provedení - riziko z prodlení"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\trealizovat v první etapě prací"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\trealizovat ve druhé etapě prací"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\trealizovat ve třetí etapě prací"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tvelmi vysoký"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tvysoký"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tstřední"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tnízký"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\ttéměř žádný"),
      },
      Katalog{
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tvelmi vysoký, významná krajinná dominanta"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tvysoký, krajinná dominanta"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tstřední"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tnízký"),
          QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\tnegativní, esteticky nefunkční"),
      },
  };
  return katalogy;
}

// Code, abbreviation, name, note; group headings have neither code nor abbreviation.
constexpr const char* Zasahy[] = {
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tŘez stromů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "1\tS-RZK\tŘez zapěstování koruny\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "2\tS-RK\tŘez komparativní (srovnávací)\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "3\tS-RV\tŘez výchovný\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "4\tS-RZ\tŘez zdravotní\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "5\tS-RB\tŘez bezpečnostní\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "6\tS-RLSP\tLokální redukce směrem k překážce\tPovinné uvedení záměru řezu\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "7\tS-RLLR\tLokální redukce z důvodu stabilizace\tPovinné uvedení záměru řezu\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "8\tS-RLPV\tÚprava průjezdného či průchozího profilu\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "9\tS-OV\tOdstranění výmladků\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "10\tS-RO\tRedukce obvodová\tPovinné uvedení rozsahu navrhované redukce\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "11\tS-SSK\tStabilizace sekundární koruny\tVhodné uvedení rozsahu navrhované redukce\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "12\tS-RS\tŘez sesazovací\tVhodné uvedení rozsahu navrhované redukce\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "13\tS-RTHL\tŘez na hlavu\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "14\tS-RTPP\tŘez popouštěcí\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "15\tS-RTZP\tŘez živých plotů a stěn\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tŘez ovocných stromů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "41\tO-RK\tŘez na korunku ovocných stromů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "42\tO-RV\tŘez výchovný ovocných dřevin\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "43\tO-RP\tŘez ovocných dřevin prosvětlovací - průklest\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "44\tO-RO\tŘez opravný ovocných dřevin\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "45\tO-RA\tŘez ovocných dřevin zdravotní – asanační\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "46\tO-OV\tOdstranění vlků a výmladků ovocných dřevin\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "47\tO-RZM\tŘez ovocných dřevin zmlazovací mírný\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "48\tO-RZS\tŘez ovocných dřevin zmlazovací střední\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "49\tO-RZH\tŘez ovocných dřevin zmlazovací hluboký\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tKácení stromů\t\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "81\tS-KS\tKácení stromů volné\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či "
        "ručně).\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "82\tS-KSP\tKácení stromů s přetažením\tPovinné uvedení typu manipulace zbytků po kácení "
                      "(vyklízení mechanizací či "
                      "ručně).\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "83\tS-KPV\tPostupné kácení s volnou dopadovou plochou\tPovinné uvedení typu manipulace zbytků po kácení "
        "(vyklízení mechanizací či ručně).\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "84\tS-KPP\tPostupné kácení s překážkou v dopadové ploše\tPovinné uvedení typu manipulace zbytků po kácení "
        "(vyklízení mechanizací či ručně).\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "85\tS-OS\tOdstranění pařezu seříznutím\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "86\tS-OR\tOdstranění pařezu ruční (klučením)\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "87\tS-OK\tOdstranění pařezu klučením těžkou mechanizací\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "88\tS-OF\tOdstranění pařezu frézováním\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tOstatní typy zásahů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "121\tS-HRI\tInstalace hromosvodu\tPovinná příloha zpracované projektové dokumentace\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "122\tS-HRK\tRevizní kontrola již instalovaného hromosvodu\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "123\tS-STR\tInstalace/oprava zastřešení dutiny\tPovinné uvedení počtu instalací\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "124\tS-OKT\tOdstranění/oprava kotvení mladého stromu\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "125\tS-OUV\tOdstranění/oprava úvazku mladého stromu\t\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "126\tS-TP\tPřístrojový test stromu\tPovinné uvedení zaměření testu, případně konkrétní přístrojové metody\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "127\tS-TVV\tSpecializovaný průzkum stromu detailní ze země\tPovinné uvedení zaměření průzkumu\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "128\tS-TVL\tSpecializovaný průzkum stromu detailní s využitím lezecké techniky\tPovinné uvedení zaměření "
        "průzkumu\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "129\tS-VDD\tInstalace dynamické vazby v dolní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "130\tS-VDH\tInstalace dynamické vazby v horní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "131\tS-VSD\tInstalace statické vazby v dolní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
        "systému\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "132\tS-VSH\tInstalace statické vazby v horní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
        "systému\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "133\tS-VP\tInstalace podpěry koruny či kosterních větví\tPovinné uvedení počtu podpěr\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "134\tS-VK\tDetailní revize již instalované vazby s využitím lezecké techniky\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tŘez keřů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "161\tK-RK\tŘez komparativní (srovnávací)\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "162\tK-RV\tŘez výchovný\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "163\tK-RP\tPrůklest (prosvětlování)\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "164\tK-RZ\tZmlazování (řez sesazovací)\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "165\tK-RT\tŘez tvarovací\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "166\tK-R\tRegulace růstu\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "167\tK-Z\tZpětný řez\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace", "\t\tZásahy ve skupinách stromů\t\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "201\tSK-RV\tVýchovný řez na stromech ve skupině\tPovinné uvedení počtu a dimenzí stromů pro "
                      "výchovný řez (není "
                      "součástí dendrologického průzkumu)\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "202\tSK-RB\tBezpečnostní řez na stromech s cílem pádu\tPovinné uvedení počtu stromů pro "
                      "bezpečnostní řez (není "
                      "součástí dendrologického průzkumu)\t"),
    QT_TRANSLATE_NOOP("KatalogyInventarizace",
                      "203\tSK-RLPV\tLokální redukce pro zajištění podchodné/podjezdné výšky stromů ve "
                      "skupině\tPovinné uvedení počtu "
                      "stromů pro lokální redukci (není součástí dendrologického průzkumu)\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "204\tSK-KK\tKompletní vykácení skupiny stromů\tPovinné uvedení počtu stromů (není součástí dendrologického "
        "průzkumu)\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "205\tSK-KS\tVykácení pouze suchých a silně poškozených stromů\tPovinné uvedení počtu stromů pro kácení (není "
        "součástí dendrologického průzkumu)\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "206\tSK-PN\tProbírka/prořezávka s negativním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
        "dendrologického průzkumu)\t"),
    QT_TRANSLATE_NOOP(
        "KatalogyInventarizace",
        "207\tSK-PP\tProbírka/prořezávka s pozitivním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
        "dendrologického průzkumu)\t"),
};

// The context must be the one given in the QT_TRANSLATE_NOOP marks, and the whole row, tabs
// included, is the key of the translation. Changing a row's text therefore loses its translations
// until they are redone, and a translation has to keep the tabs, since the fields are split after
// translating. Without a translation the source text comes back.
QString Preloz(const char* aRadek) { return QCoreApplication::translate("KatalogyInventarizace", aRadek); }

}  // namespace

// Builds a new list on each call, in the language active at that moment. A catalogue value outside
// the array makes at() throw std::out_of_range.
QStringList DejSeznamKatalogu(tKatalogInventarizace aKatalog, Boolean aPrazdneNaZacatku) {
  QStringList seznam;
  // The dash takes index 0 and so makes the list index equal to the code of DejZkratkuKatalogu: in
  // the third catalogue index 1 is "a" and so is code 1. Without the dash the index is one less
  // than the code.
  if (aPrazdneNaZacatku) seznam << QStringLiteral("-");
  for (const char* radek : Katalogy().at(aKatalog)) seznam << Preloz(radek);
  // Done after translating, because the tab is part of the translation key. A row such as "3",
  // tab, "střední" becomes "3 - střední"; the leading dash has no tab and stays as it is.
  for (QString& radek : seznam) radek.replace(u'\t', QStringLiteral(" - "));
  return seznam;
}

// Built on each call and not kept in a static, so a changed decimal separator shows the next time
// the list is asked for.
QStringList yySadHodnoty() {
  // The half grades with the user's decimal separator.
  const QString pul = FormatSettings().DecimalSeparator + QStringLiteral("5");
  // Grades run downwards by halves from index 1, so the grade is (11 - index) / 2: index 1 is 5,
  // index 2 is 4.5 and index 9 is 1. Index 0 stands for no grade. Code that stores the index
  // depends on this order.
  return {QStringLiteral("- ? -"), QStringLiteral("5"), u'4' + pul, QStringLiteral("4"), u'3' + pul, QStringLiteral("3"),
          u'2' + pul, QStringLiteral("2"), u'1' + pul, QStringLiteral("1")};
}

// These are whole numbers with no separator to follow, so one static list is enough, and the
// returned reference stays valid. Here the index is the grade itself, with 0 for none.
const QStringList& yyDidHodnoty() {
  static const QStringList s = {QStringLiteral("- ? -"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"),     QStringLiteral("4"), QStringLiteral("5")};
  return s;
}

// aKod is the position in the catalogue counted from 1, not the abbreviation. In the third
// catalogue 2 gives "b"; in the sixth, whose abbreviations start at "0", code 1 gives "0".
QString DejZkratkuKatalogu(tKatalogInventarizace aKatalog, Integer aKod) {
  const Katalog& k = Katalogy().at(aKatalog);
  // Zero, which is the dash in a list with an empty first item, gives an empty text, and so do
  // negative codes and codes past the end. The size is cast to Integer so that the comparison
  // stays signed.
  if (aKod <= 0 || aKod > Integer(k.size())) return {};
  // Reads the source row without translating it, so the abbreviation is the same in whichever
  // language the program runs.
  return QString::fromUtf8(k[aKod - 1]).section(u'\t', 0, 0);
}

// Splits one row into its fields by position. An empty or absent field gives an empty text, and
// the tab that ends the rows of Zasahy merely opens a fifth field, which is not read. aRadek must
// not be the same string as one of the outputs, because it is read again after the first of them
// is written.
void RozeberPolozkuZasahu(const QString& aRadek, Integer& aKod, QString& aZkratka, QString& aNazev,
                          QString& aPoznamka) {
  const QString kod = aRadek.section(u'\t', 0, 0).trimmed();
  aZkratka = aRadek.section(u'\t', 1, 1).trimmed();
  aNazev = aRadek.section(u'\t', 2, 2).trimmed();
  aPoznamka = aRadek.section(u'\t', 3, 3).trimmed();
  // A heading has an empty first field and gets -1, so "Řez stromů" comes out with code -1 and an
  // empty abbreviation. A field that is not a number gives 0 from toInt. Both fail the test for a
  // positive code in PripravZasahyTreeView and would be shown there as headings.
  aKod = kod.isEmpty() ? -1 : kod.toInt();
}

// Searches the table from the start, translating and splitting rows until the number fits. For 6
// the result is "S-RLSP" with its name and the note that the purpose of the cut must be stated.
// The numbers have gaps, 15 being followed by 41, so the number cannot serve as an index.
void PodrobnostiOZasahu(Integer aCislo, QString& aZkratka, QString& aNazev, QString& aPoznamka) {
  // Cleared before the search, so an unknown number such as 16 leaves three empty texts and not
  // those of a previous call.
  aZkratka.clear();
  aNazev.clear();
  aPoznamka.clear();
  // Without this test a request for -1 would match the first heading, whose missing code is parsed
  // as -1.
  if (aCislo <= 0) return;
  for (const char* radek : Zasahy) {
    Integer kod = 0;
    QString zkratka, nazev, poznamka;
    // Split into locals, because the outputs must stay empty when no row fits; writing into them
    // directly would leave the texts of the last row there.
    RozeberPolozkuZasahu(Preloz(radek), kod, zkratka, nazev, poznamka);
    if (kod != aCislo) continue;
    aZkratka = zkratka;
    aNazev = nazev;
    aPoznamka = poznamka;
    return;
  }
}

// Fills the tree in one pass through the table, so the order of the rows decides the grouping: a
// work belongs to the nearest heading above it. Calling it again replaces the former contents, in
// the language active at that time.
void PripravZasahyTreeView(QTreeWidget* aCil) {
  if (!aCil) return;
  // Painting is held back while the items are added one by one; it has to be switched on again at
  // the end, or the tree would stay unpainted.
  aCil->setUpdatesEnabled(false);
  // Deletes the old items, so pointers to them kept elsewhere are no longer valid after this call.
  aCil->clear();
  // The group that receives the following works. It is null until the first heading, and a work
  // met before one would go to the top level.
  QTreeWidgetItem* skupina = nullptr;
  for (const char* radek : Zasahy) {
    Integer kod = 0;
    QString zkratka, nazev, poznamka;
    RozeberPolozkuZasahu(Preloz(radek), kod, zkratka, nazev, poznamka);
    if (kod > 0) {
      // The parent given to the constructor inserts the item and takes ownership of it, so nothing
      // here needs deleting.
      auto* p = skupina ? new QTreeWidgetItem(skupina) : new QTreeWidgetItem(aCil);
      p->setText(0, nazev);
      // The tree shows the name alone. The number is kept in the item's user data, from where it
      // can be passed to PodrobnostiOZasahu for the abbreviation and the note.
      p->setData(0, Qt::UserRole, kod);
    } else {
      // A heading carries no user data, so reading its number gives an invalid QVariant, which
      // toInt turns into 0. That tells it apart from a work, whose number is positive.
      skupina = new QTreeWidgetItem(aCil);
      skupina->setText(0, nazev);
    }
  }
  aCil->setUpdatesEnabled(true);
}
