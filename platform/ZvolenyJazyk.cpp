#include "platform/ZvolenyJazyk.h"

#include "platform/Aplikace.h"
#include "platform/Nastaveni.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The parts of a translation file: a signature, then blocks of a tag, a big-endian length
// and the data; within the messages each field is a tag, mostly followed by its length.
constexpr uint8_t Podpis[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum : uint8_t { BlokKontextu = 0x2f, BlokOdkazu = 0x42, BlokZprav = 0x69, BlokZavislosti = 0x96 };
enum : uint8_t { PoleKonec = 1, PolePreklad = 3, PoleZastarale = 5, PoleZdroj = 6, PoleKontext = 7, PoleKomentar = 8 };
// A translation file of the program's own is some megabytes; QTranslator takes an int length.
constexpr qsizetype MaxVelikostPrekladu = qsizetype{256} << 20;

class tCteniPrekladu {
public:
  explicit tCteniPrekladu(QByteArrayView aData) : fData(reinterpret_cast<const uint8_t*>(aData.data())) {}
  uint32_t U32(qsizetype aOd) const {
    return uint32_t{fData[aOd]} << 24 | uint32_t{fData[aOd + 1]} << 16 | uint32_t{fData[aOd + 2]} << 8 | fData[aOd + 3];
  }
  uint16_t U16(qsizetype aOd) const { return static_cast<uint16_t>(fData[aOd] << 8 | fData[aOd + 1]); }
  uint8_t U8(qsizetype aOd) const { return fData[aOd]; }

private:
  const uint8_t* fData;
};

struct tBlok {
  qsizetype Od = 0, Delka = 0;
};

// The table of contexts: its size, then for each hash the offset of a list of names, each
// a length byte and the name, ended by a zero length.
bool KontextyCele(const tCteniPrekladu& c, tBlok b) {
  if (b.Delka < 2) return false;
  const qsizetype velikost = c.U16(b.Od);
  const qsizetype seznamy = 2 + 2 * velikost;
  if (velikost == 0 || seznamy > b.Delka) return false;
  for (qsizetype i = 0; i < velikost; ++i) {
    const qsizetype odkaz = c.U16(b.Od + 2 + 2 * i);
    if (odkaz == 0) continue;
    for (qsizetype p = seznamy + 2 * odkaz;;) {
      if (p >= b.Delka) return false;
      const qsizetype delka = c.U8(b.Od + p++);
      if (delka == 0) break;
      if (delka > b.Delka - p) return false;
      p += delka;
    }
  }
  return true;
}

// One message from aOd to its end field, every field as Qt reads it: the length after the
// tag, and the text it measures, inside the block. An unknown field ends Qt's reading.
bool ZpravaCela(const tCteniPrekladu& c, tBlok b, qsizetype aOd) {
  for (qsizetype p = aOd; p < b.Delka;) {
    const uint8_t pole = c.U8(b.Od + p++);
    if (pole == PoleZastarale) {
      p += 4;
      continue;
    }
    if (pole != PolePreklad && pole != PoleZdroj && pole != PoleKontext && pole != PoleKomentar) return true;
    if (b.Delka - p < 4) return false;
    const qsizetype delka = c.U32(b.Od + p);
    p += 4;
    // Qt looks at the first byte of a comment even when it is empty.
    if (delka > b.Delka - p || (pole == PoleKomentar && p + std::max<qsizetype>(delka, 1) > b.Delka)) return false;
    if (pole == PolePreklad && delka % 2 != 0) return true;
    p += delka;
  }
  return true;
}

// The language of the translation loaded last.
QString gJazyk;

}  // namespace

QString KlicZvolenehoJazyka() { return QStringLiteral("Software\\Borland\\Locales"); }

QString ZakladPrekladu(const QString& aProgram) {
  const QFileInfo program(aProgram);
  return program.absolutePath() + u'/' + program.completeBaseName() + u'_';
}

bool JePrekladCely(QByteArrayView aData) {
  if (aData.size() < qsizetype{sizeof Podpis} || aData.size() > MaxVelikostPrekladu ||
      std::memcmp(aData.data(), Podpis, sizeof Podpis) != 0)
    return false;
  const tCteniPrekladu c(aData);
  // The blocks as Qt walks them: a zero tag or length ends the walk, a later block of a
  // kind takes the place of an earlier one.
  tBlok kontexty, odkazy, zpravy;
  for (qsizetype p = sizeof Podpis; p + 5 < aData.size();) {
    const uint8_t znacka = c.U8(p);
    const qsizetype delka = c.U32(p + 1);
    p += 5;
    if (znacka == 0 || delka == 0) break;
    if (delka > aData.size() - p) return false;
    const tBlok blok{p, delka};
    if (znacka == BlokKontextu) kontexty = blok;
    if (znacka == BlokOdkazu) odkazy = blok;
    if (znacka == BlokZprav) zpravy = blok;
    // Qt would load the files it names without this check.
    if (znacka == BlokZavislosti) return false;
    p += delka;
  }
  if (kontexty.Delka > 0 && !KontextyCele(c, kontexty)) return false;
  if (odkazy.Delka == 0) return true;
  // Pairs of a text's hash and its message's offset.
  if (odkazy.Delka % 8 != 0 || zpravy.Delka == 0) return false;
  for (qsizetype i = 0; i < odkazy.Delka; i += 8) {
    const qsizetype zprava = c.U32(odkazy.Od + i + 4);
    if (zprava >= zpravy.Delka || !ZpravaCela(c, zpravy, zprava)) return false;
  }
  return true;
}

bool NactiZvolenyPreklad(const QString& aProgram, QString* aPoskozeny) {
  static QTranslator preklad;
  // Qt reads the texts from these bytes for as long as the translation is installed.
  static QByteArray data;
  QCoreApplication::removeTranslator(&preklad);
  const QString zkratka = tNastaveni().CtiRetezec(KlicZvolenehoJazyka(), aProgram);
  // An exact file only: QTranslator would fall back from "tvl_pt_BR" to "tvl_pt" or "tvl".
  const QString soubor = ZakladPrekladu(aProgram) + zkratka + QString::fromUtf16(PriponaPrekladu);
  bool nacten = false;
  QFile f(soubor);
  if (!zkratka.isEmpty() && QFileInfo(soubor).isFile() && f.open(QIODevice::ReadOnly)) {
    QByteArray obsah = f.size() <= MaxVelikostPrekladu ? f.readAll() : QByteArray();
    if (JePrekladCely(obsah)) {
      data = std::move(obsah);
      nacten = preklad.load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size())) &&
               QCoreApplication::installTranslator(&preklad);
    }
    if (!nacten && aPoskozeny)
      *aPoskozeny = QCoreApplication::translate(
                        "ZvolenyJazyk", "Překlad programu (soubor \"%1\") je poškozený, program proto běží v češtině. "
                                        "Jiný jazyk lze zvolit v nabídce Nástroje - Jazyk.")
                        .arg(soubor);
  }
  NactiPrekladyQt(nacten ? zkratka : QStringLiteral("cs"));
  NastavLokalJazyka(nacten ? zkratka : QString());
  gJazyk = nacten ? zkratka : QString();
  return nacten;
}

QString JazykRozhrani() { return gJazyk; }
