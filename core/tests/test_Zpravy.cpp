/*
 * Checks the message boxes, the questions and their return codes, the hourglass cursor and two
 * keyboard helpers. The boxes are not answered by hand: ZaznamDialogu records what was shown and
 * supplies the answers queued beforehand. The cursor and keyboard tests use Qt's own state, so
 * they depend on the order of calls and on a window that is really shown.
 */
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// A message warns without an icon; a report of success carries the information icon and
// its own caption, never "Upozornění".
TEST(Zpravy, MessageAndInformationHaveOkOnlyWithTheirIconAndCaption) {
  const struct {
    void (*Zobraz)(const QString&);
    const char* Titulek;
    tIkona Ikona;
  } pripady[] = {{ZobrazZpravu, "Upozornění", tIkona::Zadna}, {ZobrazInformaci, "Informace", tIkona::Informace}};
  for (const auto& p : pripady) {
    // The record is shared, so it is emptied before each case. Otherwise the second case would
    // find two boxes and look at the first one.
    ZaznamDialogu().Zobrazene.clear();
    p.Zobraz(QStringLiteral("Soubor nebyl nalezen."));
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u) << p.Titulek;
    const tZpravaDialogu& z = ZaznamDialogu().Zobrazene[0];
    EXPECT_EQ(z.Text, QStringLiteral("Soubor nebyl nalezen."));
    EXPECT_EQ(z.Titulek, QString::fromUtf8(p.Titulek));
    EXPECT_EQ(z.Tlacitka, std::vector<tTlacitko>{tTlacitko::OK});
    EXPECT_EQ(z.Ikona, p.Ikona) << p.Titulek;
  }
}

TEST(Zpravy, MessageAndAbortShowsThenAbortsSilently) {
  // EAbort is the silent exception, and the single recorded text shows that the user sees the
  // message once, with no second box for the exception.
  EXPECT_THROW(ZobrazZpravuAPrerus(QStringLiteral("Není vybrán žádný prvek.")), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Není vybrán žádný prvek.")});
}

// Every way of closing a box other than the buttons the caller counts on gives −1.
TEST(Zpravy, QuestionAnswers) {
  using T = tTlacitko;
  struct {
    const char* Otazka;
    int32_t (*Zeptej)(const QString&);
    tTlacitko Odpoved;
    int32_t Vysledek;
  } pripady[] = {
      {"AnoNe", OtazkaAnoNe, T::Ano, 1},
      {"AnoNe", OtazkaAnoNe, T::Ne, 0},
      {"AnoNe", OtazkaAnoNe, T::Storno, -1},
      {"AnoNe", OtazkaAnoNe, T::Zadne, -1},
      {"AnoNeAnoVse", OtazkaAnoNeAnoVse, T::Ano, 1},
      {"AnoNeAnoVse", OtazkaAnoNeAnoVse, T::Ne, 0},
      {"AnoNeAnoVse", OtazkaAnoNeAnoVse, T::AnoVse, 2},
      {"AnoNeAnoVse", OtazkaAnoNeAnoVse, T::Storno, -1},
      {"AnoNeAnoVse", OtazkaAnoNeAnoVse, T::Zadne, -1},
      {"Opakovat", OtazkaOpakovat, T::Opakovat, 1},
      {"Opakovat", OtazkaOpakovat, T::Storno, -1},
      {"Opakovat", OtazkaOpakovat, T::Zadne, -1},
  };
  for (const auto& p : pripady) {
    // The answer must be queued before the question is asked, because the call returns only once
    // it has one.
    ZaznamDialogu().NastavOdpovedi({p.Odpoved});
    EXPECT_EQ(p.Zeptej(QStringLiteral("?")), p.Vysledek) << p.Otazka << " answer " << static_cast<int>(p.Odpoved);
  }
}

TEST(Zpravy, QuestionsOfferTheirButtons) {
  using T = tTlacitko;
  OtazkaAnoNe("a");
  OtazkaAnoNeAnoVse("b");
  OtazkaOpakovat("c");
  // The three boxes are recorded in the order of the calls, so index 0 is OtazkaAnoNe and index 2
  // is OtazkaOpakovat.
  const auto& z = ZaznamDialogu().Zobrazene;
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].Tlacitka, (std::vector<T>{T::Ano, T::Ne, T::Storno}));
  EXPECT_EQ(z[0].Ikona, tIkona::Zadna);
  EXPECT_TRUE(z[0].Titulek.isEmpty());
  EXPECT_EQ(z[1].Tlacitka, (std::vector<T>{T::Ano, T::Ne, T::Storno, T::AnoVse}));
  EXPECT_EQ(z[1].Ikona, tIkona::Otazka);
  EXPECT_EQ(z[2].Tlacitka, (std::vector<T>{T::Opakovat, T::Storno}));
  EXPECT_TRUE(z[2].Titulek.isEmpty());
}

TEST(Zpravy, NestedBusySectionsRestoreTheOuterCursor) {
  // Each start returns the cursor that was in force before it, and the caller hands that value
  // back at the end. The outer section therefore gets the arrow and the inner one the hourglass,
  // and they must be restored in reverse order.
  TKurzor vnejsi = ZobrazPresypaciHodiny();
  EXPECT_EQ(vnejsi, Qt::ArrowCursor);
  TKurzor vnitrni = ZobrazPresypaciHodiny();
  EXPECT_EQ(vnitrni, Qt::WaitCursor);
  NastavKurzorObrazovky(vnitrni);
  EXPECT_EQ(KurzorObrazovky(), Qt::WaitCursor) << "the inner section leaves the outer hourglass";
  NastavKurzorObrazovky(vnejsi);
  EXPECT_EQ(KurzorObrazovky(), Qt::ArrowCursor);
  // Returning to the arrow must remove Qt's override cursor altogether. One left behind would hide
  // the cursors that widgets set for themselves.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  vnejsi = ZobrazPresypaciHodiny();
  // The returned cursor is dropped on purpose: two sections are now open, and a single
  // ZrusPresypaciHodiny must still end in the arrow.
  ZobrazPresypaciHodiny();
  ZrusPresypaciHodiny();
  EXPECT_EQ(KurzorObrazovky(), Qt::ArrowCursor) << "ending the hourglass early always gives the arrow";
  // Restoring the saved arrow after the early end must do no harm, since the outer section still
  // runs its own closing call.
  NastavKurzorObrazovky(vnejsi);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Zpravy, EnterMovesToTheNextTabStopAndOtherKeysPassThrough) {
  QWidget form;
  auto* vrstva = new QVBoxLayout(&form);
  auto* prvni = new QLineEdit;
  auto* vypnuty = new QLineEdit;
  auto* bezTabulatoru = new QPushButton("x");
  auto* posledni = new QLineEdit;
  // The two fields in the middle cannot take the focus by Tab: one is disabled and the other
  // accepts clicks only. Enter must pass over both and land on the last field.
  vypnuty->setEnabled(false);
  bezTabulatoru->setFocusPolicy(Qt::ClickFocus);
  for (QWidget* w : {static_cast<QWidget*>(prvni), static_cast<QWidget*>(vypnuty), static_cast<QWidget*>(bezTabulatoru),
                     static_cast<QWidget*>(posledni)})
    vrstva->addWidget(w);
  form.show();
  QApplication::setActiveWindow(&form);
  // A bare Xvfb has no window manager to activate windows; exposure is enough here.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  prvni->setFocus();

  for (QChar klavesa : {QChar('a'), QChar(27), QChar(9)}) {
    // The helper takes the key by reference and may clear it, so a copy is passed and compared
    // with the original.
    QChar k = klavesa;
    EXPECT_FALSE(PrevedEnterNaTab(&form, k));
    EXPECT_EQ(k, klavesa);
  }
  // Even the Tab character (9) must not move the focus here, because the helper acts on Enter
  // alone.
  EXPECT_EQ(form.focusWidget(), prvni);

  QChar enter(13);
  EXPECT_TRUE(PrevedEnterNaTab(&form, enter));
  // A handled key is set to 0, which tells later key handling that nothing is left to process.
  EXPECT_EQ(enter, QChar(0));
  EXPECT_EQ(form.focusWidget(), posledni);
}

TEST(Zpravy, EscIsCaughtAndClearedOnlyForEsc) {
  QChar esc(27), enter(13);
  EXPECT_TRUE(ZachytEsc(esc));
  EXPECT_EQ(esc, QChar(0));
  EXPECT_FALSE(ZachytEsc(enter));
  EXPECT_EQ(enter, QChar(13));
}
