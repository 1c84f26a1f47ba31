/*
 * Reads rows of a shapefile's attribute table as text and writes a new table for a list of shapes.
 * For reading, the constructor opens the table and looks for the .cpg beside it once; an encoding
 * recognised there overrides the one asked for with a row. Writing goes over the shapes twice:
 * first to settle which columns exist, their types and widths, then, once the fields are created,
 * to fill one record per shape in list order.
 */
#include "exchange/EsriDbf.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "exchange/EsriShp.h"
#include "platform/Vyjimky.h"

#include <QFile>
#include <QFileInfo>
#include <shapefil.h>
#include <QCoreApplication>

namespace {

enum class tDruhSloupce { Zadny, Text, Cele, Cele64, Desetinne };

tDruhSloupce DruhHodnoty(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString: return tDruhSloupce::Text;
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Int: return tDruhSloupce::Cele;
    // Unsigned values can exceed a signed 32-bit integer, so they get the wider column.
    case QMetaType::UInt: return tDruhSloupce::Cele64;
    case QMetaType::Double: return tDruhSloupce::Desetinne;
    default:
      throw Exception(Format(QCoreApplication::translate("EsriDbf", "Neznámý typ dat při exportu dat do souboru .DBF (%d)"), {v.typeId()}));
  }
}

struct tSloupec {
  QString Nazev;
  tDruhSloupce Druh = tDruhSloupce::Zadny;
  Integer Sirka = 0;
  Integer Pole = -1;
};

// Closes the table however the export ends.
struct tTabulka {
  DBFHandle h = nullptr;
  ~tTabulka() {
    if (h) DBFClose(h);
  }
};

[[noreturn]] void ChybaZapisu(const QString& aSoubor) {
  throw EWriteError(QCoreApplication::translate("EsriDbf", "Do souboru \"%1\" nelze zapisovat.").arg(aSoubor));
}

}  // namespace

tEsriDbf::tEsriDbf(const QString& aSoubor) {
  if (!QFile::exists(aSoubor)) throw EFOpenError(aSoubor);
  fHandle = DBFOpen(QFile::encodeName(aSoubor).constData(), "rb");
  if (!fHandle) throw EFOpenError(aSoubor);
  // Just the last extension is replaced: "a.b.dbf" looks for "a.b.cpg".
  const QFileInfo info(aSoubor);
  fKodovaniCpg = KodovaniZCpg(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".cpg"));
}

Integer tEsriDbf::KodovaniZCpg(const QString& aSoubor) {
  // A name of a few characters; a larger file or anything but a regular file is no .cpg.
  constexpr qint64 NejvetsiCpg = 256;
  const QFileInfo info(aSoubor);
  if (!info.isFile() || info.size() > NejvetsiCpg) return -1;
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  QString nazev = QString::fromLatin1(f.read(NejvetsiCpg)).trimmed().toUpper();
  // "utf-8" and "UTF_8" both end up as UTF8, and "Windows-1250" as WINDOWS1250.
  nazev.remove(u' ').remove(u'-').remove(u'_');
  if (nazev == QLatin1String("UTF8") || nazev == QLatin1String("65001")) return 1;
  for (const char* n : {"1250", "CP1250", "WINDOWS1250", "ANSI1250"})
    if (nazev == QLatin1String(n)) return 0;
  return -1;
}

tEsriDbf::~tEsriDbf() {
  if (fHandle) DBFClose(static_cast<DBFHandle>(fHandle));
}

void tEsriDbf::DejRadek(Integer aRadek, Byte aKodovani, QStringList& aCil) const {
  const auto h = static_cast<DBFHandle>(fHandle);
  if (aRadek < 0 || aRadek >= DBFGetRecordCount(h)) return;
  for (int i = 0; i < DBFGetFieldCount(h); ++i) {
    char nazev[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(h, i, nazev, nullptr, nullptr);
    // NULL and empty values are left out, so a row may give fewer lines than the table has
    // columns.
    if (DBFIsAttributeNULL(h, aRadek, i)) continue;
    const char* hodnota = DBFReadStringAttribute(h, aRadek, i);
    if (!hodnota || !*hodnota) continue;
    // Copied at once, because shapelib returns a buffer of its own that the next read may reuse.
    const QByteArray b(hodnota);
    const auto text = [utf8 = (fKodovaniCpg >= 0 ? fKodovaniCpg : aKodovani) == 1](const QByteArray& t) {
      return utf8 ? QString::fromUtf8(t) : PrevedZ1250(t);
    };
    aCil << text(QByteArray(nazev)) + QLatin1Char('\t') + text(b);
  }
}

void ZapisEsriDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti,
                  const std::vector<const tEsriObject*>& aTvary) {
  std::vector<tSloupec> sloupce;
  for (const QString& n : aSeznamVlastnosti) sloupce.push_back({n});
  for (const tEsriObject* t : aTvary) {
    if (!t->fPolozkyTabulkyProExport) continue;
    for (tSloupec& s : sloupce) {
      const auto it = t->fPolozkyTabulkyProExport->find(s.Nazev);
      if (it == t->fPolozkyTabulkyProExport->end()) continue;
      // Raises on an unsupported type here, before the file is created.
      s.Druh = DruhHodnoty(it->second);
      // Keeps the longest text so far, between 1 and the 254 characters a dBase text field can
      // hold: lengths 0, 3 and 300 in turn give widths 1, 3 and 254.
      if (s.Druh == tDruhSloupce::Text) s.Sirka = std::clamp<Integer>(
                                            std::max<Integer>(s.Sirka, static_cast<Integer>(it->second.toString().size())), 1, 254);
    }
  }
  // A column whose kind is still Zadny had no value in any shape.
  std::erase_if(sloupce, [](const tSloupec& s) { return s.Druh == tDruhSloupce::Zadny; });
  if (sloupce.empty()) return;

  tTabulka t;
  // Language driver 200: Windows-1250, which readers of shapefiles turn back into text.
  t.h = DBFCreateEx(QFile::encodeName(aSoubor).constData(), "LDID/200");
  if (!t.h) ChybaZapisu(aSoubor);
  for (tSloupec& s : sloupce) {
    const QString velka = s.Nazev.toUpper();
    // Decimal places by the name's ending: 6 for "_M2", 3 for "_M" and 8 otherwise, in either
    // letter case. They matter for the floating-point columns alone.
    const Integer presnost = velka.endsWith(QStringLiteral("_M2")) ? 6 : velka.endsWith(QStringLiteral("_M")) ? 3 : 8;
    const QByteArray nazev = PrevedNa1250(s.Nazev);
    switch (s.Druh) {
      case tDruhSloupce::Text: s.Pole = DBFAddField(t.h, nazev.constData(), FTString, s.Sirka, 0); break;
      // Eleven characters fit -2147483648 with its sign.
      case tDruhSloupce::Cele: s.Pole = DBFAddField(t.h, nazev.constData(), FTInteger, 11, 0); break;
      case tDruhSloupce::Cele64: s.Pole = DBFAddField(t.h, nazev.constData(), FTInteger, 18, 0); break;
      default: s.Pole = DBFAddField(t.h, nazev.constData(), FTDouble, 18, presnost); break;
    }
    if (s.Pole < 0) ChybaZapisu(aSoubor);
  }
  Integer radek = 0;
  for (const tEsriObject* tvar : aTvary) {
    for (const tSloupec& s : sloupce) {
      // A shape without the value still gets a record, with NULL in the field, so row numbers keep
      // matching the positions in aTvary.
      const QVariant* v = nullptr;
      if (tvar->fPolozkyTabulkyProExport) {
        const auto it = tvar->fPolozkyTabulkyProExport->find(s.Nazev);
        if (it != tvar->fPolozkyTabulkyProExport->end()) v = &it->second;
      }
      // shapelib returns 0 on failure. Unsigned integers go through the double branch, which holds
      // 32 bits exactly.
      int ok = 1;
      if (!v)
        ok = DBFWriteNULLAttribute(t.h, radek, s.Pole);
      else if (DruhHodnoty(*v) == tDruhSloupce::Text)
        ok = DBFWriteStringAttribute(t.h, radek, s.Pole, PrevedNa1250(v->toString().left(254)).constData());
      else if (DruhHodnoty(*v) == tDruhSloupce::Cele)
        ok = DBFWriteIntegerAttribute(t.h, radek, s.Pole, v->toInt());
      else
        ok = DBFWriteDoubleAttribute(t.h, radek, s.Pole, v->toDouble());
      if (!ok) ChybaZapisu(aSoubor);
    }
    ++radek;
  }
}
