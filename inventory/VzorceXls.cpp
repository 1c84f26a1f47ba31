#include "inventory/VzorceXls.h"

#include "inventory/StrukturaXls.h"

#include <QLocale>
#include <QStringDecoder>
#include <QtEndian>

#include <map>
#include <optional>
#include <utility>

namespace {

constexpr uint16_t ZaznamBof = 0x0809, ZaznamEof = 0x000A, ZaznamList = 0x0085, ZaznamKodovani = 0x0042,
                   ZaznamVzorec = 0x0006, ZaznamSdilenyVzorec = 0x04BC, ZaznamVysledekText = 0x0207,
                   ZaznamMaticovyVzorec = 0x0221, ZaznamTabulkaDat = 0x0236;
constexpr uint16_t VerzeBiff8 = 0x0600;

uint8_t U8(QByteArrayView aData, qsizetype aOd) { return static_cast<uint8_t>(aData[aOd]); }

// Built-in functions by their number in the file, with their fixed number of arguments
// (-1: the formula gives the count).
struct tFunkceXls {
  uint16_t Cislo;
  int8_t Argumentu;
  const char* Nazev;
};
constexpr tFunkceXls FunkceXls[] = {
    {0, -1, "COUNT"}, {1, -1, "IF"}, {2, 1, "ISNA"}, {3, 1, "ISERROR"}, {4, -1, "SUM"}, {5, -1, "AVERAGE"},
    {6, -1, "MIN"}, {7, -1, "MAX"}, {8, -1, "ROW"}, {9, -1, "COLUMN"}, {10, 0, "NA"}, {11, -1, "NPV"},
    {12, -1, "STDEV"}, {13, -1, "DOLLAR"}, {14, -1, "FIXED"}, {15, 1, "SIN"}, {16, 1, "COS"}, {17, 1, "TAN"},
    {18, 1, "ATAN"}, {19, 0, "PI"}, {20, 1, "SQRT"}, {21, 1, "EXP"}, {22, 1, "LN"}, {23, 1, "LOG10"}, {24, 1, "ABS"},
    {25, 1, "INT"}, {26, 1, "SIGN"}, {27, 2, "ROUND"}, {28, -1, "LOOKUP"}, {29, -1, "INDEX"}, {30, 2, "REPT"},
    {31, 3, "MID"}, {32, 1, "LEN"}, {33, 1, "VALUE"}, {34, 0, "TRUE"}, {35, 0, "FALSE"}, {36, -1, "AND"},
    {37, -1, "OR"}, {38, 1, "NOT"}, {39, 2, "MOD"}, {40, 3, "DCOUNT"}, {41, 3, "DSUM"}, {42, 3, "DAVERAGE"},
    {43, 3, "DMIN"}, {44, 3, "DMAX"}, {45, 3, "DSTDEV"}, {46, -1, "VAR"}, {47, 3, "DVAR"}, {48, 2, "TEXT"},
    {49, -1, "LINEST"}, {50, -1, "TREND"}, {51, -1, "LOGEST"}, {52, -1, "GROWTH"}, {56, -1, "PV"}, {57, -1, "FV"},
    {58, -1, "NPER"}, {59, -1, "PMT"}, {60, -1, "RATE"}, {61, 3, "MIRR"}, {62, -1, "IRR"}, {63, 0, "RAND"},
    {64, -1, "MATCH"}, {65, 3, "DATE"}, {66, 3, "TIME"}, {67, 1, "DAY"}, {68, 1, "MONTH"}, {69, 1, "YEAR"},
    {70, -1, "WEEKDAY"}, {71, 1, "HOUR"}, {72, 1, "MINUTE"}, {73, 1, "SECOND"}, {74, 0, "NOW"}, {75, 1, "AREAS"},
    {76, 1, "ROWS"}, {77, 1, "COLUMNS"}, {78, -1, "OFFSET"}, {82, -1, "SEARCH"}, {83, 1, "TRANSPOSE"},
    {86, 1, "TYPE"}, {97, 2, "ATAN2"}, {98, 1, "ASIN"}, {99, 1, "ACOS"}, {100, -1, "CHOOSE"}, {101, -1, "HLOOKUP"},
    {102, -1, "VLOOKUP"}, {105, 1, "ISREF"}, {109, -1, "LOG"}, {111, 1, "CHAR"}, {112, 1, "LOWER"},
    {113, 1, "UPPER"}, {114, 1, "PROPER"}, {115, -1, "LEFT"}, {116, -1, "RIGHT"}, {117, 2, "EXACT"},
    {118, 1, "TRIM"}, {119, 4, "REPLACE"}, {120, -1, "SUBSTITUTE"}, {121, 1, "CODE"}, {124, -1, "FIND"},
    {125, -1, "CELL"}, {126, 1, "ISERR"}, {127, 1, "ISTEXT"}, {128, 1, "ISNUMBER"}, {129, 1, "ISBLANK"},
    {130, 1, "T"}, {131, 1, "N"}, {140, 1, "DATEVALUE"}, {141, 1, "TIMEVALUE"}, {142, 3, "SLN"}, {143, 4, "SYD"},
    {144, -1, "DDB"}, {148, -1, "INDIRECT"}, {162, 1, "CLEAN"}, {163, 1, "MDETERM"}, {164, 1, "MINVERSE"},
    {165, 2, "MMULT"}, {167, -1, "IPMT"}, {168, -1, "PPMT"}, {169, -1, "COUNTA"}, {183, -1, "PRODUCT"},
    {184, 1, "FACT"}, {189, 3, "DPRODUCT"}, {190, 1, "ISNONTEXT"}, {193, -1, "STDEVP"}, {194, -1, "VARP"},
    {195, 3, "DSTDEVP"}, {196, 3, "DVARP"}, {197, -1, "TRUNC"}, {198, 1, "ISLOGICAL"}, {199, 3, "DCOUNTA"},
    {204, -1, "USDOLLAR"}, {205, -1, "FINDB"}, {206, -1, "SEARCHB"}, {207, 4, "REPLACEB"}, {208, -1, "LEFTB"},
    {209, -1, "RIGHTB"}, {210, 3, "MIDB"}, {211, 1, "LENB"}, {212, 2, "ROUNDUP"}, {213, 2, "ROUNDDOWN"},
    {214, 1, "ASC"}, {215, 1, "DBCS"}, {216, -1, "RANK"}, {219, -1, "ADDRESS"}, {220, -1, "DAYS360"},
    {221, 0, "TODAY"}, {222, -1, "VDB"}, {227, -1, "MEDIAN"}, {228, -1, "SUMPRODUCT"}, {229, 1, "SINH"},
    {230, 1, "COSH"}, {231, 1, "TANH"}, {232, 1, "ASINH"}, {233, 1, "ACOSH"}, {234, 1, "ATANH"}, {235, 3, "DGET"},
    {244, 1, "INFO"}, {247, -1, "DB"}, {252, 2, "FREQUENCY"}, {261, 1, "ERROR.TYPE"}, {269, -1, "AVEDEV"},
    {270, -1, "BETADIST"}, {271, 1, "GAMMALN"}, {272, -1, "BETAINV"}, {273, 4, "BINOMDIST"}, {274, 2, "CHIDIST"},
    {275, 2, "CHIINV"}, {276, 2, "COMBIN"}, {277, 3, "CONFIDENCE"}, {278, 3, "CRITBINOM"}, {279, 1, "EVEN"},
    {280, 3, "EXPONDIST"}, {281, 3, "FDIST"}, {282, 3, "FINV"}, {283, 1, "FISHER"}, {284, 1, "FISHERINV"},
    {285, 2, "FLOOR"}, {286, 4, "GAMMADIST"}, {287, 3, "GAMMAINV"}, {288, 2, "CEILING"}, {289, 4, "HYPGEOMDIST"},
    {290, 3, "LOGNORMDIST"}, {291, 3, "LOGINV"}, {292, 3, "NEGBINOMDIST"}, {293, 4, "NORMDIST"},
    {294, 1, "NORMSDIST"}, {295, 3, "NORMINV"}, {296, 1, "NORMSINV"}, {297, 3, "STANDARDIZE"}, {298, 1, "ODD"},
    {299, 2, "PERMUT"}, {300, 3, "POISSON"}, {301, 3, "TDIST"}, {302, 4, "WEIBULL"}, {303, 2, "SUMXMY2"},
    {304, 2, "SUMX2MY2"}, {305, 2, "SUMX2PY2"}, {306, 2, "CHITEST"}, {307, 2, "CORREL"}, {308, 2, "COVAR"},
    {309, 3, "FORECAST"}, {310, 2, "FTEST"}, {311, 2, "INTERCEPT"}, {312, 2, "PEARSON"}, {313, 2, "RSQ"},
    {314, 2, "STEYX"}, {315, 2, "SLOPE"}, {316, 4, "TTEST"}, {317, -1, "PROB"}, {318, -1, "DEVSQ"},
    {319, -1, "GEOMEAN"}, {320, -1, "HARMEAN"}, {321, -1, "SUMSQ"}, {322, -1, "KURT"}, {323, -1, "SKEW"},
    {324, -1, "ZTEST"}, {325, 2, "LARGE"}, {326, 2, "SMALL"}, {327, 2, "QUARTILE"}, {328, 2, "PERCENTILE"},
    {329, -1, "PERCENTRANK"}, {330, -1, "MODE"}, {331, 2, "TRIMMEAN"}, {332, 2, "TINV"}, {336, -1, "CONCATENATE"},
    {337, 2, "POWER"}, {342, 1, "RADIANS"}, {343, 1, "DEGREES"}, {344, -1, "SUBTOTAL"}, {345, -1, "SUMIF"},
    {346, 2, "COUNTIF"}, {347, 1, "COUNTBLANK"}, {350, 4, "ISPMT"}, {351, 3, "DATEDIF"}, {354, -1, "ROMAN"},
    {358, -1, "GETPIVOTDATA"}, {359, -1, "HYPERLINK"}, {360, 1, "PHONETIC"}, {361, -1, "AVERAGEA"},
    {362, -1, "MAXA"}, {363, -1, "MINA"}, {364, -1, "STDEVPA"}, {365, -1, "VARPA"}, {366, -1, "STDEVA"},
    {367, -1, "VARA"}, {368, 1, "BAHTTEXT"}, {379, -1, "RTD"},
};

const char* NazevChyby(uint8_t aKod) {
  switch (aKod) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return nullptr;
  }
}

// Columns A to IV, as many as an old workbook has.
QString PismenaSloupce(int aSloupec) {
  QString t;
  if (aSloupec >= 26) t += QChar(u'A' + aSloupec / 26 - 1);
  return t + QChar(u'A' + aSloupec % 26);
}

QString Odkaz(int aRadek, int aSloupec, bool aRadekRelativni, bool aSloupecRelativni) {
  return (aSloupecRelativni ? QString() : QStringLiteral("$")) + PismenaSloupce(aSloupec) +
         (aRadekRelativni ? QString() : QStringLiteral("$")) + QString::number(aRadek + 1);
}

struct tSesitXls {
  bool Biff8 = true;
  // The code page of 8-bit texts in older workbooks; empty for Latin-1.
  QByteArray Kodovani;

  QString Text8(QByteArrayView aBajty) const {
    if (!Kodovani.isEmpty())
      if (QStringDecoder d(Kodovani.constData()); d.isValid()) return d.decode(aBajty);
    return QString::fromLatin1(aBajty);
  }

  // A text of aZnaku characters from aOd on; in BIFF8 a byte of options comes first and
  // says whether the characters take one byte (Latin-1) or two. Nothing when it is cut.
  std::optional<QString> Text(QByteArrayView aData, qsizetype& aOd, int aZnaku) const {
    bool siroky = false;
    if (Biff8) {
      if (aOd >= aData.size()) return std::nullopt;
      siroky = U8(aData, aOd++) & 0x01;
    }
    const qsizetype bajtu = siroky ? 2 * qsizetype{aZnaku} : aZnaku;
    if (aOd + bajtu > aData.size()) return std::nullopt;
    QString t;
    if (!siroky)
      t = Biff8 ? QString::fromLatin1(aData.sliced(aOd, bajtu)) : Text8(aData.sliced(aOd, bajtu));
    else
      for (int i = 0; i < aZnaku; ++i) t += QChar(CtiU16Xls(aData, aOd + 2 * i));
    aOd += bajtu;
    return t;
  }
};

// The formula's parsed tokens (postfix order) written back as its text, the cell at
// aRadek, aSloupec being the base of relative references of shared formulas. Nothing for
// a token this reader does not write.
class tCteniVzorce {
public:
  tCteniVzorce(const tSesitXls& aSesit, QByteArrayView aTokeny, int aRadek, int aSloupec)
      : fSesit(aSesit), fTokeny(aTokeny), fRadek(aRadek), fSloupec(aSloupec) {}

  std::optional<QString> Text() {
    while (fPozice < fTokeny.size())
      if (!Token(U8(fTokeny, fPozice++))) return std::nullopt;
    if (fZasobnik.size() != 1) return std::nullopt;
    return QStringLiteral("=") + fZasobnik.front();
  }

private:
  bool Ma(qsizetype aBajtu) const { return fPozice + aBajtu <= fTokeny.size(); }

  bool Vezmi(QString& aText) {
    if (fZasobnik.empty()) return false;
    aText = std::move(fZasobnik.back());
    fZasobnik.pop_back();
    return true;
  }

  bool Operator(const char* aZnak) {
    QString a, b;
    if (!Vezmi(b) || !Vezmi(a)) return false;
    fZasobnik.push_back(a + QLatin1String(aZnak) + b);
    return true;
  }

  bool Obal(const char* aPred, const char* aZa) {
    QString a;
    if (!Vezmi(a)) return false;
    fZasobnik.push_back(QLatin1String(aPred) + a + QLatin1String(aZa));
    return true;
  }

  bool Funkce(uint16_t aCislo, int aArgumentu) {
    const tFunkceXls* f = nullptr;
    for (const tFunkceXls& k : FunkceXls)
      if (k.Cislo == aCislo) f = &k;
    if (!f) return false;
    if (aArgumentu < 0) aArgumentu = f->Argumentu;
    if (aArgumentu < 0 || static_cast<size_t>(aArgumentu) > fZasobnik.size()) return false;
    QStringList argumenty;
    for (auto i = fZasobnik.end() - aArgumentu; i != fZasobnik.end(); ++i) argumenty << std::move(*i);
    fZasobnik.resize(fZasobnik.size() - static_cast<size_t>(aArgumentu));
    fZasobnik.push_back(QLatin1String(f->Nazev) + u'(' + argumenty.join(u',') + u')');
    return true;
  }

  // A reference from its row and column words: in BIFF8 the column word holds the
  // flags of relative parts, in older files the row word. The relative parts of a shared
  // formula's references are offsets from the cell.
  std::optional<QString> TextOdkazu(uint16_t aRadek, uint16_t aSloupec, bool aPosun) const {
    const uint16_t priznaky = fSesit.Biff8 ? aSloupec : aRadek;
    const bool radekRel = priznaky & 0x8000, sloupecRel = priznaky & 0x4000;
    if (fSesit.Biff8) aSloupec &= 0xFF;
    else aRadek &= 0x3FFF;
    if (aPosun) {
      if (!fSesit.Biff8) return std::nullopt;
      if (radekRel) aRadek = static_cast<uint16_t>(fRadek + static_cast<int16_t>(aRadek));
      if (sloupecRel) aSloupec = static_cast<uint8_t>(fSloupec + static_cast<int8_t>(aSloupec));
    }
    return Odkaz(aRadek, aSloupec, radekRel, sloupecRel);
  }

  // A column number: two bytes in BIFF8, one in older files.
  uint16_t Sloupec(qsizetype aOd) const { return fSesit.Biff8 ? CtiU16Xls(fTokeny, aOd) : U8(fTokeny, aOd); }

  bool Bunka(bool aPosun) {
    const int delka = fSesit.Biff8 ? 4 : 3;
    if (!Ma(delka)) return false;
    const std::optional<QString> t = TextOdkazu(CtiU16Xls(fTokeny, fPozice), Sloupec(fPozice + 2), aPosun);
    fPozice += delka;
    if (t) fZasobnik.push_back(*t);
    return t.has_value();
  }

  // Both rows first, then both columns.
  bool Oblast(bool aPosun) {
    const int sirka = fSesit.Biff8 ? 2 : 1;
    if (!Ma(4 + 2 * sirka)) return false;
    const std::optional<QString> a = TextOdkazu(CtiU16Xls(fTokeny, fPozice), Sloupec(fPozice + 4), aPosun);
    const std::optional<QString> b = TextOdkazu(CtiU16Xls(fTokeny, fPozice + 2), Sloupec(fPozice + 4 + sirka), aPosun);
    fPozice += 4 + 2 * sirka;
    if (a && b) fZasobnik.push_back(*a + u':' + *b);
    return a && b;
  }

  bool Token(uint8_t aToken) {
    static constexpr const char* Operatory[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", " ", ",", ":"};
    if (aToken >= 0x03 && aToken <= 0x11) return Operator(Operatory[aToken - 0x03]);
    switch (aToken) {
      case 0x12: return Obal("+", "");
      case 0x13: return Obal("-", "");
      case 0x14: return Obal("", "%");
      case 0x15: return Obal("(", ")");
      case 0x16: fZasobnik.emplace_back(); return true;
      case 0x17: {
        if (!Ma(1)) return false;
        const int znaku = U8(fTokeny, fPozice++);
        const std::optional<QString> t = fSesit.Text(fTokeny, fPozice, znaku);
        if (!t) return false;
        fZasobnik.push_back(u'"' + QString(*t).replace(u'"', QStringLiteral("\"\"")) + u'"');
        return true;
      }
      case 0x19: {
        if (!Ma(3)) return false;
        const uint8_t druh = U8(fTokeny, fPozice);
        const uint16_t pocet = CtiU16Xls(fTokeny, fPozice + 1);
        fPozice += 3;
        // The jumps of CHOOSE follow; spaces, jumps and volatility leave the text as it is.
        if (druh & 0x04) {
          if (!Ma(2 * (qsizetype{pocet} + 1))) return false;
          fPozice += 2 * (qsizetype{pocet} + 1);
        }
        return druh & 0x10 ? Obal("SUM(", ")") : true;
      }
      case 0x1C:
        if (!Ma(1) || !NazevChyby(U8(fTokeny, fPozice))) return false;
        fZasobnik.push_back(QLatin1String(NazevChyby(U8(fTokeny, fPozice++))));
        return true;
      case 0x1D:
        if (!Ma(1)) return false;
        fZasobnik.push_back(U8(fTokeny, fPozice++) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        return true;
      case 0x1E:
        if (!Ma(2)) return false;
        fZasobnik.push_back(QString::number(CtiU16Xls(fTokeny, fPozice)));
        fPozice += 2;
        return true;
      case 0x1F: {
        if (!Ma(8)) return false;
        const double cislo = qFromLittleEndian<double>(fTokeny.data() + fPozice);
        fPozice += 8;
        fZasobnik.push_back(QString::number(cislo, 'g', QLocale::FloatingPointShortest));
        return true;
      }
      default: break;
    }
    if (aToken < 0x20 || aToken >= 0x80) return false;
    // Operands come in three classes (reference, value, array) of the same meaning.
    switch (0x20 | (aToken & 0x1F)) {
      case 0x21:
        if (!Ma(2)) return false;
        fPozice += 2;
        return Funkce(CtiU16Xls(fTokeny, fPozice - 2), -1);
      case 0x22: {
        if (!Ma(3)) return false;
        const int argumentu = U8(fTokeny, fPozice) & 0x7F;
        const uint16_t cislo = CtiU16Xls(fTokeny, fPozice + 1) & 0x7FFF;
        fPozice += 3;
        return Funkce(cislo, argumentu);
      }
      case 0x24:
      case 0x2C: return Bunka((aToken & 0x1F) == 0x0C);
      case 0x25:
      case 0x2D: return Oblast((aToken & 0x1F) == 0x0D);
      // A reference computed in memory: the tokens that follow give it.
      case 0x26:
      case 0x27:
      case 0x28:
        if (!Ma(6)) return false;
        fPozice += 6;
        return true;
      case 0x29:
        if (!Ma(2)) return false;
        fPozice += 2;
        return true;
      case 0x2A:
      case 0x2B: {
        const int delka = (aToken & 0x1F) == 0x0A ? (fSesit.Biff8 ? 4 : 3) : (fSesit.Biff8 ? 8 : 6);
        if (!Ma(delka)) return false;
        fPozice += delka;
        fZasobnik.push_back(QStringLiteral("#REF!"));
        return true;
      }
      default: return false;
    }
  }

  const tSesitXls& fSesit;
  QByteArrayView fTokeny;
  int fRadek, fSloupec;
  qsizetype fPozice = 0;
  std::vector<QString> fZasobnik;
};

// A formula cell as found: its tokens, the cell its shared formula starts at (when its
// tokens only point there) and the stored value.
struct tNalezenyVzorec {
  tVzorecXls Bunka;
  QByteArrayView Tokeny;
  std::optional<std::pair<uint16_t, uint16_t>> Sdileny;
  bool CekaNaText = false;
};

struct tSdilenyVzorec {
  uint16_t PosledniRadek = 0;
  uint8_t PosledniSloupec = 0;
  QByteArrayView Tokeny;
};

// Walks the records from aOd to the end of the substream; aZaznam answers false to stop.
template <class FZaznam>
void ProjdiZaznamy(QByteArrayView aSesit, qsizetype aOd, FZaznam aZaznam) {
  for (qsizetype o = aOd; o >= 0 && o + 4 <= aSesit.size();) {
    const uint16_t typ = CtiU16Xls(aSesit, o), delka = CtiU16Xls(aSesit, o + 2);
    if (o + 4 + delka > aSesit.size() || !aZaznam(typ, aSesit.sliced(o + 4, delka)) || typ == ZaznamEof) return;
    o += 4 + delka;
  }
}

// The stored value of a formula record: a number, or a truth value, an error or an
// empty text in place of one; a text comes in the record after.
void UlozenaHodnota(QByteArrayView aData, tNalezenyVzorec& aVzorec) {
  if (CtiU16Xls(aData, 12) != 0xFFFF) {
    aVzorec.Bunka.JeCislo = true;
    aVzorec.Bunka.Cislo = qFromLittleEndian<double>(aData.data() + 6);
    return;
  }
  const uint8_t hodnota = U8(aData, 8);
  switch (U8(aData, 6)) {
    case 0: aVzorec.CekaNaText = true; break;
    case 1: aVzorec.Bunka.Text = hodnota ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA"); break;
    case 2:
      if (const char* chyba = NazevChyby(hodnota)) aVzorec.Bunka.Text = QLatin1String(chyba);
      break;
    default: break;
  }
}

}  // namespace

std::vector<tVzorecXls> VzorceXls(QByteArrayView aSesit) {
  if (aSesit.size() < 8 || CtiU16Xls(aSesit, 0) != ZaznamBof) return {};
  tSesitXls sesit;
  sesit.Biff8 = CtiU16Xls(aSesit, 4) == VerzeBiff8;
  qsizetype list = -1;
  ProjdiZaznamy(aSesit, 0, [&](uint16_t aTyp, QByteArrayView aData) {
    if (aTyp == ZaznamList && aData.size() >= 4 && list < 0) list = CtiU32Xls(aData, 0);
    if (aTyp == ZaznamKodovani && aData.size() >= 2 && !sesit.Biff8) {
      const uint16_t strana = CtiU16Xls(aData, 0);
      if (strana >= 874 && strana <= 1258) sesit.Kodovani = "windows-" + QByteArray::number(strana);
    }
    return true;
  });
  if (list < 0 || list + 4 > aSesit.size() || CtiU16Xls(aSesit, list) != ZaznamBof) return {};

  std::vector<tNalezenyVzorec> vzorce;
  std::map<std::pair<uint16_t, uint16_t>, tSdilenyVzorec> sdilene;
  ProjdiZaznamy(aSesit, list, [&](uint16_t aTyp, QByteArrayView aData) {
    const bool cekaNaText = !vzorce.empty() && vzorce.back().CekaNaText;
    if (aTyp == ZaznamVzorec && aData.size() >= 22) {
      tNalezenyVzorec v;
      v.Bunka.Radek = CtiU16Xls(aData, 0);
      v.Bunka.Sloupec = CtiU16Xls(aData, 2);
      UlozenaHodnota(aData, v);
      const uint16_t delka = CtiU16Xls(aData, 20);
      v.Tokeny = aData.sliced(22, std::min<qsizetype>(delka, aData.size() - 22));
      // Tokens that only point to the cell holding a shared or array formula.
      if (v.Tokeny.size() == 5 && U8(v.Tokeny, 0) == 0x01) v.Sdileny = {{CtiU16Xls(v.Tokeny, 1), CtiU16Xls(v.Tokeny, 3)}};
      vzorce.push_back(std::move(v));
    } else if (aTyp == ZaznamSdilenyVzorec && aData.size() >= 10) {
      const uint16_t delka = CtiU16Xls(aData, 8);
      sdilene[{CtiU16Xls(aData, 0), U8(aData, 4)}] = {CtiU16Xls(aData, 2), U8(aData, 5),
                                                 aData.sliced(10, std::min<qsizetype>(delka, aData.size() - 10))};
    } else if (aTyp == ZaznamVysledekText && cekaNaText && aData.size() >= 2) {
      qsizetype o = 2;
      if (std::optional<QString> t = sesit.Text(aData, o, CtiU16Xls(aData, 0))) vzorce.back().Bunka.Text = *t;
      vzorce.back().CekaNaText = false;
    } else if (aTyp != ZaznamSdilenyVzorec && aTyp != ZaznamMaticovyVzorec && aTyp != ZaznamTabulkaDat && cekaNaText) {
      vzorce.back().CekaNaText = false;
    }
    return true;
  });

  std::vector<tVzorecXls> bunky;
  bunky.reserve(vzorce.size());
  for (tNalezenyVzorec& v : vzorce) {
    QByteArrayView tokeny = v.Tokeny;
    if (v.Sdileny) {
      const auto s = sdilene.find(*v.Sdileny);
      const bool uvnitr = s != sdilene.end() && v.Bunka.Radek <= s->second.PosledniRadek &&
                          v.Bunka.Sloupec <= s->second.PosledniSloupec;
      tokeny = uvnitr ? s->second.Tokeny : QByteArrayView();
    }
    if (!tokeny.isEmpty())
      if (std::optional<QString> text = tCteniVzorce(sesit, tokeny, v.Bunka.Radek, v.Bunka.Sloupec).Text()) {
        v.Bunka.Text = *text;
        v.Bunka.JeCislo = false;
      }
    bunky.push_back(std::move(v.Bunka));
  }
  return bunky;
}
