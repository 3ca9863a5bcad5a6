/*
 * Fills an empty device template from an interface file. Parsing comes before the transaction, and
 * inside it the checks come before the first write, so a refused import has changed nothing.
 */
#include "lns/LnsError.h"
#include "lns/Xif.h"

#include <QFileInfo>

namespace qor::lns {

void importXif(NetworkModel &model, int64_t systemId, int64_t templateId, const QString &path)
{
    XifInterface x = parseXif(path);
    model.db().transaction([&] {
        // The template being filled is skipped, and case is ignored: 9fAB and 9FAB count as the
        // same id.
        for (const TemplateRow &t : model.templates(systemId))
            if (t.id != templateId && t.programId.compare(x.programId, Qt::CaseInsensitive) == 0)
                raiseLns(LnsErr::XifDuplicateProgramId,
                         QStringLiteral("The device template '%1' has the program id %2 already.").arg(t.name, x.programId));
        int limit = model.setting(QStringLiteral("device_limit"), QString::number(kDefaultDeviceLimit)).toInt();
        // The template being filled is already counted, so with a limit of 10 the tenth still
        // imports and an eleventh raises.
        if (int(model.templates(systemId).size()) > limit)
            raiseLns(LnsErr::XifDeviceLimit,
                     QStringLiteral("The system holds the most device templates it may hold (%1).").arg(limit));
        if (!model.templateObjects(templateId).empty())
            raiseLns(LnsErr::AccessRefused, QStringLiteral("The device template has an interface already."));
        model.setTemplateInterface(templateId, x.programId, QFileInfo(path).absoluteFilePath());
        // Ids are kept in block order, so an objectIndex of 2 finds the third block's row.
        std::vector<int64_t> objectIds;
        for (size_t i = 0; i < x.blocks.size(); ++i)
            objectIds.push_back(model.addTemplateObject(templateId, int(i), x.blocks[i]));
        for (const XifNv &nv : x.nvs)
            model.addTemplateNv(objectIds[size_t(nv.objectIndex)], nv.member, nv.name, nv.size, nv.direction, QByteArray(nv.size, '\0'));
        for (const XifCp &cp : x.cps)
            model.addTemplateCp(objectIds[size_t(cp.objectIndex)], cp.item, cp.name, cp.size, cp.elements, cp.defaultRaw);
    });
}

} // namespace qor::lns
