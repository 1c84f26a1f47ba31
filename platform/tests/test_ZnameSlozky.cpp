#include "platform/ZnameSlozky.h"
#include "testing/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one scope.
class tPromenna {
public:
  tPromenna(const char* aNazev, const char* aHodnota) : fNazev(aNazev), fStara(qgetenv(aNazev)), fByla(qEnvironmentVariableIsSet(aNazev)) {
    if (aHodnota) qputenv(aNazev, aHodnota); else qunsetenv(aNazev);
  }
  ~tPromenna() {
    if (fByla) qputenv(fNazev, fStara); else qunsetenv(fNazev);
  }

private:
  const char* fNazev;
  QByteArray fStara;
  bool fByla;
};

}  // namespace

TEST(ZnameSlozky, ProgramFolderIsAboveBin) {
  EXPECT_EQ(ZnamaSlozkaProgramu() + "/bin", QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

TEST(ZnameSlozky, XdgFoldersWithTheirDefaults) {
  QString domov = QDir::homePath();
  struct {
    const char* Promenna;
    const char* Hodnota;
    std::function<QString()> Dej;
    QString Ocekavana;
  } pripady[] = {
      {"XDG_DATA_DIRS", "/opt/tvl/share/:/usr/share", ZnamaSlozkaSpolecnychDat, "/opt/tvl/share"},
      {"XDG_DATA_DIRS", nullptr, ZnamaSlozkaSpolecnychDat, "/usr/local/share"},
      {"XDG_DATA_HOME", "/srv/data/", ZnamaSlozkaUzivatele, "/srv/data"},
      {"XDG_DATA_HOME", nullptr, ZnamaSlozkaUzivatele, domov + "/.local/share"},
      {"XDG_STATE_HOME", "relative/not/allowed", ZnamaSlozkaUzivateleMistni, domov + "/.local/state"},
      {"XDG_STATE_HOME", nullptr, ZnamaSlozkaUzivateleMistni, domov + "/.local/state"},
  };
  for (const auto& p : pripady) {
    tPromenna v(p.Promenna, p.Hodnota);
    EXPECT_EQ(p.Dej(), p.Ocekavana) << p.Promenna << "=" << (p.Hodnota ? p.Hodnota : "(unset)");
  }
}
