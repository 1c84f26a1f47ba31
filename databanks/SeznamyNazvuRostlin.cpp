/*
 * Finds the prepared name lists in the program folder and turns their bytes into lines. A list is
 * known by its file name without the ending, and the same name leads back to the file and to the
 * translated caption.
 */
#include "databanks/SeznamyNazvuRostlin.h"

#include <QDir>
#include <QStringDecoder>

#include "core/RadkyTextu.h"
#include "core/Slozky.h"
#include "resources/Katalogy.h"

#include <QCoreApplication>

QString SlozkaSeznamuNazvu() { return SlozkaProgramu + QStringLiteral("Filtry/"); }

QStringList PripraveneSeznamyNazvu() {
  QStringList seznamy;
  const QFileInfoList soubory =
      QDir(SlozkaSeznamuNazvu()).entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
  // Only the last ending is cut, so "Trvalky.2.txt" gives "Trvalky.2" and SouborSeznamuNazvu can
  // rebuild the exact file name.
  for (const QFileInfo& f : soubory) seznamy << f.completeBaseName();
  seznamy.sort(Qt::CaseInsensitive);
  return seznamy;
}

QString NazevSeznamuNazvu(const QString& aSeznam) {
  // The lists the program ships.
  static const char* const Zname[] = {QT_TRANSLATE_NOOP("SeznamyNazvuRostlin", "Jehličnany"),
                                      QT_TRANSLATE_NOOP("SeznamyNazvuRostlin", "Listnáče"),
                                      QT_TRANSLATE_NOOP("SeznamyNazvuRostlin", "Trvalky")};
  return PrelozZnamyText("SeznamyNazvuRostlin", Zname, aSeznam);
}

QString SouborSeznamuNazvu(const QString& aSeznam) { return SlozkaSeznamuNazvu() + aSeznam + QStringLiteral(".txt"); }

QStringList RadkySeznamuNazvu(const QByteArray& aData, const QString& aNazev) {
  const bool znacka = aData.startsWith("\xEF\xBB\xBF") || aData.startsWith("\xFF\xFE") || aData.startsWith("\xFE\xFF");
  if (!znacka) {
    // Lists written today are UTF-8 without a mark; older ones are in the Czech code page.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoded only as a test; the text itself is dropped. Valid bytes get a mark in front so that
    // RadkyTextu takes them as UTF-8, and plain ASCII passes too.
    const QString text = utf8.decode(aData);
    if (!utf8.hasError()) return RadkyTextu(QByteArray("\xEF\xBB\xBF") + aData, aNazev);
  }
  return RadkyTextu(aData, aNazev);
}
