/*
 * Makes elements and their editors from numeric codes and checks both what comes back and what is
 * refused. The factories are reached through installed pointers that outlive a single test, so a
 * test that needs one installs a local object and puts the pointer back to null before that object
 * goes away. A pointer left behind would dangle and would change what the later tests see.
 */
#include "elements/EditorPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

TEST(TovarnaPrvku, NeznamyKodHlasiCislo) {
  for (const SmallInt kod : {SmallInt{903}, SmallInt{-1}, SmallInt{895}, SmallInt{63}}) {
    // EXPECT_THROW would not show the message, so the exception is caught by hand; reaching the
    // line after the call means that nothing was thrown.
    try {
      VytvorPrvekDleKodu(kod, nullptr);
      ADD_FAILURE() << kod;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Neznámý prvek (kód: %1)").arg(kod));
    }
  }
}

TEST(TovarnaPrvku, VyrabiNainstalovana) {
  // Without an installed factory every code is unknown; the elements' own one makes
  // the families of this library.
  EXPECT_THROW(VytvorPrvekDleKodu(kpKresleniUsecka, nullptr), Exception);
  tTovarnaZakladnichPrvku tovarna;
  NastavTovarnuPrvku(&tovarna);
  for (const SmallInt kod : {SmallInt{kpRostlina}, SmallInt{kpKresleniUsecka}, SmallInt{kpKresleniKruznice},
                             SmallInt{kpKresleniKrivka}, SmallInt{kpKresleniKruhovyOblouk}, SmallInt{kpSrafovaniSvahu}, SmallInt{kpVolnyText},
                             SmallInt{kpSeverka}, SmallInt{kpMeritko}, SmallInt{kpKotaVykresu}, SmallInt{kpMerickaPrimka},
                             SmallInt{kpPopisovePole}, SmallInt{kpIngSite}, SmallInt{kpZavlahaPostrikovac},
                             SmallInt{kpZavlahaPotrubi}, SmallInt{kpZavlahaSpojka}, SmallInt{kpRuianParcela}})
    EXPECT_EQ(VytvorPrvekDleKodu(kod, nullptr)->WhoAmI(nullptr, nullptr), kod);
  // An installed factory may still not know a code: this one does not make lamps, and the call
  // ends in the same exception as with no factory.
  EXPECT_THROW(VytvorPrvekDleKodu(kpLampa, nullptr), Exception);
  NastavTovarnuPrvku(nullptr);
}

TEST(TovarnaPrvku, TabulkaKoduAEditory) {
  EXPECT_EQ(TabulkaKoduPrvku().size(), 72u);
  for (const SmallInt kod : {SmallInt{0}, SmallInt{63}, SmallInt{892}, SmallInt{895}, SmallInt{896},
                             SmallInt{901}, SmallInt{903}, SmallInt{907}, SmallInt{-1}})
    EXPECT_EQ(NajdiKodPrvku(kod), nullptr) << kod;
  EXPECT_EQ(QString::fromUtf16(NajdiKodPrvku(51)->TitulekEditoru), QStringLiteral("Průřez terénem"));
  EXPECT_EQ(QString::fromUtf16(NajdiKodPrvku(52)->TitulekEditoru), QStringLiteral("Průřez terénem"));
  EXPECT_EQ(QString::fromUtf16(NajdiKodPrvku(22)->TitulekEditoru), QStringLiteral("Text"));

  // The installed factory is asked only for codes that have a dialog.
  struct Tovarna : tTovarnaEditoruPrvku {
    std::vector<Word> Kody;
    // Returns null for every code, so the result alone cannot tell a refused code from a forwarded
    // one; the recorded list does.
    std::unique_ptr<iEditorPrvku> VytvorEditor(Word aKod) override {
      Kody.push_back(aKod);
      return nullptr;
    }
  } tovarna;
  NastavTovarnuEditoruPrvku(&tovarna);
  for (const SmallInt kod : {SmallInt{53}, SmallInt{897}, SmallInt{898}, SmallInt{902}, SmallInt{906},
                             SmallInt{903}, SmallInt{-1}, SmallInt{22}, SmallInt{904}})
    EXPECT_EQ(VytvorEditorPrvku(kod), nullptr);
  NastavTovarnuEditoruPrvku(nullptr);
  // Of the nine codes asked for, just 22 and 904 reach the factory, in the order of the calls.
  EXPECT_EQ(tovarna.Kody, (std::vector<Word>{22, 904}));
}
