/*
 * Keeps a window either centred or at its stored position, and moves it as soon as the choice or
 * an edge that counts changes.
 */
#include "FormPlacement.h"

#include "automation/ClassRegistry.h"

using namespace qor;

void FormPlacement::setCenter(bool on)
{
    m_center = on;
    if (on)
        centre();
    else
        m_form.move(m_leftPos, m_topPos);
}

void FormPlacement::setLeftPos(float value)
{
    m_leftPos = value;
    // While centred, only the stored value changes: a left edge of 120 set now reaches the window
    // with setCenter(false).
    if (!m_center)
        m_form.setLeft(value);
}

void FormPlacement::setTopPos(float value)
{
    m_topPos = value;
    if (!m_center)
        m_form.setTop(value);
}

void FormPlacement::centre()
{
    if (!m_winUtl)
        m_winUtl = createObject<Qor_WinUtl>(QStringLiteral("Qor_WindowsUtility.Qor_WinUtl"));
    // The helper reaches the window late-bound; this reference does not own it.
    ObjectRef window(std::shared_ptr<Dispatch>(), &m_form);
    m_winUtl->QorFormCenter(window, nullptr);
}
