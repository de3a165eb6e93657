#include "tarvo3/import/svg_import.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtGlobal>

#include "interchange/point_budget.h"
#include "interchange/printable_text.h"
#include "interchange/qt_message_catcher.h"
#include "interchange/svg_geometry_device.h"

namespace {

using interchange::QtMessageCatcher;

// Why bytes that the renderer refused are no SVG document: the XML error and
// its line, what the renderer said, or that the XML is no SVG.
std::string WhyNotSvg(const QByteArray& bytes, const std::string& rendererSaid) {
    QXmlStreamReader xml(bytes);
    bool svgRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot) {
            if (xml.name() != QLatin1String("svg")) return "its root element is no <svg>";
            svgRoot = true;
        }
    }
    if (xml.hasError())
        return xml.errorString().toStdString() + " (line " + std::to_string(xml.lineNumber()) + ")";
    if (!rendererSaid.empty()) return rendererSaid;
    return svgRoot ? "the SVG renderer refused it" : "it holds no <svg> element";
}

}  // namespace

ImportResult ImportSvg(const std::string& bytes, const std::string& name,
                       const ImportOptions& options) {
    const QByteArray content(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QSvgRenderer renderer;
    {
        QtMessageCatcher catcher;
        if (!renderer.load(content) || !renderer.isValid()) {
            return ImportResult::Failure(
                name + ": not a readable SVG drawing: " +
                interchange::PrintableLine(WhyNotSvg(content, QtMessageCatcher::Reason())));
        }
    }
    // A drawing without a view box or size is painted as its coordinates stand
    // and turned about the middle of its own extent.
    const bool sized = renderer.viewBoxF().width() > 0 && renderer.viewBoxF().height() > 0;
    if (!sized) renderer.setViewBox(QRectF(0, 0, 1, 1));
    const QRectF box = renderer.viewBoxF();

    // Painted in user units: the view box onto itself.
    interchange::PointBudget budget(interchange::kDefaultPointBudget);
    SvgGeometryDevice device(box.size(), options.tolerance, budget);
    {
        QtMessageCatcher catcher;  // warnings about unsupported elements are not errors
        QPainter painter(&device);
        renderer.render(&painter, box);
    }

    if (budget.Spent())
        return ImportResult::Failure(name + ": the drawing needs more than " +
                                     std::to_string(budget.Total()) +
                                     " points at the import tolerance");
    ImportResult result;
    for (interchange::Figure& figure : device.TakeFigures()) {
        Shape& shape = result.drawing.shapes.emplace_back();
        for (interchange::Polyline& line : figure) shape.push_back(T3Curve{0, std::move(line)});
    }
    const Box2d extent = result.drawing.Extent();
    const double flip = sized ? box.top() + box.bottom() : extent.min.y + extent.max.y;
    for (Shape& shape : result.drawing.shapes)
        for (T3Curve& curve : shape)
            for (Pt2d& p : curve.points) p.y = flip - p.y;
    if (const int cut = device.PathsAtElementLimit(); cut > 0)
        result.drawing.skipped.push_back(std::to_string(cut) + (cut == 1 ? " path" : " paths") +
                                         " cut after 32 767 elements");
    if (const int images = device.SkippedImages(); images > 0)
        result.drawing.skipped.push_back(std::to_string(images) +
                                         (images == 1 ? " image" : " images"));
    return result;
}
