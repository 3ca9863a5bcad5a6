#pragma once
#include "forms/Form.h"

namespace qor::framework {

// The read-only window that shows where the configured functional block lives: the names of the
// network, subsystem, device and LonMark object of the open LNS session, read when it loads.
class frmLonWorksInfo_Form : public forms::Form {
public:
    frmLonWorksInfo_Form();

protected:
    void design() override;

private:
    void Form_Load();
    void Button_Click(int16_t Index);
};

} // namespace qor::framework
