// The defaults file of the drawing parameters, from which new projects start.
#include "elements/Vykres.h"

#include "core/Format.h"
#include "core/VerzeSouboru.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <cstring>

namespace {
constexpr char Podpis[4] = {'V', 'y', 'k', 0x1A};
constexpr Word VerzeSouboruVychozich = 625;
constexpr Byte PodverzeSouboruVychozich = 0;
}  // namespace

// The header takes 10 bytes: 4 of signature, 2 of version, 1 of subversion and 3 zeros. TryToRead
// takes them in the same order and sizes, so both must change together.
void tVykres::SaveToFile(const QString& aNazev) const {
  TFileStream s(aNazev, TFileStream::fmCreate);
  s.WriteBuffer(Podpis, sizeof Podpis);
  s.WriteValue<Word>(VerzeSouboruVychozich);
  s.WriteValue<Byte>(PodverzeSouboruVychozich);
  const Byte nuly[3] = {0, 0, 0};
  s.WriteBuffer(nuly, sizeof nuly);
  Put(s);
}

Boolean tVykres::TryToRead(const QString& aNazev) {
  // A missing file is answered quietly, before the part that shows a message.
  if (!QFileInfo::exists(aNazev)) return false;
  try {
    TFileStream s(aNazev, TFileStream::fmOpenRead);
    char podpis[4];
    s.ReadBuffer(podpis, sizeof podpis);
    if (std::memcmp(podpis, Podpis, sizeof Podpis) != 0) Abort();
    const Word verze = s.ReadValue<Word>();
    const Byte podverze = s.ReadValue<Byte>();
    Byte rezerva[3];
    s.ReadBuffer(rezerva, sizeof rezerva);
    // The version has to be on the stream before Get, since Pole chooses the fields by it. The
    // signature is checked earlier still, so a foreign file changes no parameter.
    NastavVerziSouboru(s, verze, podverze);
    Get(s);
    return true;
  } catch (const Exception& e) {
    ZobrazZpravu(Format(tr("Chyba při načítání výchozího nastavení parametrů projektu (%s)."), {e.Message}));
    return false;
  }
}
