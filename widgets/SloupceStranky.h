// A dialog page laid out in columns side by side, each a grid of its own, so that a long
// page fits a laptop's screen without scrolling; the rows of one column keep their own
// heights whatever stands beside them.
#pragma once

class QGridLayout;
class QHBoxLayout;
class QWidget;

class tSloupceStranky {
public:
  explicit tSloupceStranky(QWidget* aStranka);

  // The grid of a new column to the right of the others, its content kept at the top.
  QGridLayout* Dalsi();

private:
  QWidget* fStranka;
  QHBoxLayout* fSloupce;
};
