#pragma once
#include "MainDialogHooks.h"

#include <QStringList>
#include <functional>

namespace fwtest {

// The test plug-in's CP mirror record.
struct TestRecord {
    int32_t Level = 50;   // percent, 0..100, factor 1
    int32_t Delay = 100;  // seconds, 0..60, kept in tenths
    int32_t Spare = 5;    // 0..100, factor 1
    QString Label = QStringLiteral("AB");
    int16_t Mode = 1;
};

// The test plug-in's device code: three pages (two text boxes with up/down buttons on page 0, a
// check box on page 1, a text box on page 2), an advanced frame on page 0, and hooks that log
// what the frame asked of them.
class TestDevice : public qor::framework::MainDialogHooks {
public:
    TestRecord record;
    QStringList log;
    bool advanced = true;
    // SetGeneralControls raises this error when set (to test the ways out of a flow).
    int32_t failSetGeneralControls = 0;

    void designPages(qor::framework::frmMain_Form &form) override;
    void Display() override;
    void ReadParameters() override { log << "ReadParameters"; }
    void WriteParameters() override;
    void SetGeneralControls() override;
    qor::VbBool CheckValues() override;
    void StepControl(int16_t Index, qor::VbBool Up) override;
    bool hasAdvancedMode() const override { return advanced; }
    void ShowAdvancedFrames() override;
    void TextBox_Change(int16_t Index) override;
    void TextBox_LostFocus(int16_t Index) override;
    void CheckBox_Click(int16_t Index) override;
    void recordFields(qor::framework::RecordVisitor &v) override;
    // The end of the session: recorded in `ended`, then as the framework's (or `releaseCps`).
    QStringList ended;
    void StopMonitoring() override;
    void ReleaseCps() override;
    std::function<void()> releaseCps;

private:
    void edited();
};

} // namespace fwtest
