/*
 * Picks one numbered field by splitting the whole text anew, empty fields included, so "x::y" cut
 * at ":" has "y" third.
 */
#include "GetPart.h"

#include <QStringList>

namespace sorvin {

QString GetPart(QString &Text, int16_t &Count, QString &Separator)
{
    if (Count < 1)
        Count = 1;
    if (Separator.isEmpty())
        Separator = QStringLiteral(":");
    const QStringList fields = Text.split(Separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return Count <= fields.size() ? fields.at(Count - 1) : QString();
}

} // namespace sorvin
