/*
 * Checks the open-file dialog wrapper and its filter splitter without a real window. A scripted
 * dialog object stands in for the forms layer: it hands out prepared answers and keeps the last
 * request, so the tests can compare both what went into the dialog and what came back in the
 * arguments.
 */
#include "M_CommonDlg.h"
#include "RaisedError.h"

#include "forms/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::lcadvt;

namespace {
const QChar kNul(u'\0');

struct DialogCall {
    QString fileName, fileTitle, filter, initialDir, title, defaultExt;
    VbBool mustExist = VbTrue, multiSelect = VbFalse, readOnly = VbFalse, hideReadOnly = VbTrue;
    // The hook and template bits are set on purpose: the chosen-file test expects them gone
    // afterwards, while the unrelated bit 0x8 has to come through.
    int32_t filterIndex = 2, owner = -1, flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | 0x8;

    VbBool show()
    {
        return ShowOpenDialog(fileName, fileTitle, mustExist, multiSelect, readOnly, hideReadOnly, filter, filterIndex, initialDir,
                              title, defaultExt, owner, flags);
    }
};
} // namespace

TEST(CommonDlgTest, GetFilterPartTakesTheIndexedPair)
{
    const QString filter = QStringLiteral("Text") + kNul + "*.txt" + kNul + "All" + kNul + "*.*" + kNul + kNul;
    EXPECT_EQ(GetFilterPart(filter, 1), QStringLiteral("Text") + kNul + "*.txt");
    EXPECT_EQ(GetFilterPart(filter, 2), QStringLiteral("All") + kNul + "*.*");
    EXPECT_EQ(GetFilterPart(filter, 0), QString());
    EXPECT_EQ(GetFilterPart(filter, 3), QString());
    EXPECT_EQ(GetFilterPart(QString(), 1), QString());
}

TEST(CommonDlgTest, AChosenFileFillsTheArgumentsAndACancelClearsThem)
{
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::installDialogs(dialogs);
    dialogs->answerFile(QStringLiteral("/data/lamp.xif"), 2);
    DialogCall call;
    // The second pair uses ":" as its separator; the request that reaches the dialog has "|" in
    // both places.
    call.filter = QStringLiteral("Text|*.txt|Interface:*.xif");
    call.readOnly = VbTrue;

    EXPECT_EQ(call.show(), VbTrue);
    EXPECT_EQ(dialogs->last().filter, QStringLiteral("Text|*.txt|Interface|*.xif"));
    EXPECT_EQ(dialogs->last().filterIndex, 2);
    EXPECT_EQ(call.fileName, QStringLiteral("/data/lamp.xif"));
    EXPECT_EQ(call.fileTitle, QStringLiteral("lamp.xif"));
    EXPECT_EQ(call.filter, QStringLiteral("Interface") + kNul + "*.xif");
    EXPECT_EQ(call.filterIndex, 2);
    // 0x1000, 0x4 and 0x1 come from the Booleans MustExist, HideReadOnly and ReadOnly, and 0x8
    // from the caller's own flags: 0x100D in total.
    EXPECT_EQ(call.flags, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_READONLY | 0x8);
    EXPECT_EQ(call.readOnly, VbTrue);

    EXPECT_EQ(call.show(), VbFalse); // nothing scripted: cancelled
    EXPECT_EQ(call.fileName + call.fileTitle + call.filter, QString());
    EXPECT_EQ(call.flags, 0);
    EXPECT_EQ(call.filterIndex, -1);

    // One character over the limit of 1024, so the call raises before any dialog matters.
    call.fileName = QString(1025, QLatin1Char('x'));
    EXPECT_EQ(raisedError([&] { call.show(); }), ErrNo::InvalidCall);
    // The installed dialogs are global, so they are taken out again before other tests run.
    forms::installDialogs(nullptr);
}
