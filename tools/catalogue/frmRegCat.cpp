/*
 * Loading the form does the whole job: the Load handler cuts the command line into two texts,
 * takes them through Open, Add, Commit and Close on one handle, and unloads the form. An error
 * raised on the way skips the steps after it, Close and the unloading included.
 */
#include "frmRegCat.h"

#include "CatalogueClass.h"
#include "GetPart.h"

#include "automation/ClassRegistry.h"
#include "forms/Labels.h"
#include "runtime/App.h"

using namespace qor;

namespace sorvin {

frmRegCat::frmRegCat() : Form(QStringLiteral("frmRegCat")) { Load = [this] { Form_Load(); }; }

void frmRegCat::design()
{
    setCaption(QStringLiteral("Form1"));
    setBorderStyle(1);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, 4665, 1230);
    auto &label = add<forms::Label>(QStringLiteral("Label1"));
    label.setAlignment(2);
    label.setCaption(QStringLiteral("Registering Catalogue Files ..."));
    label.move(120, 240, 4335, 375);
}

void frmRegCat::Form_Load()
{
    QString commandLine = App::commandLine();
    QString separator = QStringLiteral(";");
    int16_t count = 1;
    m_part1 = GetPart(commandLine, count, separator);
    count = 2;
    m_part2 = GetPart(commandLine, count, separator);

    m_catalogue = createObject<Dispatch>(kCatalogueClass);
    // Open writes the new handle into the third argument, so this list needs a name to be read
    // back afterwards.
    Args open{m_part1, int32_t(0), int32_t(0), int32_t(0)};
    m_catalogue->call(CatalogueOp::Open, open);
    m_handle = open.at(2).toInt32();
    m_catalogue->call(CatalogueOp::Add, Args{m_handle, m_part2, int32_t(0)});
    m_catalogue->call(CatalogueOp::Commit, Args{m_handle, int32_t(0)});
    m_catalogue->call(CatalogueOp::Close, Args{m_handle, int32_t(0)});

    m_catalogue.reset();
    unload();
}

} // namespace sorvin
