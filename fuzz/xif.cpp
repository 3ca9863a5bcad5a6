// The XIF parser and import: an accepted interface is consistent (every record names a block that
// exists, every default has its size), and an import that fails leaves the template as it was
// (never changes the record on failure).
#include "FuzzSupport.h"
#include "lns/LnsError.h"
#include "lns/NetworkDb.h"
#include "lns/NetworkModel.h"
#include "lns/Xif.h"

#include <memory>

using namespace qor;
using namespace qor::lns;

namespace {
// A network database whose system takes the imports; made anew now and then so that it stays small.
struct ImportTarget {
    std::unique_ptr<NetworkDb> db;
    std::unique_ptr<NetworkModel> model;
    int64_t systemId = 0;
    int imports = 0;

    NetworkModel &fresh()
    {
        if (!db || ++imports % 200 == 0) {
            model.reset();
            db.reset();
            const QString path = fuzz::workFolder() + QStringLiteral("/net.qlns");
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(path + QLatin1String(suffix));
            db = std::make_unique<NetworkDb>(path, NetworkDb::OpenMode::Create);
            model = std::make_unique<NetworkModel>(*db);
            model->createNetwork(QStringLiteral("Net"), QStringLiteral("Sys"), {});
            systemId = *model->systemByNumber(*model->findNetwork(QStringLiteral("Net")), 1);
        }
        return *model;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    XifInterface x;
    try {
        x = parseXifText(bytes, QStringLiteral("fuzz.xif"));
    } catch (const VbError &) {
        return 0;
    }
    for (const XifNv &nv : x.nvs)
        fuzz::check(nv.objectIndex >= 0 && size_t(nv.objectIndex) < x.blocks.size() && nv.size > 0, "an accepted NV is inconsistent");
    for (const XifCp &cp : x.cps)
        fuzz::check(cp.objectIndex >= 0 && size_t(cp.objectIndex) < x.blocks.size() && cp.defaultRaw.size() == cp.size * cp.elements,
                    "an accepted CP is inconsistent");

    static ImportTarget target;
    NetworkModel &model = target.fresh();
    const QString xif = fuzz::workFolder() + QStringLiteral("/fuzz.xif");
    fuzz::writeFile(xif, bytes);
    fuzz::writeFile(fuzz::workFolder() + QStringLiteral("/fuzz.xfb"), QByteArray());
    const int64_t templateId = model.createTemplate(target.systemId, QStringLiteral("T%1").arg(target.imports));
    try {
        importXif(model, target.systemId, templateId, xif);
        fuzz::check(model.templateObjects(templateId).size() == x.blocks.size(), "an import lost functional blocks");
    } catch (const VbError &) {
        fuzz::check(model.templateObjects(templateId).empty(), "a failed import left objects in the template");
    }
    return 0;
}
