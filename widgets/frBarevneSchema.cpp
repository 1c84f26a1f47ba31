/*
 * Shows the six colours of one scheme as editable swatches and carries them to and from a
 * tConfigBarvy. Nastav fills the swatches, the user changes them, and Ziskej copies them out. The
 * factory reset goes through Nastav too, so it changes what is shown and nothing else.
 */
#include "widgets/frBarevneSchema.h"

#include "core/Konfigurace.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes one swatch, owned by aRodic through Qt's parent link. It is switched to BGRA here, before
// Nastav gives it a BGRA colour.
tBarva* VzorekSchematu(QWidget* aRodic, const char* aJmeno, const QString& aText) {
  auto* b = new tBarva(aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(aText);
  b->PrepniDoBgra();
  b->setMinimumHeight(22);
  return b;
}

}  // namespace

TfrBarevneSchemaFrame::TfrBarevneSchemaFrame(const QString& aNadpis, QWidget* aParent) : QGroupBox(aNadpis, aParent) {
  eBarvaPlochy = VzorekSchematu(this, "eBarvaPlochy", tr("&Barva pracovní plochy"));
  eBarvaVybranych = VzorekSchematu(this, "eBarvaVybranych", tr("Barva &vybraných prvků"));
  eBarvaBodu = VzorekSchematu(this, "eBarvaBodu", tr("Barva normálních bodů"));
  eBarvaBodu1 = VzorekSchematu(this, "eBarvaBodu1", tr("Barva bodů určených jen pro přesun"));
  eBarvaAktBodu = VzorekSchematu(this, "eBarvaAktBodu", tr("Barva vybraného bodu"));
  eBarvaVodicichCar = VzorekSchematu(this, "eBarvaVodicichCar", tr("&Barva vodicích čar"));
  aTovarniNastaveni = VytvorAkci(this, "aTovarniNastaveni", tr("Obnovit výchozí hodnoty"),
                                 tr("Obnovit výchozí hodnoty všech barev"));
  connect(aTovarniNastaveni, &QAction::triggered, this, [this] { aTovarniNastaveniExecute(); });
  auto* sloupec = new QVBoxLayout(this);
  // Vzorky reads the member pointers, so the swatches must all have been created by now. Its order
  // is also their order from top to bottom.
  for (tBarva* b : Vzorky()) sloupec->addWidget(b);
  sloupec->addWidget(TlacitkoAkce(aTovarniNastaveni, this), 0, Qt::AlignLeft);
}

std::array<tBarva*, 6> TfrBarevneSchemaFrame::Vzorky() const {
  return {eBarvaPlochy, eBarvaVybranych, eBarvaBodu, eBarvaBodu1, eBarvaAktBodu, eBarvaVodicichCar};
}

void TfrBarevneSchemaFrame::Nastav(const tConfigBarvy& aBarvy) {
  // This list is matched to Vzorky by position alone. A swatch moved or added in one must be moved
  // or added in the other, or colours land on the wrong swatch.
  const std::array<TAlphaColor, 6> barvy = {aBarvy.BarvaPlochyBgra,  aBarvy.BarvaVybranychBgra,
                                            aBarvy.BarvaBoduBgra,    aBarvy.BarvaBodu1Bgra,
                                            aBarvy.BarvaAktBoduBgra, aBarvy.BarvaVodicichCarBgra};
  const auto vzorky = Vzorky();
  for (size_t i = 0; i < vzorky.size(); ++i) vzorky[i]->NastavBarvaBgra(barvy[i]);
}

// Writes just these six fields; whatever else aBarvy holds stays as the caller had it.
void TfrBarevneSchemaFrame::Ziskej(tConfigBarvy& aBarvy) const {
  aBarvy.BarvaPlochyBgra = eBarvaPlochy->BarvaBgra();
  aBarvy.BarvaVybranychBgra = eBarvaVybranych->BarvaBgra();
  aBarvy.BarvaBoduBgra = eBarvaBodu->BarvaBgra();
  aBarvy.BarvaBodu1Bgra = eBarvaBodu1->BarvaBgra();
  aBarvy.BarvaAktBoduBgra = eBarvaAktBodu->BarvaBgra();
  aBarvy.BarvaVodicichCarBgra = eBarvaVodicichCar->BarvaBgra();
}

void TfrBarevneSchemaFrame::aTovarniNastaveniExecute() {
  tConfigBarvy vychozi;
  // The flag is false until the host calls NastavVychoziSchema, so a host showing the light scheme
  // has to set it before the button is used.
  vychozi.Nuluj(fVychoziSchemaSvetle);
  Nastav(vychozi);
}
