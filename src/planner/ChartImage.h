#pragma once

#include <QString>

class QChartView;

// Two charts saved as one picture, the first above the second, each at the size
// it is shown (at least 640 × 300): a PNG, or an SVG when the file ends in
// ".svg" (with the title, and the charts' accessible descriptions as its
// description). False when the file could not be written.
namespace chartimage {

bool save(QChartView& top, QChartView& bottom, const QString& title, const QString& file);

} // namespace chartimage
