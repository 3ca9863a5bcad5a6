// The registry file reader: a text it accepts is written back in a form that reads to the same
// tree (write, read, write gives the same bytes); a change to a file it refuses fails and leaves
// the file as it was (never both fails and writes).
#include "FuzzSupport.h"
#include "automation/VbError.h"
#include "system/RegDocument.h"
#include "system/Registry.h"

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    bool accepted = false;
    try {
        const QByteArray once = sys::RegDocument::parse(bytes, QStringLiteral("fuzz.reg")).serialize();
        const QByteArray twice = sys::RegDocument::parse(once, QStringLiteral("written.reg")).serialize();
        fuzz::check(once == twice, "a written registry file reads back differently");
        accepted = true;
    } catch (const VbError &e) {
        fuzz::check(e.number() == ErrNo::PathFileAccessError, "the reader raised an error other than 75");
    }

    const QString path = fuzz::workFolder() + QStringLiteral("/machine.reg");
    fuzz::writeFile(path, bytes);
    sys::Registry registry(path);
    try {
        registry.createKey(QStringLiteral("SOFTWARE\\Fuzz")).setString(QStringLiteral("Name"), QStringLiteral("value"));
        fuzz::check(registry.readString(QStringLiteral("SOFTWARE\\Fuzz"), QStringLiteral("Name")) == QStringLiteral("value"),
                    "a change that succeeded cannot be read back");
    } catch (const VbError &) {
        fuzz::check(!accepted, "a change to a file the reader accepts failed");
        fuzz::check(fuzz::readFile(path) == bytes, "a failed change wrote the file");
    }
    return 0;
}
