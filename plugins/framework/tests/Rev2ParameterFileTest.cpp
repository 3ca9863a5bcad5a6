// The parameter-file commands of the second-revision dialog, on a temperature sensor's record.
#include "ParameterFileBytes.h"
#include "Rev2ShellFixture.h"

#include "ParameterFile.h"

#include "forms/Buttons.h"
#include "forms/StatusBar.h"

#include "system/AtomicFile.h"

#include <QFile>
#include <cerrno>

namespace fwtest {
namespace {

// The header as the writer puts it: 0D 00 "Varnel Belrix" 03 00 "1.0", zeros up to offset 198.
QByteArray header(const QByteArray &name = "Varnel Belrix") { return paramFile(name, "1.0", {}); }

// An empty text, then the six values.
QByteArray record(int32_t level, int32_t delay, int32_t spare = 5, int32_t offset = -250)
{
    // Two zero bytes are the length of the empty text, and six values of 4 bytes follow: 2 + 24 =
    // 26 bytes. The order matches Rev2Device::recordFields, and the defaults for spare, offset and
    // the last two values match a fresh device, so record(50, 100) is what an unedited dialog
    // saves.
    return QByteArray(2, '\0') + int32le(level) + int32le(delay) + int32le(spare) + int32le(offset) + int32le(3) +
           int32le(1);
}

class Rev2ParameterFile : public Rev2ShellFixture {
protected:
    QString path(const char *name) const { return dir.filePath(name); }
    // Saving and loading go through the menu tool, so a test passes the same checks and file
    // dialogs as a user. The answer has to be queued in dialogs beforehand.
    void save(frmMain_Form &form) { form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "SaveFile")); }
    void load(frmMain_Form &form) { form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "OpenFile")); }
    // The dialogs in the order they were shown, which also proves what was not asked.
    QStringList kinds() const
    {
        QStringList out;
        for (const auto &d : dialogs->shown())
            out << d.kind;
        return out;
    }
};

TEST_F(Rev2ParameterFile, SavingWritesTheHeaderAndTheRecordAndKeepsALongerFilesTail)
{
    writeFile(path("long.dat"), QByteArray(400, char(0xEE)));
    frmMain_Form &form = display();
    for (const char *name : {"new.dat", "long.dat"}) {
        SCOPED_TRACE(name);
        dialogs->answerFile(path(name));
        save(form);
        const QByteArray bytes = readFile(path(name));
        if (QByteArray(name) == "new.dat") {
            // 199 bytes of header and gap plus the 26 of the record.
            EXPECT_EQ(bytes.size(), 225);
            EXPECT_EQ(bytes.toHex(), (header() + record(50, 100)).toHex());
        } else {
            ASSERT_EQ(bytes.size(), 400);
            // The header's written part is 2 + 13 bytes for the name and 2 + 3 for the version, 20
            // in total. The record starts at offset 199 and ends at 225; the gap from 20 to 198
            // and the tail keep the old 0xEE bytes.
            EXPECT_EQ(bytes.left(20), header().left(20));
            EXPECT_EQ(bytes.mid(20, 199 - 20), QByteArray(199 - 20, char(0xEE))) << "bytes not written keep theirs";
            EXPECT_EQ(bytes.mid(199, 26), record(50, 100));
            EXPECT_EQ(bytes.mid(225), QByteArray(400 - 225, char(0xEE)));
        }
        // Both values were noted by recordFields in the middle of the write. The checks after them
        // show that the dialog is enabled and the pointer back at 0 once the command ends.
        EXPECT_FALSE(rev2->enabledWhileWriting);
        EXPECT_EQ(rev2->pointerWhileWriting, 11);
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(forms::Screen::mousePointer(), 0);
        EXPECT_EQ(form.StatusBar().panels()[1].text, "Finished !");
    }
    EXPECT_EQ(kinds(), (QStringList{"Save", "Save"})) << "nothing asked before saving";
}

TEST_F(Rev2ParameterFile, ARefusedOrShortFileChangesNothing)
{
    // The second file has just 20 of the record's 26 bytes. Its text and first four values are
    // complete, and it breaks off inside the fifth.
    const struct {
        const char *name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"another plug-in's file", header("Varnel Gorvath") + record(7, 8), "This Parameterset is not valid for this PlugIn."},
        {"a file ending inside the record", header() + record(7, 8).left(20), "Disc Error : "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmMain_Form &form = display();
        writeFile(path("in.dat"), c.bytes);
        device->log.clear();
        dialogs->clear();
        dialogs->answerFile(path("in.dat"));
        load(form);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith(c.message)) << messages()[0].toStdString();
        // Level 7 and Delay 8 stand complete in the short file, yet the device keeps 50 and 100:
        // nothing may be taken over before the whole record has been read.
        EXPECT_EQ(device->record.Level, 50);
        EXPECT_EQ(device->record.Delay, 100);
        EXPECT_EQ(form.TextBox(0).text(), "50");
        EXPECT_FALSE(form.changedFlag());
        EXPECT_FALSE(form.CommandButton(2).enabled());
        EXPECT_FALSE(device->log.contains("CheckValues"));
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(forms::Screen::mousePointer(), 0);
        closeDialog();
        createLibraries();
    }
}

TEST_F(Rev2ParameterFile, ALoadedFileIsCheckedWhereThePlugInChecksAndCountsAsAnEdit)
{
    // 150 lies above the limit of 100 for Level, while 300 is within the 0 to 600 for Delay, so a
    // check complains about one field.
    writeFile(path("in.dat"), header() + record(150, 300));
    for (bool check : {true, false}) {
        SCOPED_TRACE(check ? "temperature sensor: checked" : "infrared receiver: not checked");
        // The rules are changed before display(), since the dialog takes them up when it loads.
        cells([&](ShellLayout &s) {
            s.checkValuesAfterLoad = check;
            s.repaintBeforeDisable = !check;
        });
        frmMain_Form &form = display();
        device->log.clear();
        dialogs->clear();
        dialogs->answerFile(path("in.dat"));
        load(form);
        EXPECT_EQ(form.TextBox(0).text(), "150");
        EXPECT_EQ(device->log.contains("CheckValues"), check);
        EXPECT_EQ(messages().size(), check ? 1 : 0);
        EXPECT_TRUE(form.changedFlag());
        EXPECT_TRUE(form.CommandButton(2).enabled());
        EXPECT_TRUE(form.enabled());

        // The unchecked load lets 150 into the device, but writing checks again and refuses it in
        // both passes.
        dialogs->clear();
        form.ActiveBar().ToolClick(form.ActiveBar().tool("MenuParameters", "WriteParameters"));
        EXPECT_TRUE(device->log.contains("WriteParameters refused"));
        closeDialog();
        createLibraries();
        // The device outlives the dialog, so the loaded values are reset for the next pass.
        device->record = {};
    }
}

TEST_F(Rev2ParameterFile, ACancelledCommandNeitherWritesNorReadsTheFileChosenBefore)
{
    frmMain_Form &form = display();
    dialogs->answerFile(path("a.dat"));
    save(form);
    const QByteArray saved = readFile(path("a.dat"));
    ASSERT_EQ(form.cdl().fileName, path("a.dat"));

    form.TextBox(0).setText("42");
    dialogs->answerCancel();
    save(form);
    EXPECT_EQ(readFile(path("a.dat")), saved);
    // Cancelling empties the file name. If a.dat stayed there, the cancelled command could go on
    // with the file chosen before.
    EXPECT_EQ(form.cdl().fileName, "");

    // Answers are used up in order: Yes to the question about the unsaved 42, then Cancel in the
    // open dialog. Level therefore stays at 42.
    dialogs->answer(forms::MsgBoxResult::Yes); // loading over the edit
    dialogs->answerCancel();
    load(form);
    EXPECT_EQ(device->record.Level, 42);
    EXPECT_EQ(kinds(), (QStringList{"Save", "Save", "MsgBox", "Open"}));
}

TEST_F(Rev2ParameterFile, AnOutOfRangeValueIsNotSaved)
{
    frmMain_Form &form = display();
    form.TextBox(0).setText("150");
    // Cleared after the edit, so that the dialogs listed below belong to the save alone.
    dialogs->clear();
    save(form);
    EXPECT_EQ(messages(), QStringList{"One or more values read are out of range !\r\n\r\nPlease check the red marked values."});
    EXPECT_EQ(kinds(), QStringList{"MsgBox"}) << "no save dialog";
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.dat"}, QDir::Files).isEmpty());
}

// Device code that saves on its own calls the second revision's writer, which brackets the dialog.
TEST_F(Rev2ParameterFile, TheDevicesWriterDisablesTheDialogWhileItWritesWhateverTheOutcome)
{
    frmMain_Form &form = display();
    // The good write comes first and leaves a complete file. When the rename then fails with a
    // full disk, that file has to survive, so the size is 225 in both passes.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failing write" : "a write");
        if (fails)
            sys::setRenameFunctionForTests([](const char *, const char *) {
                errno = ENOSPC;
                return -1;
            });
        dialogs->clear();
        rev2::WriteParameterFile(path("own.dat"));
        // The replacement is global, so it is taken out again before anything else writes a file.
        sys::setRenameFunctionForTests({});
        EXPECT_FALSE(rev2->enabledWhileWriting);
        EXPECT_TRUE(form.enabled());
        EXPECT_EQ(forms::Screen::mousePointer(), 0);
        EXPECT_EQ(messages().size(), fails ? 1 : 0);
        EXPECT_EQ(readFile(path("own.dat")).size(), 225);
    }
}

TEST_F(Rev2ParameterFile, ALoadLeftAfterAnErrorGivesTheDialogBack)
{
    writeFile(path("in.dat"), header() + record(70, 300));
    frmMain_Form &form = display();
    // The refill fails after the file has been read, while the dialog is still disabled. The error
    // is reported under LoadParameters, and the dialog and pointer must be restored on that way
    // out too.
    device->failSetGeneralControls = ErrNo::InvalidPropertyValue;
    dialogs->answerFile(path("in.dat"));
    load(form);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].procedure, "LoadParameters");
    EXPECT_TRUE(form.enabled());
    EXPECT_EQ(forms::Screen::mousePointer(), 0);
    device->failSetGeneralControls = 0;
}

} // namespace
} // namespace fwtest
