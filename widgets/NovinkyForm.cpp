#include "widgets/NovinkyForm.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/ChybySouboru.h"
#include "platform/KontextNapovedy.h"
#include "widgets/CekaciKurzor.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNovinkyForm::TNovinkyForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Novinky v Tarvolin"));
  NastavKontextNapovedy(*this, 405);
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint);
  setMinimumWidth(500);
  resize(640, 480);
  eVse = new QCheckBox(tr("Zobrazit &všechny změny"), this);
  eVse->setObjectName(QStringLiteral("eVse"));
  eSeznam = new QPlainTextEdit(this);
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  eSeznam->setReadOnly(true);
  eSeznam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  eSeznam->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFF80; color: black; }"));
  btnZavrit = new QPushButton(tr("&Zavřít"), this);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));

  auto* horni = new QHBoxLayout;
  horni->addWidget(new QLabel(tr("Změny v programu Tarvolin:"), this), 1);
  horni->addWidget(eVse);
  auto* dolni = new QHBoxLayout;
  dolni->addWidget(new QLabel(tr("Znaménkem + jsou označeny nové funkce programu, znaménkem - opravy."), this),
                   1);
  dolni->addWidget(btnZavrit);
  auto* v = new QVBoxLayout(this);
  v->addLayout(horni);
  v->addWidget(eSeznam, 1);
  v->addLayout(dolni);
  connect(btnZavrit, &QPushButton::clicked, this, &QDialog::close);
  connect(eVse, &QCheckBox::clicked, this, SHlasenimChyb([this] { NaplnSeznam(); }));

  QFile soubor(SlozkaProgramu + QStringLiteral("Novinky.txt"));
  if (soubor.open(QIODevice::ReadOnly))
    Data = soubor.readAll();
  else
    ZobrazZpravu(Format(tr("Při načítání novinek v programu došlo k chybě (%s)."), {PopisChybySouboru(soubor)}));
}

void TNovinkyForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  eVse->setVisible(Videl > 0);
  // A damaged heading is reported here: nothing may unwind through the window system.
  ObsluhaSHlasenimChyb([this] {
    NaplnSeznam();
    return true;
  });
  eSeznam->setFocus();
}

void TNovinkyForm::NaplnSeznam() {
  const tCekaciKurzor kurzor;
  const Boolean vse = Videl <= 0 || eVse->isChecked();
  QStringList radky;
  Boolean prvniHlavicka = true;
  // A byte-order mark is dropped with the blanks of the first line.
  for (const QString& surovy : QString::fromUtf8(Data).split(u'\n')) {
    const QString radek = surovy.trimmed().remove(QChar(0xFEFF));
    if (radek.isEmpty()) continue;
    if (!radek.startsWith(u'$')) {
      radky << radek << QString();
      continue;
    }
    if (!prvniHlavicka) radky << QString();
    prvniHlavicka = false;
    const QString hlavicka = radek.mid(1);
    const qsizetype tab = hlavicka.indexOf(u'\t');
    const Integer verze = tab < 0 ? -1 : StrToInt(hlavicka.left(tab));
    if (verze > 0 && Videl >= verze && !vse) break;
    const QString nadpis = Format(tr("Verze %d.%.2d z %s"),
                                  {verze / 100, verze % 100, tab < 0 ? QString() : hlavicka.mid(tab + 1).left(255)});
    if (!radky.isEmpty()) radky << QString();
    radky << nadpis << QString(nadpis.size(), u'=') << QString();
  }
  eSeznam->setPlainText(radky.join(u'\n'));
  eSeznam->moveCursor(QTextCursor::Start);
}
