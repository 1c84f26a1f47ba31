#include "inventory/FotografieKPrvku.h"

#include "elements/RostlinaObjFotografie.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <vector>
#include <QCoreApplication>

namespace {

const QDate PocatekDatumu(1899, 12, 30);

}  // namespace

QString ProcistiPrefix(const QString& aPrefix) {
  QString s = aPrefix.trimmed();
  for (QChar& z : s)
    if (z.unicode() < 32 || QStringLiteral("\"*/:<>?\\|").contains(z)) z = u'x';
  return s;
}

QString SestavNazevSouboru(const QString& aPrefix, Integer aCisloSouboru) {
  return aPrefix.trimmed() + u'_' + QString::number(aCisloSouboru) + QStringLiteral(".jpg");
}

Integer DejVolneCisloSouboru(const tFotografieKPrvkuSeznam& aSeznam) {
  if (aSeznam.Count() == 0) return 1;
  std::vector<Integer> cisla;
  for (Integer i = 0; i < aSeznam.Count(); ++i) cisla.push_back(aSeznam.GetItem(i)->CisloSouboru);
  std::sort(cisla.begin(), cisla.end());
  for (size_t k = 1; k <= cisla.size(); ++k)
    if (cisla[k - 1] != static_cast<Integer>(k)) return static_cast<Integer>(k);
  return cisla.back() + 1;
}

void UlozJakoJpg(const QString& aNazevSouboruVcetneCesty, const QImage& aFoto) {
  if (aFoto.width() < 1 || aFoto.height() < 1)
    throw Exception(
        QCoreApplication::translate("FotografieKPrvku", "Ukládání fotografie se nepodařilo - fotografie je prázdná."));
  QImageWriter zapis(aNazevSouboruVcetneCesty, "JPEG");
  zapis.setQuality(85);
  if (!zapis.write(aFoto.convertToFormat(QImage::Format_RGB32)))
    throw EWriteError(QCoreApplication::translate("FotografieKPrvku", "Soubor %1 nelze uložit: %2")
                          .arg(aNazevSouboruVcetneCesty, zapis.errorString()));
}

void PridejAUlozFotku(tFotografieKPrvkuSeznam& aSeznam, const QString& aSlozka, const QImage& aFoto, Double aDatum,
                      const QString& aPopis) {
  if (aFoto.width() < 1 || aFoto.height() < 1)
    throw Exception(
        QCoreApplication::translate("FotografieKPrvku", "Ukládání fotografie se nepodařilo - fotografie je prázdná."));
  QString slozka = aSlozka.trimmed();
  while (slozka.endsWith(u'/')) slozka.chop(1);
  if (!QDir().mkpath(slozka))
    throw EWriteError(QCoreApplication::translate("FotografieKPrvku", "Složku %1 nelze vytvořit.").arg(slozka));
  slozka += u'/';
  Integer n = DejVolneCisloSouboru(aSeznam);
  QString nazev = SestavNazevSouboru(aSeznam.PrefixNazvu, n);
  while (QFileInfo::exists(slozka + nazev) && n < 1000000 - 1) nazev = SestavNazevSouboru(aSeznam.PrefixNazvu, ++n);
  if (QFileInfo::exists(slozka + nazev))
    throw Exception(QCoreApplication::translate(
        "FotografieKPrvku", "Ukládání fotografie se nepodařilo - nebylo nalezeno volné číslo souboru."));
  try {
    UlozJakoJpg(slozka + nazev, aFoto);
  } catch (...) {
    QFile::remove(slozka + nazev);
    throw;
  }
  auto f = std::make_unique<tFotografieKPrvku>();
  f->CisloSouboru = n;
  f->Datum = aDatum;
  f->Popis = aPopis.trimmed();
  f->NazevSouboru = nazev;
  aSeznam.Pridej(std::move(f));
}

void PridejAUlozFotkuZeSouboru(tFotografieKPrvkuSeznam& aSeznam, const QString& aSlozka,
                               const QString& aSouborSFotkou, Double aDatum, const QString& aPopis) {
  QImage foto;
  int32_t sirka = 0, vyska = 0;
  NactiJpg(aSouborSFotkou, foto, 0, 0, sirka, vyska);
  PridejAUlozFotku(aSeznam, aSlozka, foto, aDatum, aPopis);
}

void OdstranAVymazFotku(tFotografieKPrvkuSeznam& aSeznam, Integer aPoradi, const QString& aSouborSFotkou,
                        Boolean aOdstranitSoubor) {
  aSeznam.Odeber(aPoradi);
  if (!aOdstranitSoubor || !QFileInfo::exists(aSouborSFotkou)) return;
  QFile soubor(aSouborSFotkou);
  if (!soubor.remove())
    throw EWriteError(QCoreApplication::translate("FotografieKPrvku", "Soubor %1 nelze smazat: %2")
                          .arg(aSouborSFotkou, PopisChybySouboru(soubor)));
}

Double TedJakoDatum() {
  const QDateTime ted = QDateTime::currentDateTime();
  return static_cast<Double>(PocatekDatumu.daysTo(ted.date())) + ted.time().msecsSinceStartOfDay() / 86400000.0;
}

QString DatumNaText(Double aDatum) {
  const qint64 dny = static_cast<qint64>(std::floor(aDatum));
  const QTime cas = QTime(0, 0).addMSecs(static_cast<int>(std::nearbyint((aDatum - dny) * 86400000.0)) % 86400000);
  return QDateTime(PocatekDatumu.addDays(dny), cas).toString(QStringLiteral("d.M.yyyy H:mm:ss"));
}
