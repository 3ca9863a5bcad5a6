#include "FormsTestSupport.h"
#include "OutprocTestSupport.h"

#include "forms/ApplicationSetup.h"
#include "forms/Form.h"
#include "forms/MenuBar.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

using namespace qor::forms;
using namespace qor::forms::test;

using outproc_test::loadedImagePlugIns;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Every menu bar asks the style for its overflow button's icon when it is made, and reading the
// icon's file would ask every image format plug-in, loading each. With the application style the
// file is read when the icon is first used; the icon is then the style's own.
TEST_F(FormsTest, AMenuBarIsShownWithoutImagePlugInsAndItsOverflowIconIsTheStyles)
{
    installApplicationStyle();
    const qint64 self = QCoreApplication::applicationPid();
    ASSERT_EQ(loadedImagePlugIns(self), QStringList()) << "a test runs in a process of its own";
    Form f("frmMenu", [](Form &f) {
        auto &bar = f.add<MenuBar>("ActiveBar");
        bar.addBand("MainMenu", 1);
        bar.addTool("MainMenu", "MainHelp", "&Help");
    });
    f.show();
    f.window()->grab();
    EXPECT_EQ(loadedImagePlugIns(self), QStringList());

    QToolButton *overflow = f.ctl<MenuBar>("ActiveBar").menuBar()->findChild<QToolButton *>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->icon().isNull());
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon onDemand = which == QStyle::SP_ToolBarHorizontalExtensionButton ? overflow->icon() : style->standardIcon(which);
        const QIcon styles = plain->standardIcon(which);
        EXPECT_EQ(onDemand.availableSizes(), styles.availableSizes()) << which;
        for (const int side : {8, 16, 24, 32}) {
            EXPECT_EQ(onDemand.actualSize(QSize(side, side)), styles.actualSize(QSize(side, side))) << which << " " << side;
            EXPECT_EQ(onDemand.pixmap(side, QIcon::Disabled).toImage(), styles.pixmap(side, QIcon::Disabled).toImage()) << which << " " << side;
            EXPECT_EQ(onDemand.pixmap(side).toImage(), styles.pixmap(side).toImage()) << which << " " << side;
        }
    }
    // Another icon is the style's at once.
    EXPECT_EQ(style->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
              plain->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}
