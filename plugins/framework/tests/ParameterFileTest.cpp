/*
 * Saves and loads the parameter file of the test plug-in through the main dialog and compares the
 * file byte by byte with one built by hand. A file holds the product name and version at its start
 * and the record from offset 199. Loading checks that header, reads the whole record and only then
 * changes the device; saving builds the new file aside and renames it into place. Answers for the
 * dialogs must be queued before the command runs. A manual clock counts the pause after a success
 * without waiting.
 */
#include "ParameterFileBytes.h"
#include "ShellFixture.h"

#include "ParameterFile.h"

#include "forms/Buttons.h"
#include "forms/Forms.h"
#include "forms/Labels.h"
#include "forms/StatusBar.h"

#include "system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <cerrno>

namespace fwtest {
namespace {

// The test plug-in's record: Level, Delay, Spare, Label, Mode.
QByteArray record(int32_t level, int32_t delay, int32_t spare, const QByteArray &label, int16_t mode)
{
    // The mode takes the low two bytes of its four, so 1 is stored as 01 00. With the label "AB"
    // the record has 4 + 4 + 4 + (2 + 2) + 2 = 18 bytes.
    return int32le(level) + int32le(delay) + int32le(spare) + lengthPrefixed(label) + int32le(mode).left(2);
}

class ParameterFileTest : public ShellFixture {
protected:
    QString path(const char *name) const { return dir.filePath(name); }
    QString status() { return frmMain().StatusBar().panels()[1].text; }
};

TEST_F(ParameterFileTest, SavingToANewFileWritesTheHeaderAndTheRecordAtByte200)
{
    frmMain_Form &form = display();
    dialogs->answerFile(path("new.dat"));
    form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "SaveFile"));

    // The header takes (2 + 13) + (2 + 3) = 20 bytes, zeros fill offsets 20 to 198, and the record
    // ends the file at 217 bytes. Comparing as hex keeps a failure message readable.
    EXPECT_EQ(readFile(path("new.dat")).toHex(), paramFile("Varnel Testor", "1.0", record(50, 100, 5, "AB", 1)).toHex());
    const auto &save = dialogs->last();
    EXPECT_EQ(save.kind, "Save");
    EXPECT_EQ(save.title, "Save Parameters to File");
    EXPECT_EQ(save.filter, "Data (*.dat)|*.dat|All (*.*)|*.*");
    EXPECT_EQ(save.initDir, programFolder);
    EXPECT_EQ(save.flags, 0x208806);
    // The pause keeps the status text on show for a second. It passes on the manual clock, so the
    // test does not wait.
    EXPECT_EQ(clock->sleptMs(), 1000);
    EXPECT_EQ(status(), "Finished !");
    EXPECT_TRUE(form.enabled());
    EXPECT_FALSE(form.changedFlag()) << "saving leaves the changed flag alone";
}

TEST_F(ParameterFileTest, SavingOverALongerFileKeepsTheBytesItDoesNotWrite)
{
    // The filler byte marks what the save does not write: here the gap from 20 to 198 and the tail
    // from 217 to 999 must still hold it.
    writeFile(path("old.dat"), QByteArray(1000, char(0xEE)));
    frmMain_Form &form = display();
    dialogs->answerFile(path("old.dat"));
    form.SaveParameters();

    const QByteArray bytes = readFile(path("old.dat"));
    ASSERT_EQ(bytes.size(), 1000);
    const QByteArray header = lengthPrefixed("Varnel Testor") + lengthPrefixed("1.0");
    const QByteArray rec = record(50, 100, 5, "AB", 1);
    EXPECT_EQ(bytes.left(header.size()), header);
    EXPECT_EQ(bytes.mid(header.size(), 199 - header.size()), QByteArray(199 - header.size(), char(0xEE)));
    EXPECT_EQ(bytes.mid(199, rec.size()), rec);
    EXPECT_EQ(bytes.mid(199 + rec.size()), QByteArray(1000 - 199 - rec.size(), char(0xEE)));
}

TEST_F(ParameterFileTest, LoadingChecksTheHeaderAndChangesNothingUnlessTheWholeRecordWasRead)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString message;
        int32_t level;
    };
    // Level and label differ from the device's own 50 and "AB", so a record taken over even in
    // part is noticed.
    const QByteArray good = record(77, 300, 9, "XY", 2);
    // The two cut files break off after the level could be read: 10 bytes end inside the third
    // number, and FF FF announces 65535 characters that do not follow. The level must still be 50
    // in both, so values may reach the device only after the last field was read.
    const Case cases[] = {
        {"another plug-in's file", paramFile("Varnel Belrix", "1.0", good), "This Parameterset is not valid for this PlugIn.", 50},
        {"another version", paramFile("Varnel Testor", "1.1", good),
         "The Version of this Paramterset does not match \r\n\r\nwith the current Version of your PlugIn.", 50},
        {"an empty file", QByteArray(), "This Parameterset is not valid for this PlugIn.", 50},
        {"a file ending inside the record", paramFile("Varnel Testor", "1.0", good.left(10)), "Disc Error : ", 50},
        {"a string length beyond the file", paramFile("Varnel Testor", "1.0", good.left(12) + QByteArray("\xFF\xFF", 2)),
         "Disc Error : ", 50},
        {"a complete file", paramFile("Varnel Testor", "1.0", good), "", 77},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmMain_Form &form = display();
        writeFile(path("in.dat"), c.bytes);
        // Drops the messages of the case before, which would otherwise be counted again.
        dialogs->clear();
        dialogs->answerFile(path("in.dat"));
        form.LoadParameters();

        const QStringList shown = messages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(c.message)) << shown[0].toStdString();
        }
        const bool loaded = c.message.isEmpty();
        EXPECT_EQ(device->record.Level, c.level);
        EXPECT_EQ(device->record.Label, loaded ? "XY" : "AB");
        EXPECT_EQ(form.TextBox(0).text(), QString::number(c.level));
        // A load counts as an edit, so the flag and the button follow it. A refused file leaves
        // both off.
        EXPECT_EQ(form.changedFlag(), loaded);
        EXPECT_EQ(form.CommandButton(2).enabled(), loaded);
        EXPECT_EQ(clock->sleptMs(), loaded ? 1000 : 0);
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(forms::Screen::mousePointer(), 0);
        EXPECT_EQ(status(), "Finished !");
        closeDialog();
        // Each case starts from a new dialog, new libraries and a default record, so a value
        // loaded by one cannot pass for the result of the next.
        createLibraries();
        device->record = {};
        // The old clock has to go before the new one is made. A plain assignment would build the
        // new one first and end the old scope after it.
        clock.reset();
        clock = std::make_unique<rt::ScopedManualClock>();
    }
}

TEST_F(ParameterFileTest, TheOpenDialogAsksForDataFilesInTheProgramFolder)
{
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(1, 2, 3, "", 4)));
    dialogs->answerFile(path("in.dat"));
    display().LoadParameters();
    ASSERT_FALSE(dialogs->shown().empty());
    // The first dialog is taken because messages may follow it.
    const auto &open = dialogs->shown().front();
    EXPECT_EQ(open.kind, "Open");
    EXPECT_EQ(open.title, "Load Parameters from File");
    EXPECT_EQ(open.initDir, programFolder);
    EXPECT_EQ(open.flags, 0x201004);
    // A label of length zero is a valid text and not a read error.
    EXPECT_EQ(device->record.Label, "");
}

TEST_F(ParameterFileTest, ALoadedFileCountsAsAnEditAndOutOfRangeValuesAreRefusedLater)
{
    // The level 150 is out of range, yet the file loads: the range is checked when the values are
    // used, not when they are read.
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(150, 300, 9, "XY", 2)));
    frmMain_Form &form = display();
    dialogs->answerFile(path("in.dat"));
    form.LoadParameters();
    // 255 is pure red, since the colour value has red in its lowest byte. The message below refers
    // to this mark.
    EXPECT_EQ(form.TextBox(0).foreColor(), 255);

    dialogs->clear();
    form.SaveParameters();
    EXPECT_EQ(messages(), QStringList{"One or more values read are out of range !\r\n\r\nPlease check the red marked values."});
    // The one dialog shown is the message itself, so the values are checked before a file name is
    // asked for.
    EXPECT_EQ(dialogs->shown().size(), 1u) << "no save dialog";

    dialogs->clear();
    // The load set the changed flag, so closing asks first. No keeps the dialog open.
    dialogs->answer(forms::MsgBoxResult::No);
    form.CommandButton(1).press();
    EXPECT_EQ(messages(), QStringList{"Parameter have been changed !\r\n\r\nDo you want to quit the Plug-In ?"});
}

TEST_F(ParameterFileTest, LoadingOverEditsAsksFirstAndCancellingDoesNothing)
{
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(77, 300, 9, "XY", 2)));
    frmMain_Form &form = display();
    form.TextBox(0).setText("42");
    dialogs->answer(forms::MsgBoxResult::No);
    form.LoadParameters();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().text, "Parameters have been changed !\r\n\r\nDo you want to load a Parameter File ?");
    EXPECT_EQ(dialogs->last().defaultButton, 1);
    // The typed 42 has already reached the record, and declining the load keeps it.
    EXPECT_EQ(device->record.Level, 42);

    dialogs->clear();
    dialogs->answer(forms::MsgBoxResult::Yes);
    // Two answers are queued for one command: Yes to the question, then a cancel in the file
    // dialog that follows.
    dialogs->answerCancel();
    form.LoadParameters();
    dialogs->answerCancel();
    form.SaveParameters();
    QStringList kinds;
    for (const auto &d : dialogs->shown())
        kinds << d.kind;
    // Saving goes straight to its file dialog, without a question about the edits.
    EXPECT_EQ(kinds, (QStringList{"MsgBox", "Open", "Save"}));
    EXPECT_EQ(device->record.Level, 42);
    // A cancel is a normal end of the command and does not reach the error handler.
    EXPECT_TRUE(reported.empty());
}

// A file dialog that fails for another reason than a cancel.
class FailingDialogs : public forms::ScriptedDialogs {
public:
    forms::FileDialogAnswer fileDialog(const forms::FileDialogRequest &) override
    {
        // Raising leaves the function, so no answer is returned and the caller has no new file
        // name to work with.
        raiseError(ErrNo::InvalidCall, {}, "The dialog could not be shown");
    }
};

TEST_F(ParameterFileTest, AFailingDialogEndsTheCommandInsteadOfReusingTheLastFile)
{
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(77, 300, 9, "XY", 2)));
    frmMain_Form &form = display();
    dialogs->answerFile(path("in.dat"));
    form.LoadParameters();
    // The last name is still in the dialog object, so a flow that went on after the error would
    // find a usable file.
    ASSERT_EQ(form.cdl().fileName, path("in.dat")) << "the dialog offers the last name again";
    // The file now holds 33 and the device 77. Reading it again would change the level, and saving
    // would change the bytes, so both mistakes would show.
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(33, 300, 9, "XY", 2)));
    const QByteArray before = readFile(path("in.dat"));

    forms::installDialogs(std::make_shared<FailingDialogs>());
    form.LoadParameters();
    form.SaveParameters();
    EXPECT_EQ(device->record.Level, 77) << "the last file was not read again";
    EXPECT_EQ(readFile(path("in.dat")), before) << "nor overwritten";
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].procedure, "LoadParameters");
    EXPECT_EQ(reported[1].procedure, "SaveParameters");
    EXPECT_EQ(reported[0].module, "frmMain");
}

TEST_F(ParameterFileTest, AFlowLeftAfterAFailureEnablesTheDialogAgain)
{
    writeFile(path("in.dat"), paramFile("Varnel Testor", "1.0", record(77, 300, 9, "XY", 2)));
    frmMain_Form &form = display();
    // Set after the dialog was displayed, so the fill that fails is the one after the record was
    // read.
    device->failSetGeneralControls = ErrNo::InvalidPropertyValue;
    dialogs->answerFile(path("in.dat"));
    form.LoadParameters();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrNo::InvalidPropertyValue);
    // A dialog left disabled, or with the busy pointer, could not be used again after the error.
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(forms::Screen::mousePointer(), 0);
    device->failSetGeneralControls = 0;
}

} // namespace
} // namespace fwtest

namespace fwtest {
namespace {

TEST_F(ParameterFileTest, ASaveThatCannotCompleteLeavesTheOldFileAndSaysSo)
{
    const QByteArray old = paramFile("Varnel Testor", "1.0", record(1, 2, 3, "", 4));
    writeFile(path("old.dat"), old);
    // The rename is the last step of a save, so refusing it stands for a disc that fills up at the
    // end. The error number has to be set, because the message takes its reason from it.
    sys::setRenameFunctionForTests([](const char *, const char *) {
        errno = ENOSPC;
        return -1;
    });
    frmMain_Form &form = display();
    dialogs->answerFile(path("old.dat"));
    form.SaveParameters();
    // The replacement is global. It is taken back before the checks, since a failed ASSERT leaves
    // the test at once.
    sys::setRenameFunctionForTests({});

    // Until the rename succeeds, the old file is not touched.
    EXPECT_EQ(readFile(path("old.dat")), old);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Disc Error : ")) << messages()[0].toStdString();
    EXPECT_GT(messages()[0].size(), QString("Disc Error : ").size()) << "with the reason";
    EXPECT_EQ(dialogs->last().icon, forms::MsgBoxStyle::Critical);
    EXPECT_EQ(clock->sleptMs(), 0) << "no pause after a failure";
}

TEST_F(ParameterFileTest, AFailedSaveWritesNothingNeitherOverAnOldFileNorAsANewOne)
{
    const QByteArray old = paramFile("Varnel Testor", "1.0", record(1, 2, 3, "", 4));
    const auto refuseRename = [](const char *, const char *) {
        errno = ENOSPC;
        return -1;
    };
    // The cases fail at two points: while the record is being put together, and when the finished
    // file is to take its name. Neither may leave a trace on the disc.
    struct Case {
        const char *what;
        bool existing;
        // A text too long for its length field fails the record after its first fields were put.
        bool longText;
        bool renameRefused;
    } cases[] = {
        {"a text that cannot be stored, over an old file", true, true, false},
        {"a text that cannot be stored, as a new file", false, true, false},
        {"a full disc at the close, as a new file", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the file of the first case would still be there for the case that expects
        // none.
        QFile::remove(path("out.dat"));
        if (c.existing)
            writeFile(path("out.dat"), old);
        frmMain_Form &form = display();
        // 99 differs from the level 1 in the old file, so fields written before the failure would
        // show up in the comparison.
        device->record.Level = 99;
        // The length field has two bytes and ends at 65535, so 70000 characters do not fit.
        device->record.Label = c.longText ? QString(70000, u'x') : QStringLiteral("AB");
        if (c.renameRefused)
            sys::setRenameFunctionForTests(refuseRename);
        dialogs->clear();
        dialogs->answerFile(path("out.dat"));
        form.SaveParameters();
        sys::setRenameFunctionForTests({});

        // The old file as it was, or no file; no temporary file either.
        EXPECT_EQ(QDir(dir.path()).entryList({"*out.dat*"}, QDir::Files | QDir::Hidden),
                  c.existing ? QStringList{"out.dat"} : QStringList{});
        // A missing file reads as empty, so the same comparison serves both outcomes.
        EXPECT_EQ(readFile(path("out.dat")).toHex(), c.existing ? old.toHex() : QByteArray());
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith("Disc Error : ")) << messages()[0].toStdString();
        EXPECT_EQ(clock->sleptMs(), 0);
        // The changed record, the dialog and the libraries are put back, so the long text cannot
        // fail the case after it.
        closeDialog();
        createLibraries();
        device->record = {};
    }
}

} // namespace
} // namespace fwtest
