#pragma once
#include "forms/ScriptedDialogs.h"
#include "system/LinePrinter.h"

#include <memory>

// Message boxes answered from a script through the forms layer's dialog seam, for the life of
// the object.
class ScriptedBoxes {
public:
    ScriptedBoxes() : m_previous(qor::forms::installDialogs(m_seam)) {}
    ~ScriptedBoxes() { qor::forms::installDialogs(m_previous); }
    ScriptedBoxes(const ScriptedBoxes &) = delete;
    ScriptedBoxes &operator=(const ScriptedBoxes &) = delete;

    qor::forms::ScriptedDialogs &operator*() { return *m_seam; }
    qor::forms::ScriptedDialogs *operator->() { return m_seam.get(); }

private:
    std::shared_ptr<qor::forms::ScriptedDialogs> m_seam = std::make_shared<qor::forms::ScriptedDialogs>();
    std::shared_ptr<qor::forms::DialogSeam> m_previous;
};

// The program's printer writes into a PDF file for the life of the object.
class PdfPrinter {
public:
    explicit PdfPrinter(const QString &path) { qor::sys::printer().setPdfOutput(path); }
    ~PdfPrinter() { qor::sys::printer().setPdfOutput({}); }
};
