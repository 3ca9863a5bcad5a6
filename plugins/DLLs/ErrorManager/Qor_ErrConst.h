/*
 * Gives names to fixed error numbers, in one enum per area of the server. The enums are unscoped,
 * so the names land in the global namespace of an including file and convert to int32_t without a
 * cast, ready to be compared with an error's number. The numbers are the contract here: a changed
 * value makes such a comparison miss without any message.
 */
#pragma once
#include "automation/Dispatch.h"

#include <cstdint>

// Names for the error numbers of the LNS object server, for programs that compare an error number
// with a named value. The class itself has no members; it exists so that the names can be
// published and the class created like every other.
class QOR_AUTOMATION_CLASS Qor_ErrConst : public qor::AutomationObject {
};

// Network services.
enum LcaNsErrors : int32_t {
    // The values are written out because the sequence has gaps, as from 1001 to 1008. An entry
    // without a value would take its predecessor's number plus one.
    QorLcaErr_SRSTS_CANCEL = 1001,
    QorLcaErr_SRSTS_INTERFACE_FAILURE = 1008,
    QorLcaErr_SRSTS_CANT_FIND_OBJECT = 1024,
    QorLcaErr_SRSTS_NODE_COMM_ERROR = 1026,
    QorLcaErr_SRSTS_NODE_OPERATION_ERROR = 1027,
    QorLcaErr_SRSTS_OUT_OF_RANGE = 1029,
    QorLcaErr_SRSTS_SESSION_ERROR = 1036,
    QorLcaErr_SRSTS_NO_NEURON_ID = 1037,
    QorLcaErr_SRSTS_PROGRAMID_MISMATCH = 1038,
    QorLcaErr_SRSTS_OBJECT_IN_USE = 1039,
    QorLcaErr_SRSTS_DBLIMIT = 1050,
    QorLcaErr_SRSTS_NODE_NOT_FOUND = 1051,
    QorLcaErr_SRSTS_PROGRAM_INTF_MISMATCH = 1059,
    QorLcaErr_SRSTS_REDUNDANT_ROUTERS_MUST_BE_CONFIGURED = 1080,
    QorLcaErr_SRSTS_INVALID_SIDATA = 1089,
    QorLcaErr_SRSTS_ACCESS_EXPIRED = 1112,
    QorLcaErr_SRSTS_CPVALUE_NOT_FOUND = 1113,
    QorLcaErr_SRSTS_HOST_RESOURCE_PROBLEM = 1123,
    QorLcaErr_SRSTS_NETWORK_INTF_MISMATCH = 1125,
    QorLcaErr_SRSTS_NSS_ENGINE_NOT_FOUND = 1131,
    QorLcaErr_SRSTS_INVALID_NSI = 1132,
    QorLcaErr_SRSTS_NO_NETWORK_INTERFACE = 1135,
    QorLcaErr_SRSTS_NETWORK_INTERFACE_IN_USE = 1140,
    QorLcaErr_SRSTS_CAPACITY_LIMIT = 1144,
    // Lies far from the other entries, which end at 1144, so a test for the range 1001 to 1144
    // would miss it.
    QorLcaErr_SRSTS_UPDATE_COMM_ERROR = 5030,
};

// Network interface.
enum LcaNiErrors : int32_t {
    // Below the connection numbers, which start at 16601, so the two groups do not overlap.
    QorLcaNiErr_DRIVER_NOT_OPEN = 16502,
};

// Connections: consecutive numbers from 16601.
enum LcaConnectionErrors : int32_t {
    // Only this entry carries a number and the rest count up from it: the next is 16602 and the
    // last of the 32 is 16632. Inserting, removing or moving an entry renumbers those after it, so
    // a new name belongs at the end unless it gets its own value.
    QorLcaConnErr_INVALID_TARGET_COUNT = 16601,
    QorLcaConnErr_PROPERTY_NOT_FOUND,
    QorLcaConnErr_CONFLICTING_PROPERTIES,
    QorLcaConnErr_NODE_NOT_FOUND,
    QorLcaConnErr_NVMT_OUT_OF_RANGE,
    QorLcaConnErr_CANT_CONNECT_NV_TO_MT,
    QorLcaConnErr_enum_DO_NOT_MATCH,
    QorLcaConnErr_enumS_DIFFERENT_SIZES,
    QorLcaConnErr_DIRECTION_OR_POLLING_MISMATCH,
    QorLcaConnErr_MTAG_CANT_USE_TURNAROUND,
    QorLcaConnErr_PRI_NOT_CONFIGURABLE,
    QorLcaConnErr_AUTH_NOT_CONFIGURABLE,
    QorLcaConnErr_SVCTYP_NOT_CONFIGURABLE,
    QorLcaConnErr_NV_IN_OUT_LIMIT,
    QorLcaConnErr_NO_MORE_ADDRESS_SLOTS,
    QorLcaConnErr_CANNOT_CREATE_GROUP,
    // Sixteen places after the first entry, hence 16617; a handy check that the order above is
    // intact.
    QorLcaConnErr_NO_MORE_NETVAR_SELECTORS,
    QorLcaConnErr_MTAG_IN_CONN_ALREADY,
    QorLcaConnErr_AUTHENTICATION_MISMATCH,
    QorLcaConnErr_GRP_TO_LARGE_FOR_ACKD,
    QorLcaConnErr_UNACKD_WITH_AUTH,
    QorLcaConnErr_AUTH_ON_UNAUTH_NODE,
    QorLcaConnErr_BCAST_SUBNETS_DIFFER,
    QorLcaConnErr_NEW_BCAST_CAUSES_NV_LEAK,
    QorLcaConnErr_EXISTING_BCAST_CAUSES_NV_LEAK,
    QorLcaConnErr_BCAST_CANT_ACK,
    QorLcaConnErr_DOMAIN_BCAST_MUST_USE_UNACKD,
    QorLcaConnErr_CONFLICTING_PRIORITY_SETTINGS,
    QorLcaConnErr_CONFLICTING_AUTH_SETTINGS,
    QorLcaConnErr_CONFLICTING_SVCenum_SETTINGS,
    QorLcaConnErr_CONFLICTING_TIMER_SETTINGS,
    QorLcaConnErr_CONFLICTING_BROADCAST_SETTINGS,
};

// Data server.
enum LcaDataServerErrors : int32_t {
    // Written out again, since these numbers are not consecutive.
    QorLcaDsErr_DATA_FORMAT_FAILURE = 18035,
    QorLcaDsErr_FMT_enum_NOT_FOUND = 18044,
    QorLcaDsErr_NO_DATA_AVAILABLE = 18059,
    QorLcaDsErr_NETWORK_ERROR = 18200,
};
