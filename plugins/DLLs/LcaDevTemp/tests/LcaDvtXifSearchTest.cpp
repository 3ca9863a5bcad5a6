/*
 * Exercises the search for a XIF file that does not exist at the given path. The library asks
 * whether to search, opens the file dialog on OK, and goes round again when that dialog is
 * cancelled; only a chosen file or Cancel on the question ends the loop.
 */
#include "LcaDvtFixture.h"

using namespace lcadvttest;

namespace {
const QString kMissing = QStringLiteral("/nowhere/sensor.xif");
}

TEST_F(LcaDvtFixture, AMissingXifFileIsAskedForAndTheChosenFileImported)
{
    // Answers are queued before the call: OK for the question, then the file for the dialog that
    // follows it.
    dialogs->answer(MsgBoxResult::OK);
    dialogs->answerFile(testXif("sensor.xif"));

    EXPECT_EQ(add(QStringLiteral("Sensor"), kMissing), VbFalse);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "The XIF file '" + kMissing + "' could not be found! Would you like to search for this file by yourself?");
    EXPECT_EQ(shown[0].title, QStringLiteral("Adding Device Template 'Sensor'"));
    EXPECT_EQ(shown[0].style, 49);
    // The question appears under the normal pointer 0, unlike an import error, which is shown
    // under 11.
    EXPECT_EQ(shown[0].pointer, 0);
    ASSERT_EQ(dialogs->files.size(), 1u);
    const forms::FileDialogRequest &r = dialogs->files[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.filter, QStringLiteral("(*.xif)| *.xif"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExt, QStringLiteral(".XIF"));
    EXPECT_EQ(r.fileName, QString());
    EXPECT_EQ(r.initDir + r.title, QString());
    EXPECT_EQ(r.flags, forms::OpenFlags::FileMustExist | forms::OpenFlags::HideReadOnly);
    EXPECT_EQ(templateNames(), QStringList{QStringLiteral("Sensor")});
}

TEST_F(LcaDvtFixture, ACancelledDialogAsksAgainAndCancelOnTheQuestionGivesUp)
{
    dvt->LcaDevTempLanguage(2000);
    dialogs->answer(MsgBoxResult::OK);
    dialogs->answerCancel(); // the open-file dialog
    dialogs->answer(MsgBoxResult::Cancel);

    EXPECT_EQ(add(QStringLiteral("Sensor"), kMissing), VbTrue);

    ASSERT_EQ(shown.size(), 2u);
    for (const Shown &s : shown) {
        // The second question still names the missing path, so the cancelled dialog has not
        // overwritten it.
        EXPECT_EQ(s.prompt, "Die XIF-Datei '" + kMissing + "' konnte nicht gefunden werden! Möchten Sie selbst nach dieser Datei suchen?");
        EXPECT_EQ(s.title, QStringLiteral("Anlegen der Gerätevorlage 'Sensor'"));
    }
    // Two questions but one file dialog: Cancel on the second question ends the call without
    // opening another.
    EXPECT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(deviceTemplate, nullptr);
    EXPECT_TRUE(templateNames().isEmpty());
}
