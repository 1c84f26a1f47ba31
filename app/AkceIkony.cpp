/*
 * Gives an action its icon according to its object name. A name in the first table gets an icon of
 * the desktop theme; the others get an SVG file named after the action, or after another action
 * whose drawing they share. The object name therefore has to be set before NastavIkonuAkce is
 * called.
 */
#include "app/AkceIkony.h"

#include "core/ObrazkyDat.h"

#include <QAction>
#include <QIcon>

namespace {

// Jmeno means a theme icon in Motivy, but the name of another action in Stejne.
struct tDvojice {
  const char* Akce;
  const char* Jmeno;
};

// Standard actions by freedesktop names.
const tDvojice Motivy[] = {
    {"aNovyProjekt", "document-new"},
    {"aOtevrit", "document-open"},
    {"aUlozit", "document-save"},
    {"aUlozitJako", "document-save-as"},
    {"aZavrit", "document-close"},
    {"aTisk", "document-print"},
    {"aNahled", "document-print-preview"},
    {"aExportPdf", "application-pdf"},
    {"aKonec", "application-exit"},
    {"aUndo", "edit-undo"},
    {"aRedo", "edit-redo"},
    {"aVyjmout", "edit-cut"},
    {"aKopirovat", "edit-copy"},
    {"aVlozit", "edit-paste"},
    {"aOdstranit", "edit-delete"},
    {"aVybratVse", "edit-select-all"},
    {"aNajitText", "edit-find"},
    {"aZobrazeniZvetsit", "zoom-in"},
    {"aZobrazeniZmensit", "zoom-out"},
    {"aZobrazitVybrane", "zoom-fit-best"},
    {"aPrekreslit", "view-refresh"},
    {"aVrstvy", "dialog-layers"},
    {"aUpravitVlastnosti", "document-properties"},
    {"aMoznosti", "preferences-system"},
    {"aPriruckaPDF", "help-contents"},
    {"aNovinky", "view-list-text"},
    {"HelpContentsItem", "view-list-tree"},
    {"HelpSearchItem", "gtk-index"},
    {"HelpHowToUseItem", "help-whatsthis"},
    {"HelpAboutItem", "help-about"},
    {"FilePrintSetupItem", "document-print-direct"},
};

// Actions that do the same work as another one in another place show its drawing.
const tDvojice Stejne[] = {
    {"aVlozitObrazek2", "aVlozitObrazek"},
    {"aVlozitMeritkoVRozvrzeni", "aPrvekMeritko"},
    {"aRTPridatOblastTisku", "aVlozitOblastDoRozvrzeni"},
    {"aKresleniVRozvrzeni", "aKresleni"},
    // One button: the active view decides what its views command does.
    {"aPohledy3D", "aPohledyPudorys"},
    {"aPohledyTeren", "aPohledyPudorys"},
    {"aPohledyRozvrzeni", "aPohledyPudorys"},
};

// The first match wins, letter case counts, and an unknown name gives an empty string, which the
// callers test for.
QString Najdi(const tDvojice* aOd, const tDvojice* aDo, const QString& aAkce) {
  for (const tDvojice* d = aOd; d != aDo; ++d)
    if (aAkce == QLatin1String(d->Akce)) return QLatin1String(d->Jmeno);
  return {};
}

}  // namespace

QString MotivIkonyAkce(const QString& aAkce) { return Najdi(std::begin(Motivy), std::end(Motivy), aAkce); }

QString SouborIkonyAkce(const QString& aAkce) {
  // The theme has precedence, so such an action has no file.
  if (!MotivIkonyAkce(aAkce).isEmpty()) return {};
  const QString jina = Najdi(std::begin(Stejne), std::end(Stejne), aAkce);
  // "aPohledyTeren" leads to "aPohledyPudorys.svg", "aKresleni" to "aKresleni.svg". The
  // redirection is followed once only, so an entry must name the action that owns the drawing.
  return SlozkaIkon() + (jina.isEmpty() ? aAkce : jina) + QStringLiteral(".svg");
}

// The file name is joined on directly, so the folder has to end with a slash.
QString SlozkaIkon() { return SlozkaObrazkuDat(QStringLiteral("Ikony/")); }

void NastavIkonuAkce(QAction& aAkce) {
  const QString motiv = MotivIkonyAkce(aAkce.objectName());
  if (!motiv.isEmpty()) {
    aAkce.setIcon(IkonaMotivu(motiv));
  } else {
    aAkce.setIcon(IkonaZeSouboru(SouborIkonyAkce(aAkce.objectName())));
  }
}
