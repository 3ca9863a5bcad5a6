// The lenient number readers on any text: a number or overflow (6), nothing else; the plain
// decimal reader never gives a negative number.
#include "FuzzSupport.h"
#include "automation/VbError.h"
#include "runtime/Cp1252.h"
#include "runtime/NumberReaders.h"

#include <cmath>

using namespace qor;

namespace {
template <class F>
void readOrOverflow(F read)
{
    try {
        read();
    } catch (const VbError &e) {
        fuzz::check(e.number() == ErrNo::Overflow, "a number reader raised an error other than 6");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = cp1252::decode(fuzz::bytesOf(data, size));
    readOrOverflow([&] { fuzz::check(std::isfinite(rt::readLeadingNumber(text)), "Val gave a number that is not finite"); });
    readOrOverflow([&] {
        const double v = rt::readPlainDecimal(text);
        fuzz::check(std::isfinite(v) && v >= 0, "the plain decimal reader gave a negative or infinite number");
    });
    return 0;
}
