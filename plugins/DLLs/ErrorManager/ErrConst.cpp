/*
 * Registers Qor_ErrConst under the name used to create it.
 */
#include "Qor_ErrConst.h"

#include "automation/ClassRegistry.h"

QOR_REGISTER_CLASS(Qor_ErrConst, "Qor_ErrorManager.Qor_ErrConst");
