#include "SessionLinks.h"

namespace qor::framework {

SessionLinks &sessionLinks()
{
    static SessionLinks links;
    return links;
}

} // namespace qor::framework
