#pragma once
#include "forms/Control.h"

#include <QImage>

namespace qor::forms {

// A picture box: a container that shows a picture and keeps what is drawn on it (text printed at
// CurrentX/CurrentY, Cls) in a persistent off-screen image, whether it is visible or not.
// ScaleMode 1 measures in twips, 3 in pixels. hDC names the drawing surface for copyRect().
class PictureBox : public Control {
public:
    PictureBox(Form &form, const QString &name, int16_t index, Control *container);
    ~PictureBox() override;
    QWidget *childArea() const override { return widget(); }

    PictureRef picture() const { return m_picture; }
    void setPicture(PictureRef p);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    int16_t borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int16_t s);
    // 1 twips, 3 pixels.
    int16_t scaleMode() const { return m_scaleMode; }
    void setScaleMode(int16_t m);
    float scaleWidth() const;
    float scaleHeight() const;
    float currentX() const { return m_currentX; }
    float currentY() const { return m_currentY; }
    void setCurrentX(float v) { m_currentX = v; }
    void setCurrentY(float v) { m_currentY = v; }
    // Text extent in scale units (pixels with ScaleMode 3).
    float textWidth(const QString &s) const;
    float textHeight(const QString &s) const;
    // Print: draws the text at CurrentX/CurrentY in ForeColor and the font, then moves to the
    // start of the next line.
    void print(const QString &s);
    // Cls: clears the drawing to BackColor and CurrentX/CurrentY to 0.
    void cls();
    int32_t hDC() const { return m_hdc; }
    // What the box shows: background, picture and drawing, of the whole surface or of a part.
    QImage image(const QRect &part = QRect()) const;
    void move(float left, float top, float width, float height) override;
    void detach() override;

    // Copies a rectangle of pixels from one surface to another (sizes in pixels; equal sizes copy
    // 1:1, others stretch). False when a handle names no surface.
    static bool copyRect(int32_t destHdc, int x, int y, int w, int h, int32_t srcHdc, int sx, int sy, int sw, int sh);
    static PictureBox *fromHdc(int32_t hdc);

protected:
    void applyColors() override;

private:
    friend class PictureSurface;
    friend qint64 heldImageBytes();
    float toScale(int pixels) const;
    int toPixels(float units) const;
    void resizeDrawing();
    QSize innerPixels() const;
    PictureRef m_picture;
    bool m_autoSize = false;
    int16_t m_borderStyle = 1;
    int16_t m_scaleMode = 1;
    float m_currentX = 0, m_currentY = 0;
    // What was drawn on the box, transparent where nothing was; made on the first drawing, so that
    // a box that only shows a picture holds no second image of its size.
    QImage &drawing();
    QSize m_surface;
    QImage m_drawing;
    int32_t m_hdc;
};

} // namespace qor::forms
