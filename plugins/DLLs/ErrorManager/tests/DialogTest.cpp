/*
 * Drives the real error dialog through the error manager, with an offscreen application and, in
 * most tests, a fake screen side around it. Showing the dialog blocks the call that reports the
 * error, so a test first hands its user actions to whenShown and then raises the error. Those
 * actions must close the dialog for the call to return. The dialog object is shared by the whole
 * process, so its form stays available after closing and carries over from one error to the next.
 */
#include "ErrMngFixture.h"
#include "OffscreenApp.h"
#include "frmError.h"

#include "forms/Buttons.h"
#include "forms/Forms.h"
#include "forms/Labels.h"
#include "forms/PictureBox.h"

#include "runtime/Cp1252.h"

#include <QAbstractButton>
#include <QPrinterInfo>

using namespace qor::forms;

namespace {
// The fake screen side with the real dialog.
class RealDialogUi : public FakeErrorUi {
public:
    // Replaces just the dialog; beeps and pointer resets are still counted by the base class.
    kestrom::ErrorDialog &dialog() override { return kestrom::errorDialog(); }
};

// Builds the form if there is none yet, so a test that needs it absent must look before calling
// this.
frmError &form() { return kestrom::errorDialog().window(); }
// The cast is unchecked, so the name must be that of a button. The click handler has run by the
// time this returns.
void click(const char *button) { static_cast<QAbstractButton *>(form().control(QString::fromLatin1(button)).widget())->click(); }
QString caption(const char *name, int16_t i = -1) { return form().ctl<Label>(QString::fromLatin1(name), i).caption(); }

// Whether a control lies inside the form's visible inner area (controls of the button panel
// stand at the panel's top, which is the form's top).
bool inView(const char *name, int16_t i = -1)
{
    Control &c = form().control(QString::fromLatin1(name), i);
    // Compares the lower edge alone. In the compact view Print ends at 1050 + 340 = 1390, more
    // than the whole window height of 1365, and so counts as out of view.
    return c.top() + c.height() <= form().scaleHeight();
}
} // namespace

class DialogTest : public ErrMngTest {
protected:
    void SetUp() override
    {
        offscreenApp();
        ErrMngTest::SetUp();
        // The base class has already created a manager on the fake dialog. The screen side is
        // exchanged first and the manager created anew after it, because a manager localises the
        // dialog when it is created.
        kestrom::setErrorUi(&real);
        mgr = qor::createObject<Qor_ErrMng>(QStringLiteral("Qor_ErrorManager.Qor_ErrMng"));
        mgr->letQorErrProductName(QStringLiteral("Light Controller"));
        mgr->letQorErrAppPath(dir.path());
    }
    RealDialogUi real;
};

TEST_F(DialogTest, CompactThenDetailLayoutAndContinue)
{
    // Shows at the end that the actions ran to their last step; expectations in a callback that
    // was never called could not fail.
    bool checked = false;
    whenShown([&] {
        EXPECT_TRUE(kestrom::errorDialog().isShown());
        EXPECT_EQ(form().height(), frmError::kCompactHeight);
        EXPECT_NEAR(form().scaleWidth(), frmError::kInnerWidth, 15);
        for (const char *c : {"Picture1", "lblText", "cmdGoFurther", "cmdDetails"})
            EXPECT_TRUE(inView(c)) << c;
        for (const char *c : {"cmdPrint", "cmdSave"})
            EXPECT_FALSE(inView(c)) << c;
        for (int16_t i = 0; i < 4; ++i)
            EXPECT_FALSE(inView("lblError", i));
        form().screenshot(QStringLiteral("compact"));

        click("cmdDetails");
        EXPECT_EQ(form().height(), frmError::kDetailHeight);
        for (const char *c : {"cmdPrint", "cmdSave"})
            EXPECT_TRUE(inView(c)) << c;
        for (int16_t i = 0; i < 4; ++i)
            EXPECT_TRUE(inView("lblError", i) && inView("lblErrTitel", i));
        click("cmdDetails"); // no further effect
        EXPECT_EQ(form().height(), frmError::kDetailHeight);
        form().screenshot(QStringLiteral("details"));
        checked = true;
        // Unloads the form, which ends the modal wait inside onError.
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6, -5), 2);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(kestrom::errorDialog().isShown());
    // The form object is still there to be asked, as the dialog keeps it after unloading.
    EXPECT_FALSE(form().isLoaded());
}

TEST_F(DialogTest, RowsCaptionsAndToolTipsInBothLanguages)
{
    mgr->letQorErrToolTips(qor::VbTrue);
    whenShown([&] {
        EXPECT_EQ(form().caption(), QStringLiteral("Error (Light Controller)"));
        EXPECT_EQ(caption("lblText"), QStringLiteral("An unexpected error occured!"));
        EXPECT_EQ(caption("lblErrTitel", 2), QStringLiteral("Line-No.:"));
        EXPECT_EQ(caption("lblError", 0), QStringLiteral("M_PlugIn"));
        EXPECT_EQ(caption("lblError", 2), QStringLiteral("-5"));
        // The number appears as a signed decimal: 0x80070057 is 2147942487 unsigned, and less
        // 4294967296 that gives -2147024809.
        EXPECT_EQ(caption("lblError", 3), QStringLiteral("-2147024809"));
        EXPECT_EQ(form().ctl<CommandButton>(QStringLiteral("cmdDetails")).caption(), QStringLiteral("Details >>"));
        EXPECT_EQ(form().control(QStringLiteral("cmdPrint")).toolTipText(), QStringLiteral("Print error protocol"));
        EXPECT_EQ(form().control(QStringLiteral("lblErrTitel"), 1).toolTipText(), QStringLiteral("Detailed information about the error"));
        form().unload(); // the close box
    });
    EXPECT_EQ(onError(int32_t(0x80070057), -5), 2);

    // The second round uses the same form, so it also shows that new texts replace the English
    // ones and that switching tool tips off clears those already set.
    mgr->letQorErrLanguage(2000);
    mgr->letQorErrToolTips(qor::VbFalse);
    whenShown([&] {
        EXPECT_EQ(form().caption(), QStringLiteral("Fehler (Light Controller)"));
        EXPECT_EQ(caption("lblText"), QStringLiteral("Ein unerwarteter Fehler ist aufgetreten!"));
        EXPECT_EQ(caption("lblErrTitel", 0), QStringLiteral("Modul:"));
        EXPECT_EQ(form().ctl<CommandButton>(QStringLiteral("cmdGoFurther")).caption(), QStringLiteral("Weiter"));
        EXPECT_EQ(form().control(QStringLiteral("cmdPrint")).toolTipText(), QString());
        EXPECT_EQ(form().control(QStringLiteral("lblError"), 1).toolTipText(), QString());
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6), 2);
}

// A program that never fails never builds the error window; the texts localised meanwhile are on
// it when it is built. (Each test runs in a process of its own, so no earlier test built it.)
TEST_F(DialogTest, TheWindowIsBuiltOnFirstUseWithTheTextsLocalisedBefore)
{
    // Searched for in the list of forms, because form() would build the window it asks about.
    EXPECT_EQ(Forms::find(QStringLiteral("frmError")), nullptr);
    // The manager localised the window when it was created, before a product name was given.
    EXPECT_EQ(form().caption(), QStringLiteral("Error ()"));
    EXPECT_EQ(form().ctl<CommandButton>(QStringLiteral("cmdDetails")).caption(), QStringLiteral("Details >>"));
}

TEST_F(DialogTest, PrintAndSaveKeepTheDialogOpen)
{
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    const QString saved = dir.filePath(QStringLiteral("Light Controller.ERR"));
    whenShown([&] {
        click("cmdDetails");
        {
            // The printer lives for this one click, so its file is finished before the size is
            // checked.
            PdfPrinter printer(pdf);
            click("cmdPrint");
        }
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        click("cmdSave");
        // The size is counted in encoded bytes, as the file is in code page 1252, plus two for the
        // final CR LF.
        EXPECT_EQ(QFileInfo(saved).size(), qor::cp1252::encode(kestrom::errorDialog().state.protocol).size() + 2);
        // Set before the click, because the question is asked and answered within it.
        boxes->answer(qor::forms::MsgBoxResult::No);
        click("cmdSave"); // the overwrite question, answered No
        {
            PdfPrinter broken(dir.filePath(QStringLiteral("missing/print.pdf")));
            click("cmdPrint");
        }
        // Neither the failed print nor the refused overwrite has closed the dialog or changed its
        // height.
        EXPECT_TRUE(kestrom::errorDialog().isShown());
        EXPECT_EQ(form().height(), frmError::kDetailHeight);
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6), 2);
    // Four boxes in order: the print's file, the save's file, the overwrite question and the
    // failed print. Answering No adds no confirmation.
    ASSERT_EQ(boxes->shown().size(), 4u);
    EXPECT_EQ(boxes->shown()[0].text, QStringLiteral("The error protocol has been written into file '%1'!").arg(pdf));
    EXPECT_EQ(boxes->shown()[1].text, QStringLiteral("The error protocol has been written into file '%1'!").arg(saved));
    EXPECT_TRUE(boxes->shown()[2].text.startsWith(QStringLiteral("Overwrite existing file")));
    EXPECT_EQ(boxes->shown()[3].icon, qor::forms::MsgBoxStyle::Critical);
}

TEST_F(DialogTest, PrintWithoutAPrinterSaysWhichFileHoldsTheProtocol)
{
    // With a default printer the print would go there and not into a file.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    // Sends the file into the test's own folder, where it can be found and is removed with the
    // folder.
    qputenv("QOR_PRINT_FOLDER", dir.path().toLocal8Bit());
    mgr->letQorErrLanguage(2000);
    whenShown([&] {
        click("cmdDetails");
        click("cmdPrint");
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6), 2);
    // The environment belongs to the whole process, so the setting is taken back before the
    // assertions, which may leave the test early.
    qunsetenv("QOR_PRINT_FOLDER");

    const QStringList pdfs = QDir(dir.path()).entryList({QStringLiteral("print-*.pdf")});
    // The file's full name is not known beforehand, so it is found by its pattern and must be the
    // single match.
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = dir.filePath(pdfs[0]);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].text, QStringLiteral("Das Fehlerprotokoll wurde in die Datei '%1' geschrieben !").arg(pdf));
    EXPECT_EQ(boxes->shown()[0].title, QStringLiteral("Light Controller"));
    EXPECT_EQ(boxes->shown()[0].icon, qor::forms::MsgBoxStyle::Information);
}

TEST_F(DialogTest, NestedErrorLeavesTheOpenDialogAlone)
{
    int16_t nested = 0;
    whenShown([&] {
        // Reports a second error from within the first one's modal wait. It must return at once
        // with the usual result, and the rows must still name the first error's module and not
        // "frmLNS".
        nested = mgr->QorOnError(9, qor::VbError(91), QStringLiteral("frmLNS"), QStringLiteral("Update")).toInt16();
        EXPECT_EQ(caption("lblError", 0), QStringLiteral("M_PlugIn"));
        EXPECT_TRUE(kestrom::errorDialog().isShown());
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6), 2);
    EXPECT_EQ(nested, 2);
    // One beep for each error, so the nested one is heard although it gets no dialog.
    EXPECT_EQ(real.beeps, 2);
}

TEST_F(DialogTest, NewErrorStartsCompactAgain)
{
    // Leaves the form at its detail height, which the next error would inherit if nothing reset
    // it.
    whenShown([&] {
        click("cmdDetails");
        click("cmdGoFurther");
    });
    onError(6);
    // The actions are handed over again for the second showing.
    whenShown([&] {
        EXPECT_EQ(form().height(), frmError::kCompactHeight);
        click("cmdGoFurther");
    });
    onError(6);
}

TEST_F(DialogTest, ProductionScreenEndsTheHourglassAndShowsTheDialog)
{
    // Without a fake the manager uses the production screen side, which shows the same shared
    // dialog.
    kestrom::setErrorUi(nullptr);
    // Any pointer other than 0 would do, as the test expects 0 once the dialog is open.
    Screen::setMousePointer(11);
    bool shown = false;
    whenShown([&] {
        shown = kestrom::errorDialog().isShown();
        EXPECT_EQ(Screen::mousePointer(), 0);
        click("cmdGoFurther");
    });
    EXPECT_EQ(onError(6), 2);
    EXPECT_TRUE(shown);
}

TEST_F(DialogTest, CentredOverTheParentFormOrTheScreen)
{
    // The parent need not be a real form; an object with these four properties is enough.
    auto parent = std::make_shared<qor::ScriptObject>(QStringLiteral("Form"));
    parent->defineProperty(1, QStringLiteral("Left"), 1500.0f);
    parent->defineProperty(2, QStringLiteral("Top"), 1200.0f);
    parent->defineProperty(3, QStringLiteral("Width"), 9000.0f);
    parent->defineProperty(4, QStringLiteral("Height"), 6000.0f);
    qor::ObjectRef parentRef = parent;
    mgr->setQorErrParentForm(parentRef);
    float left = 0, top = 0;
    whenShown([&] {
        // The position is read while the dialog is open and compared after it has closed.
        left = form().left();
        top = form().top();
        click("cmdGoFurther");
    });
    onError(6);
    EXPECT_NEAR(left, 1500 + (9000 - form().width()) / 2, 1);
    // With the compact height this is 1200 + (6000 - 1365) / 2 = 3517.5; the tolerance of 1 allows
    // for rounding.
    EXPECT_NEAR(top, 1200 + (6000 - frmError::kCompactHeight) / 2, 1);

    qor::ObjectRef none;
    // An empty reference takes the parent away again, and the next dialog is centred on the
    // screen.
    mgr->setQorErrParentForm(none);
    whenShown([&] {
        left = form().left();
        click("cmdGoFurther");
    });
    onError(6);
    // The window helpers centre on the forms layer's screen.
    const float screenWidth = Screen::width();
    EXPECT_NEAR(left, (screenWidth - form().width()) / 2, 1);
}
