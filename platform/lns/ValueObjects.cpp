/*
 * Turns the stored bytes of configuration properties and network variables into text and back,
 * using the format each object holds. A get reads the raw bytes from the model and formats them; a
 * put parses the text to the byte length the row gives and stores the result. Configuration
 * properties go through readDevice and writeDevice, which first require the device to be
 * reachable. Network variables also connect to the session's monitor, which is told of writes and
 * of objects to watch.
 */
#include "lns/LnsError.h"
#include "lns/Objects.h"

namespace qor::lns {

// ---- configuration property ----

CpObject::CpObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path)
    : LnsObject(s, g, QStringLiteral("cp"), id, QStringLiteral("The configuration property '%1'").arg(path)), m_path(path), m_id(id),
      m_deviceId(deviceId)
{
    m_typeName = QStringLiteral("LcaConfigProperty");
    prop(5, QStringLiteral("Value"), [this](Args &) { return Variant(formatValue(readDevice(), formatOf(m_format))); },
         [this](Args &, const Variant &v) {
             // The text must cover the whole array: with size 2 and 4 elements it is parsed to 8
             // bytes.
             CpRow row = model().cp(m_id);
             writeDevice(parseValue(v.toString(), formatOf(m_format), row.size * row.elements));
         });
    prop(6, QStringLiteral("Name"), [this](Args &) { return Variant(model().cp(m_id).name); });
    prop(9, QStringLiteral("ValueFormat"), [this](Args &) { return Variant(m_format); },
         [this](Args &, const Variant &v) { m_format = v.toString(); });
    // Writes one element. Callers pass (index, text) or (text, index): the string is the text.
    method(16, QStringLiteral("SetElement"), [this](Args &a) {
        const Variant &first = arg(a, 0, label());
        const Variant &second = arg(a, 1, label());
        const Variant &text = first.isString() && !second.isString() ? first : second;
        // Comparing addresses tells which argument was taken as the text. When both are strings or
        // neither is, the second is the text and the first the index.
        const Variant &index = &text == &first ? second : first;
        CpRow row = model().cp(m_id);
        int i = elementIndex(index, row);
        QByteArray element = parseValue(text.toString(), formatOf(m_format), row.size);
        // The model stores the value as a whole, so one element is changed by reading, patching
        // and writing back. With size 2, index 3 replaces bytes 6 and 7; the element must be
        // exactly row.size long or the later ones would shift.
        QByteArray raw = readDevice();
        raw.replace(i * row.size, row.size, element);
        writeDevice(raw);
        return Variant();
    });
    method(17, QStringLiteral("GetElement"), [this](Args &a) {
        CpRow row = model().cp(m_id);
        int i = elementIndex(arg(a, 0, label()), row);
        return Variant(formatValue(readDevice().mid(i * row.size, row.size), formatOf(m_format)));
    });
}

int CpObject::elementIndex(const Variant &v, const CpRow &row)
{
    // Elements count from 0, unlike collection positions: with 4 elements, 0 to 3 pass and 4
    // raises. This bound keeps the callers' byte offsets inside the array.
    int32_t i = v.toInt32();
    if (i < 0 || i >= row.elements)
        raiseLns(LnsErr::ItemNotFound,
                 QStringLiteral("%1 has no element %2 (it has %3).").arg(label()).arg(i).arg(row.elements));
    return i;
}

QByteArray CpObject::readDevice()
{
    requireReachable(model(), m_deviceId, label());
    return model().cp(m_id).raw;
}

void CpObject::writeDevice(const QByteArray &raw)
{
    requireReachable(model(), m_deviceId, label());
    model().setCpRaw(m_id, raw, m_path);
}

// ---- network variable ----

std::shared_ptr<NvObject> NvObject::create(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path)
{
    auto nv = std::make_shared<NvObject>(std::move(s), g, id, deviceId, std::move(path));
    // The monitor needs a shared pointer to this object, and none exists yet while the constructor
    // runs. An object made without create would give it a null one.
    nv->m_self = nv;
    return nv;
}

NvObject::NvObject(std::shared_ptr<Session> s, Guard g, int64_t id, int64_t deviceId, QString path)
    : LnsObject(s, g, QStringLiteral("nv"), id, QStringLiteral("The network variable '%1'").arg(path)), m_id(id),
      m_deviceId(deviceId), m_path(path)
{
    m_typeName = QStringLiteral("NetworkVariable");
    prop(1, QStringLiteral("Name"), [this](Args &) { return Variant(model().nv(m_id).name); });
    prop(8, QStringLiteral("TagHint"), [this](Args &) { return Variant(int16_t(model().nv(m_id).tagHint)); });
    prop(20, QStringLiteral("Value"),
         [this](Args &) {
             // Checked before the row is read, so an unreachable device raises instead of showing
             // its last stored value.
             requireReachable(model(), m_deviceId, label());
             return Variant(render(model().nv(m_id).raw));
         },
         [this](Args &, const Variant &v) {
             NvRow row = model().nv(m_id);
             QByteArray raw = parseValue(v.toString(), formatOf(m_format), row.size);
             // The monitor is poked only when setNvRaw returns true.
             if (model().setNvRaw(m_id, raw, m_path))
                 session()->monitor().poke();
         });
    prop(24, QStringLiteral("ValueFormat"), [this](Args &) { return Variant(m_format); },
         [this](Args &, const Variant &v) { m_format = v.toString(); });
    prop(30, QStringLiteral("MonitorTag"), [this](Args &) { return Variant(m_tag); }, [this](Args &, const Variant &v) {
        // The tag is set before watching starts. Changing it from 3 to 5 calls watch again on an
        // object already watched; 0 ends the watch, and with it the monitor's shared hold on this
        // object.
        m_tag = v.toInt16();
        if (m_tag != 0)
            session()->monitor().watch(m_self.lock());
        else
            session()->monitor().unwatch(this);
    });
    // These members have an empty name and are told apart by number; a put just stores the boolean
    // for the next get.
    for (int flag : {31, 41, 42})
        prop(flag, QString(), [this, flag](Args &) { return m_flags[flag]; },
             [this, flag](Args &, const Variant &v) { m_flags[flag] = Variant(v.toBool()); });
}

} // namespace qor::lns
