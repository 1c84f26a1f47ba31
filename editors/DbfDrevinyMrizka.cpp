/*
 * Turns the databank's current order into what the plant grid shows: cell texts, headings,
 * alignment and small drawn icons. The model looks plants up in the global Dreviny on each
 * request, going from row to plant index through UseKey, so a change of order or filter has to be
 * followed by Obnov. The delegate paints a plant's state icons over the ordinary cell, taking four
 * slots from IkonyPoznamekDatabanky and the pictures from the IkonaDatabanky cache.
 */
#include "editors/DbfDrevinyMrizka.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <map>

#include "core/Format.h"
#include "databanks/Dreviny.h"
#include "databanks/PripojeneFotky.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "plantlook/ModelyStromuCache.h"
#include "platform/Vyjimky.h"

namespace {

// Side of an icon in pixels. The shapes below use literal coordinates for a 16 by 16 square, so a
// new value here changes the pixmap and the spacing in paint but does not scale the drawings.
constexpr int VelikostIkonyDatabanky = 16;

QPixmap NakresliIkonuDatabanky(tIkonaDatabanky aIkona) {
  QPixmap obr(VelikostIkonyDatabanky, VelikostIkonyDatabanky);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  switch (aIkona) {
    case ikPoznamka:
      p.setPen(QColor(150, 120, 30));
      p.setBrush(QColor(255, 235, 140));
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      break;
    case ikModel3D:
    case ikModel3DStary: {
      const QColor barva = aIkona == ikModel3D ? QColor(30, 130, 60) : QColor(140, 140, 140);
      p.setPen(QPen(barva, 1.2));
      p.setBrush(barva.lighter(170));
      QPainterPath kostka;
      kostka.moveTo(8, 1.5);
      kostka.lineTo(14, 4.5);
      kostka.lineTo(14, 11.5);
      kostka.lineTo(8, 14.5);
      kostka.lineTo(2, 11.5);
      kostka.lineTo(2, 4.5);
      kostka.closeSubpath();
      p.drawPath(kostka);
      // Three inner edges meeting at (8, 7.5) make the hexagon read as a cube.
      p.drawLine(QPointF(2, 4.5), QPointF(8, 7.5));
      p.drawLine(QPointF(14, 4.5), QPointF(8, 7.5));
      p.drawLine(QPointF(8, 7.5), QPointF(8, 14.5));
      break;
    }
    case ikNovaKresba:
      p.setPen(QPen(QColor(40, 80, 170), 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 13), QPointF(12, 4));
      p.setPen(QPen(QColor(220, 120, 40), 1.5));
      // drawArc takes sixteenths of a degree, counted anticlockwise from three o'clock: this arc
      // runs from 200 to 320 degrees, through the bottom of the circle.
      p.drawArc(QRectF(2, 2, 12, 12), 200 * 16, 120 * 16);
      break;
    case ikFotky:
      p.setPen(QColor(50, 60, 70));
      p.setBrush(QColor(120, 130, 140));
      p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
      p.drawRect(QRectF(5.5, 2.5, 5, 2));
      p.setBrush(QColor(190, 220, 240));
      p.drawEllipse(QPointF(8, 9), 2.8, 2.8);
      break;
    case ikDrevina:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 80, 40));
      // The trunk goes first, so that the crown covers its top: trunk from y 9 to 15, crown from 1
      // to 11.
      p.drawRect(QRectF(7, 9, 2, 6));
      p.setBrush(QColor(40, 140, 50));
      p.drawEllipse(QRectF(2.5, 1, 11, 10));
      break;
    case ikTrvalka:
      p.setPen(QPen(QColor(40, 140, 50), 1.5));
      p.drawLine(QPointF(8, 8), QPointF(8, 15));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(220, 70, 120));
      for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, clockwise from the top: i = 0 is centred at (8, 2.3), i =
        // 1 at about (11.0, 4.5).
        const double u = i * 2 * 3.14159265358979 / 5;
        p.drawEllipse(QPointF(8 + 3.2 * std::sin(u), 5.5 - 3.2 * std::cos(u)), 2.3, 2.3);
      }
      p.setBrush(QColor(250, 210, 60));
      p.drawEllipse(QPointF(8, 5.5), 1.8, 1.8);
      break;
  }
  return obr;
}

// The model's state in the definition cache, read once per plant.
int IkonaModelu3D(const tDrevina& aDrevina) {
  // This runs while a cell is being painted, so an Exception is turned into 0, the empty slot,
  // instead of leaving the paint event.
  try {
    tModelyStromuDefiniceCachePolozka* p = DefiniceModeluStromu().DejPolozku(aDrevina.Zadal, aDrevina.Cislo, nullptr, true);
    if (!p || !p->ModelExistuje()) return 0;
    return p->AktualniVerze() ? ikModel3D : ikModel3DStary;
  } catch (const Exception&) {
    // A damaged model file has been reported by its reader; the grid shows no model.
    return 0;
  }
}

}  // namespace

// Each icon is drawn on first request and then kept. The returned reference stays valid as the map
// grows, because std::map does not move its elements and none is erased.
const QPixmap& IkonaDatabanky(tIkonaDatabanky aIkona) {
  static std::map<tIkonaDatabanky, QPixmap> ikony;
  auto i = ikony.find(aIkona);
  if (i == ikony.end()) i = ikony.emplace(aIkona, NakresliIkonuDatabanky(aIkona)).first;
  return i->second;
}

QString TextBunkyDatabanky(const tDrevina& aDrevina, int aSloupec, bool aRaditCes) {
  switch (aSloupec) {
    case sdNazev1: return aRaditCes ? aDrevina.DejNazevCesky() : aDrevina.DejNazevVedecky();
    case sdNazev2: return aRaditCes ? aDrevina.DejNazevVedecky() : aDrevina.DejNazevCesky();
    case sdSirka:
      return aDrevina.JeTrvalka() ? QString() : Format(QStringLiteral("%.1n"), {aDrevina.Cha.Sirka / 100.0});
    case sdVyska:
      // Mean of the two bounds and division by 100 in one step: 40 and 80 give 120 / 200.0 = 0.60.
      if (aDrevina.JeTrvalka())
        return Format(QStringLiteral("%.2n"), {(aDrevina.TrvCha.VyskaOd + aDrevina.TrvCha.VyskaDo) / 200.0});
      return Format(QStringLiteral("%.2n"), {aDrevina.Cha.Vyska / 100.0});
    default: return {};
  }
}

// The index in the array fixes the icon's place in the cell, and 0 means an empty slot.
std::array<int, 4> IkonyPoznamekDatabanky(const tDrevina& aDrevina) {
  std::array<int, 4> ikony{};
  if (!DejFotografieRostliny(aDrevina).empty()) ikony[0] = ikFotky;
  if (VlastniUdajeORostlinach && VlastniUdajeORostlinach->DejUdaj(aDrevina)) ikony[1] = ikPoznamka;
  ikony[2] = IkonaModelu3D(aDrevina);
  // The type is tested first, so Tva is read only for types below tpTrvalka.
  if (aDrevina.TypPolozky < tpTrvalka && aDrevina.Tva.NovyLetni3D != 0) ikony[3] = ikNovaKresba;
  return ikony;
}

// Returns -1 without a databank or outside the current order, which also covers the blank row that
// rowCount reports for an empty list.
Integer tDrevinyMrizkaModel::Rostlina(int aRadek) const {
  if (!Dreviny || aRadek < 0 || aRadek >= Dreviny->PocetPolozekAkt()) return -1;
  return (*Dreviny->UseKey)[static_cast<size_t>(aRadek)];
}

// A reset makes attached views read everything again; it also drops their current row, so the
// caller has to select it anew.
void tDrevinyMrizkaModel::Obnov() {
  beginResetModel();
  endResetModel();
}

int tDrevinyMrizkaModel::rowCount(const QModelIndex& aRodic) const {
  if (aRodic.isValid()) return 0;
  // At least one row is reported even when nothing matches. PosunRadek clamps between 1 and this
  // count, and std::clamp needs an upper bound no lower than the first.
  return std::max(Dreviny ? Dreviny->PocetPolozekAkt() : 0, 1);
}

int tDrevinyMrizkaModel::columnCount(const QModelIndex& aRodic) const { return aRodic.isValid() ? 0 : sdPocet; }

QVariant tDrevinyMrizkaModel::data(const QModelIndex& aIndex, int aRole) const {
  const Integer r = Rostlina(aIndex.row());
  const int s = aIndex.column();
  // Answered before the plant is looked up, so the blank row is aligned too.
  if (aRole == Qt::TextAlignmentRole) {
    const Qt::Alignment vodorovne = s == sdZaznam || s == sdSirka || s == sdVyska ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(vodorovne | Qt::AlignVCenter);
  }
  if (r < 0) return {};
  const tDrevina* d = Dreviny->RStrom_P(r);
  if (!d) return {};
  switch (aRole) {
    case Qt::DisplayRole:
      if (s == sdZaznam) return QString::number(aIndex.row() + 1);
      return TextBunkyDatabanky(*d, s, Dreviny->RaditCes());
    case Qt::ForegroundRole:
      // While a filter is on, the record numbers take the highlight colour.
      if (s == sdZaznam && Dreviny->FiltrZapnuty()) return QApplication::palette().brush(QPalette::Highlight);
      return {};
    case Qt::DecorationRole:
      if (s == sdTyp) return IkonaDatabanky(d->JeTrvalka() ? ikTrvalka : ikDrevina);
      return {};
    default: return {};
  }
}

QVariant tDrevinyMrizkaModel::headerData(int aSekce, Qt::Orientation aOrientace, int aRole) const {
  if (aOrientace != Qt::Horizontal) return {};
  if (aRole == Qt::TextAlignmentRole) {
    if (aSekce == sdZaznam || aSekce == sdSirka || aSekce == sdVyska)
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (aSekce == sdNazev1 || aSekce == sdNazev2) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant::fromValue(Qt::AlignCenter);
  }
  if (aRole != Qt::DisplayRole) return {};
  // The same flag swaps the name columns in TextBunkyDatabanky; the headings and the cells must
  // change together.
  const bool ces = Dreviny && Dreviny->RaditCes();
  const QString narodni = Dreviny && Dreviny->Jazyk() == 1 ? tr("Slovenský název") : tr("Český název");
  switch (aSekce) {
    case sdZaznam: return tr("Záznam");
    case sdNazev1: return ces ? narodni : tr("Vědecký název");
    case sdNazev2: return ces ? tr("Vědecký název") : narodni;
    case sdPoznamky: return tr("Poznámky");
    case sdSirka: return tr("Šířka");
    case sdVyska: return tr("Výška");
    case sdTyp: return tr("Typ");
    default: return {};
  }
}

void tDrevinyIkonyDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby,
                                  const QModelIndex& aIndex) const {
  QStyledItemDelegate::paint(aPainter, aVolby, aIndex);
  // The cast is unchecked: the delegate may only serve a view attached directly to
  // tDrevinyMrizkaModel, with no proxy model between.
  const auto* model = static_cast<const tDrevinyMrizkaModel*>(aIndex.model());
  const Integer r = model->Rostlina(aIndex.row());
  // Dreviny is dereferenced only for r >= 0, which Rostlina returns only when the databank exists.
  const tDrevina* d = r >= 0 ? Dreviny->RStrom_P(r) : nullptr;
  if (!d) return;
  const std::array<int, 4> ikony = IkonyPoznamekDatabanky(*d);
  const QPointF stred = QRectF(aVolby.rect).center();
  constexpr double Krok = VelikostIkonyDatabanky + 3;
  for (size_t i = 0; i < ikony.size(); ++i) {
    if (ikony[i] == 0) continue;
    // Slots are 19 pixels apart and centred as a group: with the cell's centre at x = 100 the left
    // edges are 63.5, 82.5, 101.5 and 120.5. A skipped slot leaves its gap, so each kind of icon
    // lines up down the column.
    const double x = stred.x() + (static_cast<double>(i) - 1.5) * Krok - VelikostIkonyDatabanky / 2.0;
    aPainter->drawPixmap(QPointF(x, stred.y() - VelikostIkonyDatabanky / 2.0),
                         IkonaDatabanky(static_cast<tIkonaDatabanky>(ikony[i])));
  }
}
