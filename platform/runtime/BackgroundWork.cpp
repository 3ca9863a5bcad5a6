#include "runtime/BackgroundWork.h"

#include <pthread.h>
#include <sched.h>

namespace qor::rt {

void keepOffThisCore(std::thread &thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::pthread_getaffinity_np(thread.native_handle(), sizeof allowed, &allowed) != 0)
        return;
    const int here = ::sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    // A hint: where it cannot be given, the thread runs where the scheduler puts it.
    ::pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace qor::rt
