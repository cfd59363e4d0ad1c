// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the game embeds, read from the source tree: the NAME of each
// src/assets/pictures/NAME.gif, as the content names them.
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QString>

namespace prueba {

inline QSet<QString> dibujosReales() {
    // The test's source folder, as the build states it (absolute, wherever it runs).
    const QDir carpeta(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/assets/pictures"));
    QSet<QString> r;
    for (const QFileInfo &f : carpeta.entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
        r << f.completeBaseName();
    return r;
}

}  // namespace prueba
