/*
 * Shows the demo form with a screenshot folder set in the environment, then checks that the saved
 * picture has the window's size and that the controls have 21 distinct type names.
 */
#include "FormsTestSupport.h"

#include "DemoForm.h"
#include "forms/Twips.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace qor;
using namespace qor::forms;
using namespace qor::forms::test;

TEST_F(FormsTest, DemoFormWithEveryControlKindWritesItsScreenshot)
{
    QTemporaryDir dir;
    qputenv("QOR_SCREENSHOT_DIR", dir.path().toUtf8());
    DemoForm f;
    f.show();
    // The variable stays set while the folder is polled, because the picture need not be there
    // when show() returns.
    ASSERT_TRUE(waitFor([&] { return !QDir(dir.path()).entryList({"*.png"}).isEmpty(); }));
    qunsetenv("QOR_SCREENSHOT_DIR");
    const QString file = QDir(dir.path()).filePath(QDir(dir.path()).entryList({"*.png"}).first());
    const QImage shot(file);
    EXPECT_EQ(shot.size(), f.window()->size());
    QStringList kinds;
    for (const auto &c : f.controls())
        if (!kinds.contains(c->typeName()))
            kinds << c->typeName();
    EXPECT_EQ(kinds.size(), 21) << kinds.join(",").toStdString();
    // A control sits at its twips position inside its frame.
    Control &box = f.control("TextBox", 0);
    // At 15 twips a pixel this is (120, 18).
    EXPECT_EQ(box.widget()->pos(), QPoint(twipsToPixels(1800), twipsToPixels(270)));
    f.unload();
}
