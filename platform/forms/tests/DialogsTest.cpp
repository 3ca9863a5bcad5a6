/*
 * Drives message boxes, file dialogs and the folder dialog without a user and checks both what was
 * shown and what was answered. In the DialogsTest cases a test queues an answer on the seam, calls
 * the dialog code and reads the record of the last dialog back. One test replaces that seam by a
 * script file named in the environment, and another presses a button in a real QMessageBox.
 * Answers have to be queued, or a timer started, before the call that shows the dialog.
 */
#include "FormsTestSupport.h"

#include "forms/CommonDialog.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/ScriptedDialogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(DialogsTest, MessageBoxesRecordWhatWasShownAndAnswerTheDefaultUnlessScripted)
{
    using namespace MsgBoxStyle;
    // A style is a sum of button set, icon and default button. YesNo + Question + DefaultButton2
    // is 4 + 32 + 256 = 292 and has to be recorded apart as 4, 32 and 2, with No as the unscripted
    // answer.
    struct Case { int32_t style; int buttons; int icon; int defaultButton; int16_t unscripted; };
    const Case cases[] = {
        {OKOnly, 0, 0, 1, MsgBoxResult::OK},
        {OKOnly + Critical, 0, 16, 1, MsgBoxResult::OK},
        {OKCancel + Exclamation, 1, 48, 1, MsgBoxResult::OK},                   // style 49
        {YesNo + Question, 4, 32, 1, MsgBoxResult::Yes},
        {YesNo + Question + DefaultButton2, 4, 32, 2, MsgBoxResult::No},         // "No as default"
        {OKOnly + Information + DefaultButton2, 0, 64, 1, MsgBoxResult::OK},    // no second button
    };
    for (const Case &c : cases) {
        EXPECT_EQ(msgBox("Text\r\n\r\nmore", c.style, "Title"), c.unscripted) << c.style;
        const ShownDialog &d = seam->last();
        EXPECT_EQ(d.kind, "MsgBox");
        EXPECT_EQ(d.text, "Text\r\n\r\nmore");
        EXPECT_EQ(d.title, "Title");
        EXPECT_EQ(d.buttons, c.buttons) << c.style;
        EXPECT_EQ(d.icon, c.icon) << c.style;
        EXPECT_EQ(d.defaultButton, c.defaultButton) << c.style;
    }
    seam->answer(MsgBoxResult::No);
    EXPECT_EQ(msgBox("Quit?", YesNo + Question + DefaultButton2, "frmMain"), MsgBoxResult::No);
    seam->answer(MsgBoxResult::Cancel);
    EXPECT_EQ(msgBox("XIF missing", OKCancel + Exclamation, "Adding"), MsgBoxResult::Cancel);
    seam->answer(MsgBoxResult::Yes); // not a button of an OK box: the default answers
    EXPECT_EQ(msgBox("Only OK", 0), MsgBoxResult::OK);
    EXPECT_EQ(seam->last().title, "Arvold"); // no title of its own: the program's title
}

TEST_F(DialogsTest, CommonDialogKeepsTheNameClearsItOnCancelAndRaises32755WhenAsked)
{
    Form f("frmMain", [](Form &f) { f.add<CommonDialog>("cdl"); });
    auto &cdl = f.ctl<CommonDialog>("cdl");
    cdl.dialogTitle = "Load Parameters from File";
    cdl.filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
    cdl.initDir = "/opt/plugin";
    cdl.flags = 0x201004;
    cdl.cancelError = true;
    // The answer is queued first, because showOpen() returns with the chosen name already in
    // fileName.
    seam->answerFile("/opt/plugin/a.dat");
    cdl.showOpen();
    EXPECT_EQ(cdl.fileName, "/opt/plugin/a.dat");
    EXPECT_EQ(cdl.get("FileTitle").toString(), "a.dat");
    const ShownDialog &open = seam->last();
    EXPECT_EQ(open.kind, "Open");
    EXPECT_EQ(open.title, "Load Parameters from File");
    EXPECT_EQ(open.filter, "Data (*.dat)|*.dat|All (*.*)|*.*");
    EXPECT_EQ(open.initDir, "/opt/plugin");
    EXPECT_EQ(open.flags, 0x201004);

    cdl.flags = 0x208806;
    // With CancelError on, a cancel does two things: it raises the error and it empties the name
    // kept from the Open dialog.
    seam->answerCancel();
    EXPECT_EQ(errorOf([&] { cdl.showSave(); }), ErrNo::CancelError);
    EXPECT_EQ(seam->last().fileName, "/opt/plugin/a.dat"); // the last name was offered again
    EXPECT_EQ(cdl.fileName, "");

    // With CancelError off a cancel returns without an error, so the empty FileName is the only
    // sign of it. The members are reached by name here, through put, call and get.
    cdl.put("CancelError", Variant(false));
    EXPECT_EQ(errorOf([&] { cdl.call("ShowOpen"); }), 0); // unscripted: cancelled
    EXPECT_EQ(cdl.get("FileName").toString(), "");
}

TEST_F(DialogsTest, ProcessLevelScriptReadsAnswersFromAFileAndAppendsWhatWasShown)
{
    QTemporaryDir dir;
    const QString answers = dir.filePath("answers.txt"), record = dir.filePath("shown.jsonl");
    QFile a(answers);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    // The line with # is skipped. "No" answers the message box and the path answers the file
    // dialog, so nothing is left for browseFolder(), which then returns no value.
    a.write("# the quit question\nNo\n/tmp/x.dat\n");
    a.close();
    qputenv("QOR_DIALOG_ANSWERS", answers.toUtf8());
    qputenv("QOR_DIALOG_RECORD", record.toUtf8());
    installDialogs(nullptr); // back to the default, which now follows the environment
    EXPECT_EQ(msgBox("Parameter have been changed !", 4 + 32 + 256, "Light Controller"), MsgBoxResult::No);
    FileDialogRequest r;
    r.title = "Load";
    EXPECT_EQ(dialogs().fileDialog(r).fileName, "/tmp/x.dat");
    EXPECT_FALSE(dialogs().browseFolder({}).has_value());
    qunsetenv("QOR_DIALOG_ANSWERS");
    qunsetenv("QOR_DIALOG_RECORD");
    // Installed once more after the variables are gone, so that later dialogs do not follow this
    // script.
    installDialogs(nullptr);

    QFile rec(record);
    ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
    // trimmed() drops the newline at the end, which split() would otherwise turn into an extra,
    // empty line.
    const QList<QByteArray> lines = rec.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject box = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(box["text"].toString(), "Parameter have been changed !");
    EXPECT_EQ(box["title"].toString(), "Light Controller");
    EXPECT_EQ(box["buttons"].toInt(), 4);
    EXPECT_EQ(box["icon"].toInt(), 32);
    EXPECT_EQ(box["default"].toInt(), 2);
    // The answer is written as a string holding the platform's code: 7 is No.
    EXPECT_EQ(box["answer"].toString(), "7");
    EXPECT_EQ(QJsonDocument::fromJson(lines[2]).object()["answer"].toString(), "cancel");
}

TEST_F(DialogsTest, ScriptRunsCodeWhileTheBoxIsOpen)
{
    int during = 0;
    // The hook runs before msgBox() returns, so it sees the box as still open.
    seam->onShow = [&](const ShownDialog &d) {
        if (d.kind == "MsgBox")
            ++during;
    };
    msgBox("x");
    EXPECT_EQ(during, 1);
}

TEST(DialogFilterTest, PlatformFiltersBecomeQtNameFilters)
{
    // Descriptions and patterns alternate between the bars, and each pair becomes one Qt filter
    // with the pattern in parentheses.
    EXPECT_EQ(qtNameFilters("Data (*.dat)|*.dat|All (*.*)|*.*"),
              (QStringList{"Data (*.dat) (*.dat)", "All (*.*) (*.*)"}));
    // The space before the pattern is dropped.
    EXPECT_EQ(qtNameFilters("(*.xif)| *.xif"), QStringList{"(*.xif) (*.xif)"});
    EXPECT_EQ(qtNameFilters(""), QStringList{});
}

// The production seam shows a real QMessageBox with the requested default button and answers
// the platform's code of the button pressed.
TEST_F(FormsTest, QtMessageBoxMapsButtonsDefaultsAndAnswers)
{
    auto qt = makeQtDialogs();
    QString defaultText;
    // messageBox() blocks in its own event loop, so the click is scheduled beforehand and runs
    // inside that loop.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        defaultText = box->defaultButton()->text();
        // Yes is pressed although No is the default, so the result shows the pressed button and
        // not the default.
        box->button(QMessageBox::Yes)->click();
    });
    MessageBoxRequest r;
    r.text = "Quit?";
    r.title = "frmMain";
    r.style = 4 + 32 + 256;
    EXPECT_EQ(qt->messageBox(r), MsgBoxResult::Yes);
    EXPECT_TRUE(defaultText.contains("No")) << defaultText.toStdString();
}
