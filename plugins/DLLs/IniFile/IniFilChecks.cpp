// Checks of a device and its LonMark object against the listed templates and registrations.
#include "IniFil.h"

#include "SkippingFailures.h"

#include "runtime/Numbers.h"

using namespace qor;

namespace {
// The named device of the collection and its LonMark-object collection, when the device's
// template has the program id. Any failure on the way (no such device, an LNS error) gives
// false with both out-arguments nothing; a collection of nothing gives false and sets nothing.
bool findAppDevice(const ObjectRef &devices, const QString &name, const QString &programId, ObjectRef &device,
                   ObjectRef &lonMarkObjects)
{
    if (!devices)
        return false;
    try {
        Args byName{Variant(name)};
        device = devices->get(lnsmember::kDeviceItem, byName).toObject();
        ObjectRef deviceInterface = object(device).get(lnsmember::kDeviceInterface).toObject();
        lonMarkObjects = object(deviceInterface).get(QStringLiteral("LonMarkObjects")).toObject();
        ObjectRef deviceTemplate = object(device).get(lnsmember::kDeviceTemplate).toObject();
        if (object(deviceTemplate).get(QStringLiteral("ProgramId")).toString() == programId)
            return true;
    } catch (const VbError &) {
    }
    device = nullptr;
    lonMarkObjects = nullptr;
    return false;
}

// The named LonMark object of the collection; any failure gives false with nothing.
bool findLonMarkObject(const ObjectRef &lonMarkObjects, const QString &name, ObjectRef &lonMarkObject)
{
    if (!lonMarkObjects)
        return false;
    try {
        Args byName{Variant(name)};
        lonMarkObject = lonMarkObjects->get(lnsmember::kLmoItem, byName).toObject();
        return true;
    } catch (const VbError &) {
        lonMarkObject = nullptr;
        return false;
    }
}

bool beginsWithBlank(const QString &value) { return value.startsWith(QLatin1Char(' ')); }
} // namespace

VbBool IniFil::QorIniCheckLmos10(ObjectRef &CurrentDevs, QString &strAppDeviceName, QString &strLonmarkObjectName,
                                 ObjectRef &CurrentDev, ObjectRef &CurrentLmos, ObjectRef &CurrentLmo)
{
    for (int n = 1;; ++n) {
        QString entry = templateEntry(n);
        QString programId = field(entry, nullptr);
        // The registrations of a template end at an empty value or after one that begins with a blank.
        for (int j = 1;; ++j) {
            QString value = registration(n, j);
            if (value.isEmpty())
                break;
            int16_t registered = Variant(value).toInt16(); // a value that is no number raises 13
            object(CurrentDevs).get(lnsmember::kCount);
            if (findAppDevice(CurrentDevs, strAppDeviceName, programId, CurrentDev, CurrentLmos)) {
                object(CurrentLmos).get(lnsmember::kCount);
                if (findLonMarkObject(CurrentLmos, strLonmarkObjectName, CurrentLmo)
                    && object(CurrentLmo).get(lnsmember::kLmoIndex).toInt32() + 1 == registered)
                    return VbTrue;
            }
            if (beginsWithBlank(value))
                break;
        }
        // The list of templates ends after an empty entry or one that begins with a blank.
        if (entry.isEmpty() || beginsWithBlank(entry))
            return VbFalse;
    }
}

VbBool IniFil::QorIniCheckDevs10(ObjectRef &CurrentDevs, QString &strAppDeviceName, ObjectRef &CurrentDev)
{
    ObjectRef lonMarkObjects; // found on the way, not asked for
    for (int n = 1;; ++n) {
        int16_t templateNumber = rt::checkedInt16(n);
        QString programId;
        QorIniReadDvTEntry10(templateNumber, programId, nullptr, nullptr);
        if (findAppDevice(CurrentDevs, strAppDeviceName, programId, CurrentDev, lonMarkObjects))
            return VbTrue;
        if (programId.isEmpty())
            return VbFalse;
    }
}
