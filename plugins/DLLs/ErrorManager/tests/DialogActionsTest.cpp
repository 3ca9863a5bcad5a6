/*
 * Runs the Save and Print actions directly on a dialog state, without the error dialog or a
 * manager. Each test checks both the file left in a temporary folder and the message boxes, which
 * are recorded and answered by a script. Recorded boxes add up until they are cleared, so the
 * expected counts depend on the order of the calls.
 */
#include "DialogActions.h"
#include "OffscreenApp.h"
#include "ScriptedBoxes.h"

#include "runtime/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrom;
using namespace qor::forms;

namespace {
class DialogActionsTest : public ::testing::Test {
protected:
    // The language is left at its default, for which the tests expect English messages.
    void SetUp() override
    {
        offscreenApp();
        state.appPath = dir.path();
        state.productName = QStringLiteral("Light Controller");
        state.protocol = QString::fromUtf8("Größe\r\nline");
    }
    QString path() const { return dir.filePath(QStringLiteral("Light Controller.ERR")); }
    QByteArray saved() const
    {
        QFile f(path());
        // The marker tells a file that cannot be opened from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    DialogState state;
    ScriptedBoxes boxes;
};
} // namespace

TEST_F(DialogActionsTest, SaveWritesTheProtocolAndConfirms)
{
    saveProtocol(state);
    // The file is in code page 1252, where ö is F6 and ß is DF, and gains a final CR LF. The
    // literal is split because the following "e" would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(saved(), QByteArray("Gr\xF6\xDF" "e\r\nline\r\n"));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("The error protocol has been written into file '%1'!").arg(path()));
    EXPECT_EQ(boxes->last().title, QStringLiteral("Light Controller"));
    EXPECT_EQ(boxes->last().icon, MsgBoxStyle::Information);
}

TEST_F(DialogActionsTest, SaveAsksBeforeOverwriting)
{
    saveProtocol(state);
    state.protocol = QStringLiteral("new");
    state.language = 2000;

    // Drops the confirmation of the first save, so the counts below start at zero.
    boxes->clear();
    boxes->answer(MsgBoxResult::No);
    saveProtocol(state);
    EXPECT_EQ(saved(), QByteArray("Gr\xF6\xDF" "e\r\nline\r\n"));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8("Vorhandene Datei '%1' überschreiben ?").arg(path()));
    EXPECT_EQ(boxes->last().buttons, MsgBoxStyle::YesNo);
    EXPECT_EQ(boxes->last().icon, MsgBoxStyle::Question);

    boxes->clear();
    boxes->answer(MsgBoxResult::Yes);
    saveProtocol(state);
    EXPECT_EQ(saved(), QByteArray("new\r\n"));
    // The question and then the confirmation; after No there was the question alone.
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Das Fehlerprotokoll wurde")));
}

TEST_F(DialogActionsTest, SaveFailureIsToldAndNeverConfirmed)
{
    // The folder does not exist, so the file cannot be created.
    state.appPath = dir.filePath(QStringLiteral("missing"));
    saveProtocol(state);
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->last().icon, MsgBoxStyle::Critical);
    EXPECT_TRUE(boxes->last().text.contains(QStringLiteral("missing"))) << boxes->last().text.toStdString();
    EXPECT_FALSE(boxes->last().text.contains(QStringLiteral("has been written")));
}

TEST_F(DialogActionsTest, SavePathForEmptyNames)
{
    DialogState s;
    EXPECT_EQ(savedProtocolPath(s), QStringLiteral("/.ERR"));
    s.appPath = QStringLiteral("/opt/qor/");
    // A folder that already ends in "/" gets no second one, and an empty product name leaves just
    // the extension.
    EXPECT_EQ(savedProtocolPath(s), QStringLiteral("/opt/qor/.ERR"));
}

TEST_F(DialogActionsTest, PrintMakesOneDocumentAndTellsAFailure)
{
    const QString pdf = dir.filePath(QStringLiteral("protocol.pdf"));
    {
        // The block ends the printer's life before the size of its file is read.
        PdfPrinter printer(pdf);
        printProtocol(state);
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(boxes->shown().size(), 1u); // where the file went
    EXPECT_EQ(boxes->last().icon, MsgBoxStyle::Information);
    EXPECT_TRUE(boxes->last().text.contains(pdf));

    PdfPrinter broken(dir.filePath(QStringLiteral("missing/protocol.pdf")));
    printProtocol(state);
    // The count includes the box of the successful print above.
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(boxes->last().icon, MsgBoxStyle::Critical);
    EXPECT_TRUE(boxes->last().text.contains(QStringLiteral("protocol.pdf"))) << boxes->last().text.toStdString();
}
