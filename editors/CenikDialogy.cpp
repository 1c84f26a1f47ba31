/*
 * Edits one price list item, one price list header or one plant specification, and builds and
 * fills the grids that show such lists. A form is used in a fixed order: the constructor makes the
 * boxes, Nastav copies the record into them and keeps its pointer, and aOkExecute checks the input
 * and writes it back. The records are not owned and must outlive the form. Amounts are stored as
 * scaled integers, so Nastav divides by the same factor that aOkExecute multiplies by; change the
 * two together.
 */
#include "editors/CenikDialogy.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "databanks/Specifikace.h"
#include "elements/StavProgramu.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// The focus on the box with its text selected.
void Oznac(QLineEdit* aEdit) {
  aEdit->setFocus();
  aEdit->selectAll();
}

// Rounds first and clamps second, so the cast gets a value that fits as long as both limits fit T.
// For a SmallInt 40000 becomes 32767 instead of wrapping to a negative number.
template <class T>
T Zaokrouhli(Double aHodnota, Double aMin, Double aMax) {
  return static_cast<T>(std::clamp(std::round(aHodnota), aMin, aMax));
}

}  // namespace

// The first heading belongs to the row number that NaplnMrizkuSeznamu adds itself. The grid is
// made without a parent, so the caller must put it in a layout or otherwise take it over.
QTableWidget* VytvorMrizkuSeznamu(const QString& aJmeno, const QStringList& aHlavicky) {
  auto* m = new QTableWidget(0, static_cast<int>(aHlavicky.size()));
  m->setObjectName(aJmeno);
  m->setHorizontalHeaderLabels(aHlavicky);
  m->verticalHeader()->hide();
  m->setSelectionBehavior(QAbstractItemView::SelectRows);
  m->setSelectionMode(QAbstractItemView::SingleSelection);
  m->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m->horizontalHeader()->setStretchLastSection(true);
  return m;
}

// The rows come without their number, which is put in front here. Columns are therefore counted
// with the number as 0: aVpravoOd 3 aligns the third value of a row and those after it to the
// right, and a negative value leaves that to the number alone.
void NaplnMrizkuSeznamu(QTableWidget* aMrizka, const std::vector<QStringList>& aRadky, int aVpravoOd) {
  // Going to zero rows first deletes the old items. Otherwise an empty list would leave the old
  // first row on view, because at least one row is kept.
  aMrizka->setRowCount(0);
  aMrizka->setRowCount(std::max<int>(1, static_cast<int>(aRadky.size())));
  for (int r = 0; r < static_cast<int>(aRadky.size()); ++r) {
    const QStringList radek = QStringList{QString::number(r + 1)} + aRadky[static_cast<size_t>(r)];
    for (int s = 0; s < radek.size() && s < aMrizka->columnCount(); ++s) {
      auto* polozka = new QTableWidgetItem(radek[s]);
      const bool vpravo = s == 0 || (aVpravoOd >= 0 && s >= aVpravoOd);
      polozka->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
      // The table takes ownership of the item.
      aMrizka->setItem(r, s, polozka);
    }
  }
  aMrizka->resizeColumnsToContents();
}

void VyplnSpecifikace(QComboBox* aCombo) {
  aCombo->clear();
  const tSpecifikaceList& s = Specifikace();
  // The position in the specification list is stored as the item's data. Nastav searches by it and
  // aOkExecute reads it back, so a record holds this position and not the abbreviation.
  for (Integer i = 0; i < s.Count(); ++i) aCombo->addItem(s[i].Zkratka + QStringLiteral(" - ") + s[i].Nazev, i);
}

TCenikPolozkaForm::TCenikPolozkaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("CenikPolozkaForm"));
  setWindowTitle(tr("Položka ceníku"));
  NastavKontextNapovedy(*this, 469);
  eTaxon = new QLabel;
  eTaxon->setObjectName(QStringLiteral("eTaxon"));
  eSpecifikace = new QComboBox;
  eSpecifikace->setObjectName(QStringLiteral("eSpecifikace"));
  VyplnSpecifikace(eSpecifikace);
  evOd = PojmenovanyEdit(QStringLiteral("evOd"));
  evDo = PojmenovanyEdit(QStringLiteral("evDo"));
  eCena = PojmenovanyEdit(QStringLiteral("eCena"));
  eHmotnost = PojmenovanyEdit(QStringLiteral("eHmotnost"));
  eJama = new QComboBox;
  eJama->setObjectName(QStringLiteral("eJama"));
  eJama->setEditable(true);
  // The user may type another volume, but it is not added to the offered ones.
  eJama->setInsertPolicy(QComboBox::NoInsert);
  for (const Double m3 : {0.0, 0.01, 0.02, 0.05, 0.125, 0.4, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0})
    eJama->addItem(Format(QStringLiteral("%.3f"), {m3}));
  ePocetKulu = new QSpinBox;
  ePocetKulu->setObjectName(QStringLiteral("ePocetKulu"));
  // The count is stored in an int8_t, whose largest value is 127.
  ePocetKulu->setRange(0, 127);
  eDelkaKulu = new QComboBox;
  eDelkaKulu->setObjectName(QStringLiteral("eDelkaKulu"));
  for (const QString& d : DelkyKulu) eDelkaKulu->addItem(d);
  const QString mena = MenaUzivatele();
  auto* l = new QFormLayout(pHlavni);
  l->addRow(tr("Taxon:"), eTaxon);
  l->addRow(tr("&Specifikace:"), eSpecifikace);
  l->addRow(tr("Výška &od [cm]:"), evOd);
  l->addRow(tr("Výška &do [cm]:"), evDo);
  l->addRow(Format(tr("&Cena [%s]:"), {mena}), eCena);
  l->addRow(tr("&Hmotnost [kg]:"), eHmotnost);
  l->addRow(tr("&Jáma [m3]:"), eJama);
  l->addRow(tr("&Počet kůlů:"), ePocetKulu);
  l->addRow(tr("Dél&ka kůlů:"), eDelkaKulu);
}

// Cena is in hundredths, Hmotnost in tenths and Jama in thousandths: 12345 shows as 123.45, 25 as
// 2.5 and 125 as 0.125.
void TCenikPolozkaForm::Nastav(tPolozkaCeniku* aData, Boolean aRovnouCena) {
  Data = aData;
  RovnouCena = aRovnouCena;
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aData->Rost) : nullptr;
  eTaxon->setText(d ? d->DejNazevVedecky() : QStringLiteral("-"));
  // An unknown specification gives -1 from findData, so nothing is selected and OK asks for a
  // choice.
  eSpecifikace->setCurrentIndex(eSpecifikace->findData(static_cast<Integer>(aData->Spec)));
  evOd->setText(QString::number(aData->vOd));
  evDo->setText(QString::number(aData->vDo));
  eCena->setText(FloatToStr(aData->Cena / 100.0));
  eHmotnost->setText(FloatToStr(aData->Hmotnost / 10.0));
  eJama->setEditText(Format(QStringLiteral("%.3f"), {aData->Jama / 1000.0}));
  ePocetKulu->setValue(aData->PocetKulu);
  // A length outside 0 to 7 falls back to the first entry, so a damaged record can still be
  // opened.
  eDelkaKulu->setCurrentIndex(aData->DelkaKulu >= 0 && aData->DelkaKulu < 8 ? aData->DelkaKulu : 0);
}

void TCenikPolozkaForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The request to start at the price holds for one showing; the next one starts at the lower
  // height again.
  Oznac(RovnouCena ? eCena : evOd);
  RovnouCena = false;
}

void TCenikPolozkaForm::aOkExecute() {
  if (eSpecifikace->currentIndex() < 0) {
    eSpecifikace->setFocus();
    // This call must not return, because the code below would go on with no specification
    // selected.
    ZobrazZpravuAPrerus(tr("Vyberte specifikaci."));
  }
  constexpr Double min16 = -32768, max16 = 32767;
  Integer od = CeleCisloZPrvku(evOd), do_ = CeleCisloZPrvku(evDo);
  // Limits entered the wrong way round are swapped without a message, so 150 and 100 are stored as
  // 100 to 150.
  if (do_ < od) std::swap(od, do_);
  // The values are gathered in a copy, so input given up half way leaves the record as it was.
  tPolozkaCeniku p = *Data;
  p.Spec = static_cast<SmallInt>(eSpecifikace->currentData().toInt());
  p.vOd = Zaokrouhli<SmallInt>(od, min16, max16);
  p.vDo = Zaokrouhli<SmallInt>(do_, min16, max16);
  // Rounding matters here: 19.99 * 100 is slightly below 1999 in binary, and plain truncation
  // would lose a hundredth.
  p.Cena = Zaokrouhli<Integer>(DesetinneCisloZEditu(eCena) * 100, -2147483648.0, 2147483647.0);
  p.Hmotnost = Zaokrouhli<SmallInt>(DesetinneCisloZEditu(eHmotnost) * 10, min16, max16);
  p.Jama = Zaokrouhli<SmallInt>(DesetinneCisloZComboBoxu(eJama) * 1000, min16, max16);
  p.PocetKulu = static_cast<int8_t>(ePocetKulu->value());
  p.DelkaKulu = static_cast<int8_t>(std::max(0, eDelkaKulu->currentIndex()));
  // Stakes need both a count and a length. If either is zero both are cleared, so three stakes
  // with the first length are stored as none.
  if (p.PocetKulu == 0 || p.DelkaKulu == 0) p.PocetKulu = p.DelkaKulu = 0;
  *Data = p;
  NastavModalResult(mrOk);
}

TCenikDetForm::TCenikDetForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("CenikDetForm"));
  setWindowTitle(tr("Vlastnosti ceníku"));
  NastavKontextNapovedy(*this, 464);
  eZkratka = PojmenovanyEdit(QStringLiteral("eZkratka"));
  eJmeno = PojmenovanyEdit(QStringLiteral("eJmeno"));
  ePorizNaklady = PojmenovanyEdit(QStringLiteral("ePorizNaklady"));
  eMinOdber = PojmenovanyEdit(QStringLiteral("eMinOdber"));
  auto* l = new QFormLayout(pHlavni);
  l->addRow(tr("&Zkratka:"), eZkratka);
  l->addRow(tr("&Popis ceníku:"), eJmeno);
  l->addRow(tr("&Pořizovací náklady (%):"), ePorizNaklady);
  l->addRow(Format(tr("&Minimální odběr (%s):"), {MenaUzivatele()}), eMinOdber);
}

// PorizNaklady is in hundredths of a percent and MinOdber in ten-thousandths of the currency: 1250
// shows as 12.5 and 15000000 as 1500.
void TCenikDetForm::Nastav(tCenik* aCenik) {
  Cenik = aCenik;
  eZkratka->setText(aCenik->Zkratka);
  eJmeno->setText(aCenik->Jmeno);
  ePorizNaklady->setText(FloatToStr(aCenik->PorizNaklady / 100.0));
  eMinOdber->setText(FloatToStr(static_cast<Double>(aCenik->MinOdber) / 10000.0));
}

void TCenikDetForm::aOkExecute() {
  // The limits are scaled as well, so costs run from -100 % to 300 %. Both numbers are read before
  // anything is written to the price list.
  const auto naklady = Zaokrouhli<SmallInt>(DesetinneCisloZEditu(ePorizNaklady) * 100, -10000, 30000);
  const auto odber = Zaokrouhli<Int64>(DesetinneCisloZEditu(eMinOdber) * 10000, 0, 9.0e17);
  const QString zkratka = eZkratka->text().trimmed(), jmeno = eJmeno->text().trimmed();
  // The texts are trimmed first, so spaces alone count as empty. The message ends the action with
  // the price list unchanged and the form open.
  if (zkratka.isEmpty() || jmeno.isEmpty()) ZobrazZpravuAPrerus(tr("Zkratka i jméno musí být vyplněny."));
  Cenik->Zkratka = zkratka;
  Cenik->Jmeno = jmeno;
  Cenik->PorizNaklady = naklady;
  Cenik->MinOdber = odber;
  NastavModalResult(mrOk);
}

TSpecifikaceDetForm::TSpecifikaceDetForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("SpecifikaceDetForm"));
  setWindowTitle(tr("Specifikace rostliny"));
  NastavKontextNapovedy(*this, 465);
  eZkratka = PojmenovanyEdit(QStringLiteral("eZkratka"));
  eNazev = PojmenovanyEdit(QStringLiteral("eNazev"));
  eZtratne = PojmenovanyEdit(QStringLiteral("eZtratne"));
  auto* l = new QFormLayout(pHlavni);
  l->addRow(tr("&Specifikace:"), eZkratka);
  l->addRow(tr("&Popis:"), eNazev);
  l->addRow(tr("&Ztratné (%):"), eZtratne);
}

void TSpecifikaceDetForm::Nastav(tSpecifikaceObj* aData) {
  Data = aData;
  eZkratka->setText(aData->Zkratka);
  eNazev->setText(aData->Nazev);
  eZtratne->setText(FloatToStr(aData->Ztratne / 100.0));
}

void TSpecifikaceDetForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  eZkratka->setFocus();
}

void TSpecifikaceDetForm::aOkExecute() {
  const QString zkratka = eZkratka->text().trimmed(), nazev = eNazev->text().trimmed();
  if (zkratka.isEmpty() || nazev.isEmpty()) ZobrazZpravuAPrerus(tr("Specifikace i popis musí být vyplněny."));
  // The loss is kept between 0 and 100 %, in hundredths: 2.5 is stored as 250, and 150 is cut to
  // 10000 without a message.
  const auto ztratne = Zaokrouhli<SmallInt>(DesetinneCisloZEditu(eZtratne) * 100, 0, 10000);
  Data->Zkratka = zkratka;
  Data->Nazev = nazev;
  Data->Ztratne = ztratne;
  NastavModalResult(mrOk);
}
