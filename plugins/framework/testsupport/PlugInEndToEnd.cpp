/*
 * Drives a plug-in program from outside and checks it from two sides: the remote forms client
 * types, clicks and reads in its main dialog, while the network tool shows what reached the
 * database. The checks note the last journal id before an action and then read only the rows after
 * it. The larger scenarios script their message box answers before they open the dialog, and they
 * end by closing it and waiting for the program to go.
 */
#include "PlugInEndToEnd.h"

#include <QDBusConnection>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>

namespace plugintest {

void PlugInEndToEnd::SetUp()
{
    outproc_test::app();
    // The skip returns from SetUp, so no network is built, and the test body does not run.
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    // An empty string means success; otherwise the assertion prints the step that failed and its
    // error.
    ASSERT_EQ(session.createDemoNetwork({session.device()}), "");
}

void PlugInEndToEnd::openDialog()
{
    const outproc_test::ToolResult r = process().configure();
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    ASSERT_GT(process().programPid(), 0);
    ASSERT_TRUE(forms().shown(kMain));
}

void PlugInEndToEnd::closeDialog()
{
    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_TRUE(process().waitForProgramEnd());
}

QString PlugInEndToEnd::lastSystemMode()
{
    // A row reads "system-mode System 1", so the part after the last space is the mode.
    const QStringList modes = journalSince(0).filter(QRegularExpression(QStringLiteral("^system-mode ")));
    return modes.isEmpty() ? QStringLiteral("0") : modes.last().section(u' ', -1);
}

QString PlugInEndToEnd::box(int16_t i) { return forms().text(kMain, QStringLiteral("TextBox"), i); }

QVariant PlugInEndToEnd::property(const QString &control, int16_t i, const QString &name)
{
    return forms().get(kMain, control, i, name);
}

QStringList PlugInEndToEnd::journalSince(qint64 from)
{
    QStringList rows;
    for (const QJsonValue &r : process().journal(from))
        rows << r[QLatin1String("kind")].toString() + u' ' + r[QLatin1String("object")].toString() + u' ' +
                    r[QLatin1String("detail")].toString();
    return rows;
}

void PlugInEndToEnd::menu(const QString &command) { forms().click(kMain, QStringLiteral("ActiveBar"), -1, command); }

QStringList PlugInEndToEnd::shownKinds()
{
    QStringList kinds;
    for (const QJsonValue &d : process().shownDialogs())
        kinds << d[QLatin1String("kind")].toString();
    return kinds;
}

QByteArray PlugInEndToEnd::fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList PlugInEndToEnd::sendEditInsideModeBracket(int16_t i, const QString &text)
{
    // The closing row can only be checked against a mode known beforehand, so at least one earlier
    // mode row is required.
    const QStringList before = journalSince(0).filter(QRegularExpression(QStringLiteral("^system-mode ")));
    if (before.isEmpty()) {
        ADD_FAILURE() << "the system's mode was never set";
        return {};
    }
    const QString modeBefore = before.last().section(u' ', -1);
    // Taken before the typing, so a row the edit itself wrote would show up ahead of the bracket
    // and fail the check of the first row.
    const qint64 from = process().lastJournalId();
    forms().setText(kMain, QStringLiteral("TextBox"), i, text);
    EXPECT_TRUE(applyEnabled());
    forms().click(kMain, QStringLiteral("CommandButton"), 2); // Apply

    const QStringList rows = journalSince(from);
    // The opening and closing rows make two at least. With four rows the result is the middle two;
    // with exactly two it is empty.
    if (rows.size() < 2) {
        ADD_FAILURE() << "the send left no mode bracket: " << rows.join(u'\n').toStdString();
        return {};
    }
    EXPECT_EQ(rows.first(), QStringLiteral("system-mode System 1"));
    EXPECT_EQ(rows.last(), QStringLiteral("system-mode System ") + modeBefore);
    return rows.mid(1, rows.size() - 2);
}

void PlugInEndToEnd::typedOutOfRangeIsRefusedThenClamped(const OutOfRangeEdit &edit)
{
    const QString textBox = QStringLiteral("TextBox");
    // One answer for each message box in the order they appear: the out-of-range refusal, the
    // clamp message, and the question on closing. The message counts of 1, 2 and 3 below follow
    // this order.
    process().scriptAnswers({QStringLiteral("ok"), QStringLiteral("ok"), QStringLiteral("yes")});
    openDialog();
    const qint64 from = process().lastJournalId();
    forms().setText(kMain, textBox, 0, edit.typed);
    EXPECT_EQ(property(textBox, 0, QStringLiteral("ForeColor")).toInt(), 255);
    EXPECT_TRUE(applyEnabled());

    menu(QStringLiteral("WriteParameters"));
    ASSERT_EQ(process().messages().size(), 1);
    EXPECT_EQ(process().messages().last(),
              QStringLiteral("One or more values read are out of range !||Please check the red marked values."));
    EXPECT_TRUE(journalSince(from).isEmpty()) << journalSince(from).join(u'\n').toStdString();

    // The click moves the focus from box 0 to box 1, and leaving box 0 is what triggers the clamp.
    forms().click(kMain, textBox, 1);
    ASSERT_EQ(process().messages().size(), 2);
    EXPECT_EQ(process().messages().last(), edit.clampMessage);
    EXPECT_EQ(box(0), edit.clamped);
    EXPECT_TRUE(journalSince(from).isEmpty());
    // This value comes from the database through the network tool, so it shows the device's state
    // and not what the dialog displays.
    EXPECT_EQ(process().cp(edit.cp), edit.cpRaw);

    EXPECT_TRUE(forms().unload(kMain));
    EXPECT_EQ(process().messages().size(), 3);
    EXPECT_TRUE(process().waitForProgramEnd());
    // Only CP writes are ruled out here; other rows that closing adds to the journal do not fail
    // the test.
    EXPECT_TRUE(journalSince(from).filter(QStringLiteral("cp-write")).isEmpty());
}

void PlugInEndToEnd::refusedWriteIsNamedOnce(const QString &item, int16_t i, const QString &typed, const QString &message,
                                             const QString &kept)
{
    // The first answer is for the refused write, the second for the question on closing.
    process().scriptAnswers({QStringLiteral("ok"), QStringLiteral("yes")});
    openDialog();
    // Added once the dialog is open, so that nothing done during opening can use up the single
    // refusal before Apply.
    injectFault(QStringLiteral("cp"), QStringLiteral("5"), QStringLiteral("put"), item);
    forms().setText(kMain, QStringLiteral("TextBox"), i, typed);
    forms().click(kMain, QStringLiteral("CommandButton"), 2); // Apply
    // Comparing the whole list also fails the test when the refusal is reported twice.
    EXPECT_EQ(process().messages(), QStringList{message});
    EXPECT_EQ(box(i), kept);
    EXPECT_TRUE(applyEnabled());
    closeDialog();
}

void PlugInEndToEnd::injectFault(const QString &kind, const QString &member, const QString &access, const QString &item)
{
    QStringList args{QStringLiteral("fault-add"), QStringLiteral("--access"), access, QStringLiteral("--times"), QStringLiteral("1")};
    const DeviceDescription &device = process().device();
    // The part before the first slash is the object and the rest is the item; a plain name belongs
    // to the device's own block. With an empty item no --object is passed, and the fault covers
    // the whole kind.
    if (item.contains(u'/'))
        args << QStringLiteral("--object") << device.objectItemPath(item.section(u'/', 0, 0), item.section(u'/', 1));
    else if (!item.isEmpty())
        args << QStringLiteral("--object") << device.itemPath(item);
    args << kind << member << QStringLiteral("70");
    const outproc_test::ToolResult r = process().nettool(args);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}

} // namespace plugintest
