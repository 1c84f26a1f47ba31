/*
 * Runs the scale dialog modally and checks how it picks, edits and returns a scale. Each run
 * stores a starting scale in the form, queues a step that acts on the widgets, and blocks until
 * that step has closed the dialog. The result code and the scale left in the form are then
 * compared with what is expected. Runs within one test share a single form, so each sets its own
 * starting scale first.
 */
#include "app/VyberMeritkaForm.h"

#include "core/Format.h"
#include "testing/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class VyberMeritka : public ::testing::Test {
protected:
  // Drops a step that was queued but never run, so it cannot fire in a later test.
  void TearDown() override { ZrusModalniKroky(); }

  // The step is queued before ShowModal because that call returns only after the dialog closes.
  // The step must therefore end the dialog itself, or the test hangs.
  TModalResult Spust(Double aMeritko, std::function<void(TVyberMeritkaForm&)> aKrok) {
    f.mer = aMeritko;
    NaplanujModalniKrok([aKrok](QDialog& d) { aKrok(static_cast<TVyberMeritkaForm&>(d)); });
    return f.ShowModal();
  }

  // Looks the button up by object name, so 250 finds "RadioButton250". A scale without a button
  // gives null.
  QRadioButton* Tlacitko(Integer aMeritko) {
    return f.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(aMeritko));
  }

  TVyberMeritkaForm f;
};

}  // namespace

TEST_F(VyberMeritka, OpensOnTheButtonOfTheScaleOrOnTheCustomBox) {
  struct Pripad {
    Double meritko;
    const char* zaskrtnute;
    const char* text;
    bool jineVybrane;
  };
  for (const Pripad& p : {Pripad{2880, "RadioButton2880", "2880", false}, Pripad{100, "RadioButton100", "100", false},
                          Pripad{137, "xJine", "137", true}, Pripad{137.25, "xJine", "137.25", true}}) {
    Spust(p.meritko, [&](TVyberMeritkaForm& d) {
      auto* zaskrtnute = d.findChild<QRadioButton*>(QLatin1String(p.zaskrtnute));
      ASSERT_NE(zaskrtnute, nullptr);
      EXPECT_TRUE(zaskrtnute->isChecked()) << p.meritko;
      EXPECT_EQ(d.Jine->isEnabled(), p.jineVybrane);
      if (p.jineVybrane) {
        EXPECT_EQ(d.focusWidget(), d.Jine);
        EXPECT_EQ(d.Jine->selectedText(), d.Jine->text());
      } else {
        EXPECT_EQ(d.focusWidget(), zaskrtnute);
      }
      QString ocekavany = QLatin1String(p.text);
      // The table writes a point; with a decimal comma, "137.25" is expected as "137,25".
      ocekavany.replace(u'.', FormatSettings().DecimalSeparator);
      EXPECT_EQ(d.Jine->text(), ocekavany);
      StiskniEsc(d);
    });
  }
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Výběr měřítka"));
  EXPECT_EQ(TVyberMeritkaForm::NabizenaMeritka().size(), 17u);
}

TEST_F(VyberMeritka, TypedDigitsStartACustomScale) {
  const TModalResult r = Spust(100, [this](TVyberMeritkaForm& d) {
    ASSERT_EQ(d.focusWidget(), Tlacitko(100));
    QTest::keyClick(d.focusWidget(), Qt::Key_3);
    EXPECT_TRUE(d.xJine->isChecked());
    EXPECT_EQ(d.focusWidget(), d.Jine);
    // Sent to whatever has focus now. The text "35" shows that the first digit replaced the old
    // 100 and the second was appended.
    QTest::keyClick(d.focusWidget(), Qt::Key_5);
    EXPECT_EQ(d.Jine->text(), QStringLiteral("35"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_DOUBLE_EQ(f.mer, 35);
}

TEST_F(VyberMeritka, ButtonsChooseTheirScaleAndTheSmallestScaleIsATenth) {
  struct Pripad {
    Integer tlacitko;  // 0: the custom text below
    QString text;
    Double vysledek;
  };
  const QChar c = FormatSettings().DecimalSeparator;
  for (const Pripad& p : {Pripad{500, {}, 500}, Pripad{10000, {}, 10000}, Pripad{0, QStringLiteral("0") + c + "05", 0.1},
                          Pripad{0, QStringLiteral("2*60"), 120}}) {
    // Starting from 137, which has no button, opens with the custom box enabled, so the text rows
    // can fill it directly. There 0.05 is raised to 0.1 and "2*60" is evaluated to 120.
    const TModalResult r = Spust(137, [&](TVyberMeritkaForm& d) {
      if (p.tlacitko) {
        QTest::mouseClick(Tlacitko(p.tlacitko), Qt::LeftButton);
        EXPECT_FALSE(d.Jine->isEnabled());
        EXPECT_EQ(d.Jine->text(), QString::number(p.tlacitko));
      } else {
        d.Jine->setText(p.text);
      }
      QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_DOUBLE_EQ(f.mer, p.vysledek) << p.tlacitko << " " << p.text.toStdString();
  }
}

TEST_F(VyberMeritka, DoubleClickConfirmsAndF4GoesToTheCustomBox) {
  TModalResult r = Spust(100, [this](TVyberMeritkaForm&) {
    // A real double click: the first press and release, then the double click itself.
    QTest::mouseClick(Tlacitko(250), Qt::LeftButton);
    QTest::mouseDClick(Tlacitko(250), Qt::LeftButton);
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_DOUBLE_EQ(f.mer, 250);

  r = Spust(100, [](TVyberMeritkaForm& d) {
    d.aJineMeritko->trigger();
    EXPECT_TRUE(d.xJine->isChecked());
    EXPECT_TRUE(d.Jine->isEnabled());
    EXPECT_EQ(d.Jine->selectedText(), QStringLiteral("100"));
    StiskniEsc(d);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_DOUBLE_EQ(f.mer, 100);
}

TEST_F(VyberMeritka, AWrongNumberKeepsTheDialogOpenOnTheBox) {
  // Empties the message record so the final comparison sees only this run's message.
  ZaznamDialogu().Vymaz();
  bool otevreny = false;
  const TModalResult r = Spust(137, [&](TVyberMeritkaForm& d) {
    d.Jine->setText(QStringLiteral("abc"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    // Read before Esc, while the refused OK must have left the dialog open without a result.
    otevreny = d.isVisible() && d.ModalResult() == mrNone;
    EXPECT_EQ(d.focusWidget(), d.Jine);
    StiskniEsc(d);
  });
  EXPECT_TRUE(otevreny);
  EXPECT_EQ(r, mrCancel);
  EXPECT_DOUBLE_EQ(f.mer, 137);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
}
