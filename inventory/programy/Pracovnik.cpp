// tvl_pracovnik: the worker process in which the program reads files through libraries
// it does not own (PDF pages through Qt PDF, old workbooks through FreeXL). It answers
// one task given on its command line and ends (platform/PracovniProces.h).
#include "exchange/StrankyPdfProces.h"
#include "inventory/XlsImport.h"
#include "platform/PracovniProces.h"
#include "platform/ZvolenyJazyk.h"
#include "platform/Vyjimky.h"

#include <QGuiApplication>

#include <new>
#include <QCoreApplication>

int main(int argc, char** argv) {
  // Pictures are rendered without a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  // Its messages in the language the user chose for the program beside it.
  NactiZvolenyPreklad(QCoreApplication::applicationDirPath() + QStringLiteral("/tvl"));
  const QStringList parametry = QCoreApplication::arguments().mid(1);
  try {
    if (JeUlohaPdf(parametry)) UkonciPracovnika(tKonecPracovnika::Hotovo, ProvedUlohuPdf(parametry));
    if (JeUlohaXls(parametry)) UkonciPracovnika(tKonecPracovnika::Hotovo, ProvedUlohuXls(parametry));
    UkonciPracovnika(tKonecPracovnika::ChybaCteni,
                     QCoreApplication::translate("Pracovnik", "Neznámá úloha pomocného programu.").toUtf8());
  } catch (const EFOpenError& e) {
    UkonciPracovnika(tKonecPracovnika::ChybaOtevreni, e.Message.toUtf8());
  } catch (const Exception& e) {
    UkonciPracovnika(tKonecPracovnika::ChybaCteni, e.Message.toUtf8());
  } catch (const std::bad_alloc&) {
    UkonciPracovnika(tKonecPracovnika::NedostatekPameti, {});
  }
}
