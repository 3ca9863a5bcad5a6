/*
 * Spaces forced repaints by clock milliseconds: a gap of 1000 waits, 1001 is due.
 */
#include "RepaintRule.h"

#include "runtime/Clock.h"

namespace iskel {

bool RepaintRule::due() const { return !m_lastMs || qor::rt::clockMs() - *m_lastMs > 1000; }

void RepaintRule::done() { m_lastMs = qor::rt::clockMs(); }

} // namespace iskel
