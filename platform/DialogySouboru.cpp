#include "platform/DialogySouboru.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

namespace {

// The file system model as it is, but its column of the dates in the default locale.
class tDatumyVJazyce : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& aIndex, int aRole) const override {
    constexpr int SloupecData = 3;
    auto* soubory = qobject_cast<QFileSystemModel*>(sourceModel());
    if (aRole == Qt::DisplayRole && aIndex.column() == SloupecData && soubory)
      return QLocale().toString(soubory->lastModified(mapToSource(aIndex)), QLocale::ShortFormat);
    return QIdentityProxyModel::data(aIndex, aRole);
  }
  // The dialog sorts through its views' model; the files are sorted where they are read.
  void sort(int aSloupec, Qt::SortOrder aPoradi) override {
    if (sourceModel()) sourceModel()->sort(aSloupec, aPoradi);
  }
};

class tDatumyDialogu : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() == QEvent::Show && aObjekt->isWidgetType()) {
      auto* dialog = qobject_cast<QFileDialog*>(aObjekt);
      if (dialog && !dialog->proxyModel())
        dialog->setProxyModel(new tDatumyVJazyce(dialog));
    }
    return false;
  }
};

}  // namespace

void ZobrazujDatumySouboruVJazyce() {
  static QPointer<tDatumyDialogu> datumy;
  if (datumy || !qApp) return;
  datumy = new tDatumyDialogu(qApp);
  qApp->installEventFilter(datumy);
}
