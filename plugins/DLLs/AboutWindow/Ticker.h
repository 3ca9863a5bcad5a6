#pragma once
#include <QString>
#include <cstdint>

// The company-information ticker of the about window: a text drawn once into an off-screen
// template and shown through a narrower strip that slides one pixel to the left per step. Text is
// drawn only when the ticker moves on by one character or starts again; every other step is one
// copy of a strip-sized rectangle.
namespace jorvex {

// What the ticker draws on; the about window gives it its template and strip.
class TickerSurface {
public:
    virtual ~TickerSurface() = default;
    // The ticker's text as it stands now (the caller may change it while the ticker runs).
    virtual QString text() = 0;
    // Width in pixels of a character (or of the empty text) in the template's font.
    virtual int charWidth(const QString &c) = 0;
    // Draws text at the template's top-left corner, clearing the template first when asked.
    virtual void draw(const QString &text, bool clearFirst) = 0;
    // Copies the strip's inside from template pixel (offset, 0) to strip pixel (0, 0), 1:1.
    virtual void copyToStrip(int32_t offset) = 0;
};

// Where the ticker stands: the 1-based character the template starts with, and how many pixels of
// the template lie left of the strip.
struct TickerState {
    int16_t position = 0;
    int32_t offset = 0;
};

// The character at a 1-based position; empty past the end.
QString tickerChar(const QString &text, int16_t position);

// Starts the ticker at the first character: the whole text drawn over what the template holds.
// The pixel offset keeps its value.
void startTicker(TickerState &state, TickerSurface &surface);

// One step: restart on a character of width 0 (also past the end), copy the strip, move on by one
// character once the first has slid out to within 2 pixels, then one pixel further. The position
// wraps to 1 rather than run past the 16-bit range.
void tickerStep(TickerState &state, TickerSurface &surface);

} // namespace jorvex
