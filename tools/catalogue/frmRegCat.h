#pragma once
#include "automation/Dispatch.h"

#include <QWidget>
#include <cstdint>

class QLabel;

namespace sorvin {

// The catalogue tool's only form. It is the program's start object: loading it registers the
// catalogue files named on the command line and unloads it again, so it is never shown.
class frmRegCat : public QWidget {
public:
    frmRegCat();

    // Loads the form: runs Form_Load. A run-time error of the registration leaves the form
    // unloaded and reaches the caller, which reports it as unhandled.
    void load();
    bool isLoaded() const { return m_loaded; }

    QLabel *Label1 = nullptr;

private:
    void Form_Load();
    void unload();

    bool m_loaded = false;
    qor::ObjectRef m_catalogue;
    QString m_part1;
    QString m_part2;
    int32_t m_handle = 0;
};

} // namespace sorvin
