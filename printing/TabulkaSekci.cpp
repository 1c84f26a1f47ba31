#include "printing/TabulkaSekci.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>

namespace {

enum : int { RoleBarvy = Qt::UserRole + 1, RolePruhu };
constexpr int OdsazeniTabulky = 4;

class tKresleniBunekSekci : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QStyleOptionViewItem volby = aVolby;
    initStyleOption(&volby, aIndex);
    const QString text = volby.text;
    volby.text.clear();
    volby.widget->style()->drawControl(QStyle::CE_ItemViewItem, &volby, p, volby.widget);
    QRect r = aVolby.rect;
    p->save();
    if (const QVariant barva = aIndex.data(RoleBarvy); barva.isValid()) {
      const int okraj = r.height() / 6;
      p->setPen(Qt::black);
      p->setBrush(QColor::fromRgba(barva.toUInt()));
      p->drawRect(r.adjusted(okraj, okraj, -okraj - 1, -okraj - 1));
    }
    if (const QVariant podil = aIndex.data(RolePruhu); podil.isValid()) {
      QRect pruh(r.left(), r.top(), r.width() / 2, r.height());
      const int okraj = pruh.height() / 4;
      pruh.adjust(okraj, okraj, -okraj, -okraj);
      pruh.setWidth(static_cast<int>(std::nearbyint(pruh.width() * podil.toDouble())));
      if (pruh.width() > 0) {
        p->setPen(QColor(0x72, 0xB0, 0xCF));
        p->setBrush(QColor(0x8D, 0xD9, 0xFF));
        p->drawRect(pruh.adjusted(0, 0, -1, -1));
      }
      r.setLeft(r.left() + r.width() / 2);
    }
    p->setPen(volby.palette.color(volby.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const Qt::Alignment zarovnani = Qt::Alignment(aIndex.data(Qt::TextAlignmentRole).toInt());
    p->drawText(r.adjusted(OdsazeniTabulky, 0, -OdsazeniTabulky, 0), static_cast<int>(zarovnani | Qt::AlignVCenter), text);
    p->restore();
  }
};

QTableWidgetItem* Polozka(QTableWidget* aTabulka, int aRadek, int aSloupec) {
  QTableWidgetItem* polozka = aTabulka->item(aRadek, aSloupec);
  if (!polozka) {
    polozka = new QTableWidgetItem;
    const bool cislo = aTabulka->horizontalHeaderItem(aSloupec)->data(Qt::UserRole).toBool();
    polozka->setTextAlignment(cislo ? Qt::AlignRight : Qt::AlignLeft);
    aTabulka->setItem(aRadek, aSloupec, polozka);
  }
  return polozka;
}

}  // namespace

QTableWidget* VytvorTabulkuSekci(const QString& aJmeno, const std::vector<tSloupecTabulkySekci>& aSloupce,
                                 QWidget* aRodic) {
  auto* tabulka = new QTableWidget(0, static_cast<int>(aSloupce.size()), aRodic);
  tabulka->setObjectName(aJmeno);
  tabulka->verticalHeader()->hide();
  tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
  tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka->setItemDelegate(new tKresleniBunekSekci(tabulka));
  const double meritko = tabulka->logicalDpiX() / 96.0;
  for (int i = 0; i < static_cast<int>(aSloupce.size()); ++i) {
    auto* nadpis = new QTableWidgetItem(aSloupce[static_cast<size_t>(i)].Nadpis);
    nadpis->setData(Qt::UserRole, i == 0 || aSloupce[static_cast<size_t>(i)].Cislo);
    tabulka->setHorizontalHeaderItem(i, nadpis);
    tabulka->setColumnWidth(i, static_cast<int>(std::lround(aSloupce[static_cast<size_t>(i)].Sirka * meritko)));
  }
  return tabulka;
}

void NastavPocetRadku(QTableWidget* aTabulka, int aPocet) {
  aTabulka->clearContents();
  aTabulka->setRowCount(aPocet);
  for (int r = 0; r < aPocet; ++r) NastavBunku(aTabulka, r, 0, QString::number(r + 1));
}

void NastavBunku(QTableWidget* aTabulka, int aRadek, int aSloupec, const QString& aText) {
  Polozka(aTabulka, aRadek, aSloupec)->setText(aText);
}

void NastavBarvuBunky(QTableWidget* aTabulka, int aRadek, int aSloupec, TAlphaColor aBarvaBgra) {
  Polozka(aTabulka, aRadek, aSloupec)->setData(RoleBarvy, aBarvaBgra == 0 ? QVariant() : QVariant(aBarvaBgra | 0xFF000000u));
}

void NastavPruhBunky(QTableWidget* aTabulka, int aRadek, int aSloupec, double aPodil) {
  Polozka(aTabulka, aRadek, aSloupec)->setData(RolePruhu, aPodil);
}
