/*
 * Drives LinePrinter through whole documents: printLine collects the lines and endDoc puts them
 * out. The tests look at the PDF bytes, at the libraries mapped into the process and at the lines
 * still pending, after success and after failure. The two tests that print set up the GUI
 * application first, which Qt needs for fonts.
 */
#include "GuiApp.h"

#include "system/LinePrinter.h"

#include "automation/VbError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace qor::sys;

namespace {
int pageCount(const QByteArray &pdf)
{
    // The character after "/Page" matters: without it the page tree's "/Type /Pages" would be
    // counted too.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Linux lists the process's mapped files here, loaded libraries included.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}
} // namespace

TEST(LinePrinter, PrintsPagesIntoAPdfFile)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("protocol.pdf"));
    LinePrinter p;
    p.setPdfOutput(pdf);
    EXPECT_EQ(p.endDoc(), QString()); // nothing to print
    // A test runs in a process of its own: print support comes with the first document printed.
    EXPECT_FALSE(printSupportLoaded());

    for (int i = 0; i < 150; ++i)
        p.printLine(QStringLiteral("          Module:\tM_PlugIn line %1").arg(i));
    EXPECT_EQ(p.endDoc(), pdf);
    EXPECT_TRUE(p.lastDocumentIsFile());
    EXPECT_TRUE(printSupportLoaded());
    EXPECT_FALSE(p.hasPendingLines());

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GE(pageCount(bytes), 2) << "150 lines do not fit one page";

    // Same path again: the new document replaces the old one instead of adding a page to it.
    p.printLine(QStringLiteral("one line"));
    p.endDoc();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pageCount(f.readAll()), 1);
}

TEST(LinePrinter, FailureIsARunTimeErrorAndDropsTheDocument)
{
    ensureGuiApp();
    LinePrinter p;
    p.setPdfOutput(QStringLiteral("/nonexistent-folder/x.pdf"));
    p.printLine(QStringLiteral("x"));
    try {
        p.endDoc();
        // Reached when endDoc returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), kPrinterError);
        EXPECT_TRUE(e.description().contains(QStringLiteral("/nonexistent-folder/x.pdf"))) << qPrintable(e.description());
    }
    EXPECT_FALSE(p.hasPendingLines());
}

TEST(LinePrinter, DefaultPdfFolderFollowsTheEnvironment)
{
    qputenv("QOR_PRINT_FOLDER", "/tmp/prints");
    EXPECT_EQ(LinePrinter::defaultPdfFolder(), QStringLiteral("/tmp/prints"));
    // Cleared because the environment outlives the test.
    qunsetenv("QOR_PRINT_FOLDER");
}
