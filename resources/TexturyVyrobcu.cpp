/*
 * Turns the built-in product table into a list of manufacturer's products and copies chosen ones
 * into the texture catalogue. NactiData splits the table into lines and cells, Pridej makes a
 * product of each usable line, and Add stores it under its id. PredejTexturyVyrobcu then walks a
 * fixed list of number and id pairs, and Predej looks each id up and enters the product at that
 * number. The list is read once, on the first call of TexturyDiton, and is read-only for callers
 * from then on.
 */
#include "resources/TexturyVyrobcu.h"

#include "core/Proudy.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"
#include "resources/Textury.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

// The product table, generated from TexturyDiton.tsv by the build.
extern const unsigned char TexturyDitonData[];
// The array is declared without a size, so its length has to come from this separate variable.
extern const unsigned int TexturyDitonDelka;

namespace {

// Vyrobce is the key the constructor compares; the other two are UTF-8 display names.
struct tNazvyVyrobce {
  const char* Vyrobce;
  const char* Nazev;
  const char* Kratky;
};

// The manufacturers the program knows by name.
const tNazvyVyrobce ZnamiVyrobci[] = {{"DITON", "DITON s.r.o.", "Diton"}};

// The table's numbers: decimal point (commas are turned into points first), no
// thousands separator.
bool CtiCislo(QString aText, double& aHodnota) {
  // "1,25" reads as 1.25, while "1.234,5" turns into "1.234.5" and fails. On failure aHodnota
  // keeps its old value, so callers set their own fallback.
  aText.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double h = QLocale::c().toDouble(aText.trimmed(), &ok);
  if (ok) aHodnota = h;
  return ok;
}

// Raises on an empty or non-numeric cell, where CtiCislo only returns false; NactiData relies on
// this to abandon the rest of a line.
int32_t CtiCele(const QString& aText) {
  bool ok = false;
  const int32_t h = aText.trimmed().toInt(&ok);
  if (!ok) throw Exception(QCoreApplication::translate("TexturyVyrobcu", "'%1' není platné celé číslo.").arg(aText));
  return h;
}

// A category of a manufacturer's table as the material picker shows it; one the
// program does not know stays as the table has it.
QString NazevKategorie(const QString& aKategorie) {
  // The names arrive at run time from the table, so they are listed here as literals for the
  // translation tools to find. Each must match the table's spelling to be recognised.
  static const char* const Zname[] = {QT_TRANSLATE_NOOP("Textury", "Dlažby a bazénové lemy - imitace dřeva"),
                                      QT_TRANSLATE_NOOP("Textury", "Dlažby plošné a bazénové lemy"),
                                      QT_TRANSLATE_NOOP("Textury", "Dlažby skladebné"),
                                      QT_TRANSLATE_NOOP("Textury", "Dlažby velkoformátové")};
  return PrelozZnamyText("Textury", Zname, aKategorie);
}

// Ties a catalogue number to a product id from the table.
struct tPredani {
  int32_t Index;
  const char* Id;
};

// The numbers are stored by materials, so a pair must not be renumbered or given another product.
// They run without a gap from 736 to 881, above the start of the user range, and Uloz replaces an
// occupied slot; these products therefore have to be entered before user textures can reach those
// numbers.
const tPredani Predani[] = {
{736, "22249010101"},
{737, "22249014301"},
{738, "22249011501"},
{739, "22249015801"},
{740, "22249013101"},
{741, "22249012701"},
{742, "22249011201"},
{743, "22206010101"},
{744, "22206011501"},
{745, "22206015801"},
{746, "22206013101"},
{747, "22206012701"},
{748, "22211011501"},
{749, "22211015801"},
{750, "22211013101"},
{751, "22211012701"},
{752, "22211011701"},
{753, "22263010101"},
{754, "22263011501"},
{755, "22263016701"},
{756, "22263013201"},
{757, "22214010101"},
{758, "22214011501"},
{759, "22214016701"},
{760, "22214013201"},
{761, "22226015801"},
{762, "22226011701"},
{763, "22226012101"},
{764, "22226012001"},
{765, "22226011901"},
{766, "22260014401"},
{767, "22260014501"},
{768, "22260014601"},
{769, "22260014701"},
{770, "22260014301"},
{771, "22260011501"},
{772, "22224090801"},
{773, "22224090701"},
{774, "22224091001"},
{775, "22203081501"},
{776, "22203086701"},
{777, "22203083201"},
{778, "22203085801"},
{779, "22203083101"},
{780, "22230011501"},
{781, "22230011701"},
{782, "22230012101"},
{783, "22230012001"},
{784, "22230019001"},
{785, "22230010801"},
{786, "22230013801"},
{787, "22230018901"},
{788, "23901190801"},
{789, "23901195601"},
{790, "23901190701"},
{791, "23905190801"},
{792, "23905195601"},
{793, "23905190701"},
{794, "23907190801"},
{795, "23907195601"},
{796, "23907190701"},
{797, "23902190801"},
{798, "23902195601"},
{799, "23902190701"},
{800, "23903190801"},
{801, "23903195601"},
{802, "23903190701"},
{803, "23906190801"},
{804, "23906195601"},
{805, "23906190701"},
{806, "23904190801"},
{807, "23904195601"},
{808, "23904190701"},
{809, "23502010101"},
{810, "23502011801"},
{811, "23502011001"},
{812, "23502012301"},
{813, "23502010701"},
{814, "23508010101"},
{815, "23508011801"},
{816, "23508011001"},
{817, "23508012301"},
{818, "23508010701"},
{819, "23201030101"},
{820, "23201030801"},
{821, "23201030901"},
{822, "23210030101"},
{823, "23210030801"},
{824, "23210030901"},
{825, "23102011501"},
{826, "23101011501"},
{827, "23654010101"},
{828, "23654014301"},
{829, "23654011501"},
{830, "23654015801"},
{831, "23655010101"},
{832, "23655014301"},
{833, "23655011501"},
{834, "23655015801"},
{835, "23656010101"},
{836, "23656014301"},
{837, "23656011501"},
{838, "23656015801"},
{839, "23603110101"},
{840, "23605110101"},
{841, "23604110101"},
{842, "23607110101"},
{843, "23606110101"},
{844, "23609010101"},
{845, "23609011501"},
{846, "23609012101"},
{847, "23609010801"},
{848, "23609012001"},
{849, "23609011901"},
{850, "23610010101"},
{851, "23610011501"},
{852, "23610012101"},
{853, "23610010801"},
{854, "23610012001"},
{855, "23610011901"},
{856, "23653010101"},
{857, "23653011501"},
{858, "23653012101"},
{859, "23653010801"},
{860, "23653012001"},
{861, "23653011901"},
{862, "23910250801"},
{863, "23910251001"},
{864, "23910251801"},
{865, "23910258801"},
{866, "23910254601"},
{867, "23910254701"},
{868, "29301113001"},
{869, "29378110101"},
{870, "29378110450"},
{871, "29378113050"},
{872, "29379110101"},
{873, "29379113050"},
{874, "29379110450"},
{875, "23503084401"},
{876, "23503081901"},
{877, "23504084401"},
{878, "23504081901"},
{879, "22237090801"},
{880, "22237090701"},
{881, "22237091001"}
};

}  // namespace

tTexturyVyrobce::tTexturyVyrobce(const QString& aVyrobce)
    : fVyrobce(aVyrobce), fNazevVyrobce(aVyrobce), fNazevVyrobceKratky(aVyrobce) {
  // The key is compared without regard to case. A manufacturer not listed keeps the given text for
  // all three names.
  for (const tNazvyVyrobce& v : ZnamiVyrobci)
    if (aVyrobce.compare(QLatin1String(v.Vyrobce), Qt::CaseInsensitive) == 0) {
      fNazevVyrobce = QString::fromUtf8(v.Nazev);
      fNazevVyrobceKratky = QString::fromUtf8(v.Kratky);
    }
}

// The vector owns the products and the dictionary only points at them, so an id must not change
// after it is added. A null product is ignored.
void tTexturyVyrobce::Add(std::unique_ptr<tTexturaVyrobce> aValue) {
  if (!aValue) return;
  if (fDictionary.contains(aValue->Id))
    throw Exception(tr("Pokus o zapsání duplicitní textury, ID = \"%1\" (%2).").arg(aValue->Id, fNazevVyrobce));
  fDictionary.insert(aValue->Id, aValue.get());
  fPolozky.push_back(std::move(aValue));
}

void tTexturyVyrobce::Clear() {
  // The dictionary goes first so that it does not hold pointers to destroyed products.
  fDictionary.clear();
  fPolozky.clear();
}

// Works on the product added last, so it must follow a successful Add directly. With an empty list
// it does nothing.
void tTexturyVyrobce::NastavDelitelnostPosledniTextury(int32_t aDelitelnostX, int32_t aDelitelnostY,
                                                       int32_t aMinDelitelnostX, int32_t aMinDelitelnostY,
                                                       int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY) {
  if (fPolozky.empty()) return;
  tTexturaVyrobce& t = *fPolozky.back();
  t.DelitelnostX = aDelitelnostX;
  t.DelitelnostY = aDelitelnostY;
  t.MinDelitelnostX = aMinDelitelnostX;
  t.MinDelitelnostY = aMinDelitelnostY;
  t.MinVelikostDilkuPxX = aMinVelikostDilkuPxX;
  t.MinVelikostDilkuPxY = aMinVelikostDilkuPxY;
}

void tTexturyVyrobce::NastavUrlPosledniTextury(const QString& aUrl) {
  if (!fPolozky.empty()) fPolozky.back()->Url = aUrl;
}

void tTexturyVyrobce::Predej(tTextury& aTextury, int32_t aIndex, const QString& aId) const {
  const tTexturaVyrobce* t = Najdi(aId);
  if (!t) throw Exception(tr("Chybějící textura výrobce, ID = \"%1\" (%2).").arg(aId, fNazevVyrobce));
  // The width and height of products read from the table are positive, so the catalogue does not
  // look for a width in the file name.
  aTextury.Pridej3(aIndex, t->Soubor, t->Kategorie, t->Nazev, t->SirkaM, t->VyskaM);
  // A zero or negative count or tile size means no usable division, and the texture then keeps the
  // catalogue's defaults.
  if (t->DelitelnostX > 0 && t->DelitelnostY > 0 && t->MinVelikostDilkuPxX > 0 && t->MinVelikostDilkuPxY > 0)
    aTextury.NastavDelitelnost(aIndex, t->DelitelnostX, t->DelitelnostY, t->MinDelitelnostX, t->MinDelitelnostY,
                               t->MinVelikostDilkuPxX, t->MinVelikostDilkuPxY);
  // Dej gives nullptr for an empty slot, which then receives neither address nor manufacturer.
  if (tTextura* v = aTextury.Dej(aIndex)) {
    v->SetUrl(t->Url);
    v->SetVyrobce(fVyrobce);
  }
}

void tTexturyDiton::Pridej(const QString& aId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                           double aSirkaM, double aVyskaM, double aTloustkaM) {
  auto t = std::make_unique<tTexturaDiton>();
  t->Url = fAktualniUrl;
  t->Id = aId;
  t->Soubor = aSoubor;
  // The group name is translated here, so it stays in the language active when the list was read.
  // The prefix gives for example "Diton - Dlažby skladebné".
  t->Kategorie = fNazevVyrobceKratky + QStringLiteral(" - ") + NazevKategorie(aKategorie);
  t->Nazev = fNazevVyrobceKratky + QStringLiteral(" - ") + aNazev;
  t->SirkaM = aSirkaM;
  t->VyskaM = aVyskaM;
  t->TloustkaM = aTloustkaM;
  Add(std::move(t));
}

void tTexturyDiton::NactiData() {
  NactiData(QByteArray(reinterpret_cast<const char*>(TexturyDitonData), TexturyDitonDelka));
}

void tTexturyDiton::NactiData(const QByteArray& aTabulka) {
  // "\r\n" stands first so that it counts as one break; otherwise each such line end would yield
  // an extra empty line.
  static const QRegularExpression KonecRadku(QStringLiteral("\r\n|\n|\r"));
  const QStringList radky = PrevedZ1250(aTabulka).split(KonecRadku);
  // Starts at 1 to pass over the header line.
  for (qsizetype r = 1; r < radky.size(); ++r) {
    // A fault anywhere drops the rest of its line only.
    try {
      const QStringList p = radky[r].split(QLatin1Char('\t'));
      // Splitting gives at least one cell even for an empty line, so p[0] exists; the size test
      // then covers p[1] to p[6].
      if (p[0] != QLatin1String("A") || p.size() < 7) continue;
      double tloustka = 0, sirka = 0, vyska = 0;
      // Thickness is optional and falls back to 0, whereas a line without a positive width and
      // height is dropped.
      if (p.size() >= 8 && !CtiCislo(p[7], tloustka)) tloustka = 0;
      if (!CtiCislo(p[5], sirka)) sirka = 0;
      if (!CtiCislo(p[6], vyska)) vyska = 0;
      if (sirka <= 0 || vyska <= 0) continue;
      // A duplicate id raises here, before the two calls below. Without that they would overwrite
      // the values of the product added before it.
      Pridej(p[1], p[4], p[3], p[2], sirka, vyska, tloustka);
      // Both cells are read before the call, so a bad one leaves the product in the list with its
      // division at 1 and skips the address too. Cells "2" and "4" give divisions 2 and 4, with a
      // minimum of 2 each and a smallest tile of 150 px.
      if (p.size() >= 10) NastavDelitelnostPosledniTextury(CtiCele(p[8]), CtiCele(p[9]), 2, 2, 150, 150);
      if (p.size() >= 12) NastavUrlPosledniTextury(p[11]);
    } catch (const Exception&) {
    }
  }
}

const tTexturyDiton& TexturyDiton() {
  // The lambda runs once, on the first call. If it raises, the static stays unset and the next
  // call tries again.
  static const std::unique_ptr<tTexturyDiton> seznam = [] {
    auto s = std::make_unique<tTexturyDiton>();
    s->NactiData();
    return s;
  }();
  return *seznam;
}

void PredejTexturyVyrobcu(tTextury& aTextury) {
  // An id absent from the table raises out of this loop, and the pairs after it are not entered.
  for (const tPredani& p : Predani) TexturyDiton().Predej(aTextury, p.Index, QString::fromLatin1(p.Id));
}
