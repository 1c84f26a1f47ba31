#include "inventory/KatalogyInventarizace.h"

#include <QTreeWidget>

#include <array>
#include <iterator>

namespace {

// Every line "abbreviation TAB description".
const std::array<QStringList, 8>& Katalogy() {
  static const std::array<QStringList, 8> katalogy = {
      QStringList{QStringLiteral("1\tmladý jedinec ve stádiu aklimatizace"),
                  QStringLiteral("2\taklimatizovaný mladý jedinec"), QStringLiteral("3\tdospívající jedinec"),
                  QStringLiteral("4\tdospělý jedinec"), QStringLiteral("5\tsenescentní jedinec")},
      QStringList{QStringLiteral("1\tvýborná až mírně snížená"), QStringLiteral("2\tzřetelně snížená"),
                  QStringLiteral("3\tvýrazně snížená"), QStringLiteral("4\tzbytková"),
                  QStringLiteral("5\tsuchý strom")},
      QStringList{QStringLiteral("a\tdlouhodobě perspektivní"), QStringLiteral("b\tkrátkodobě perspektivní"),
                  QStringLiteral("c\tneperspektivní")},
      QStringList{QStringLiteral("1\tvýborný až dobrý"), QStringLiteral("2\tzhoršený"),
                  QStringLiteral("3\tvýrazně zhoršený"), QStringLiteral("4\tsilně narušený"),
                  QStringLiteral("5\thavarijní/rozpadlý strom")},
      QStringList{QStringLiteral("1\tvýborná až dobrá"), QStringLiteral("2\tzhoršená"),
                  QStringLiteral("3\tvýrazně zhoršená"), QStringLiteral("4\tsilně narušená"),
                  QStringLiteral("5\thavarijní strom")},
      QStringList{QStringLiteral("0\tzásahy s nutností okamžitého provedení - riziko z prodlení"),
                  QStringLiteral("1\trealizovat v první etapě prací"),
                  QStringLiteral("2\trealizovat ve druhé etapě prací"),
                  QStringLiteral("3\trealizovat ve třetí etapě prací")},
      QStringList{QStringLiteral("1\tvelmi vysoký"), QStringLiteral("2\tvysoký"), QStringLiteral("3\tstřední"),
                  QStringLiteral("4\tnízký"), QStringLiteral("5\ttéměř žádný")},
      QStringList{QStringLiteral("1\tvelmi vysoký, významná krajinná dominanta"),
                  QStringLiteral("2\tvysoký, krajinná dominanta"), QStringLiteral("3\tstřední"),
                  QStringLiteral("4\tnízký"), QStringLiteral("5\tnegativní, esteticky nefunkční")},
  };
  return katalogy;
}

// Code, abbreviation, name, note; group headings have neither code nor abbreviation.
constexpr const char* Zasahy[] = {
    "\t\tŘez stromů\t\t",
    "1\tS-RZK\tŘez zapěstování koruny\t\t",
    "2\tS-RK\tŘez komparativní (srovnávací)\t\t",
    "3\tS-RV\tŘez výchovný\t\t",
    "4\tS-RZ\tŘez zdravotní\t\t",
    "5\tS-RB\tŘez bezpečnostní\t\t",
    "6\tS-RLSP\tLokální redukce směrem k překážce\tPovinné uvedení záměru řezu\t",
    "7\tS-RLLR\tLokální redukce z důvodu stabilizace\tPovinné uvedení záměru řezu\t",
    "8\tS-RLPV\tÚprava průjezdného či průchozího profilu\t\t",
    "9\tS-OV\tOdstranění výmladků\t\t",
    "10\tS-RO\tRedukce obvodová\tPovinné uvedení rozsahu navrhované redukce\t",
    "11\tS-SSK\tStabilizace sekundární koruny\tVhodné uvedení rozsahu navrhované redukce\t",
    "12\tS-RS\tŘez sesazovací\tVhodné uvedení rozsahu navrhované redukce\t",
    "13\tS-RTHL\tŘez na hlavu\t\t",
    "14\tS-RTPP\tŘez popouštěcí\t\t",
    "15\tS-RTZP\tŘez živých plotů a stěn\t\t",
    "\t\tŘez ovocných stromů\t\t",
    "41\tO-RK\tŘez na korunku ovocných stromů\t\t",
    "42\tO-RV\tŘez výchovný ovocných dřevin\t\t",
    "43\tO-RP\tŘez ovocných dřevin prosvětlovací - průklest\t\t",
    "44\tO-RO\tŘez opravný ovocných dřevin\t\t",
    "45\tO-RA\tŘez ovocných dřevin zdravotní – asanační\t\t",
    "46\tO-OV\tOdstranění vlků a výmladků ovocných dřevin\t\t",
    "47\tO-RZM\tŘez ovocných dřevin zmlazovací mírný\t\t",
    "48\tO-RZS\tŘez ovocných dřevin zmlazovací střední\t\t",
    "49\tO-RZH\tŘez ovocných dřevin zmlazovací hluboký\t\t",
    "\t\tKácení stromů\t\t",
    "81\tS-KS\tKácení stromů volné\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či "
    "ručně).\t",
    "82\tS-KSP\tKácení stromů s přetažením\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či "
    "ručně).\t",
    "83\tS-KPV\tPostupné kácení s volnou dopadovou plochou\tPovinné uvedení typu manipulace zbytků po kácení "
    "(vyklízení mechanizací či ručně).\t",
    "84\tS-KPP\tPostupné kácení s překážkou v dopadové ploše\tPovinné uvedení typu manipulace zbytků po kácení "
    "(vyklízení mechanizací či ručně).\t",
    "85\tS-OS\tOdstranění pařezu seříznutím\t\t",
    "86\tS-OR\tOdstranění pařezu ruční (klučením)\t\t",
    "87\tS-OK\tOdstranění pařezu klučením těžkou mechanizací\t\t",
    "88\tS-OF\tOdstranění pařezu frézováním\t\t",
    "\t\tOstatní typy zásahů\t\t",
    "121\tS-HRI\tInstalace hromosvodu\tPovinná příloha zpracované projektové dokumentace\t",
    "122\tS-HRK\tRevizní kontrola již instalovaného hromosvodu\t\t",
    "123\tS-STR\tInstalace/oprava zastřešení dutiny\tPovinné uvedení počtu instalací\t",
    "124\tS-OKT\tOdstranění/oprava kotvení mladého stromu\t\t",
    "125\tS-OUV\tOdstranění/oprava úvazku mladého stromu\t\t",
    "126\tS-TP\tPřístrojový test stromu\tPovinné uvedení zaměření testu, případně konkrétní přístrojové metody\t",
    "127\tS-TVV\tSpecializovaný průzkum stromu detailní ze země\tPovinné uvedení zaměření průzkumu\t",
    "128\tS-TVL\tSpecializovaný průzkum stromu detailní s využitím lezecké techniky\tPovinné uvedení zaměření "
    "průzkumu\t",
    "129\tS-VDD\tInstalace dynamické vazby v dolní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    "130\tS-VDH\tInstalace dynamické vazby v horní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    "131\tS-VSD\tInstalace statické vazby v dolní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
    "systému\t",
    "132\tS-VSH\tInstalace statické vazby v horní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
    "systému\t",
    "133\tS-VP\tInstalace podpěry koruny či kosterních větví\tPovinné uvedení počtu podpěr\t",
    "134\tS-VK\tDetailní revize již instalované vazby s využitím lezecké techniky\t\t",
    "\t\tŘez keřů\t\t",
    "161\tK-RK\tŘez komparativní (srovnávací)\t\t",
    "162\tK-RV\tŘez výchovný\t\t",
    "163\tK-RP\tPrůklest (prosvětlování)\t\t",
    "164\tK-RZ\tZmlazování (řez sesazovací)\t\t",
    "165\tK-RT\tŘez tvarovací\t\t",
    "166\tK-R\tRegulace růstu\t\t",
    "167\tK-Z\tZpětný řez\t\t",
    "\t\tZásahy ve skupinách stromů\t\t",
    "201\tSK-RV\tVýchovný řez na stromech ve skupině\tPovinné uvedení počtu a dimenzí stromů pro výchovný řez (není "
    "součástí dendrologického průzkumu)\t",
    "202\tSK-RB\tBezpečnostní řez na stromech s cílem pádu\tPovinné uvedení počtu stromů pro bezpečnostní řez (není "
    "součástí dendrologického průzkumu)\t",
    "203\tSK-RLPV\tLokální redukce pro zajištění podchodné/podjezdné výšky stromů ve skupině\tPovinné uvedení počtu "
    "stromů pro lokální redukci (není součástí dendrologického průzkumu)\t",
    "204\tSK-KK\tKompletní vykácení skupiny stromů\tPovinné uvedení počtu stromů (není součástí dendrologického "
    "průzkumu)\t",
    "205\tSK-KS\tVykácení pouze suchých a silně poškozených stromů\tPovinné uvedení počtu stromů pro kácení (není "
    "součástí dendrologického průzkumu)\t",
    "206\tSK-PN\tProbírka/prořezávka s negativním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
    "dendrologického průzkumu)\t",
    "207\tSK-PP\tProbírka/prořezávka s pozitivním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
    "dendrologického průzkumu)\t",
};

}  // namespace

QStringList DejSeznamKatalogu(tKatalogInventarizace aKatalog, Boolean aPrazdneNaZacatku) {
  QStringList seznam = Katalogy().at(aKatalog);
  if (aPrazdneNaZacatku) seznam.prepend(QStringLiteral("-"));
  for (QString& radek : seznam) radek.replace(u'\t', QStringLiteral(" - "));
  return seznam;
}

const QStringList& yySadHodnoty() {
  static const QStringList stupne = {QStringLiteral("- ? -"), QStringLiteral("5"), QStringLiteral("4,5"),
                                     QStringLiteral("4"),     QStringLiteral("3,5"), QStringLiteral("3"),
                                     QStringLiteral("2,5"),   QStringLiteral("2"), QStringLiteral("1,5"),
                                     QStringLiteral("1")};
  return stupne;
}

const QStringList& yyDidHodnoty() {
  static const QStringList s = {QStringLiteral("- ? -"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"),     QStringLiteral("4"), QStringLiteral("5")};
  return s;
}

QString DejZkratkuKatalogu(tKatalogInventarizace aKatalog, Integer aKod) {
  const QStringList& k = Katalogy().at(aKatalog);
  if (aKod <= 0 || aKod > k.size()) return {};
  return k[aKod - 1].section(u'\t', 0, 0);
}

void RozeberPolozkuZasahu(const QString& aRadek, Integer& aKod, QString& aZkratka, QString& aNazev,
                          QString& aPoznamka) {
  const QString kod = aRadek.section(u'\t', 0, 0).trimmed();
  aZkratka = aRadek.section(u'\t', 1, 1).trimmed();
  aNazev = aRadek.section(u'\t', 2, 2).trimmed();
  aPoznamka = aRadek.section(u'\t', 3, 3).trimmed();
  aKod = kod.isEmpty() ? -1 : kod.toInt();
}

void PodrobnostiOZasahu(Integer aCislo, QString& aZkratka, QString& aNazev, QString& aPoznamka) {
  aZkratka.clear();
  aNazev.clear();
  aPoznamka.clear();
  if (aCislo <= 0) return;
  for (const char* radek : Zasahy) {
    Integer kod = 0;
    QString zkratka, nazev, poznamka;
    RozeberPolozkuZasahu(QString::fromUtf8(radek), kod, zkratka, nazev, poznamka);
    if (kod != aCislo) continue;
    aZkratka = zkratka;
    aNazev = nazev;
    aPoznamka = poznamka;
    return;
  }
}

void PripravZasahyTreeView(QTreeWidget* aCil) {
  if (!aCil) return;
  aCil->setUpdatesEnabled(false);
  aCil->clear();
  QTreeWidgetItem* skupina = nullptr;
  for (const char* radek : Zasahy) {
    Integer kod = 0;
    QString zkratka, nazev, poznamka;
    RozeberPolozkuZasahu(QString::fromUtf8(radek), kod, zkratka, nazev, poznamka);
    if (kod > 0) {
      auto* p = skupina ? new QTreeWidgetItem(skupina) : new QTreeWidgetItem(aCil);
      p->setText(0, nazev);
      p->setData(0, Qt::UserRole, kod);
    } else {
      skupina = new QTreeWidgetItem(aCil);
      skupina->setText(0, nazev);
    }
  }
  aCil->setUpdatesEnabled(true);
}
