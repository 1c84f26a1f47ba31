/*
 * Swaps the Czech names stored in an example project for their translations, changing the objects
 * in place. NazevUkazky works on a file name alone; PrelozNazvyUkazky walks the layers, print
 * layouts and terrain models, then the elements, and passes their names to two helpers. One
 * compares whole names, the other the leading word of wall objects. A name that matches nothing
 * stays as it is, and nothing here marks the project as changed.
 */
#include "app/PrekladUkazek.h"

#include "constructions/JinaStavba.h"
#include "constructions/ObjektyNaZdi.h"
#include "constructions/Stavby.h"
#include "constructions/TrelazHranice.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "terrain3d/Teren.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Must equal the context written in the macros below: translations are looked up by it, and a
// lookup that fails gives back the Czech text.
constexpr const char* KontextUkazek = "PrekladUkazek";

// The names the examples are made with.
constexpr const char* NazvyVUkazkach[] = {
    QT_TRANSLATE_NOOP("PrekladUkazek", "Základní vrstva"),
    QT_TRANSLATE_NOOP("PrekladUkazek", "Výkres zahrady"),
    QT_TRANSLATE_NOOP("PrekladUkazek", "Celá zahrada"),
    QT_TRANSLATE_NOOP("PrekladUkazek", "Modelace terénu"),
};

void PrelozNazevZUkazky(QString& aNazev) {
  for (const char* n : NazvyVUkazkach)
    if (aNazev == QString::fromUtf8(n)) {
      // The whole name has to match, so "Základní vrstva 2" would stay Czech.
      aNazev = QCoreApplication::translate(KontextUkazek, n);
      return;
    }
}

// The windows and doors of the examples' buildings bear the names the program gives new ones
// ("Dveře 1"), in the language they were made in.
void PrelozObjektyNaZdi(tObjektyNaZdi& aObjekty) {
  static const char* const Druhy[] = {QT_TRANSLATE_NOOP("tObjektyNaZdi", "Okno"), QT_TRANSLATE_NOOP("tObjektyNaZdi", "Dveře"),
                                      QT_TRANSLATE_NOOP("tObjektyNaZdi", "Pruh"), QT_TRANSLATE_NOOP("tObjektyNaZdi", "Objekt")};
  for (Integer i = 0; i < aObjekty.Count(); ++i) {
    QString& nazev = aObjekty[i].Nazev;
    for (const char* druh : Druhy)
      if (nazev.startsWith(QString::fromUtf8(druh) + u' ')) {
        // The size is taken from the QString, not from the UTF-8 bytes: "Dveře" has 5 characters
        // but 6 bytes. "Dveře 1" thus keeps " 1", with its space, behind the translated word.
        nazev = QCoreApplication::translate("tObjektyNaZdi", druh) + nazev.mid(QString::fromUtf8(druh).size());
        // The name has just changed, so it must not be tested against the remaining kinds.
        break;
      }
  }
}

}  // namespace

QString NazevUkazky(const QString& aSoubor) {
  // Exactly one word character is accepted: "Ukázka A.prj" yields "A", while "Ukázka AB.prj" is
  // returned unchanged.
  static const QRegularExpression ukazka(QStringLiteral("^Ukázka (\\w)\\.prj$"));  // NOI18N: the shipped file
  const QRegularExpressionMatch m = ukazka.match(aSoubor);
  if (!m.hasMatch()) return aSoubor;
  return QCoreApplication::translate("PrekladUkazek", "Ukázka %1", "the name of an example project").arg(m.captured(1)) +
         QStringLiteral(".prj");
}

void PrelozNazvyUkazky(tProjekt& aProjekt) {
  for (int32_t i = 0; i < aProjekt.Vrstvy->Count(); ++i) PrelozNazevZUkazky(aProjekt.Vrstvy->GetItem(i)->Nazev);
  for (Integer i = 0; i < aProjekt.Rozvrzeni->GetCount(); ++i)
    if (auto* rt = dynamic_cast<tRozvrzeniTisku*>(aProjekt.Rozvrzeni->GetItem(i))) PrelozNazevZUkazky(rt->Nazev);
  for (Integer i = 0; i < aProjekt.Teren->GetCount(); ++i)
    if (auto* t = dynamic_cast<tTeren*>(aProjekt.Teren->GetItem(i))) PrelozNazevZUkazky(t->Nazev);
  // The casts are tried independently, and an element of another type passes through untouched.
  for (Integer i = 0; i < aProjekt.VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* p = aProjekt.VsechnyPrvky->GetItem(i);
    if (auto* r = dynamic_cast<tRamec*>(p)) PrelozNazevZUkazky(r->Nazev);
    if (auto* r = dynamic_cast<tRamecNepravidelny*>(p)) PrelozNazevZUkazky(r->Nazev);
    if (auto* s = dynamic_cast<tStavba*>(p)) PrelozObjektyNaZdi(s->ObjektyNaZdi);
    if (auto* s = dynamic_cast<tAltan*>(p)) PrelozObjektyNaZdi(s->ObjektyNaZdi);
    if (auto* s = dynamic_cast<tJinaStavba*>(p)) PrelozObjektyNaZdi(s->ObjektyNaZdi);
    // The plot's boundary bears the name the program gives a new one.
    if (auto* h = dynamic_cast<tHranice*>(p); h && h->Jmeno == QStringLiteral("Pozemek"))  // NOI18N: as the examples have it
      h->Jmeno = tHranice::tr("Pozemek");
  }
}
