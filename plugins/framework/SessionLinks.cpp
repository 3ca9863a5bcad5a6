/*
 * Holds one process-wide set of links; without an endProgram link, QCoreApplication::exit(0) still
 * returns to its caller.
 */
#include "SessionLinks.h"

#include <QCoreApplication>

namespace qor::framework {

SessionLinks &sessionLinks()
{
    static SessionLinks links;
    return links;
}

void endProgramNormally()
{
    if (sessionLinks().endProgram)
        sessionLinks().endProgram();
    else
        QCoreApplication::exit(0);
}

} // namespace qor::framework
