/*
 * Builds the Qt list from kPatternNames, passing each name's length because a string_view need not
 * end in a null character.
 */
#include "mainwin/qt/patternnames.h"

#include "raster/patterncolor.h"

QStringList patternNames() {
    QStringList names;
    for (const std::string_view name : kPatternNames)
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}
