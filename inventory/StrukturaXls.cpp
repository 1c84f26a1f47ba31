#include "inventory/StrukturaXls.h"

#include "platform/Vyjimky.h"

#include <QByteArray>

#include <vector>
#include <QCoreApplication>

namespace {

constexpr uint32_t KonecRetezu = 0xFFFFFFFE, VolnySektor = 0xFFFFFFFF;
// The longest record data BIFF8 allows; BIFF5 allows less.
constexpr int MaxDelkaZaznamu = 8224;
constexpr uint16_t ZaznamDimension = 0x0200, ZaznamSst = 0x00FC, ZaznamContinue = 0x003C, ZaznamBoundSheet = 0x0085;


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

// The table of shared strings as it stands in the SST record and the CONTINUE records
// after it: two counts, then each string's length, flags, the lengths of its formatting
// runs and extension, its characters (one or two bytes each; where they pass into the
// next record, that record begins with the flags again) and those runs and extension.
class tSdileneTexty {
public:
  explicit tSdileneTexty(std::vector<QByteArrayView> aZaznamy) : fZaznamy(std::move(aZaznamy)) {}

  // False when a string runs past the table or the counts are more than it can hold.
  bool JeCela() {
    qsizetype celkem = 0;
    for (const QByteArrayView z : fZaznamy) celkem += z.size();
    if (fZaznamy.front().size() < 8) return false;
    // Each string takes three bytes at least; FreeXL makes room for the count first.
    const uint32_t ruznych = CtiU32Xls(fZaznamy.front(), 4);
    if (ruznych > static_cast<uint64_t>(celkem) / 3) return false;
    fPozice = 8;
    for (uint32_t i = 0; i < ruznych; ++i) {
      if (fZaznam + 1 >= fZaznamy.size() && fPozice >= fZaznamy[fZaznam].size()) return true;
      if (!Text()) return false;
    }
    return true;
  }

private:
  qsizetype Zbyva() const { return fZaznamy[fZaznam].size() - fPozice; }

  bool DalsiZaznam() {
    if (fZaznam + 1 >= fZaznamy.size()) return false;
    ++fZaznam;
    fPozice = 0;
    return true;
  }

  // A string's header never parts between records.
  bool Text() {
    if (Zbyva() == 0 && !DalsiZaznam()) return false;
    if (Zbyva() < 3) return false;
    const QByteArrayView z = fZaznamy[fZaznam];
    int64_t znaku = CtiU16Xls(z, fPozice);
    uint8_t priznaky = static_cast<uint8_t>(z[fPozice + 2]);
    fPozice += 3;
    int64_t dalsich = 0;
    if (priznaky & 0x08) {
      if (Zbyva() < 2) return false;
      dalsich += 4 * int64_t{CtiU16Xls(z, fPozice)};
      fPozice += 2;
    }
    if (priznaky & 0x04) {
      if (Zbyva() < 4) return false;
      dalsich += CtiU32Xls(z, fPozice);
      fPozice += 4;
    }
    for (;;) {
      const int64_t sirka = priznaky & 0x01 ? 2 : 1;
      const int64_t vejde = std::min<int64_t>(znaku, Zbyva() / sirka);
      fPozice += static_cast<qsizetype>(vejde * sirka);
      znaku -= vejde;
      if (znaku == 0) break;
      if (!DalsiZaznam() || Zbyva() < 1) return false;
      priznaky = static_cast<uint8_t>(fZaznamy[fZaznam][fPozice++]);
    }
    while (dalsich > 0) {
      const int64_t kus = std::min<int64_t>(dalsich, Zbyva());
      fPozice += static_cast<qsizetype>(kus);
      dalsich -= kus;
      if (dalsich > 0 && !DalsiZaznam()) return false;
    }
    return true;
  }

  std::vector<QByteArrayView> fZaznamy;
  size_t fZaznam = 0;
  qsizetype fPozice = 0;
};

}  // namespace

void NelzePrecistXls(const QString& aSoubor, const QString& aCo) {
  throw EReadError(QCoreApplication::translate("StrukturaXls", "Sešit \"%1\" nelze přečíst: %2.").arg(aSoubor, aCo));
}

QByteArray KontrolujStrukturuXls(QByteArrayView aData, const QString& aNazev, int* aPocetListu) {
  const QByteArray sesit = tSlozenySoubor(aData, aNazev).Proud({u"Workbook", u"Book"});
  if (sesit.isEmpty()) NelzePrecistXls(aNazev, QCoreApplication::translate("StrukturaXls", "soubor neobsahuje sešit"));
  std::vector<QByteArrayView> sdileneTexty;
  bool veTextech = false;
  int listu = 0;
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
    if (typ == ZaznamBoundSheet) ++listu;
    // The first table only, as FreeXL reads it.
    veTextech = (typ == ZaznamSst && sdileneTexty.empty()) || (veTextech && typ == ZaznamContinue);
    if (veTextech) sdileneTexty.push_back(QByteArrayView(sesit).sliced(data, delka));
    o = data + delka;
  }
  if (!sdileneTexty.empty() && !tSdileneTexty(std::move(sdileneTexty)).JeCela())
    NelzePrecistXls(aNazev, QCoreApplication::translate("StrukturaXls", "tabulka sdílených textů je poškozená"));
  if (aPocetListu) *aPocetListu = listu;
  return sesit;
}
