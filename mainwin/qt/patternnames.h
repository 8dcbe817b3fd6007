#pragma once

#include <QStringList>

// The items of a pattern list, in pattern index order.
QStringList patternNames();
