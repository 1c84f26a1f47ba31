/*
 * Maps a manufacturer key to a function that creates an object with its names and information
 * dialog. The factory stores plain function pointers and creates a new object for each request; an
 * unknown key passes through as nullptr. A separate function opens web links after checking them.
 */
#include "widgets/Vyrobci.h"

#include "core/SystemoveSluzby.h"
#include "widgets/InformaceOVyrobciForm.h"

#include <QUrl>

namespace {

class tVyrobce : public IVyrobce {
public:
  explicit tVyrobce(const tInformaceOVyrobci& aInformace) : fInformace(aInformace) {}
  QString NazevVyrobce() const override { return fInformace.Nazev; }
  QString NazevVyrobceKratky() const override { return fInformace.NazevKratky; }
  std::unique_ptr<QDialog> VytvorFormularSInformacemi() const override {
    return std::make_unique<TInformaceOVyrobciForm>(fInformace);
  }

private:
  // A reference, not a copy, so the information must outlive the object.
  const tInformaceOVyrobci& fInformace;
};

// The information function is a template argument, so each instantiation is an ordinary function
// that fits tTrida, without captured state.
template <const tInformaceOVyrobci& (*Informace)()>
std::unique_ptr<IVyrobce> Vytvor() {
  return std::make_unique<tVyrobce>(Informace());
}

}  // namespace

// The key is stored as given, while DejTridu upper-cases just the requested name, so keys have to
// be registered in upper case. A second entry with the same key is never reached.
void tVyrobciFactory::Registruj(const QString& aNazevVyrobce, tTrida aTrida) {
  fData.push_back({aNazevVyrobce, aTrida});
}

tVyrobciFactory::tTrida tVyrobciFactory::DejTridu(const QString& aNazevVyrobce) const {
  const QString klic = aNazevVyrobce.toUpper();
  for (const tData& d : fData)
    if (d.NazevVyrobce == klic) return d.Trida;
  return nullptr;
}

std::unique_ptr<IVyrobce> tVyrobciFactory::DejInterface(const QString& aNazevVyrobce) const {
  const tTrida trida = DejTridu(aNazevVyrobce);
  return trida ? trida() : nullptr;
}

std::unique_ptr<QDialog> tVyrobciFactory::VytvorFormularSInformacemi(const QString& aNazevVyrobce) const {
  const auto vyrobce = DejInterface(aNazevVyrobce);
  return vyrobce ? vyrobce->VytvorFormularSInformacemi() : nullptr;
}

const tVyrobciFactory& VyrobciFactory() {
  static const tVyrobciFactory tovarna = [] {
    tVyrobciFactory t;
    t.Registruj(QStringLiteral("DITON"), &Vytvor<InformaceDiton>);
    t.Registruj(QStringLiteral("HEROLD"), &Vytvor<InformaceHerold>);
    t.Registruj(QStringLiteral("SATERNUS"), &Vytvor<InformaceSaternus>);
    return t;
  }();
  return tovarna;
}

bool OtevriWebovouStranku(const QString& aAdresa) {
  const QUrl url(aAdresa.trimmed(), QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  // An address without a scheme or host fails here and nothing is started.
  if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
    return false;
  return SpousteniProgramu().OtevriUrl(url);
}
