// Feeds arbitrary bytes to the start in a chosen language: the translation file's check,
// and for bytes it passes, Qt's own lookup of texts of the menus and messages, as the
// first window looks them up. What the check lets through must never read past the bytes.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/ZvolenyJazyk.h"

#include <QByteArray>
#include <QTranslator>

void FuzzPreklad(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QByteArray data(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
  if (!JePrekladCely(data)) return;
  QTranslator preklad;
  if (!preklad.load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size()))) return;
  const struct {
    const char* Kontext;
    const char* Text;
  } texty[] = {
      {"MenuHlavni", "&Soubor"},
      {"MenuHlavni", "Úpr&avy"},
      {"TMainForm", "&Kaskáda"},
      {"ObrazkyJpg", "Obrázek je příliš velký (%1 × %2 bodů)."},
      {"StrukturaPdf", "Soubor \"%1\" je poškozený: strom jeho stránek obsahuje sám sebe."},
      {"QPlatformTheme", "Cancel"},
  };
  for (const auto& t : texty) {
    (void)preklad.translate(t.Kontext, t.Text);
    (void)preklad.translate(t.Kontext, t.Text, "komentář", 3);
  }
}
