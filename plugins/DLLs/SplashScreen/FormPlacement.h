#pragma once
#include "Qor_WinUtl.h"

#include "forms/Form.h"

#include <memory>

// Where a library's window stands: centred on the screen, or at a stored position. The flag and
// the position belong to the window object and outlive the destruction of its controls.
class FormPlacement {
public:
    explicit FormPlacement(qor::forms::Form &form) : m_form(form) {}

    bool center() const { return m_center; }
    // True centres the window at once; false moves it to the stored position.
    void setCenter(bool on);
    float leftPos() const { return m_leftPos; }
    float topPos() const { return m_topPos; }
    // Stores the edge and, while centring is off, moves the window's edge there at once.
    void setLeftPos(float value);
    void setTopPos(float value);
    // Centres the window on the screen with its current size; never fails.
    void centre();

private:
    qor::forms::Form &m_form;
    bool m_center = false;
    float m_leftPos = 0, m_topPos = 0;
    std::shared_ptr<Qor_WinUtl> m_winUtl; // created on first use, kept for the window's life
};

// A library window that stands centred or at a stored position: its Center, LeftPos and TopPos.
class PlacedForm : public qor::forms::Form {
public:
    using Form::Form;

    qor::VbBool Center() const { return qor::VbBool::fromBool(m_placement.center()); }
    void Center(qor::VbBool value) { m_placement.setCenter(value.isTrue()); }
    float LeftPos() const { return m_placement.leftPos(); }
    void LeftPos(float value) { m_placement.setLeftPos(value); }
    float TopPos() const { return m_placement.topPos(); }
    void TopPos(float value) { m_placement.setTopPos(value); }

protected:
    FormPlacement m_placement{*this};
};
