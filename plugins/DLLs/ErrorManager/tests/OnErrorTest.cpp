/*
 * Raises errors at the error manager and checks its answer, its message boxes, its dialog and its
 * log. Tests set up mgr, raise an error through onError or QorOnError, then read what boxes, ui
 * and logBytes() recorded. An answer of 3 goes with a memory error, an answer of 2 with an error
 * that the dialog shows or that arrives while the dialog is open. The last test goes the whole
 * way, from an error inside a traced procedure through the installed handler to the dialog.
 */
#include "ErrMngFixture.h"
#include "InstallErrorHandler.h"
#include "RaisedError.h"

#include "automation/ErrorFrame.h"

TEST_F(ErrMngTest, MemoryErrorsEndTheProgramWithTheCriticalMessageOnly)
{
    // The log is configured first, so the empty log checked below shows that memory errors bypass
    // it, not that it was off.
    configureLog();
    mgr->letQorErrProductName(QStringLiteral("Light Controller"));
    for (int32_t number : {7, 326, int32_t(0x8007000E)}) {
        SCOPED_TRACE(number);
        // Boxes pile up over the rounds; without this the second number would find two and stop
        // the test at the size check.
        boxes->clear();
        EXPECT_EQ(onError(number), 3);
        ASSERT_EQ(boxes->shown().size(), 1u);
        EXPECT_EQ(boxes->last().text, QStringLiteral("There is a memory problem in the Windows system. Please close some "
                                                     "other applications and try to start Light Controller again."));
        EXPECT_EQ(boxes->last().title, QStringLiteral("Error"));
        EXPECT_EQ(boxes->last().icon, qor::forms::MsgBoxStyle::Critical);
        EXPECT_EQ(boxes->last().buttons, qor::forms::MsgBoxStyle::OKOnly);
    }
    EXPECT_EQ(ui.dlg.shows, 0);
    EXPECT_TRUE(logBytes().isEmpty());

    // Language 2000 switches both the text and the title to German, with the same manager and no
    // other setup.
    mgr->letQorErrLanguage(2000);
    onError(7);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Es liegt ein akutes Speicherproblem")));
    EXPECT_EQ(boxes->last().title, QStringLiteral("Fehler"));
}

TEST_F(ErrMngTest, OtherErrorsShowTheDialogAndLeaveTheProcedure)
{
    mgr->letQorErrProductName(QStringLiteral("Light Controller"));
    mgr->QorCallStack(QStringLiteral("x"));
    // The line number and the error number are separate arguments: -5 becomes the third row of the
    // dialog and -2147217900 the fourth, both with their sign.
    qor::Variant answer = mgr->QorOnError(-5, qor::VbError(-2147217900, {}, QStringLiteral("LNS")),
                                          QStringLiteral("frmMain"), QStringLiteral("Send"));
    EXPECT_EQ(answer.type(), qor::Variant::Type::Integer);
    EXPECT_EQ(answer.toInt16(), 2);
    EXPECT_EQ(ui.dlg.shows, 1);
    EXPECT_EQ(ui.dlg.rows, (std::array<QString, 4>{QStringLiteral("frmMain"), QStringLiteral("Send"), QStringLiteral("-5"),
                                                   QStringLiteral("-2147217900")}));
    EXPECT_EQ(ui.dlg.texts.caption, QStringLiteral("Error (Light Controller)"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.pointerResets, 1);
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(ErrMngTest, OnlyMinusOneTurnsTheLogOn)
{
    configureLog();
    // -1 has to come last: the log is not emptied between rounds, so an entry written earlier
    // would make the checks for 0 and 1 fail.
    for (int16_t flag : {0, 1, -1}) {
        mgr->letQorSaveErrLogFile(qor::VbBool(flag));
        onError(6);
        EXPECT_EQ(logBytes().isEmpty(), flag != -1) << flag;
    }
}

TEST_F(ErrMngTest, NestedErrorWhileTheDialogIsOpenIsLoggedAndAnsweredAtOnce)
{
    configureLog();
    mgr->QorCallStack(QStringLiteral("first"));
    int16_t nestedAnswer = 0;
    // Runs while the first dialog is open, so the inner QorOnError is called before the outer one
    // has returned.
    ui.dlg.whileShown = [&] {
        nestedAnswer = mgr->QorOnError(77, qor::VbError(91, {}, QStringLiteral("second")), QStringLiteral("frmLNS"),
                                       QStringLiteral("NvUpdate"))
                           .toInt16();
        // Still inside the first error: the history stays frozen after the nested call.
        mgr->QorCallStack(QStringLiteral("still during the dialog"));
    };
    EXPECT_EQ(onError(6), 2);
    EXPECT_EQ(nestedAnswer, 2);
    EXPECT_EQ(ui.dlg.shows, 1);
    // One prepare for two errors shows that the nested one did not touch the open dialog, not even
    // its contents.
    EXPECT_EQ(ui.dlg.prepares, 1);
    EXPECT_EQ(ui.dlg.rows[0], QStringLiteral("M_PlugIn")); // the open dialog keeps the first error
    EXPECT_TRUE(ui.dlg.state.protocol.contains(QStringLiteral("Error-No:\t6\r\n")));

    QString log = QString::fromLatin1(logBytes());
    EXPECT_EQ(log.count(QStringLiteral("E R R O R   P R O T O C O L")), 2);
    // The first error was logged before its dialog opened, the nested one after it.
    EXPECT_LT(log.indexOf(QStringLiteral("Error-No:\t6\r\n")), log.indexOf(QStringLiteral("Error-No:\t91")));
    EXPECT_FALSE(log.contains(QStringLiteral("still during the dialog")));

    // The callback would otherwise run again in the next dialog and raise another nested error.
    ui.dlg.whileShown = {};
    mgr->QorCallStack(QStringLiteral("after"));
    // A new error after the dialog has closed shows that the history accepts entries again;
    // 14:05:09 is the fixture's clock.
    onError(6);
    EXPECT_TRUE(ui.dlg.state.protocol.contains(QStringLiteral("14:05:09 after")));
}

TEST_F(ErrMngTest, DialogThatCannotBeMadeIsRaisedAfterTheProtocolIsLoggedAndRecordingResumes)
{
    configureLog();
    ui.dlg.failPrepare = true;
    // The failure to prepare the dialog reaches the caller as 1007, in place of an answer.
    EXPECT_EQ(raisedError([&] { onError(6, 10, QStringLiteral("lost error")); }), 1007);
    EXPECT_TRUE(logBytes().contains("lost error")) << "the error is on record although no dialog could show it";
    // A log entry is the protocol, which itself ends in a rule and CR LF, followed by one more CR
    // LF as an empty line.
    EXPECT_TRUE(logBytes().endsWith(QByteArray(70, '-') + "\r\n\r\n"));
    EXPECT_EQ(ui.dlg.shows, 0);
    ui.dlg.failPrepare = false;
    // The failed dialog must not leave the history frozen, so an entry made now has to appear in
    // the next protocol.
    mgr->QorCallStack(QStringLiteral("recorded again"));
    onError(6);
    EXPECT_TRUE(ui.dlg.state.protocol.contains(QStringLiteral("recorded again")));
}

TEST_F(ErrMngTest, TracedProceduresReportThroughTheInstalledManager)
{
    installAsErrorHandler(mgr);
    int reached = 0;
    // The step numbers serve as line numbers. Step 2 raises 6, the manager answers 2, and the
    // procedure is left with the result that step 1 had set: 5 comes back and step 3 never runs.
    int16_t result = qor::traced<int16_t>({"M_PlugIn", "InitApp", "[M_PlugIn] Public Function InitApp()"}, [&](auto &f) {
        f.step(1, [&] { f.result = 5; });
        f.step(2, [&] { qor::raiseError(qor::ErrNo::Overflow); });
        f.step(3, [&] { reached = 3; });
    });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(ui.dlg.rows, (std::array<QString, 4>{QStringLiteral("M_PlugIn"), QStringLiteral("InitApp"), QStringLiteral("2"),
                                                   QStringLiteral("6")}));
    EXPECT_TRUE(ui.dlg.state.protocol.contains(QStringLiteral("14:05:09 [M_PlugIn] Public Function InitApp()")));

    // Once the program has released the manager, errors go on to the caller.
    mgr.reset();
    // The installed handler does not keep the manager alive: after the reset, error 13 passes
    // through traced to the caller.
    EXPECT_EQ(raisedError([] { qor::traced({"M", "P", "[M] Sub P()"}, [](auto &f) { f.step(1, [] { qor::raiseError(13); }); }); }), 13);
    // Handler and hook are set by free functions, outside the fixture, so the test takes them out
    // itself.
    qor::setErrorHandler({});
    qor::setTraceHook({});
}
