#include "inventory/XlsxImport.h"

#include "inventory/XlsImport.h"

#include "core/ArchivZip.h"
#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <optional>
#include <vector>
#include <QCoreApplication>

namespace {

using tBunky = tXlsxImport::tBunky;

// No part of a workbook of trees comes near these, nor all parts read together: a zip
// entry that says it is larger is refused before it is inflated, one that grows beyond
// what it said when it is inflated (a few kilobytes of a zip bomb would otherwise
// take gigabytes once parsed).
constexpr qsizetype MaxVelikostCasti = 64 * 1024 * 1024;
constexpr qsizetype MaxVelikostSesitu = 128 * 1024 * 1024;
// The cells a sheet may hold, counting those a repeated row or column of an .ods stands for.
constexpr int64_t MaxBunek = 2 * 1024 * 1024;

[[noreturn]] void Poskozeny(const QString& aSoubor, const QString& aCo) {
  throw EReadError(QCoreApplication::translate("XlsxImport", "Sešit \"%1\" nelze přečíst: %2.").arg(aSoubor, aCo));
}

// The workbook's parts, each and all of them together within the caps above.
class tZip {
public:
  explicit tZip(const QString& aSoubor) : fSoubor(aSoubor), fArchiv(aSoubor) {}

  bool JeOtevreny() const { return fArchiv.JeOtevreny(); }
  bool Ma(const char* aNazev) { return fArchiv.Ma(QLatin1String(aNazev)); }
  // The entry's bytes, nothing when the archive has no such entry.
  std::optional<QByteArray> Cast(const char* aNazev) {
    QByteArray data;
    switch (fArchiv.Precti(QLatin1String(aNazev), std::min(MaxVelikostCasti, MaxVelikostSesitu - fPrecteno), data)) {
      case tArchivZip::tStav::Chybi: return std::nullopt;
      case tArchivZip::tStav::PrilisVelka:
        Poskozeny(fSoubor, QCoreApplication::translate(
                               "XlsxImport", "část %1 je příliš velká (nejvýše %2 MB, celý sešit nejvýše %3 MB)")
                               .arg(QLatin1String(aNazev))
                               .arg(MaxVelikostCasti >> 20)
                               .arg(MaxVelikostSesitu >> 20));
      case tArchivZip::tStav::Poskozena:
        Poskozeny(fSoubor,
                  QCoreApplication::translate("XlsxImport", "část %1 je poškozená").arg(QLatin1String(aNazev)));
      case tArchivZip::tStav::Ok: break;
    }
    fPrecteno += data.size();
    return data;
  }
  QByteArray PovinnaCast(const char* aNazev) {
    std::optional<QByteArray> c = Cast(aNazev);
    if (!c)
      Poskozeny(fSoubor, QCoreApplication::translate("XlsxImport", "chybí v něm část %1").arg(QLatin1String(aNazev)));
    return *c;
  }

private:
  QString fSoubor;
  tArchivZip fArchiv;
  // The bytes of all parts read so far.
  qsizetype fPrecteno = 0;
};

pugi::xml_document Xml(const QString& aSoubor, const QByteArray& aData, const char* aCast) {
  pugi::xml_document d;
  if (!d.load_buffer(aData.constData(), static_cast<size_t>(aData.size())))
    Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "část %1 není platné XML").arg(QLatin1String(aCast)));
  return d;
}

QString Text(const char* aText) { return QString::fromUtf8(aText); }

// The element's name without its namespace prefix.
bool Je(const pugi::xml_node& n, const char* aJmeno) {
  const char* j = n.name();
  const char* dvojtecka = std::strrchr(j, ':');
  return std::strcmp(dvojtecka ? dvojtecka + 1 : j, aJmeno) == 0;
}

// Every text below the node, in order, skipping the elements aVynechat (phonetic runs).
// A walk without recursion: a crafted file may nest its runs as deep as it likes.
void SbirejText(const pugi::xml_node& aUzel, QString& aText, const char* aVynechat = "") {
  pugi::xml_node n = aUzel.first_child();
  while (n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) aText += Text(n.value());
    const bool dovnitr = n.type() == pugi::node_element && !Je(n, aVynechat) && n.first_child();
    if (dovnitr) {
      n = n.first_child();
      continue;
    }
    while (n && n != aUzel && !n.next_sibling()) n = n.parent();
    if (!n || n == aUzel) break;
    n = n.next_sibling();
  }
}

// A number written by the spreadsheet, shown with the user's decimal separator.
QString Cislo(const char* aHodnota) {
  double x = 0;
  const QString text = Text(aHodnota).trimmed();
  return TryStrToFloat(text, x, FormatCiselInvariantni) ? FloatToStr(x) : text;
}

// How a number of a sheet is shown: as a number, or as the date, the time or both it counts.
enum tDruhCisla : uint8_t { dcCislo, dcDatum, dcCas, dcDatumCas };

// The spreadsheet's own formats: dates 14..17 (and the East Asian 27..36, 50..58), times
// 18..21 and 45..47, a date with its time 22.
tDruhCisla DruhVestavenehoFormatu(int aId) {
  if ((aId >= 14 && aId <= 17) || (aId >= 27 && aId <= 36) || (aId >= 50 && aId <= 58)) return dcDatum;
  if ((aId >= 18 && aId <= 21) || (aId >= 45 && aId <= 47)) return dcCas;
  return aId == 22 ? dcDatumCas : dcCislo;
}

// A format of the user's own is a date when it names days or years, a time when it names
// hours or seconds ("m" alone may be either); quoted texts, escaped characters and
// bracketed colours and conditions do not count. Only the first section, that of
// positive numbers, is looked at.
tDruhCisla DruhVlastnihoFormatu(const QString& aKod) {
  bool datum = false, cas = false;
  for (qsizetype i = 0; i >= 0 && i < aKod.size(); ++i) {
    const QChar z = aKod[i].toLower();
    if (z == u';') break;
    if (z == u'"') {
      i = aKod.indexOf(u'"', i + 1);
    } else if (z == u'\\' || z == u'_' || z == u'*') {
      ++i;
    } else if (z == u'[') {
      const qsizetype konec = aKod.indexOf(u']', i + 1);
      // Elapsed hours or seconds, [h]:mm, are a time too.
      const QChar prvni = konec > i + 1 ? aKod[i + 1].toLower() : QChar();
      cas = cas || prvni == u'h' || prvni == u's';
      i = konec;
    } else {
      datum = datum || z == u'd' || z == u'y';
      cas = cas || z == u'h' || z == u's';
    }
  }
  return datum && cas ? dcDatumCas : datum ? dcDatum : cas ? dcCas : dcCislo;
}

// A day's serial number, its time of day the fraction, as the sheet shows it in the
// user's settings; nothing for a number no date stands for.
QString DatumZCisla(double aCislo, tDruhCisla aDruh, bool a1904) {
  // 2958465 is 31 December 9999.
  if (!std::isfinite(aCislo) || aCislo < 0 || aCislo >= 2958466) return {};
  double den = std::floor(aCislo);
  int64_t sekundy = std::llround((aCislo - den) * 86400);
  if (sekundy >= 86400) {
    den += 1;
    sekundy -= 86400;
  }
  const auto dny = static_cast<qint64>(den);
  // Day 1 of the 1900 system is 1 January 1900, and its day 60 the 29 February 1900 that
  // never was; the 1904 system counts from 1 January 1904.
  const QDate datum = a1904 ? QDate(1904, 1, 1).addDays(dny)
                            : dny >= 61 ? QDate(1899, 12, 30).addDays(dny) : QDate(1899, 12, 31).addDays(dny);
  const QTime cas = QTime(0, 0).addSecs(static_cast<int>(sekundy));
  switch (aDruh) {
    case dcDatum: return DateToStr(datum);
    case dcCas: return TimeToStr(cas);
    case dcDatumCas: return DateTimeToStr(QDateTime(datum, cas));
    case dcCislo: break;
  }
  return {};
}

// An ISO date, with or without its time, in the user's settings; nothing for other text.
QString DatumZIso(const char* aText) {
  const QString text = Text(aText).trimmed();
  const QDateTime cas = QDateTime::fromString(text, Qt::ISODate);
  if (cas.isValid()) return DateTimeToStr(cas);
  const QDate datum = QDate::fromString(text, Qt::ISODate);
  return datum.isValid() ? DateToStr(datum) : QString();
}

void UlozBunku(tBunky& aBunky, int64_t aRadek, int64_t aSloupec, const QString& aText, Integer& aPocetRadku,
               Integer& aPocetSloupcu) {
  if (aText.isEmpty()) return;
  aBunky[(aRadek - 1) * tXlsxImport::MaxSloupcu + aSloupec - 1] = aText;
  aPocetRadku = std::max<Integer>(aPocetRadku, static_cast<Integer>(aRadek));
  aPocetSloupcu = std::max<Integer>(aPocetSloupcu, static_cast<Integer>(aSloupec));
}

// "AB12" into column 28 and row 12; false for anything else or beyond the limits.
bool RozeberOdkaz(const char* aOdkaz, int64_t& aSloupec, int64_t& aRadek) {
  int64_t s = 0, r = 0;
  const char* c = aOdkaz;
  for (; *c >= 'A' && *c <= 'Z'; ++c)
    if ((s = s * 26 + (*c - 'A' + 1)) > tXlsxImport::MaxSloupcu) return false;
  if (c == aOdkaz) return false;
  const char* cislice = c;
  for (; *c >= '0' && *c <= '9'; ++c)
    if ((r = r * 10 + (*c - '0')) > tXlsxImport::MaxRadku) return false;
  if (c == cislice || *c != 0 || r < 1) return false;
  aSloupec = s;
  aRadek = r;
  return true;
}

// What the cells of an .xlsx sheet need besides themselves.
struct tSdileneXlsx {
  QStringList Texty;
  // The number kind of each cell style.
  std::vector<tDruhCisla> DruhyStylu;
  bool Datum1904 = false;
};

QString TextBunkyXlsx(const pugi::xml_node& c, const tSdileneXlsx& aSdilene) {
  const std::string typ = c.attribute("t").value();
  if (const pugi::xml_node f = c.child("f"); f && *f.child_value()) return QStringLiteral("=") + Text(f.child_value());
  if (typ == "inlineStr") {
    QString t;
    SbirejText(c.child("is"), t, "rPh");
    return t;
  }
  const char* v = c.child_value("v");
  if (typ == "s") {
    bool ok = false;
    const int i = Text(v).trimmed().toInt(&ok);
    return ok && i >= 0 && i < aSdilene.Texty.size() ? aSdilene.Texty[i] : QString();
  }
  if (typ == "b") return std::strcmp(v, "1") == 0 ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
  if (typ == "str" || typ == "e") return Text(v);
  if (typ == "d") {
    const QString datum = DatumZIso(v);
    return datum.isEmpty() ? Text(v) : datum;
  }
  // A number shows as its style says: a date or a time as such.
  const unsigned styl = c.attribute("s").as_uint();
  if (styl < aSdilene.DruhyStylu.size() && aSdilene.DruhyStylu[styl] != dcCislo) {
    double x = 0;
    if (TryStrToFloat(Text(v).trimmed(), x, FormatCiselInvariantni))
      if (QString datum = DatumZCisla(x, aSdilene.DruhyStylu[styl], aSdilene.Datum1904); !datum.isEmpty()) return datum;
  }
  return Cislo(v);
}

// The number kind of each cell style of the workbook.
std::vector<tDruhCisla> DruhyStylu(const QString& aSoubor, tZip& aZip) {
  std::vector<tDruhCisla> druhy;
  const std::optional<QByteArray> s = aZip.Cast("xl/styles.xml");
  if (!s) return druhy;
  const pugi::xml_document d = Xml(aSoubor, *s, "xl/styles.xml");
  const pugi::xml_node styly = d.child("styleSheet");
  std::unordered_map<int, tDruhCisla> vlastni;
  for (const pugi::xml_node f : styly.child("numFmts").children("numFmt"))
    vlastni[f.attribute("numFmtId").as_int()] = DruhVlastnihoFormatu(Text(f.attribute("formatCode").value()));
  for (const pugi::xml_node xf : styly.child("cellXfs").children("xf")) {
    const int id = xf.attribute("numFmtId").as_int();
    const auto i = vlastni.find(id);
    druhy.push_back(i != vlastni.end() ? i->second : DruhVestavenehoFormatu(id));
  }
  return druhy;
}

// The first sheet named by the workbook, through its relationships, and whether the
// workbook counts its days from 1904.
QByteArray CestaPrvnihoListu(const QString& aSoubor, tZip& aZip, bool& a1904) {
  const pugi::xml_document sesit = Xml(aSoubor, aZip.PovinnaCast("xl/workbook.xml"), "xl/workbook.xml");
  a1904 = sesit.child("workbook").child("workbookPr").attribute("date1904").as_bool();
  const pugi::xml_node list = sesit.child("workbook").child("sheets").child("sheet");
  const char* id = list.attribute("r:id").value();
  if (const std::optional<QByteArray> vztahy = aZip.Cast("xl/_rels/workbook.xml.rels"); vztahy && *id) {
    const pugi::xml_document v = Xml(aSoubor, *vztahy, "xl/_rels/workbook.xml.rels");
    for (const pugi::xml_node r : v.child("Relationships").children("Relationship")) {
      if (std::strcmp(r.attribute("Id").value(), id) != 0) continue;
      const QByteArray cil = r.attribute("Target").value();
      return cil.startsWith('/') ? cil.mid(1) : QByteArray("xl/") + cil;
    }
  }
  return "xl/worksheets/sheet1.xml";
}

void NactiXlsx(const QString& aSoubor, tZip& aZip, tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu) {
  tSdileneXlsx sdilene;
  if (const std::optional<QByteArray> s = aZip.Cast("xl/sharedStrings.xml")) {
    const pugi::xml_document d = Xml(aSoubor, *s, "xl/sharedStrings.xml");
    for (const pugi::xml_node si : d.child("sst").children("si")) {
      QString t;
      SbirejText(si, t, "rPh");
      sdilene.Texty << t;
    }
  }
  sdilene.DruhyStylu = DruhyStylu(aSoubor, aZip);
  const QByteArray cesta = CestaPrvnihoListu(aSoubor, aZip, sdilene.Datum1904);
  const pugi::xml_document list = Xml(aSoubor, aZip.PovinnaCast(cesta.constData()), cesta.constData());
  const pugi::xml_node data = list.child("worksheet").child("sheetData");
  if (!data) Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "první list nemá žádná data"));
  int64_t radek = 0, bunek = 0;
  for (const pugi::xml_node r : data.children("row")) {
    const pugi::xml_attribute cislo = r.attribute("r");
    radek = cislo ? cislo.as_llong() : radek + 1;
    if (radek < 1 || radek > tXlsxImport::MaxRadku)
      Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "řádek mimo rozsah listu"));
    int64_t sloupec = 0;
    for (const pugi::xml_node c : r.children("c")) {
      int64_t radekBunky = radek;
      if (const pugi::xml_attribute odkaz = c.attribute("r")) {
        if (!RozeberOdkaz(odkaz.value(), sloupec, radekBunky) || radekBunky != radek)
          Poskozeny(aSoubor,
                    QCoreApplication::translate("XlsxImport", "chybný odkaz na buňku \"%1\"").arg(Text(odkaz.value())));
      } else if (++sloupec > tXlsxImport::MaxSloupcu) {
        Poskozeny(aSoubor, QStringLiteral("sloupec mimo rozsah listu"));
      }
      if (++bunek > MaxBunek)
        Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "list má příliš mnoho buněk"));
      UlozBunku(aBunky, radek, sloupec, TextBunkyXlsx(c, sdilene), aPocetRadku, aPocetSloupcu);
    }
  }
}

// The repeat count of an .ods row or cell, 1 to one past the rows of a sheet, so that
// the sums below stay far from overflowing.
int64_t Opakovani(const pugi::xml_node& n, const char* aAtribut) {
  const long long k = n.attribute(aAtribut).as_llong(1);
  return std::clamp<long long>(k, 1, tXlsxImport::MaxRadku + 1);
}

// A time of day written as a duration, "PT14H30M00S"; nothing for a longer or other one.
QString CasZTrvani(const char* aText) {
  static const QRegularExpression tvar(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+(?:\\.\\d*)?)S$"));
  const QRegularExpressionMatch m = tvar.match(Text(aText).trimmed());
  if (!m.hasMatch()) return {};
  const int64_t sekundy =
      m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + std::llround(m.captured(3).toDouble());
  if (sekundy < 0 || sekundy >= 86400) return {};
  return TimeToStr(QTime(0, 0).addSecs(static_cast<int>(sekundy)));
}

QString TextBunkyOds(const pugi::xml_node& c) {
  if (const char* f = c.attribute("table:formula").value(); *f) {
    const QString vzorec = Text(f);
    return vzorec.startsWith(QStringLiteral("of:")) ? vzorec.mid(3) : vzorec;
  }
  const std::string typ = c.attribute("office:value-type").value();
  if (typ == "float" || typ == "percentage" || typ == "currency") return Cislo(c.attribute("office:value").value());
  // Dates and times in the user's settings, as an .xlsx gives them.
  if (typ == "date")
    if (QString datum = DatumZIso(c.attribute("office:date-value").value()); !datum.isEmpty()) return datum;
  if (typ == "time")
    if (QString cas = CasZTrvani(c.attribute("office:time-value").value()); !cas.isEmpty()) return cas;
  if (typ == "boolean")
    return std::strcmp(c.attribute("office:boolean-value").value(), "true") == 0 ? QStringLiteral("PRAVDA")
                                                                                  : QStringLiteral("NEPRAVDA");
  QStringList odstavce;
  for (const pugi::xml_node p : c.children("text:p")) {
    QString t;
    SbirejText(p, t);
    odstavce << t;
  }
  return odstavce.join(u'\n');
}

void NactiOds(const QString& aSoubor, tZip& aZip, tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu) {
  const pugi::xml_document d = Xml(aSoubor, aZip.PovinnaCast("content.xml"), "content.xml");
  const pugi::xml_node tabulka =
      d.child("office:document-content").child("office:body").child("office:spreadsheet").child("table:table");
  if (!tabulka) Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "nemá žádný list"));
  int64_t radek = 0, bunek = 0;
  // Rows may come grouped or as headers; what matters is their order.
  const auto radky = tabulka.select_nodes(".//table:table-row");
  for (const pugi::xpath_node& xr : radky) {
    const pugi::xml_node r = xr.node();
    const int64_t opakovaniRadku = Opakovani(r, "table:number-rows-repeated");
    int64_t sloupec = 0;
    std::vector<std::pair<int64_t, QString>> texty;
    for (const pugi::xml_node c : r.children()) {
      if (!Je(c, "table-cell") && !Je(c, "covered-table-cell")) continue;
      const int64_t opakovani = Opakovani(c, "table:number-columns-repeated");
      const QString text = TextBunkyOds(c);
      if (!text.isEmpty()) {
        if (sloupec + opakovani > tXlsxImport::MaxSloupcu) Poskozeny(aSoubor, QStringLiteral("sloupec mimo rozsah listu"));
        for (int64_t k = 1; k <= opakovani; ++k) texty.emplace_back(sloupec + k, text);
      }
      sloupec = std::min<int64_t>(sloupec + opakovani, tXlsxImport::MaxSloupcu + 1);
    }
    if (!texty.empty()) {
      if (radek + opakovaniRadku > tXlsxImport::MaxRadku)
        Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "řádek mimo rozsah listu"));
      if ((bunek += opakovaniRadku * static_cast<int64_t>(texty.size())) > MaxBunek)
        Poskozeny(aSoubor, QCoreApplication::translate("XlsxImport", "list má příliš mnoho buněk"));
      for (int64_t k = 1; k <= opakovaniRadku; ++k)
        for (const auto& [s, t] : texty) UlozBunku(aBunky, radek + k, s, t, aPocetRadku, aPocetSloupcu);
    }
    radek = std::min<int64_t>(radek + opakovaniRadku, tXlsxImport::MaxRadku + 1);
  }
}

}  // namespace

void tXlsxImport::Pripoj() {
  Odpoj();
  QFile f(fSoubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EFOpenError(QCoreApplication::translate("XlsxImport", "Soubor \"%1\" nelze otevřít.").arg(fSoubor));
  const QByteArray zacatek = f.read(8);
  f.close();
  tBunky bunky;
  Integer radku = 0, sloupcu = 0;
  if (zacatek.startsWith("\xD0\xCF\x11\xE0")) {
    NactiXls(fSoubor, bunky, radku, sloupcu);
  } else {
    tZip zip(fSoubor);
    if (!zip.JeOtevreny() || !zacatek.startsWith("PK"))
      throw EReadError(
          QCoreApplication::translate("XlsxImport", "Soubor \"%1\" není sešit ve formátu .xls, .xlsx ani .ods.")
              .arg(fSoubor));
    if (zip.Ma("xl/workbook.xml"))
      NactiXlsx(fSoubor, zip, bunky, radku, sloupcu);
    else if (zip.Ma("content.xml"))
      NactiOds(fSoubor, zip, bunky, radku, sloupcu);
    else
      throw EReadError(
          QCoreApplication::translate("XlsxImport", "Soubor \"%1\" není sešit ve formátu .xls, .xlsx ani .ods.")
              .arg(fSoubor));
  }
  fBunky = std::move(bunky);
  fPocetRadku = radku;
  fPocetSloupcu = sloupcu;
}

void tXlsxImport::Odpoj() {
  fBunky.clear();
  fPocetRadku = fPocetSloupcu = 0;
}

void tXlsxImport::NactiHodnoty(Integer aRadek, Integer aPocetSloupcu, QStringList& aCil) const {
  aCil.clear();
  for (Integer s = 1; s <= aPocetSloupcu; ++s) aCil << Bunka(s, aRadek);
}

QString tXlsxImport::Bunka(Integer aSloupec, Integer aRadek) const {
  if (aSloupec < 1 || aSloupec > MaxSloupcu || aRadek < 1 || aRadek > MaxRadku) return {};
  const auto i = fBunky.find(static_cast<int64_t>(aRadek - 1) * MaxSloupcu + aSloupec - 1);
  return i == fBunky.end() ? QString() : i->second;
}
