// What the tests of the terrain imports from backgrounds share: the entries that stop an
// import with their message before anything is added.
#pragma once

#include "editors/ImportTerenuZPodkladuForm.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// aFormular makes the dialog with its background selected, or with none; aNicNepridano
// tells that the terrain holds nothing new.
inline void OverChybnaZadaniImportu(const QString& aBezPodkladu,
                                    const std::function<std::unique_ptr<TImportTerenuZPodkladuForm>(bool)>& aFormular,
                                    const std::function<bool()>& aNicNepridano) {
  const QString bezNuly = QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\".");
  const struct {
    const char* Nula;
    bool Vybrat;
    QString Zprava;
  } pripady[] = {
      {"", true, bezNuly},
      {"0", true, bezNuly},
      {"-5", true, bezNuly},
      {"abc", true, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")},
      {"300", false, aBezPodkladu},
  };
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    const std::unique_ptr<TImportTerenuZPodkladuForm> f = aFormular(p.Vybrat);
    f->eNadmorskaVyskaNuly->setText(QString::fromUtf8(p.Nula));
    f->aOkExecute();
    EXPECT_EQ(f->ModalResult(), mrNone) << p.Nula;
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << p.Nula;
    EXPECT_EQ(ZaznamDialogu().Texty()[0], p.Zprava);
    EXPECT_TRUE(aNicNepridano()) << p.Nula;
  }
}
