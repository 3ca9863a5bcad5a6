/*
 * Paints small pictures on transparent images and wraps them as picture objects for the forms. The
 * painters live in inner blocks, so that painting has ended before an image is copied or handed
 * on.
 */
#include "AboutImages.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace jorvex {

namespace {
QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The outline reaches one pixel beyond the given size: a cube at x = 1 covers columns 1 to 7, so
// its neighbour can start at 8.
void drawCube(QPainter &p, int x, int y, const QColor &face)
{
    p.setPen(Qt::black);
    p.setBrush(face);
    p.drawRect(x, y, 6, 6);
}

// Works on its own copy and keeps the alpha, so the transparent background stays transparent.
QImage greyed(QImage image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int g = qGray(c.rgb());
            image.setPixelColor(x, y, QColor(g, g, g, c.alpha()));
        }
    return image;
}
} // namespace

qor::forms::PictureRef toolImage(ToolImage which, bool grey)
{
    QImage image = blank(16);
    {
        QPainter p(&image);
        if (which == ToolImage::Registry) {
            drawCube(p, 1, 8, QColor(220, 40, 40));
            drawCube(p, 8, 8, QColor(40, 160, 40));
            drawCube(p, 4, 1, QColor(40, 80, 220));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 130, 30));
            p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 8), QPoint(11, 8), QPoint(11, 15), QPoint(5, 15),
                                    QPoint(5, 8), QPoint(1, 8)}));
        }
    }
    return qor::forms::pictureFromImage(grey ? greyed(image) : image);
}

qor::forms::PictureRef handPointer()
{
    QImage image = blank(32);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRoundedRect(8, 1, 5, 14, 2, 2);  // the raised index finger
        // Drawn after the finger, so that its white fill covers the finger's lower end.
        p.drawRoundedRect(8, 12, 14, 13, 3, 3); // the hand with the folded fingers
        p.drawLine(13, 14, 13, 18);
        p.drawLine(17, 14, 17, 18);
    }
    return qor::forms::pictureFromImage(image);
}

} // namespace jorvex
