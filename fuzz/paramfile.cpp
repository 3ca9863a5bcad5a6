// The parameter-file reader: a record read from any file either is read whole and written back as
// the very bytes it was read from, or fails and leaves the record as it was.
#include "FuzzSupport.h"
#include "ParameterRecord.h"
#include "automation/VbError.h"
#include "system/VbFile.h"

#include <array>

using namespace qor;
using namespace qor::framework;

namespace {
// A record of the shape plug-ins use: numbers, texts, arrays of both, a nested record.
struct Channel {
    int16_t mode = 7;
    QString label = QStringLiteral("ch");
};
struct Record {
    int32_t level = 1, delay = 2;
    QString name = QStringLiteral("name");
    std::array<int16_t, 3> steps{4, 5, 6};
    std::array<Channel, 2> channels;
    bool operator==(const Record &o) const
    {
        auto same = [](const Channel &a, const Channel &b) { return a.mode == b.mode && a.label == b.label; };
        return level == o.level && delay == o.delay && name == o.name && steps == o.steps && same(channels[0], o.channels[0])
            && same(channels[1], o.channels[1]);
    }
};

RecordFields fieldsOf(Record &r)
{
    return [&r](RecordVisitor &v) {
        v.field(r.level);
        v.field(r.delay);
        v.field(r.name);
        v.field(r.steps);
        for (Channel &c : r.channels) {
            v.field(c.mode);
            v.field(c.label);
        }
    };
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString in = fuzz::workFolder() + QStringLiteral("/in.par"), out = fuzz::workFolder() + QStringLiteral("/out.par");
    fuzz::writeFile(in, bytes);
    Record record;
    const Record before = record;
    qint64 consumed = 0;
    try {
        sys::VbFile file(in, sys::FileMode::BinaryRead);
        readRecord(file, fieldsOf(record));
        consumed = file.position() - 1;
    } catch (const VbError &) {
        fuzz::check(record == before, "a failed read changed the record");
        return 0;
    }
    QFile::remove(out);
    {
        sys::VbFile file(out, sys::FileMode::Binary);
        writeRecord(file, fieldsOf(record));
        file.close();
    }
    fuzz::check(fuzz::readFile(out) == bytes.left(consumed), "a record read and written back changed its bytes");
    return 0;
}
