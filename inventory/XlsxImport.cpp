#include "inventory/XlsxImport.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>
#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using tBunky = tXlsxImport::tBunky;

// No part of a workbook of trees comes near this; a zip entry claiming more is refused
// before it fills the memory.
constexpr qsizetype MaxVelikostCasti = 256 * 1024 * 1024;
// The cells a repeated row or column of an .ods sheet may stand for.
constexpr int64_t MaxBunek = 2 * 1024 * 1024;

[[noreturn]] void Poskozeny(const QString& aSoubor, const QString& aCo) {
  throw EReadError(QStringLiteral("Sešit \"%1\" nelze přečíst: %2.").arg(aSoubor, aCo));
}

class tZip {
public:
  explicit tZip(const QString& aSoubor) : fSoubor(aSoubor), f(unzOpen64(QFile::encodeName(aSoubor).constData())) {}
  ~tZip() {
    if (f) unzClose(f);
  }
  tZip(const tZip&) = delete;
  tZip& operator=(const tZip&) = delete;

  bool JeOtevreny() const { return f != nullptr; }
  // The entry's bytes, nothing when the archive has no such entry.
  std::optional<QByteArray> Cast(const char* aNazev) {
    if (unzLocateFile(f, aNazev, 1) != UNZ_OK) return std::nullopt;
    if (unzOpenCurrentFile(f) != UNZ_OK) Poskozeny(fSoubor, QStringLiteral("část %1 je poškozená").arg(QLatin1String(aNazev)));
    QByteArray data;
    char blok[65536];
    int n = 0;
    while ((n = unzReadCurrentFile(f, blok, sizeof blok)) > 0) {
      if (data.size() + n > MaxVelikostCasti) break;
      data.append(blok, n);
    }
    const bool crcOk = unzCloseCurrentFile(f) == UNZ_OK;
    if (n > 0) Poskozeny(fSoubor, QStringLiteral("část %1 je příliš velká").arg(QLatin1String(aNazev)));
    if (n < 0 || !crcOk) Poskozeny(fSoubor, QStringLiteral("část %1 je poškozená").arg(QLatin1String(aNazev)));
    return data;
  }
  QByteArray PovinnaCast(const char* aNazev) {
    std::optional<QByteArray> c = Cast(aNazev);
    if (!c) Poskozeny(fSoubor, QStringLiteral("chybí v něm část %1").arg(QLatin1String(aNazev)));
    return *c;
  }

private:
  QString fSoubor;
  unzFile f;
};

pugi::xml_document Xml(const QString& aSoubor, const QByteArray& aData, const char* aCast) {
  pugi::xml_document d;
  if (!d.load_buffer(aData.constData(), static_cast<size_t>(aData.size())))
    Poskozeny(aSoubor, QStringLiteral("část %1 není platné XML").arg(QLatin1String(aCast)));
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

QString TextBunkyXlsx(const pugi::xml_node& c, const QStringList& aSdilene) {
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
    return ok && i >= 0 && i < aSdilene.size() ? aSdilene[i] : QString();
  }
  if (typ == "b") return std::strcmp(v, "1") == 0 ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
  if (typ == "str" || typ == "e") return Text(v);
  return Cislo(v);
}

// The first sheet named by the workbook, through its relationships.
QByteArray CestaPrvnihoListu(const QString& aSoubor, tZip& aZip) {
  const pugi::xml_document sesit = Xml(aSoubor, aZip.PovinnaCast("xl/workbook.xml"), "xl/workbook.xml");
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
  QStringList sdilene;
  if (const std::optional<QByteArray> s = aZip.Cast("xl/sharedStrings.xml")) {
    const pugi::xml_document d = Xml(aSoubor, *s, "xl/sharedStrings.xml");
    for (const pugi::xml_node si : d.child("sst").children("si")) {
      QString t;
      SbirejText(si, t, "rPh");
      sdilene << t;
    }
  }
  const QByteArray cesta = CestaPrvnihoListu(aSoubor, aZip);
  const pugi::xml_document list = Xml(aSoubor, aZip.PovinnaCast(cesta.constData()), cesta.constData());
  const pugi::xml_node data = list.child("worksheet").child("sheetData");
  if (!data) Poskozeny(aSoubor, QStringLiteral("první list nemá žádná data"));
  int64_t radek = 0;
  for (const pugi::xml_node r : data.children("row")) {
    const pugi::xml_attribute cislo = r.attribute("r");
    radek = cislo ? cislo.as_llong() : radek + 1;
    if (radek < 1 || radek > tXlsxImport::MaxRadku) Poskozeny(aSoubor, QStringLiteral("řádek mimo rozsah listu"));
    int64_t sloupec = 0;
    for (const pugi::xml_node c : r.children("c")) {
      int64_t radekBunky = radek;
      if (const pugi::xml_attribute odkaz = c.attribute("r")) {
        if (!RozeberOdkaz(odkaz.value(), sloupec, radekBunky) || radekBunky != radek)
          Poskozeny(aSoubor, QStringLiteral("chybný odkaz na buňku \"%1\"").arg(Text(odkaz.value())));
      } else if (++sloupec > tXlsxImport::MaxSloupcu) {
        Poskozeny(aSoubor, QStringLiteral("sloupec mimo rozsah listu"));
      }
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

QString TextBunkyOds(const pugi::xml_node& c) {
  if (const char* f = c.attribute("table:formula").value(); *f) {
    const QString vzorec = Text(f);
    return vzorec.startsWith(QStringLiteral("of:")) ? vzorec.mid(3) : vzorec;
  }
  const std::string typ = c.attribute("office:value-type").value();
  if (typ == "float" || typ == "percentage" || typ == "currency") return Cislo(c.attribute("office:value").value());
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
  if (!tabulka) Poskozeny(aSoubor, QStringLiteral("nemá žádný list"));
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
      if (radek + opakovaniRadku > tXlsxImport::MaxRadku) Poskozeny(aSoubor, QStringLiteral("řádek mimo rozsah listu"));
      if ((bunek += opakovaniRadku * static_cast<int64_t>(texty.size())) > MaxBunek)
        Poskozeny(aSoubor, QStringLiteral("list má příliš mnoho buněk"));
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
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(fSoubor));
  const QByteArray zacatek = f.read(8);
  f.close();
  if (zacatek.startsWith("\xD0\xCF\x11\xE0"))
    throw EReadError(QStringLiteral("Sešit \"%1\" je ve starém formátu MS Excel (.xls), který program neumí přečíst. "
                                    "Uložte jej prosím v Excelu nebo LibreOffice ve formátu .xlsx.")
                         .arg(fSoubor));
  tZip zip(fSoubor);
  if (!zip.JeOtevreny() || !zacatek.startsWith("PK"))
    throw EReadError(QStringLiteral("Soubor \"%1\" není sešit ve formátu .xlsx ani .ods.").arg(fSoubor));
  tBunky bunky;
  Integer radku = 0, sloupcu = 0;
  if (zip.Cast("xl/workbook.xml"))
    NactiXlsx(fSoubor, zip, bunky, radku, sloupcu);
  else if (zip.Cast("content.xml"))
    NactiOds(fSoubor, zip, bunky, radku, sloupcu);
  else
    throw EReadError(QStringLiteral("Soubor \"%1\" není sešit ve formátu .xlsx ani .ods.").arg(fSoubor));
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
