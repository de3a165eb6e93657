#include "tools/zsf/stroke_image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "tools/zsf/tool_output.h"

namespace {

double OutX(const Canvas& c, double x) {
    return c.margin + (x - c.box.minX) * c.scale;
}
double OutY(const Canvas& c, double y) {
    return c.margin + (c.box.maxY - y) * c.scale;
}

}  // namespace

Canvas CanvasFor(const LayoutBox& box, double cellHeight, double pixelsPerCell) {
    Canvas canvas;
    canvas.box = box;
    canvas.scale = pixelsPerCell / cellHeight;
    canvas.margin = pixelsPerCell / 8;
    canvas.strokeWidth = std::max(1.0, pixelsPerCell / 32);
    canvas.width = std::ceil((box.maxX - box.minX) * canvas.scale + 2 * canvas.margin);
    canvas.height = std::ceil((box.maxY - box.minY) * canvas.scale + 2 * canvas.margin);
    return canvas;
}

std::string StrokesToSvg(const std::vector<Stroke>& strokes, const Canvas& canvas) {
    const std::string w = FormatCoordinate(canvas.width), h = FormatCoordinate(canvas.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<g fill=\"none\" stroke=\"black\" stroke-width=\"" +
           FormatCoordinate(canvas.strokeWidth) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const Stroke& stroke : strokes) {
        std::string d;
        for (std::size_t i = 0; i < stroke.size(); ++i)
            d += std::string(i == 0 ? "M" : " L") + FormatCoordinate(OutX(canvas, stroke[i].x)) +
                 " " + FormatCoordinate(OutY(canvas, stroke[i].y));
        if (stroke.size() == 1) d += " l0 0";  // a lone point shows as a dot
        svg += "<path d=\"" + d + "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

std::optional<std::vector<std::uint8_t>> StrokesToPng(const std::vector<Stroke>& strokes,
                                                      const Canvas& canvas, std::string& error) {
    if (!(canvas.width <= kMaxImageSide && canvas.height <= kMaxImageSide)) {
        error = "the image would be " + FormatCoordinate(canvas.width) + " x " +
                FormatCoordinate(canvas.height) + " pixels, more than " +
                std::to_string(kMaxImageSide) + " on a side; choose a smaller --size";
        return std::nullopt;
    }
    QImage image(std::max(1, static_cast<int>(canvas.width)),
                 std::max(1, static_cast<int>(canvas.height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(Qt::black, canvas.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Stroke& stroke : strokes) {
            QPolygonF line;
            for (const LayoutPoint& p : stroke)
                line << QPointF(OutX(canvas, p.x), OutY(canvas, p.y));
            if (line.size() == 1)
                painter.drawPoint(line[0]);
            else
                painter.drawPolyline(line);
        }
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "the PNG image cannot be encoded";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}
