// The filters of PDF streams undone as far as the structure check needs: to learn how far
// a stream unpacks before the PDF library unpacks it, and to read the objects an object
// stream holds.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The stream's data through its filters in their order. False when the data or a stage
// would pass aMax bytes (the library would hold them all): the output is then unusable. A filter of pictures or of
// encryption, or one unknown, ends the chain with what the stages before it gave; data
// damaged part way give what came before the damage.
// aVystup null: only measured.
bool RozbalProudPdf(QByteArrayView aData, const std::vector<QByteArray>& aFiltry, int64_t aMax,
                    QByteArray* aVystup = nullptr);
