#include "inventory/XlsImport.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

namespace {

// As many cells as the reader of the newer formats takes from a sheet.
constexpr int64_t MaxBunekXls = 2 * 1024 * 1024;

[[noreturn]] void NelzePrecistXls(const QString& aSoubor, const QString& aCo) {
  throw EReadError(QStringLiteral("Sešit \"%1\" nelze přečíst: %2.").arg(aSoubor, aCo));
}

class tSesitXls {
public:
  explicit tSesitXls(const QString& aSoubor) : fSoubor(aSoubor) {
    const QByteArray cesta = QFile::encodeName(aSoubor);
    const int chyba = freexl_open(cesta.constData(), &fSesit);
    if (chyba == FREEXL_OK) return;
    if (chyba == FREEXL_INVALID_CFBF_HEADER)
      throw EReadError(QStringLiteral("Soubor \"%1\" není sešit ve formátu .xls, .xlsx ani .ods.").arg(aSoubor));
    if (chyba == FREEXL_INSUFFICIENT_MEMORY) NelzePrecistXls(aSoubor, QStringLiteral("nedostatek paměti"));
    NelzePrecistXls(aSoubor, QStringLiteral("soubor je poškozený nebo neúplný (chyba %1)").arg(chyba));
  }
  ~tSesitXls() { freexl_close(fSesit); }
  tSesitXls(const tSesitXls&) = delete;
  tSesitXls& operator=(const tSesitXls&) = delete;

  unsigned int Info(unsigned short aCo) const {
    unsigned int hodnota = 0;
    return freexl_get_info(fSesit, aCo, &hodnota) == FREEXL_OK ? hodnota : 0;
  }
  const void* Handle() const { return fSesit; }

private:
  QString fSoubor;
  const void* fSesit = nullptr;
};

QString TextBunkyXls(const FreeXL_CellValue& c) {
  const auto text = [&] { return QString::fromUtf8(c.value.text_value ? c.value.text_value : ""); };
  switch (c.type) {
    case FREEXL_CELL_INT: return QString::number(c.value.int_value);
    case FREEXL_CELL_DOUBLE: return FloatToStr(c.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return text();
    case FREEXL_CELL_DATE: {
      const QDate d = QDate::fromString(text(), QStringLiteral("yyyy-MM-dd"));
      return d.isValid() ? DateToStr(d) : text();
    }
    case FREEXL_CELL_DATETIME: {
      const QDateTime d = QDateTime::fromString(text(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return d.isValid() ? DateTimeToStr(d) : text();
    }
    case FREEXL_CELL_TIME: {
      const QTime t = QTime::fromString(text(), QStringLiteral("HH:mm:ss"));
      return t.isValid() ? TimeToStr(t) : text();
    }
    default: return {};
  }
}

}  // namespace

void NactiXls(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu) {
  tSesitXls sesit(aSoubor);
  // FreeXL opens an encrypted workbook but gives its cells as scrambled bytes.
  if (sesit.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
    throw EReadError(QStringLiteral("Sešit \"%1\" je chráněn heslem. Uložte jej prosím bez hesla.").arg(aSoubor));
  if (sesit.Info(FREEXL_BIFF_SHEET_COUNT) == 0) NelzePrecistXls(aSoubor, QStringLiteral("nemá žádný list"));
  if (freexl_select_active_worksheet(sesit.Handle(), 0) != FREEXL_OK)
    NelzePrecistXls(aSoubor, QStringLiteral("nemá žádný list"));
  unsigned int radku = 0;
  unsigned short sloupcu = 0;
  if (freexl_worksheet_dimensions(sesit.Handle(), &radku, &sloupcu) != FREEXL_OK)
    NelzePrecistXls(aSoubor, QStringLiteral("list je poškozený"));
  if (radku > static_cast<unsigned>(tXlsxImport::MaxRadku) || sloupcu > tXlsxImport::MaxSloupcu)
    NelzePrecistXls(aSoubor, QStringLiteral("list je větší, než jaký program přečte"));
  int64_t bunek = 0;
  for (unsigned int r = 0; r < radku; ++r)
    for (unsigned short s = 0; s < sloupcu; ++s) {
      FreeXL_CellValue c;
      if (freexl_get_cell_value(sesit.Handle(), r, s, &c) != FREEXL_OK) continue;
      const QString text = TextBunkyXls(c);
      if (text.isEmpty()) continue;
      if (++bunek > MaxBunekXls) NelzePrecistXls(aSoubor, QStringLiteral("list má příliš mnoho buněk"));
      aBunky[static_cast<int64_t>(r) * tXlsxImport::MaxSloupcu + s] = text;
      aPocetRadku = std::max<Integer>(aPocetRadku, static_cast<Integer>(r + 1));
      aPocetSloupcu = std::max<Integer>(aPocetSloupcu, static_cast<Integer>(s + 1));
    }
}
