#include "platform/BezUzivatele.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

bool BezUzivatele() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  const QString platforma = QGuiApplication::platformName();
  return platforma == QLatin1String("offscreen") || platforma == QLatin1String("minimal");
}

void UkonciBezUzivatele(const QString& aText) {
  const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(aText));
  std::fflush(stderr);
  // Objects still on the stack (the application, open windows) are not taken down: the
  // run only has to stop, and a partly written file is the caller's failed step.
  std::_Exit(EXIT_FAILURE);
}
