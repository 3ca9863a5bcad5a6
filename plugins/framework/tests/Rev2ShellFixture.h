#pragma once
#include "ShellFixture.h"

#include "M_Resources.h"
#include "ParameterRecord.h"
#include "ValueEntry.h"

#include "forms/Dialogs.h"
#include "forms/Forms.h"
#include "forms/Labels.h"
#include "forms/TabStrip.h"

namespace fwtest {

// The test device as a second-revision plug-in shapes it: Display localises the dialog and sets
// the menu and button captions itself, CheckValues and StepControl use IsInRange and StepValue,
// and the record is a temperature sensor's (a text, then six 32-bit values).
class Rev2Device : public TestDevice {
public:
    QString reserved;
    int32_t offset = -250, gainMultiplier = 3, gainDivider = 1;
    // What the dialog looked like while the writer took the record.
    bool enabledWhileWriting = true;
    int16_t pointerWhileWriting = 0;

    void Display() override
    {
        log << "Display";
        frmMain_Form &form = frmMain();
        form.setCaption("Dev1 / Sensor");
        gLoadResStringsToForm(form);
        form.LoadResStringsToMenu();
        form.SetButtonCaptions();
        SetGeneralControls();
        form.show();
    }
    qor::VbBool CheckValues() override
    {
        log << "CheckValues";
        const struct {
            int16_t box;
            int32_t value, min, max, invalid;
        } fields[] = {{0, record.Level, 0, 100, kNoInvalidValue}, {1, record.Delay, 0, 600, 32767}};
        bool valid = true;
        for (const auto &f : fields) {
            if (!IsInRange(f.value, f.min, f.max, f.invalid)) {
                frmMain().TextBox(f.box).setForeColor(255);
                valid = false;
            }
        }
        if (!valid)
            forms::msgBox(gLoadResString(1420, 1), forms::MsgBoxStyle::Critical, frmMain().caption());
        return qor::VbBool::fromBool(valid);
    }
    void StepControl(int16_t Index, qor::VbBool Up) override
    {
        log << QStringLiteral("StepControl %1 %2").arg(Index).arg(Up ? "up" : "down");
        forms::TextBox &box = frmMain().TextBox(Index);
        const double value = leadingValue(box.text(), true);
        const double next = StepValue(value, Index == 1 ? 60 : 100, 0, Up, 1);
        if (next != value)
            box.setText(QString::number(next));
    }
    void recordFields(RecordVisitor &v) override
    {
        enabledWhileWriting = frmMain().enabled();
        pointerWhileWriting = forms::Screen::mousePointer();
        v.field(reserved);
        v.field(record.Level);
        v.field(record.Delay);
        v.field(record.Spare);
        v.field(offset);
        v.field(gainMultiplier);
        v.field(gainDivider);
    }
};

// The test plug-in as a second-revision program, with the shell's second-revision rules; a test
// changes the cells of the plug-in it plays before the dialog loads.
class Rev2ShellFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        useSecondRevisionShell();
        plugIn().gParamFileHeader = {"Varnel Belrix", "1.0"};
        rev2 = std::make_shared<Rev2Device>();
        device = rev2;
        installMainDialogHooks(device);
        sessionLinks().endProgram = [this] { ++programEnds; };
    }
    // Changes cells of the shell's rules (before the dialog loads).
    template <class Change>
    void cells(Change &&change)
    {
        PlugInSettings settings = plugInSettings();
        change(settings.shell);
        installPlugIn(settings);
    }

    std::shared_ptr<Rev2Device> rev2;
    int programEnds = 0;
};

} // namespace fwtest
