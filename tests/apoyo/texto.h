// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of the content tables as the lists show them.
#include <QStringList>
#include <vector>

namespace prueba {

// The lines of a table row as list items.
inline QStringList texto(const std::vector<const char *> &lineas) {
    QStringList r;
    for (const char *l : lineas)
        r << QString::fromUtf8(l);
    return r;
}

}  // namespace prueba
