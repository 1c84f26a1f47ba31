#include "inventory/XlsImport.h"

#include "core/Format.h"
#include "inventory/StrukturaXls.h"
#include "inventory/VzorceXls.h"
#include "platform/PracovniProces.h"
#include "platform/Vyjimky.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>

#include <freexl.h>
#include <QCoreApplication>

namespace {

// As many cells as the reader of the newer formats takes from a sheet.
constexpr int64_t MaxBunekXls = 2 * 1024 * 1024;
// The characters of all the cells' texts together. A shared text costs the workbook a
// few bytes per cell but the program the whole text each time: 2 million cells naming
// one text of 100 characters would take gigabytes here.
constexpr int64_t MaxZnakuXls = 30'000'000;
// A cell in the worker's answer: its key, kind, integer and number, and its text's length.
constexpr int64_t BajtuBunkyVOdpovedi = 8 + 1 + 8 + 8 + 4;

const QString UlohaXls = QStringLiteral("xls");

class tSesitXls {
public:
  explicit tSesitXls(const QString& aSoubor) : fSoubor(aSoubor) {
    const QByteArray cesta = QFile::encodeName(aSoubor);
    const int chyba = freexl_open(cesta.constData(), &fSesit);
    if (chyba == FREEXL_OK) return;
    if (chyba == FREEXL_INVALID_CFBF_HEADER)
      throw EReadError(
          QCoreApplication::translate("XlsImport", "Soubor \"%1\" není sešit ve formátu .xls, .xlsx ani .ods.")
              .arg(aSoubor));
    if (chyba == FREEXL_INSUFFICIENT_MEMORY)
      NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "nedostatek paměti"));
    NelzePrecistXls(aSoubor,
                    QCoreApplication::translate("XlsImport", "soubor je poškozený nebo neúplný (chyba %1)").arg(chyba));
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

// A cell as FreeXL gives it: the worker sends it so, and the program makes it text in
// the user's formats.
struct tHodnotaXls {
  quint8 Typ = 0;
  qint64 Cele = 0;
  double Cislo = 0;
  QString Text;
};

tHodnotaXls HodnotaXls(const FreeXL_CellValue& c) {
  tHodnotaXls h{c.type};
  if (c.type == FREEXL_CELL_INT) h.Cele = c.value.int_value;
  else if (c.type == FREEXL_CELL_DOUBLE) h.Cislo = c.value.double_value;
  else if (c.type != FREEXL_CELL_NULL) h.Text = QString::fromUtf8(c.value.text_value ? c.value.text_value : "");
  return h;
}

QString TextBunkyXls(const tHodnotaXls& c) {
  switch (c.Typ) {
    case FREEXL_CELL_INT: return QString::number(c.Cele);
    case FREEXL_CELL_DOUBLE: return FloatToStr(c.Cislo);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return c.Text;
    case FREEXL_CELL_DATE: {
      const QDate d = QDate::fromString(c.Text, QStringLiteral("yyyy-MM-dd"));
      return d.isValid() ? DateToStr(d) : c.Text;
    }
    case FREEXL_CELL_DATETIME: {
      const QDateTime d = QDateTime::fromString(c.Text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return d.isValid() ? DateTimeToStr(d) : c.Text;
    }
    case FREEXL_CELL_TIME: {
      const QTime t = QTime::fromString(c.Text, QStringLiteral("HH:mm:ss"));
      return t.isValid() ? TimeToStr(t) : c.Text;
    }
    default: return {};
  }
}

QString TextPrilisMnohoZnaku() {
  return QCoreApplication::translate("XlsImport", "texty jeho buněk mají dohromady více než %1 milionů znaků")
      .arg(MaxZnakuXls / 1000000);
}

// The cells of the first sheet that hold anything, by (row - 1) * MaxSloupcu + column - 1.
template <class FBunka>
void CtiXls(const QString& aSoubor, FBunka aBunka) {
  QByteArray proud;
  int listu = 0;
  {
    QFile soubor(aSoubor);
    if (!soubor.open(QIODevice::ReadOnly))
      throw EFOpenError(QCoreApplication::translate("XlsImport", "Soubor \"%1\" nelze otevřít.").arg(aSoubor));
    const uchar* obsah = soubor.size() > 0 ? soubor.map(0, soubor.size()) : nullptr;
    if (!obsah) NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "soubor je poškozený nebo neúplný"));
    proud = KontrolujStrukturuXls(QByteArrayView(obsah, soubor.size()), aSoubor, &listu);
  }
  tSesitXls sesit(aSoubor);
  // FreeXL opens an encrypted workbook but gives its cells as scrambled bytes.
  if (sesit.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
    throw EReadError(
        QCoreApplication::translate("XlsImport", "Sešit \"%1\" je chráněn heslem. Uložte jej prosím bez hesla.")
            .arg(aSoubor));
  // FreeXL gives up the whole workbook on strings of the shared table it cannot read
  // (some longer than two records); it then knows no sheet that the workbook lists.
  if (sesit.Info(FREEXL_BIFF_SHEET_COUNT) == 0)
    NelzePrecistXls(aSoubor, listu > 0 ? QCoreApplication::translate("XlsImport", "jeho tabulku sdílených textů program nepřečte")
                                       : QCoreApplication::translate("XlsImport", "nemá žádný list"));
  if (freexl_select_active_worksheet(sesit.Handle(), 0) != FREEXL_OK)
    NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "nemá žádný list"));
  unsigned int radku = 0;
  unsigned short sloupcu = 0;
  if (freexl_worksheet_dimensions(sesit.Handle(), &radku, &sloupcu) != FREEXL_OK)
    NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "list je poškozený"));
  if (radku > static_cast<unsigned>(tXlsxImport::MaxRadku) || sloupcu > tXlsxImport::MaxSloupcu)
    NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "list je větší, než jaký program přečte"));
  int64_t bunek = 0, znaku = 0;
  const auto bunka = [&](int64_t aRadek, int64_t aSloupec, const tHodnotaXls& aHodnota) {
    if (++bunek > MaxBunekXls)
      NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "list má příliš mnoho buněk"));
    if ((znaku += aHodnota.Text.size()) > MaxZnakuXls) NelzePrecistXls(aSoubor, TextPrilisMnohoZnaku());
    aBunka(aRadek * tXlsxImport::MaxSloupcu + aSloupec, aHodnota);
  };
  for (unsigned int r = 0; r < radku; ++r)
    for (unsigned short s = 0; s < sloupcu; ++s) {
      FreeXL_CellValue c;
      if (freexl_get_cell_value(sesit.Handle(), r, s, &c) != FREEXL_OK || c.type == FREEXL_CELL_NULL) continue;
      bunka(r, s, HodnotaXls(c));
    }
  // FreeXL leaves formula cells empty.
  for (const tVzorecXls& v : VzorceXls(proud)) {
    if (v.Radek >= static_cast<uint32_t>(tXlsxImport::MaxRadku) || v.Sloupec >= tXlsxImport::MaxSloupcu) continue;
    tHodnotaXls h;
    h.Typ = v.JeCislo ? FREEXL_CELL_DOUBLE : FREEXL_CELL_TEXT;
    h.Cislo = v.Cislo;
    h.Text = v.Text;
    bunka(v.Radek, v.Sloupec, h);
  }
}

void UlozBunkuXls(int64_t aKlic, const tHodnotaXls& aHodnota, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku,
                  Integer& aPocetSloupcu) {
  const QString text = TextBunkyXls(aHodnota);
  if (text.isEmpty()) return;
  aBunky[aKlic] = text;
  aPocetRadku = std::max<Integer>(aPocetRadku, static_cast<Integer>(aKlic / tXlsxImport::MaxSloupcu + 1));
  aPocetSloupcu = std::max<Integer>(aPocetSloupcu, static_cast<Integer>(aKlic % tXlsxImport::MaxSloupcu + 1));
}

}  // namespace

void NactiXls(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu) {
  // The worker reads a sheet of the most cells with the most text within its memory; its
  // answer is no longer than they are.
  const tMezePracovnika meze{int64_t{1536} << 20, 60000,
                             MaxBunekXls * BajtuBunkyVOdpovedi + 2 * MaxZnakuXls + 4};
  const QByteArray odpoved =
      SpustPracovnika({UlohaXls, aSoubor}, meze,
                      QCoreApplication::translate("XlsImport", "Načítá se sešit \"%1\"...").arg(aSoubor), aSoubor);
  QDataStream s(odpoved);
  quint32 bunek = 0;
  s >> bunek;
  if (bunek > MaxBunekXls) s.setStatus(QDataStream::ReadCorruptData);
  tXlsxImport::tBunky bunky;
  Integer radku = 0, sloupcu = 0;
  int64_t znaku = 0;
  for (quint32 i = 0; i < bunek && s.status() == QDataStream::Ok; ++i) {
    qint64 klic = 0;
    tHodnotaXls h;
    s >> klic >> h.Typ >> h.Cele >> h.Cislo >> h.Text;
    if (klic < 0 || klic >= int64_t{tXlsxImport::MaxRadku} * tXlsxImport::MaxSloupcu) s.setStatus(QDataStream::ReadCorruptData);
    // The worker keeps the limit; an answer past it is not taken on trust.
    if ((znaku += h.Text.size()) > MaxZnakuXls) NelzePrecistXls(aSoubor, TextPrilisMnohoZnaku());
    UlozBunkuXls(klic, h, bunky, radku, sloupcu);
  }
  if (s.status() != QDataStream::Ok)
    NelzePrecistXls(aSoubor, QCoreApplication::translate("XlsImport", "pomocný program vrátil neúplnou odpověď"));
  aBunky = std::move(bunky);
  aPocetRadku = std::max(aPocetRadku, radku);
  aPocetSloupcu = std::max(aPocetSloupcu, sloupcu);
}

bool JeUlohaXls(const QStringList& aParametry) { return aParametry.value(0) == UlohaXls; }

QByteArray ProvedUlohuXls(const QStringList& aParametry) {
  QByteArray bunky;
  QDataStream s(&bunky, QIODevice::WriteOnly);
  quint32 bunek = 0;
  CtiXls(aParametry.value(1), [&](int64_t aKlic, const tHodnotaXls& h) {
    s << qint64{aKlic} << h.Typ << h.Cele << h.Cislo << h.Text;
    ++bunek;
  });
  QByteArray odpoved;
  QDataStream(&odpoved, QIODevice::WriteOnly) << bunek;
  return odpoved + bunky;
}

void NactiXlsPrimo(const QString& aSoubor, tXlsxImport::tBunky& aBunky, Integer& aPocetRadku, Integer& aPocetSloupcu) {
  CtiXls(aSoubor, [&](int64_t aKlic, const tHodnotaXls& h) { UlozBunkuXls(aKlic, h, aBunky, aPocetRadku, aPocetSloupcu); });
}
