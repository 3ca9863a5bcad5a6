/*
 * Keeps callbacks in one shared list under ids that only grow, and runs them in order of
 * subscription on each opening().
 */
#include "forms/ModalNotice.h"

#include <utility>
#include <vector>

namespace qor::forms::ModalNotice {

namespace {
std::vector<std::pair<int, std::function<void()>>> &listeners()
{
    static std::vector<std::pair<int, std::function<void()>>> l;
    return l;
}
int g_nextId = 1;
} // namespace

int subscribe(std::function<void()> listener)
{
    listeners().emplace_back(g_nextId, std::move(listener));
    return g_nextId++;
}

void unsubscribe(int id)
{
    std::erase_if(listeners(), [id](const auto &l) { return l.first == id; });
}

void opening()
{
    const auto now = listeners(); // a listener may unsubscribe while we run
    // A listener removed during the run is still called from the copy; one added waits for the
    // next opening.
    for (const auto &l : now)
        l.second();
}

} // namespace qor::forms::ModalNotice
