/*
 * Lets the user assign a user symbol to each of ten plant categories of a project. Nastav must run
 * before the dialog is shown: it copies the assignment into Prac, clicks then change Prac and the
 * matching preview together, and only aOkExecute writes Prac back. One index from 0 to 9 ties
 * together the label, the preview, the reset button and the slot in Prac.
 */
#include "plantlook/ZnackyStandardniForm.h"

#include "plantlook/NahledZnacky.h"
#include "plantlook/ZnackyForm.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TZnackyStandardniForm::TZnackyStandardniForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Standardní značky rostlin v projektu"));
  NastavKontextNapovedy(*this, 444);
  auto* m = new QGridLayout(pHlavni);
  auto* vysvetleni =
      new QLabel(tr("Nastavte, jaké uživatelské značky se použijí pro různé kategorie rostlin v tomto projektu. "
                    "Pokud u některé kategorie žádnou značku nevyberete, program použije své vestavěné jednoduché "
                    "značky."),
                 pHlavni);
  vysvetleni->setWordWrap(true);
  m->addWidget(vysvetleni, 0, 0, 1, 6);
  // The order must match the slots of StdZnacky, since the same index picks both; moving a label
  // alone would assign symbols to the wrong category.
  const char* popisky[] = {QT_TR_NOOP("Jehličnan, strom, stávající"), QT_TR_NOOP("Jehličnan, strom, nový"),
                           QT_TR_NOOP("Jehličnan, keř, stávající"),   QT_TR_NOOP("Jehličnan, keř, nový"),
                           QT_TR_NOOP("Listnáč, strom, stávající"),   QT_TR_NOOP("Listnáč, strom, nový"),
                           QT_TR_NOOP("Listnáč, keř, stávající"),     QT_TR_NOOP("Listnáč, keř, nový"),
                           QT_TR_NOOP("Popínavka, stávající"),        QT_TR_NOOP("Popínavka, nová")};
  for (int i = 0; i < 10; ++i) {
    // Each pair of categories takes two grid rows, with the even index on the left. For i = 3 the
    // label is in row 3, column 3, with the preview below it and the button in column 4.
    const int radek = 1 + (i / 2) * 2, sloupec = (i % 2) * 3;
    m->addWidget(new QLabel(tr(popisky[i]), pHlavni), radek, sloupec, 1, 2);
    auto* n = new tNahledUzivatelskeZnacky(pHlavni);
    n->setObjectName(QStringLiteral("Nahled%1").arg(i));
    n->setToolTip(tr("Po kliknutí můžete zvolit značku"));
    n->setFixedSize(72, 72);
    n->PriKliknuti = [this, i] { NahledClick(i); };
    Nahled[static_cast<size_t>(i)] = n;
    m->addWidget(n, radek + 1, sloupec);
    auto* b = new QToolButton(pHlavni);
    b->setObjectName(QStringLiteral("aStandardni%1").arg(i));
    b->setText(QStringLiteral("×"));
    b->setToolTip(tr("Použít vestavěnou značku"));
    connect(b, &QToolButton::clicked, this, [this, i] { aStandardniExecute(i); });
    m->addWidget(b, radek + 1, sloupec + 1, Qt::AlignTop);
  }
  btnOk->setText(tr("&OK"));
}

// With a null project Prac keeps its values, and the previews are still refreshed from it.
void TZnackyStandardniForm::Nastav(tProjekt* aPr) {
  Pr = aPr;
  if (aPr) Prac = aPr->Vykres->StdZnacky;
  for (size_t i = 0; i < Nahled.size(); ++i) {
    Nahled[i]->Id = static_cast<SmallInt>(Prac[i]);
    Nahled[i]->update();
  }
}

void TZnackyStandardniForm::NahledClick(int aTag) {
  auto id = static_cast<SmallInt>(Prac[static_cast<size_t>(aTag)]);
  // The choice is made on a local id, so cancelling leaves both Prac and the preview unchanged.
  if (!VyberUzivatelskouZnacku(this, id)) return;
  Prac[static_cast<size_t>(aTag)] = static_cast<Word>(id);
  Nahled[static_cast<size_t>(aTag)]->Id = id;
  Nahled[static_cast<size_t>(aTag)]->update();
}

void TZnackyStandardniForm::aStandardniExecute(int aTag) {
  Prac[static_cast<size_t>(aTag)] = 0;
  Nahled[static_cast<size_t>(aTag)]->Id = 0;
  Nahled[static_cast<size_t>(aTag)]->update();
}

void TZnackyStandardniForm::aOkExecute() {
  btnOk->setFocus();
  if (Pr) Pr->Vykres->StdZnacky = Prac;
  NastavModalResult(mrOk);
}

void NastavStdZnacky(tProjekt& aProjekt, QWidget* aRodic) {
  TZnackyStandardniForm dialog(aRodic);
  dialog.Nastav(&aProjekt);
  // Cancelling needs no undo, because the edits lived only in the dialog's copy. After OK the
  // project is marked as changed even if the assignment is the same.
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.PrekresliVsechny(false);
  aProjekt.SetZmeneno(true);
}
