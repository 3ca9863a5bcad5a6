#pragma once
#include "automation/Dispatch.h"

#include <QString>
#include <memory>

namespace qor::lns {
class NetworkDb;
class NetworkModel;
} // namespace qor::lns

// The outside catalogue class of the catalogue tool, stood in for by a class that keeps its
// registrations in the network database ($QOR_LNS_DATABASE or the default one, which must exist).
// Registered under its class identity. Its operations are reached by their place in the interface,
// which is their member id; each takes its arguments by value and a last argument that receives
// a 32-bit result (0):
//   1 Open(catalogue, flags, out handle)   starts a registration of the catalogue (flags unused)
//   3 Close(handle)                        ends it; the handle is no longer valid
//   4 Add(handle, text)                    adds a file to it
//   7 Commit(handle)                       commits what was added
// Places 2, 5 and 6 are not offered (438). A handle that is not open raises E_HANDLE. Every call
// is recorded in the catalogue table (CatalogueTable.h). Faults injected for the kind "catalogue"
// and the member's place (the network tool's fault-add) make an operation fail.
namespace qor::catalogue {

class CatalogueTable;

inline const QString kClassIdentity = QStringLiteral("{1CB4B4CB-EC74-11CF-8CC7-444553540000}");
inline constexpr int32_t kInvalidHandle = int32_t(0x80070006);

class CatalogueRegistrar : public DispatchObject {
public:
    CatalogueRegistrar();
    ~CatalogueRegistrar() override;
    QString typeName() const override { return QStringLiteral("CatalogueRegistrar"); }

private:
    // Runs one operation: the injected fault first, then `body`; writes the result argument.
    void operation(DispId place, Args &args, size_t resultArg, const std::function<void()> &body);
    int64_t openHandle(const Variant &handle);

    std::unique_ptr<lns::NetworkDb> m_db;
    std::unique_ptr<lns::NetworkModel> m_model;
    std::unique_ptr<CatalogueTable> m_table;
};

} // namespace qor::catalogue
