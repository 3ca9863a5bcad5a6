#pragma once
#include "forms/Form.h"

namespace qor::forms {

// A form with every control kind of the layer, each at its twips position: the picture of the
// layer that the demo program and a test write through QOR_SCREENSHOT_DIR.
class DemoForm : public Form {
public:
    DemoForm();

protected:
    void design() override;
};

} // namespace qor::forms
