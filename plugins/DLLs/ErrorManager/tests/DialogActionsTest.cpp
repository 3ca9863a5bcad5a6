#include "DialogActions.h"
#include "FakeErrorUi.h"

#include "runtime/Cp1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kestrom;

namespace {
class DialogActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.appPath = dir.path();
        state.productName = QStringLiteral("Light Controller");
        state.protocol = QString::fromUtf8("Größe\r\nline");
    }
    QString path() const { return dir.filePath(QStringLiteral("Light Controller.ERR")); }
    QByteArray saved() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    DialogState state;
    FakeErrorUi ui;
};
} // namespace

TEST_F(DialogActionsTest, SaveWritesTheProtocolAndConfirms)
{
    saveProtocol(state, ui);
    EXPECT_EQ(saved(), QByteArray("Gr\xF6\xDF" "e\r\nline\r\n"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("The error protocol has been written into file '%1'!").arg(path()));
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Light Controller"));
    EXPECT_EQ(ui.boxes[0].flags, MsgBoxFlags::Information);
}

TEST_F(DialogActionsTest, SaveAsksBeforeOverwriting)
{
    saveProtocol(state, ui);
    state.protocol = QStringLiteral("new");
    state.language = 2000;

    ui.boxes.clear();
    ui.answers = {MsgBoxFlags::AnswerNo};
    saveProtocol(state, ui);
    EXPECT_EQ(saved(), QByteArray("Gr\xF6\xDF" "e\r\nline\r\n"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, QString::fromUtf8("Vorhandene Datei '%1' überschreiben ?").arg(path()));
    EXPECT_EQ(ui.boxes[0].flags, MsgBoxFlags::YesNo | MsgBoxFlags::Question);

    ui.boxes.clear();
    ui.answers = {MsgBoxFlags::AnswerYes};
    saveProtocol(state, ui);
    EXPECT_EQ(saved(), QByteArray("new\r\n"));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_TRUE(ui.boxes[1].prompt.startsWith(QStringLiteral("Das Fehlerprotokoll wurde")));
}

TEST_F(DialogActionsTest, SaveFailureIsToldAndNeverConfirmed)
{
    state.appPath = dir.filePath(QStringLiteral("missing"));
    saveProtocol(state, ui);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].flags, MsgBoxFlags::Critical);
    EXPECT_TRUE(ui.boxes[0].prompt.contains(QStringLiteral("missing"))) << ui.boxes[0].prompt.toStdString();
    EXPECT_FALSE(ui.boxes[0].prompt.contains(QStringLiteral("has been written")));
}

TEST_F(DialogActionsTest, SavePathForEmptyNames)
{
    DialogState s;
    EXPECT_EQ(savedProtocolPath(s), QStringLiteral("/.ERR"));
    s.appPath = QStringLiteral("/opt/qor/");
    EXPECT_EQ(savedProtocolPath(s), QStringLiteral("/opt/qor/.ERR"));
}

TEST_F(DialogActionsTest, PrintSendsTheLaidOutLinesAndTellsAFailure)
{
    printProtocol(state, ui);
    EXPECT_EQ(ui.printed, QStringList({QString::fromUtf8("Größe "), QStringLiteral("line ")}));
    EXPECT_TRUE(ui.boxes.empty());

    ui.failPrint = true;
    printProtocol(state, ui);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("No printer is installed"));
}
