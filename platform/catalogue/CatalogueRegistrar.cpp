/*
 * Offers four catalogue operations by member id and turns each into a row of the catalogue table.
 * The methods run their work through operation, which lets an injected fault stop it first. No
 * handle is kept in the object: openHandle decides from the last row recorded for it, so the table
 * is the only state of a registration.
 */
#include "CatalogueRegistrar.h"

#include "CatalogueTable.h"

#include "automation/ClassRegistry.h"
#include "lns/LnsError.h"
#include "lns/NetworkModel.h"

namespace qor::catalogue {

namespace {
const QString kSource = QStringLiteral("CatalogueRegistrar");

// The argument at `index`; a call with fewer arguments is an invalid call.
Variant &argAt(Args &args, size_t index)
{
    if (index >= args.size())
        raiseError(ErrNo::InvalidCall, kSource, QStringLiteral("Argument %1 is missing").arg(index + 1));
    return args[index];
}
} // namespace

// The model and the table are built on *m_db, so m_db must stay declared before them: it is then
// made first and destroyed last. The database is opened as an existing one, and creation fails
// without it.
CatalogueRegistrar::CatalogueRegistrar()
    : m_db(std::make_unique<lns::NetworkDb>(lns::NetworkDb::defaultPath(), lns::NetworkDb::OpenMode::Existing)),
      m_model(std::make_unique<lns::NetworkModel>(*m_db)), m_table(std::make_unique<CatalogueTable>(*m_db))
{
    addMethod(1, QStringLiteral("Open"), [this](Args &a) {
        operation(1, a, 3, [&] {
            const QString catalogue = argAt(a, 0).toString();
            // Handle 0 asks record for a new registration. If the new row has id 12, the caller
            // receives 12 as its handle.
            argAt(a, 2) = int32_t(m_table->record(0, QStringLiteral("open"), catalogue));
        });
        return Variant();
    });
    addMethod(3, QStringLiteral("Close"), [this](Args &a) {
        // openHandle runs before record, so a refused handle leaves no row.
        operation(3, a, 1, [&] { m_table->record(openHandle(argAt(a, 0)), QStringLiteral("close"), {}); });
        return Variant();
    });
    addMethod(4, QStringLiteral("Add"), [this](Args &a) {
        operation(4, a, 2, [&] {
            const int64_t handle = openHandle(argAt(a, 0));
            m_table->record(handle, QStringLiteral("add"), argAt(a, 1).toString());
        });
        return Variant();
    });
    addMethod(7, QStringLiteral("Commit"), [this](Args &a) {
        operation(7, a, 1, [&] { m_table->record(openHandle(argAt(a, 0)), QStringLiteral("commit"), {}); });
        return Variant();
    });
}

// Defined here because the header only declares the classes the unique_ptr members own, and
// deleting them needs the full types.
CatalogueRegistrar::~CatalogueRegistrar() = default;

void CatalogueRegistrar::operation(DispId place, Args &args, size_t resultArg, const std::function<void()> &body)
{
    if (int32_t error = m_model->takeFault(QStringLiteral("catalogue"), 0, QString::number(place), QStringLiteral("call")))
        raiseError(error, kSource, QStringLiteral("Catalogue operation %1 failed (injected fault).").arg(place));
    body();
    // Reached only when the body raised nothing. A call that leaves the result argument out is
    // accepted.
    if (resultArg < args.size())
        args[resultArg] = int32_t(0);
}

int64_t CatalogueRegistrar::openHandle(const Variant &handle)
{
    const int64_t h = handle.toInt32();
    // After "open", "add" or "commit" the handle is still open, so more can be added after a
    // commit.
    const std::optional<QString> last = m_table->lastOperation(h);
    if (!last || *last == QLatin1String("close"))
        raiseError(kInvalidHandle, kSource, QStringLiteral("The catalogue handle %1 is not open.").arg(h));
    return h;
}

} // namespace qor::catalogue

using qor::catalogue::CatalogueRegistrar;
QOR_REGISTER_CLASS(CatalogueRegistrar, "{1CB4B4CB-EC74-11CF-8CC7-444553540000}");
