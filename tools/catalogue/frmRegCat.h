#pragma once
#include "forms/Form.h"

#include <cstdint>

namespace sorvin {

// The catalogue tool's only form. It is the program's start object: loading it registers the
// catalogue files named on the command line and unloads it again, so it is never shown. A
// run-time error of the registration leaves Load and reaches the code that loaded the form.
class frmRegCat : public qor::forms::Form {
public:
    frmRegCat();

protected:
    void design() override;

private:
    void Form_Load();

    qor::ObjectRef m_catalogue;
    QString m_part1;
    QString m_part2;
    int32_t m_handle = 0;
};

} // namespace sorvin
