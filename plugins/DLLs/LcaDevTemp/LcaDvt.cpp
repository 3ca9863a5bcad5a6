/*
 * Adds a device template to an LNS collection and imports a XIF file into it, reporting problems
 * to the user in message boxes. The work has two phases: until the template is created, an error
 * is caught, shown and ends the call; from the import on, each step runs by itself and a failing
 * one doesn't stop the next. A failed import is explained by a text chosen from its error number,
 * and the template is then removed from the collection. The language set through
 * LcaDevTempLanguage applies to the texts fetched by number.
 */
#include "Qor_LcaDvt.h"

#include "LcaDvtHelpers.h"
#include "M_CommonDlg.h"
#include "Resource.h"
#include "SkippingFailures.h"

#include "automation/ClassRegistry.h"
#include "automation/ScopeGuard.h"
#include "forms/Dialogs.h"
#include "forms/Forms.h"

using namespace qor;
using namespace qor::lcadvt;
using qor::forms::msgBox;
namespace Style = qor::forms::MsgBoxStyle;

namespace {
constexpr int16_t kDefaultPointer = 0;
constexpr int16_t kHourglass = 11;

// The LNS members the import uses.
constexpr DispId kCollectionAdd = 4;
constexpr DispId kCollectionRemove = 5;
constexpr DispId kTemplateImport = 26;

// Message numbers.
constexpr int16_t kTitle = 0;
constexpr int16_t kUnexpected = 7;
constexpr int16_t kFileMissing = 20;

// The message of an import error; those outside the list are unexpected.
int16_t messageOf(int32_t error)
{
    // The cast is needed because these codes have their top bit set: held in an int32_t they are
    // negative and would not equal the labels.
    switch (uint32_t(error)) {
    case 0x80044274: return 1; // not a XIF file
    case 0x80044275: return 2; // no XFB file
    case 0x800442B5: return 3; // program id exists
    case 0x80040441: return 4; // self-documentation errors
    case 0x80040478: return 5; // device limit reached
    case 0x8004426E: return 6; // formatting errors
    default: return kUnexpected;
    }
}

class LcaDvt final : public Qor_LcaDvt {
public:
    // VbTrue means that no template was imported, be it for an empty name, a user who gave up or
    // an error; VbFalse means success.
    VbBool QorLcaAddDeviceTemplate(ObjectRef &DeviceTemplateCollection, QString &DeviceTemplateName, QString &XifPath,
                                   ObjectRef &DeviceTemplate) override
    {
        // Set up before anything can return, so that each way out, early or by error, ends with
        // the default pointer.
        ScopeGuard defaultPointer([] { forms::Screen::setMousePointer(kDefaultPointer); });
        QString xifPath;
        try {
            if (DeviceTemplateName.isEmpty())
                return VbTrue;
            // A copy: a file the user picks instead is used for the import but not written back to
            // the caller's XifPath.
            xifPath = XifPath;
            if (!findXifFile(xifPath, DeviceTemplateName))
                return VbTrue;
            // Comes after the search, so the hourglass isn't shown while the user is answering its
            // dialogs.
            forms::Screen::setMousePointer(kHourglass);
            Args create{DeviceTemplateName, int16_t(1)};
            DeviceTemplate = object(DeviceTemplateCollection).call(kCollectionAdd, create).toObject();
        } catch (const VbError &e) {
            msgBox(QStringLiteral("Fehler in QorLcaAddDeviceTemplate\r\n0 / %1").arg(e.number()), Style::OKOnly);
            return VbTrue;
        }
        return importInto(DeviceTemplateCollection, DeviceTemplateName, xifPath, DeviceTemplate);
    }

    int16_t LcaDevTempLanguage() override { return m_language; }
    void LcaDevTempLanguage(int16_t Value) override { m_language = Value; }

private:
    QString text(int16_t n) const { return GetResourceText(n, m_language); }
    // Message n with its placeholders filled.
    QString text(int16_t n, std::vector<Variant> placeHolders) const
    {
        QString format = text(n);
        VariantArray values{1, std::move(placeHolders)};
        return strUtl().QorPlaceHolder(format, values);
    }
    QString title(const QString &templateName) const { return text(kTitle, {templateName}); }

    // Asks for the XIF file while it is missing. False when the user gives up.
    bool findXifFile(QString &xifPath, const QString &templateName) const
    {
        // The chosen file is checked again on the next round. Cancelling the open dialog leaves
        // xifPath as it was, so the message returns; only an answer other than OK to that message
        // ends the loop.
        while (!filUtl().QorFileExists(xifPath)) {
            const int16_t answer = msgBox(text(kFileMissing, {xifPath}), Style::OKCancel + Style::Exclamation, title(templateName));
            if (answer != forms::MsgBoxResult::OK)
                return false;
            // Named variables because ShowOpenDialog takes its arguments by reference and
            // overwrites several. Declared inside the loop, they start fresh each round, which
            // matters as a cancelled dialog empties the filter.
            QString fileName, fileTitle, filter = QStringLiteral("(*.xif)| *.xif"), initialDir, dialogTitle;
            QString defaultExt = QStringLiteral(".XIF");
            VbBool mustExist = VbTrue, multiSelect = VbFalse, readOnly = VbFalse, hideReadOnly = VbTrue;
            int32_t filterIndex = 1, owner = -1, flags = 0;
            if (ShowOpenDialog(fileName, fileTitle, mustExist, multiSelect, readOnly, hideReadOnly, filter, filterIndex,
                               initialDir, dialogTitle, defaultExt, owner, flags))
                xifPath = fileName;
        }
        return true;
    }

    // From the import on nothing is raised: a failing step is skipped.
    VbBool importInto(ObjectRef &collection, const QString &templateName, const QString &xifPath, ObjectRef &deviceTemplate)
    {
        return skippingFailures<VbBool>([&](auto &f) {
            f.result = VbFalse;
            // Number 0 stands for no failure and is tested after the import.
            VbError failure(0);
            f.step([&] {
                // Caught here, inside the step, because the error's number and description are
                // still needed for the message.
                try {
                    object(deviceTemplate).call(kTemplateImport, Args{xifPath});
                } catch (const VbError &e) {
                    failure = e;
                }
            });
            if (failure.number() == 0)
                return;
            f.step([&] { showImportFailure(failure, templateName, xifPath); });
            // A step of its own, so the template is removed even if showing the message fails.
            f.step([&] { object(collection).call(kCollectionRemove, Args{templateName}); });
            f.result = VbTrue;
        });
    }

    void showImportFailure(const VbError &failure, const QString &templateName, const QString &xifPath) const
    {
        const int16_t n = messageOf(failure.number());
        // Only the unexpected-error text takes four values, with the error's number and
        // description; the others take just the path.
        const QString message = n == kUnexpected
            ? text(n, {xifPath, templateName, QString::number(failure.number()) + QStringLiteral("\r\n"),
                       failure.description() + QStringLiteral("\r\n")})
            : text(n, {xifPath});
        msgBox(message, Style::OKOnly + Style::Critical, title(templateName));
    }

    // Holds until the caller sets another language.
    int16_t m_language = 1000;
};
} // namespace

QOR_REGISTER_CLASS(LcaDvt, "Qor_LcaDevTemp.Qor_LcaDvt");
