// A picture of a view's size whose pixels lie in huge pages (VelkeStranky.h): a window
// of the plan makes fresh ones when it opens or changes size, and clearing one then
// costs a few page faults instead of thousands.
#pragma once

#include <QImage>
#include <QSize>

// Uninitialised, like QImage(aVelikost, aFormat); a null picture when the size is empty.
QImage ObrazVeVelkychStrankach(QSize aVelikost, QImage::Format aFormat);
