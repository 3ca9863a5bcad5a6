/*
 * Drives the catalogue class as a client would, creating it by its class identity and calling it
 * by member id, then compares the rows it left in the database. Each test has its own database in
 * a temporary folder, which the class finds through an environment variable. The fixture reads
 * that database through a connection of its own.
 */
#include "CatalogueRegistrar.h"
#include "CatalogueTable.h"

#include "automation/ClassRegistry.h"
#include "lns/LnsError.h"
#include "lns/NetworkModel.h"
#include "runtime/tests/RuntimeTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qor;
using namespace qor::catalogue;

using qor::rt::test::errorOf;

namespace {
// A network database in a temporary folder, named by the variable the catalogue class reads.
class CatalogueRegistrarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt allows one application object per process and keeps using argc and argv, so all of
        // these are static and shared by the tests.
        static int argc = 1;
        static char name[] = "catalogue_standin_tests";
        static char *argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("net.qlns"));
        // The file must exist before the class is created, because the class opens only an
        // existing database.
        db = std::make_unique<lns::NetworkDb>(path, lns::NetworkDb::OpenMode::Create);
        qputenv(lns::NetworkDb::kPathVariable, path.toLocal8Bit());
    }
    void TearDown() override { qunsetenv(lns::NetworkDb::kPathVariable); }

    ObjectRef create() { return createObject<Dispatch>(kClassIdentity); }
    int32_t open(const ObjectRef &c, const QString &catalogue)
    {
        // The arguments are catalogue, flags, handle and result. The result starts at -1, so that
        // the 0 checked below must have been written by the call.
        Args a{catalogue, int32_t(0), int32_t(0), int32_t(-1)};
        c->call(1, a);
        EXPECT_EQ(a.at(3).toInt32(), 0);
        return a.at(2).toInt32();
    }
    QStringList rows()
    {
        QStringList out;
        for (const CatalogueRow &r : CatalogueTable::rows(*db))
            out << QStringLiteral("%1 %2 %3").arg(r.handle).arg(r.operation, r.text);
        return out;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<lns::NetworkDb> db;
};
} // namespace

TEST_F(CatalogueRegistrarTest, RecordsARegistrationFromOpenToClose)
{
    // The fixture has made the database but not the table; that comes with create().
    EXPECT_TRUE(rows().isEmpty()); // a database that never met the class lists nothing
    ObjectRef c = create();
    const int32_t h = open(c, QStringLiteral("cat.dat"));
    Args add{h, QStringLiteral("lamp.xif"), int32_t(-1)};
    c->call(4, add);
    EXPECT_EQ(add.at(2).toInt32(), 0);
    c->call(7, Args{h, int32_t(0)});
    c->call(3, Args{h, int32_t(0)});

    const QString hs = QString::number(h);
    // Commit and close record an empty text, hence the space at the end of their entries.
    EXPECT_EQ(rows(), (QStringList{hs + " open cat.dat", hs + " add lamp.xif", hs + " commit ", hs + " close "}));
}

TEST_F(CatalogueRegistrarTest, RefusesHandlesThatAreNotOpenAndPlacesItDoesNotOffer)
{
    ObjectRef c = create();
    const int32_t h = open(c, QString());
    c->call(3, Args{h, int32_t(0)});

    // The last row of h is now "close", so adding is refused; h + 100 in the next check has no row
    // at all.
    EXPECT_EQ(errorOf([&] { c->call(4, Args{h, QStringLiteral("x"), int32_t(0)}); }), kInvalidHandle);
    EXPECT_EQ(errorOf([&] { c->call(7, Args{h + 100, int32_t(0)}); }), kInvalidHandle);
    EXPECT_EQ(errorOf([&] { c->call(2, Args{h}); }), ErrNo::NotSupported);
    // Just the open and the close: the three refused calls recorded nothing.
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(CatalogueRegistrarTest, AnInjectedFaultFailsTheOperationOnceAndRecordsNothing)
{
    lns::NetworkModel model(*db);
    // Aimed at place 4, the Add operation, with error 5. Open is place 1 and is not touched by it.
    model.addFault(lns::FaultRow{0, QStringLiteral("catalogue"), 0, QStringLiteral("4"), QStringLiteral("any"), 5, 1});
    ObjectRef c = create();
    const int32_t h = open(c, QStringLiteral("cat.dat"));

    EXPECT_EQ(errorOf([&] { c->call(4, Args{h, QStringLiteral("x"), int32_t(0)}); }), 5);
    // The fault was used up by the call before, so the same operation now works, and only "y"
    // appears in the rows.
    c->call(4, Args{h, QStringLiteral("y"), int32_t(0)});
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("%1 open cat.dat").arg(h), QStringLiteral("%1 add y").arg(h)}));
}

TEST_F(CatalogueRegistrarTest, CannotBeCreatedWithoutANetworkDatabase)
{
    // The variable is read when the object is created, so changing it here is enough, though the
    // fixture's own database stays open.
    qputenv(lns::NetworkDb::kPathVariable, dir.filePath(QStringLiteral("missing.qlns")).toLocal8Bit());
    EXPECT_EQ(errorOf([&] { create(); }), lns::LnsErr::DatabaseError);
}
