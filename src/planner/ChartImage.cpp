#include "planner/ChartImage.h"

#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace chartimage {

// Renders both views onto one white canvas, the lower below the upper, each at least 640 × 300 and
// the canvas as wide as the wider. The file's suffix picks SVG or PNG, and the same paint lambda
// draws both.
bool save(QChartView& top, QChartView& bottom, const QString& title, const QString& file)
{
    const QSize upper = top.size().expandedTo(QSize(640, 300));
    const QSize lower = bottom.size().expandedTo(QSize(640, 300));
    const QSize whole(std::max(upper.width(), lower.width()), upper.height() + lower.height());
    const auto paint = [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), whole), Qt::white);
        top.render(&painter, QRectF(QPointF(0, 0), upper));
        bottom.render(&painter, QRectF(QPointF(0, upper.height()), lower));
    };
    if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(whole);
        svg.setViewBox(QRect(QPoint(0, 0), whole));
        svg.setTitle(title);
        svg.setDescription(top.accessibleDescription() + u' ' + bottom.accessibleDescription());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        paint(painter);
        // An empty file counts as a failure even when the painter ended cleanly.
        return painter.end() && QFileInfo(file).size() > 0;
    }
    // Example: views of 800 × 400 and 600 × 200 become 800 × 400 and 640 × 300, so the image is
    // 800 × 700.
    QImage image(whole, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image.save(file, "PNG");
}

} // namespace chartimage
