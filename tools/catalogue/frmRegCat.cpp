#include "frmRegCat.h"

#include "CatalogueClass.h"
#include "GetPart.h"

#include "automation/ClassRegistry.h"
#include "automation/ScopeGuard.h"
#include "runtime/App.h"

#include <QLabel>

using namespace qor;

namespace sorvin {

namespace {
// 15 twips are one pixel at 96 dpi.
constexpr int twips(int t) { return t / 15; }
} // namespace

frmRegCat::frmRegCat()
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(4665), twips(1230));
    Label1 = new QLabel(QStringLiteral("Registering Catalogue Files ..."), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(rect());
}

void frmRegCat::load()
{
    m_loaded = true;
    ScopeGuard unloadOnLeave([this] { unload(); });
    Form_Load();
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
    Args open{m_part1, int32_t(0), int32_t(0), int32_t(0)};
    m_catalogue->call(CatalogueOp::Open, open);
    m_handle = open.at(2).toInt32();
    m_catalogue->call(CatalogueOp::Add, Args{m_handle, m_part2, int32_t(0)});
    m_catalogue->call(CatalogueOp::Commit, Args{m_handle, int32_t(0)});
    m_catalogue->call(CatalogueOp::Close, Args{m_handle, int32_t(0)});
}

void frmRegCat::unload()
{
    m_catalogue.reset();
    m_loaded = false;
}

} // namespace sorvin
