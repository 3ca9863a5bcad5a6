// The plug-in's component application on a LonMark object of a device template.
#include "Registration.h"

#include "LibraryRef.h"
#include "PlugInSettings.h"
#include "SessionState.h"

#include "SkippingFailures.h"
#include "forms/Dialogs.h"
#include "runtime/App.h"

#include "Qor_LcaDvt.h"

namespace qor::framework {

namespace {
constexpr DispId kSystemTemplateHolder = 10;
constexpr DispId kTemplatesCount = 2, kTemplatesItem = 7;
constexpr DispId kTemplateInterface = 15;
constexpr DispId kTemplateObjectsItem = 4, kTemplateObjectApps = 21;
constexpr DispId kAppsAdd = 5;
constexpr DispId kAppClass = 2, kAppObjectClass = 3, kAppDescription = 5, kAppEnabled = 6, kAppCommand = 7,
                 kAppVersion = 9, kAppManufacturerId = 10;
constexpr int16_t kLonMarkObjectClass = 28;
constexpr int32_t kConfigureCommand = 13;

ObjectRef itemOf(const ObjectRef &collection, DispId member, const Variant &key)
{
    Args a{key};
    return object(collection).get(member, a).toObject();
}

// The template with ProgramId in Templates (compared exactly); 0 with no templates, -1 when
// none matches.
int16_t findTemplate(const ObjectRef &Templates, const QString &ProgramId)
{
    int16_t count = object(Templates).get(kTemplatesCount).toInt16();
    int16_t index = 0;
    for (int16_t i = 1; i <= count; ++i) {
        // Items are counted from 1, so a returned position is always positive and cannot be
        // confused with the two results that mean no template.
        if (itemOf(Templates, kTemplatesItem, Variant(i))->get(QStringLiteral("ProgramId")).toString() == ProgramId)
            return i;
        index = -1;
    }
    return index;
}

// Sets the component application's values. The ones the host needs to start the plug-in
// (command, enabled, class identity, object class) must stick; the others are passed over.
bool setAppValues(const ObjectRef &app, const QString &Description, const QString &Version)
{
    const PlugInSettings &settings = plugInSettings();
    bool essentialOk = true;
    // Each value is put in a guarded step of its own, so one refused member does not keep the
    // following ones from being set.
    auto essential = [&](DispId member, const Variant &value) {
        bool ok = skippingFailures<bool>([&](auto &f) {
            f.step([&] {
                object(app).put(member, value);
                // Reached only when the put came back without an error; a refused value therefore
                // leaves ok false.
                f.result = true;
            });
        });
        // The put has already run by now, so the short circuit skips no assignment. Once false,
        // essentialOk stays false whatever succeeds later.
        essentialOk = essentialOk && ok;
    };
    // A failure here is dropped without touching essentialOk: an application whose description was
    // refused still counts as set up.
    auto optional = [&](DispId member, const Variant &value) {
        skippingFailures([&](auto &f) { f.step([&] { object(app).put(member, value); }); });
    };
    essential(kAppCommand, Variant(kConfigureCommand));
    essential(kAppEnabled, Variant(VbTrue));
    optional(kAppDescription, Variant(Description));
    optional(kAppVersion, Variant(Version));
    essential(kAppClass, Variant(settings.classIdentity()));
    essential(kAppObjectClass, Variant(kLonMarkObjectClass));
    optional(kAppManufacturerId, Variant(settings.manufacturerId));
    return essentialOk;
}
} // namespace

// Works in two stages with different error handling. Finding or importing the device template runs
// in the try block, where a VbError is shown in a message box and ends in false. Finding or adding
// the application then runs with failures passed over, so trouble there shows only in the returned
// value.
VbBool LcaAddComponentAppEx(const QString &Name, const QString &Description, const QString &Version,
                            const QString &DeviceTemplateName, const QString &ProgramId, VbBool ImportAllowed,
                            const QString &XifFile, int16_t LonMarkObjectNumber)
{
    ObjectRef templates, deviceTemplate, lonMarkObjects;
    try {
        templates = object(plugIn().gSystem).get(kSystemTemplateHolder).toObject()->get(QStringLiteral("DeviceTemplates")).toObject();
        int16_t index = findTemplate(templates, ProgramId);
        // Covers both results of findTemplate without a match, 0 for an empty collection and -1
        // for no equal ProgramId. Only then is the XIF file needed, and only if the caller allows
        // the import.
        if (index <= 0) {
            if (!ImportAllowed.isTrue())
                return VbFalse;
            // The parameters are const, so the library call gets local copies. It also receives
            // deviceTemplate, which the code after this branch reads whichever way the template
            // was obtained.
            QString name = DeviceTemplateName, xif = XifFile;
            // The template library answers true when it did not add the template.
            if (library(plugIn().gLcaDvt).QorLcaAddDeviceTemplate(templates, name, xif, deviceTemplate).isTrue())
                return VbFalse;
        } else {
            deviceTemplate = itemOf(templates, kTemplatesItem, Variant(index));
        }
        // Fetched inside the try block so that a template without a usable interface is reported
        // to the user and not silently passed over below.
        lonMarkObjects = object(deviceTemplate).get(kTemplateInterface).toObject()->get(QStringLiteral("LonMarkObjects")).toObject();
    } catch (const VbError &e) {
        forms::msgBox(QStringLiteral("Error in LcaAddComponentAppEx: ") + e.description(), forms::MsgBoxStyle::OKOnly,
                      App::title());
        return VbFalse;
    }

    return skippingFailures<VbBool>([&](auto &f) {
        ObjectRef lonMarkObject, apps, app;
        f.step([&] { lonMarkObject = itemOf(lonMarkObjects, kTemplateObjectsItem, Variant(LonMarkObjectNumber)); });
        // A failed lookup leaves the reference empty. Without the object there is no collection to
        // search or add to, so the remaining steps are left out.
        if (!lonMarkObject)
            return;
        f.step([&] { apps = object(lonMarkObject).get(kTemplateObjectApps).toObject(); });
        // Looking up a name that is not in the collection may fail; the step passes over that and
        // leaves app empty, which is the sign to add it below. An application found here is
        // reused, so a repeated call with the same Name refreshes its values and does not add a
        // second one.
        f.step([&] {
            Args key{Variant(Name)};
            app = object(apps).get(QStringLiteral("Item"), key).toObject();
        });
        if (!app)
            f.step([&] {
                Args a{Variant(Name), Variant(plugInSettings().classIdentity()), Variant(kLonMarkObjectClass)};
                app = object(apps).call(kAppsAdd, a).toObject();
            });
        // The test of app comes first, so setAppValues never runs on an empty reference. True
        // means that the application exists and every essential value was accepted.
        f.result = VbBool::fromBool(app && setAppValues(app, Description, Version));
    });
}

} // namespace qor::framework
