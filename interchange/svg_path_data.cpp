/*
 * Wraps the path data in a one-path SVG document, lets QSvgRenderer paint it on an
 * SvgGeometryDevice and returns the collected polylines.
 */
#include "interchange/svg_path_data.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

#include "interchange/qt_message_catcher.h"
#include "interchange/svg_geometry_device.h"
#include "interchange/xml_text.h"

namespace interchange {

PathDataResult PathDataToPolylines(std::string_view pathData, double tolerance,
                                   PointBudget& budget) {
    // The data is escaped so that a quote or < in it cannot end the attribute. With a fill and no
    // stroke the path has only one pass to paint.
    const std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"" +
                                 XmlAttributeText(pathData) +
                                 "\" fill=\"black\" stroke=\"none\"/></svg>";
    PathDataResult result;
    // Must exist before load, so that Qt's messages about the data stay out of the log.
    QtMessageCatcher catcher;
    QSvgRenderer renderer;
    if (!renderer.load(QByteArray(document.data(), static_cast<qsizetype>(document.size())))) {
        result.error = "the path data cannot be read";
        return result;
    }
    // The unit box painted onto itself: the data's own coordinates.
    const QRectF box(0, 0, 1, 1);
    renderer.setViewBox(box);
    SvgGeometryDevice device(box.size(), tolerance, budget);
    {
        // The inner scope ends the painter before the figures are taken and before the device goes
        // away.
        QPainter painter(&device);
        renderer.render(&painter, box);
    }
    for (Figure& figure : device.TakeFigures())
        for (Polyline& line : figure) result.polylines.push_back(std::move(line));
    // The polylines gathered so far stay in the result beside the error. A budget shared between
    // calls stays spent, so later calls report it as well.
    if (budget.Spent())
        result.error = "the path needs more than " + std::to_string(budget.Total()) + " points";
    else if (device.PathsAtElementLimit() > 0)
        result.error = "the path data holds more than 32 767 elements";
    return result;
}

}  // namespace interchange
