/*
 * Checks the call history that the error manager prints into its protocol. The tests record calls,
 * raise an error through the fixture and compare the history lines cut out of the resulting
 * protocol with the expected ones. The fixture's fixed clock makes the time in each line
 * predictable.
 */
#include "ErrMngFixture.h"

namespace {
// Takes the lines between the heading and the next rule of 70 dashes. Without such a rule `to` is
// -1 and the list is empty.
QStringList historyOf(const QString &protocol)
{
    QStringList lines = protocol.split(QStringLiteral("\r\n"));
    qsizetype from = lines.indexOf(QStringLiteral("HISTORY:")) + 1;
    qsizetype to = lines.indexOf(QString(70, QLatin1Char('-')), from);
    QStringList out;
    for (qsizetype i = from; i < to; ++i)
        out << lines[i].mid(10); // without the indent
    return out;
}
QStringList calls(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("14:05:09 call %1").arg(i);
    return out;
}
} // namespace

TEST_F(ErrMngTest, HistoryKeepsTheLastTwentyOldestFirst)
{
    struct Case {
        int recorded;
        int firstShown;
    };
    // The cases surround the limit of twenty: 21 calls drop the first, and 45 leave 26 to 45.
    for (Case c : {Case{3, 1}, Case{20, 1}, Case{21, 2}, Case{25, 6}, Case{45, 26}}) {
        SCOPED_TRACE(c.recorded);
        // A new manager for each case, so no calls of the case before are counted.
        mgr = qor::createObject<Qor_ErrMng>(QStringLiteral("Qor_ErrorManager.Qor_ErrMng"));
        for (int i = 1; i <= c.recorded; ++i)
            mgr->QorCallStack(QStringLiteral("call %1").arg(i));
        onError(6);
        EXPECT_EQ(historyOf(ui.dlg.state.protocol), calls(c.firstShown, c.recorded));
    }
}

TEST_F(ErrMngTest, EmptyTraceTextRecordsTheTimeAndABlank)
{
    mgr->QorCallStack({});
    onError(6);
    EXPECT_EQ(historyOf(ui.dlg.state.protocol), QStringList{QStringLiteral("14:05:09 ")});
}

TEST_F(ErrMngTest, NothingIsRecordedWhileTheErrorIsHandled)
{
    mgr->QorCallStack(QStringLiteral("before"));
    ui.dlg.whileShown = [&] { mgr->QorCallStack(QStringLiteral("during the dialog")); };
    onError(6);
    ui.dlg.whileShown = {};
    // The second protocol shows both calls, so handling an error does not empty the history.
    mgr->QorCallStack(QStringLiteral("after"));
    onError(6);
    EXPECT_EQ(historyOf(ui.dlg.state.protocol), QStringList({QStringLiteral("14:05:09 before"), QStringLiteral("14:05:09 after")}));
}
