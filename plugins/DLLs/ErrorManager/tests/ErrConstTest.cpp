/*
 * Checks that the constants class can be created by its registered name, and holds selected error
 * numbers from 1001 to 18200 fixed, so that a shifted enumerator is noticed.
 */
#include "Qor_ErrConst.h"

#include "automation/ClassRegistry.h"

#include <gtest/gtest.h>

TEST(ErrConst, CreatableAndTheNamedNumbers)
{
    EXPECT_NE(qor::createObject<Qor_ErrConst>(QStringLiteral("Qor_ErrorManager.Qor_ErrConst")), nullptr);
    EXPECT_EQ(QorLcaErr_SRSTS_CANCEL, 1001);
    EXPECT_EQ(QorLcaErr_SRSTS_UPDATE_COMM_ERROR, 5030);
    EXPECT_EQ(QorLcaNiErr_DRIVER_NOT_OPEN, 16502);
    EXPECT_EQ(QorLcaConnErr_INVALID_TARGET_COUNT, 16601);
    EXPECT_EQ(QorLcaConnErr_GRP_TO_LARGE_FOR_ACKD, 16620);
    EXPECT_EQ(QorLcaConnErr_CONFLICTING_BROADCAST_SETTINGS, 16632);
    EXPECT_EQ(QorLcaDsErr_FMT_enum_NOT_FOUND, 18044);
    EXPECT_EQ(QorLcaDsErr_NETWORK_ERROR, 18200);
}
