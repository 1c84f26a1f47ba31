#include "inventory/StrukturaXls.h"

#include "platform/Vyjimky.h"

#include <QByteArray>

#include <vector>
#include <QCoreApplication>

namespace {

constexpr uint32_t KonecRetezu = 0xFFFFFFFE, VolnySektor = 0xFFFFFFFF;
// The longest record data BIFF8 allows; BIFF5 allows less.
constexpr int MaxDelkaZaznamu = 8224;
constexpr uint16_t ZaznamDimension = 0x0200;


// The compound file around the workbook stream, read only as far as finding that stream.
class tSlozenySoubor {
public:
  tSlozenySoubor(QByteArrayView aData, const QString& aNazev) : fData(aData), fNazev(aNazev) {
    if (!aData.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
      throw EReadError(
          QCoreApplication::translate("StrukturaXls", "Soubor \"%1\" není sešit ve formátu .xls, .xlsx ani .ods.")
              .arg(aNazev));
    if (aData.size() < 512) Poskozeny();
    const uint16_t posun = CtiU16Xls(aData, 0x1E);
    if ((posun != 9 && posun != 12) || CtiU16Xls(aData, 0x20) != 6) Poskozeny();
    fSektor = qsizetype{1} << posun;
    // A last sector the writer cut short reads as if filled up with zeros.
    if (const qsizetype zbytek = aData.size() % fSektor; zbytek != 0) {
      fDoplneno = aData.toByteArray();
      fDoplneno.append(fSektor - zbytek, '\0');
      fData = fDoplneno;
    }
    fPocetSektoru = static_cast<uint32_t>(fData.size() / fSektor - 1);
    std::vector<uint32_t> sektoryFat;
    for (int i = 0; i < 109; ++i) PridejSektorFat(sektoryFat, CtiU32Xls(aData, 0x4C + 4 * i));
    uint32_t difat = CtiU32Xls(aData, 0x44);
    for (uint32_t n = 0; difat != KonecRetezu && difat != VolnySektor; ++n) {
      const QByteArrayView s = Sektor(difat);
      if (n > fPocetSektoru) Poskozeny();
      for (qsizetype o = 0; o + 4 < fSektor; o += 4) PridejSektorFat(sektoryFat, CtiU32Xls(s, o));
      difat = CtiU32Xls(s, fSektor - 4);
    }
    for (const uint32_t id : sektoryFat) {
      const QByteArrayView s = Sektor(id);
      for (qsizetype o = 0; o < fSektor; o += 4) fFat.push_back(CtiU32Xls(s, o));
    }
  }

  // The stream of the first entry of that name; empty when there is none.
  QByteArray Proud(std::initializer_list<QStringView> aJmena) const {
    const QByteArray adresar = Retez(fFat, CtiU32Xls(fData, 0x30), [this](uint32_t s) { return Sektor(s); });
    for (qsizetype o = 0; o + 128 <= adresar.size(); o += 128) {
      const QByteArrayView z = QByteArrayView(adresar).sliced(o, 128);
      const int delkaJmena = std::min<int>(CtiU16Xls(z, 64), 64) / 2 - 1;
      if (delkaJmena < 1 || z[66] != 2) continue;
      const QString jmeno = QString::fromUtf16(reinterpret_cast<const char16_t*>(z.data()), delkaJmena);
      bool hledany = false;
      for (const QStringView j : aJmena) hledany |= jmeno.compare(j, Qt::CaseInsensitive) == 0;
      if (hledany) return Obsah(adresar, CtiU32Xls(z, 116), CtiU32Xls(z, 120));
    }
    return {};
  }

private:
  [[noreturn]] void Poskozeny() const {
    NelzePrecistXls(fNazev, QCoreApplication::translate("StrukturaXls", "soubor je poškozený nebo neúplný"));
  }

  void PridejSektorFat(std::vector<uint32_t>& aSektory, uint32_t aId) const {
    if (aId == VolnySektor || aId == KonecRetezu) return;
    if (aSektory.size() > fPocetSektoru) Poskozeny();
    aSektory.push_back(aId);
  }

  QByteArrayView Sektor(uint32_t aId) const {
    if (aId >= fPocetSektoru) Poskozeny();
    return fData.sliced((qsizetype{aId} + 1) * fSektor, fSektor);
  }

  // The sectors of a chain one after another; a chain longer than its table loops.
  template <class FSektor>
  QByteArray Retez(const std::vector<uint32_t>& aTabulka, uint32_t aPrvni, FSektor aSektor) const {
    QByteArray obsah;
    for (uint32_t s = aPrvni, n = 0; s != KonecRetezu; s = aTabulka[s], ++n) {
      if (s >= aTabulka.size() || n > aTabulka.size()) Poskozeny();
      obsah += aSektor(s).toByteArray();
    }
    return obsah;
  }

  QByteArray Obsah(const QByteArray& aAdresar, uint32_t aPrvni, uint32_t aVelikost) const {
    if (aVelikost > fData.size()) Poskozeny();
    QByteArray obsah;
    if (aVelikost < CtiU32Xls(fData, 0x38)) {
      // Small streams live in the mini stream, the root entry's stream, in 64-byte pieces.
      const QByteArray tabulka = Retez(fFat, CtiU32Xls(fData, 0x3C), [this](uint32_t s) { return Sektor(s); });
      std::vector<uint32_t> miniFat(static_cast<size_t>(tabulka.size() / 4));
      for (size_t i = 0; i < miniFat.size(); ++i) miniFat[i] = CtiU32Xls(tabulka, static_cast<qsizetype>(4 * i));
      const QByteArray miniProud = Retez(fFat, CtiU32Xls(aAdresar, 116), [this](uint32_t s) { return Sektor(s); });
      obsah = Retez(miniFat, aPrvni, [&](uint32_t s) {
        if ((qsizetype{s} + 1) * 64 > miniProud.size()) Poskozeny();
        return QByteArrayView(miniProud).sliced(qsizetype{s} * 64, 64);
      });
    } else {
      obsah = Retez(fFat, aPrvni, [this](uint32_t s) { return Sektor(s); });
    }
    if (obsah.size() < aVelikost) Poskozeny();
    obsah.truncate(aVelikost);
    return obsah;
  }

  QByteArray fDoplneno;
  QByteArrayView fData;
  QString fNazev;
  qsizetype fSektor = 512;
  uint32_t fPocetSektoru = 0;
  std::vector<uint32_t> fFat;
};

}  // namespace

void NelzePrecistXls(const QString& aSoubor, const QString& aCo) {
  throw EReadError(QCoreApplication::translate("StrukturaXls", "Sešit \"%1\" nelze přečíst: %2.").arg(aSoubor, aCo));
}

QByteArray KontrolujStrukturuXls(QByteArrayView aData, const QString& aNazev) {
  const QByteArray sesit = tSlozenySoubor(aData, aNazev).Proud({u"Workbook", u"Book"});
  if (sesit.isEmpty()) NelzePrecistXls(aNazev, QCoreApplication::translate("StrukturaXls", "soubor neobsahuje sešit"));
  for (qsizetype o = 0; o + 4 <= sesit.size();) {
    const uint16_t typ = CtiU16Xls(sesit, o), delka = CtiU16Xls(sesit, o + 2);
    const qsizetype data = o + 4;
    if (delka > MaxDelkaZaznamu || data + delka > sesit.size())
      NelzePrecistXls(
          aNazev,
          QCoreApplication::translate("StrukturaXls", "záznam na pozici %1 je delší, než formát dovoluje").arg(o));
    if (typ == ZaznamDimension && (delka == 14 || delka == 10)) {
      // The used range's last row and column, each one past the end.
      const int64_t radku = delka == 14 ? CtiU32Xls(sesit, data + 4) : CtiU16Xls(sesit, data + 2);
      const int64_t sloupcu = CtiU16Xls(sesit, data + (delka == 14 ? 10 : 6));
      if (radku * sloupcu > MaxDeklarovanychBunekXls)
        NelzePrecistXls(aNazev,
                        QCoreApplication::translate("StrukturaXls", "list udává %1 × %2 buněk, víc, než program přečte")
                            .arg(radku)
                            .arg(sloupcu));
    }
    o = data + delka;
  }
  return sesit;
}
