/*
 * Shows a plant's user symbol and lets the user pick another or return to the standard one. The
 * preview click, the buttons and the actions all end in aVybratExecute or aStandardniExecute, and
 * both set the symbol through NastavZnacku.
 */
#include "plantlook/frZnackaRostliny.h"

#include "plantlook/NahledZnacky.h"
#include "plantlook/ZnackyForm.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TZnackaRostlinyFrame::TZnackaRostlinyFrame(QWidget* aParent) : QGroupBox(tr("Uživatelská značka:"), aParent) {
  setObjectName(QStringLiteral("frZnacka"));
  pxZnacka = new tNahledUzivatelskeZnacky(this);
  pxZnacka->setObjectName(QStringLiteral("pxZnacka"));
  pxZnacka->setToolTip(tr("Půdorysná značka rostliny"));
  pxZnacka->setFixedSize(80, 80);
  pxZnacka->Srafovat = true;
  pxZnacka->PriKliknuti = [this] { aVybratExecute(); };
  const auto tlacitko = [this](const char* aJmeno, const char* aText, const char* aTip, auto aObsluha) {
    QAction* a = VytvorAkci(pxZnacka, aJmeno, tr(aText), tr(aTip));
    connect(a, &QAction::triggered, this, aObsluha);
    auto* b = new QPushButton(a->text(), this);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->setToolTip(a->toolTip());
    // Otherwise Enter in the surrounding dialog could press this button instead of the dialog's
    // default one.
    b->setAutoDefault(false);
    // The button triggers the action instead of calling the handler, so both share one path.
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    return b;
  };
  pxZnacka->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* tlacitka = new QVBoxLayout;
  tlacitka->addWidget(tlacitko("aVybrat", QT_TR_NOOP("&Vybrat značku..."), QT_TR_NOOP("Vybrat uživatelskou značku"),
                               [this] { aVybratExecute(); }));
  tlacitka->addWidget(tlacitko("aStandardni", QT_TR_NOOP("&Standardní"), QT_TR_NOOP("Použít standardní značku"),
                               [this] { aStandardniExecute(); }));
  tlacitka->addStretch(1);
  auto* l = new QHBoxLayout(this);
  l->addWidget(pxZnacka);
  l->addLayout(tlacitka);
  l->addStretch(1);
}

// The stored id and the preview's id must stay equal, so changes should go through here.
void TZnackaRostlinyFrame::NastavZnacku(SmallInt aId) {
  fAktZnacka = aId;
  pxZnacka->Id = aId;
  pxZnacka->update();
}

void TZnackaRostlinyFrame::aVybratExecute() {
  // A local copy, so a cancelled choice leaves the current symbol alone.
  SmallInt id = fAktZnacka;
  if (VyberUzivatelskouZnacku(window(), id)) NastavZnacku(id);
}

void TZnackaRostlinyFrame::aStandardniExecute() { NastavZnacku(0); }
