// The second-revision programs differ in data only: their names, parameter-file header, splash
// places, dialog width and text loader, and all run the second revision's start-up.
#include "BelrixSettings.h"
#include "DumbrelSettings.h"
#include "FennickSettings.h"
#include "GorvathSettings.h"
#include "HemlarSettings.h"

#include "M_Resources.h"

#include <gtest/gtest.h>

using namespace qor::framework;

// Calls each program's settings function and compares the result with literals, so a value changed
// in one program, or in code the programs share, shows up here.
TEST(SecondRevisionSettings, EachProgramHasItsNamesHeaderSplashPlacesAndDialogWidth)
{
    // Header names are spelled out because they do not follow from the program name: Dumbrel's is
    // "Varnel InfraredChannel". In each row the status text has the bar's left edge and stands 270
    // above it, as in Hemlar's 1530 and 1260.
    const struct {
        PlugInSettings settings;
        const char *program, *classIdentity, *product, *header;
        int32_t barLeft, barTop, statusLeft, statusTop, dialogWidth;
        bool reportsMissingTexts;
    } cases[] = {
        {belrix::belrixSettings(), "Belrix", "VarnelBelrix.Application", "Temperature Sensor", "Varnel Belrix", 4050, 3670, 4050, 3400, 4500, false},
        {dumbrel::dumbrelSettings(), "Dumbrel", "VarnelDumbrel.Application", "Infrared Receiver", "Varnel InfraredChannel", 4230, 2670, 4230, 2400, 4800, false},
        {fennick::fennickSettings(), "Fennick", "VarnelFennick.Application", "Network Node", "Varnel NodeObject", 4050, 3670, 4050, 3400, 4500, false},
        {gorvath::gorvathSettings(), "Gorvath", "VarnelGorvath.Application", "Push Button", "Varnel Gorvath", 3930, 4350, 3930, 4080, 4800, true},
        {hemlar::hemlarSettings(), "Hemlar", "VarnelHemlar.Application", "Occupancy Sensor", "Varnel Hemlar", 4440, 1530, 4440, 1260, 4500, true},
    };
    for (const auto &c : cases) {
        // The rows share the same expectations, so only this trace tells which program a failure
        // belongs to.
        SCOPED_TRACE(c.program);
        const PlugInSettings &s = c.settings;
        EXPECT_EQ(s.programName, c.program);
        EXPECT_EQ(s.classIdentity(), c.classIdentity);
        EXPECT_EQ(s.productName, c.product);
        EXPECT_EQ(s.headerName, c.header);
        // Both follow from the program name: Hemlar gives ":/Hemlar" and "Hemlar.html".
        EXPECT_EQ(s.resourceRoot, QStringLiteral(":/") + c.program);
        EXPECT_EQ(s.helpFile, QStringLiteral("%1.html").arg(c.program));
        EXPECT_EQ(s.startUp, StartUpRevision::Second);
        EXPECT_EQ(s.splash.progressBarLeft, c.barLeft);
        EXPECT_EQ(s.splash.progressBarTop, c.barTop);
        EXPECT_EQ(s.splash.license3Left, c.statusLeft);
        EXPECT_EQ(s.splash.license3Top, c.statusTop);
        // The bar's size is the same for all five programs, hence no column for it.
        EXPECT_EQ(s.splash.progressBarWidth, 2980);
        EXPECT_EQ(s.splash.progressBarHeight, 235);
        EXPECT_EQ(s.shell.dialogWidth, c.dialogWidth);
        EXPECT_EQ(s.shell.activePageLeft, 210);
        EXPECT_EQ(s.shell.progressBarName, "PrbStatus");
        // Compares function addresses: a row with true needs exactly this loader, a row with false
        // accepts any other.
        EXPECT_EQ(s.loadResString == &gLoadResStringReportingErrors, c.reportsMissingTexts);
    }
}
