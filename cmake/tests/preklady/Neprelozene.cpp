// Texts the check of untranslated literals finds (the lines so marked) and leaves alone.
#include <QCheckBox>
#include <QLabel>

struct tZnacka {
  QString Oznaceni = QStringLiteral("S");  // NAJDE: a default the plan shows
  QString Popis{QStringLiteral("Popis")};  // NAJDE
  QString Soubor = QStringLiteral("S");  // NOI18N: written into the file as it is
  int Pocet = 3;
  QString Prazdny = QStringLiteral("%1");
  QString Jmeno() const { return QStringLiteral("zn"); }
};

// Shows its second argument; the first is the control's name.
QCheckBox* Box(const QString& aJmeno, const QString& aText) {
  auto* b = new QCheckBox(aText);
  b->setObjectName(aJmeno);
  return b;
}

// Passes its text on to Box: shown as well.
QCheckBox* BoxSNapovedou(const char* aJmeno, const QString& aText, const QString& aNapoveda = {}) {
  auto* b = Box(QString::fromLatin1(aJmeno), aText);
  b->setToolTip(aNapoveda);
  return b;
}

// Reads a key: its argument is not shown.
QString Cti(const QString& aKlic) { return aKlic.trimmed(); }

void Formular(QWidget* aRodic) {
  Box(QStringLiteral("eZahrnout"), QStringLiteral("Zahrnout do seznamu"));  // NAJDE
  BoxSNapovedou("eTisk", QStringLiteral("Print"), QObject::tr("Vytisknout"));  // NAJDE
  BoxSNapovedou("eTisk", QObject::tr("Tisk"), QStringLiteral("hint"));  // NAJDE
  BoxSNapovedou("eTisk", QObject::tr("Tisk"));
  new QLabel(QStringLiteral("do"), aRodic);  // NAJDE: short words too
  new QLabel(QStringLiteral("%1 %2").arg(1).arg(2), aRodic);
  new QLabel(QStringLiteral("\n"), aRodic);
  new QLabel(QObject::tr("do"), aRodic);
  auto* l = new QLabel(aRodic);
  l->setText(QStringLiteral("m") + QStringLiteral(" = %1"));  // NAJDE
  l->setObjectName(QStringLiteral("lPopis"));
  l->setText(Cti(QStringLiteral("klic")));
  for (const char* a : {"aNovy", "aStary"}) l->setProperty(a, true);
  QString poznamka = QStringLiteral("Poznámka");  // NAJDE: a Czech letter wherever it stands
}
