/*
 * Keeps one process-wide list of clipboard formats in which a format's id is 0xC000 plus its
 * index, so entries are only appended and ids stay valid. Registration looks the name up without
 * regard to case before it appends, and the MIME type built then is what the lookup by id returns.
 */
#include "platform/Schranka.h"

#include <vector>

namespace {

// Registered ids start where the platform's own formats end, as on Windows.
constexpr uint32_t kPrvniFormat = 0xC000;

struct tFormat {
  QString Nazev;
  QString Mime;
};

std::vector<tFormat>& Formaty() {
  static std::vector<tFormat> formaty;
  return formaty;
}

QString MimeZNazvu(const QString& aNazev) {
  // "Tarvolin - rozvržení tisku" -> "tarvolin-rozvrzeni-tisku": accents dropped, every
  // run of other characters one "-".
  QString rozlozeny = aNazev.normalized(QString::NormalizationForm_KD);
  QString slovo;
  bool pomlcka = false;
  for (QChar c : rozlozeny) {
    // Decomposition has split "ž" into "z" and a combining mark. The mark fits neither branch, so
    // it vanishes without starting a "-".
    if (c.unicode() < 128 && c.isLetterOrNumber()) {
      // Writing the "-" only before a next letter leaves none at either end.
      if (pomlcka && !slovo.isEmpty()) slovo += QLatin1Char('-');
      slovo += c.toLower();
      pomlcka = false;
    } else if (c.category() != QChar::Mark_NonSpacing) {
      pomlcka = true;
    }
  }
  return QStringLiteral("application/x-tvl-") + slovo;
}

}  // namespace

uint32_t ZaregistrujFormatSchranky(const QString& aNazev) {
  auto& formaty = Formaty();
  for (size_t i = 0; i < formaty.size(); ++i)
    if (formaty[i].Nazev.compare(aNazev, Qt::CaseInsensitive) == 0) return kPrvniFormat + static_cast<uint32_t>(i);
  formaty.push_back({aNazev, MimeZNazvu(aNazev)});
  return kPrvniFormat + static_cast<uint32_t>(formaty.size() - 1);
}

QString MimeTypFormatuSchranky(uint32_t aFormat) {
  const auto& formaty = Formaty();
  if (aFormat < kPrvniFormat || aFormat - kPrvniFormat >= formaty.size()) return {};
  return formaty[aFormat - kPrvniFormat].Mime;
}
