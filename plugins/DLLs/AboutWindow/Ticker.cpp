/*
 * Slides a text through a strip: startTicker draws it from the first character, then each
 * tickerStep copies one strip and moves on, with position and offset carried between calls in
 * TickerState.
 */
#include "Ticker.h"

#include <limits>

namespace jorvex {

namespace {
QString textFrom(const QString &text, int16_t position) { return text.mid(position - 1); }

int16_t nextPosition(int16_t position)
{
    return position == std::numeric_limits<int16_t>::max() ? int16_t(1) : int16_t(position + 1);
}
} // namespace

QString tickerChar(const QString &text, int16_t position)
{
    if (position < 1 || position > text.size())
        return {};
    return text.mid(position - 1, 1);
}

void startTicker(TickerState &state, TickerSurface &surface)
{
    state.position = 1;
    surface.draw(textFrom(surface.text(), state.position), false);
}

void tickerStep(TickerState &state, TickerSurface &surface)
{
    QString text = surface.text();
    // A position of 0, before any start, also gives the empty character, so the first step can
    // start the ticker by itself.
    if (surface.charWidth(tickerChar(text, state.position)) == 0) {
        state.position = 1;
        state.offset = 0;
        surface.draw(textFrom(text, state.position), true);
    }
    surface.copyToStrip(state.offset);

    text = surface.text();
    // A character 8 pixels wide is dropped after the copy at offset 7, as 8 - 2 < 7; the next copy
    // is then at offset 1 of the following character.
    if (surface.charWidth(tickerChar(text, state.position)) - 2 < state.offset) {
        state.position = nextPosition(state.position);
        state.offset = 0;
        surface.draw(textFrom(text, state.position), true);
    }
    ++state.offset;
}

} // namespace jorvex
