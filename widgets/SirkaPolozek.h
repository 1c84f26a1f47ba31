// The room a list in one column needs so that none of its items is cut short.
#pragma once

#include <QStyle>
#include <QTreeView>

// The width that shows the list's longest item whole beside a vertical scroll bar.
inline int SirkaCelychPolozek(const QTreeView& aSeznam) {
  return static_cast<const QAbstractItemView&>(aSeznam).sizeHintForColumn(0) + 2 * aSeznam.frameWidth() +
         aSeznam.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &aSeznam);
}
